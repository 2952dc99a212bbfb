// Whether a message window's text is read whole beside a menu: the window is drawn without its
// lines, with them, and with the menu over it, with the real fonts and sheet, and the pixels of
// the text (glyphs and readings) are compared. Every character typed must be on one of the
// window's lines (none scrolled away), every pixel of the text inside the window's border and
// none under the menu, and both windows wholly on the screen.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/display.h"
#include "platform/surface.h"
#include "scene/windows/choice_menu.h"
#include "scene/windows/message_window.h"

struct PixelBox {
  int32_t left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // right and bottom inclusive
  void Add(int32_t x, int32_t y) {
    left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
  }
  bool Empty() const { return right < left; }
};

// The characters of the window's text, control pairs ("#n", "#b") not counted.
inline int32_t TextCharacters(const MessageWindow& window) {
  int32_t n = 0;
  for (uint32_t c = 0; c < window.text.count; ++c) {
    const bool control = window.text.cells[c].glyph[0] == '#' && window.text.cells[c].glyph[1] == 0;
    n += control ? 0 : 1;
    c += control ? 1 : 0;
  }
  return n;
}

// The window's text typed out in full is checked against the menu; the back buffer is left
// holding the window with the menu over it.
inline void ExpectTextReadWhole(Display& display, MessageWindow& window, const ChoiceMenu& menu) {
  Surface& back = *display.backBuffer;
  const size_t size = static_cast<size_t>(back.width) * back.height;
  auto draw = [&](bool lines, bool withMenu) {
    std::memset(back.Pixels(), 0, size);
    const int16_t line = window.line;
    if (!lines) window.line = 0;
    window.Draw(&display, 6400);
    window.line = line;
    if (withMenu) menu.Draw(&display);
    return std::vector<uint8_t>(back.Pixels(), back.Pixels() + size);
  };
  const std::vector<uint8_t> frame = draw(false, false), text = draw(true, false), both = draw(true, true);
  PixelBox frameBox, textBox;
  int32_t hidden = 0;
  for (int32_t y = 0; y < back.height; ++y)
    for (int32_t x = 0; x < back.width; ++x) {
      const size_t i = static_cast<size_t>(y) * back.width + x;
      if (frame[i] != 0) frameBox.Add(x, y);
      if (text[i] == frame[i]) continue;
      textBox.Add(x, y);
      hidden += both[i] != text[i];
    }
  ASSERT_FALSE(textBox.Empty());
  EXPECT_EQ(hidden, 0) << "pixels of the text under the menu";
  // Inside the window's border (the frame's pieces have a border about 8 pixels wide).
  EXPECT_GE(textBox.left, frameBox.left + 8);
  EXPECT_LE(textBox.right, frameBox.right - 8);
  EXPECT_GE(textBox.top, frameBox.top + 8) << "readings or a line cut by the window's top";
  EXPECT_LE(textBox.bottom, frameBox.bottom - 8) << "a line cut by the window's bottom";
  int32_t shown = 0;
  for (int32_t i = 0; i < window.line; ++i) shown += window.LineCount(i);
  EXPECT_EQ(shown, TextCharacters(window)) << "a line scrolled out of the window";
  EXPECT_GE(frameBox.top, 0);
  EXPECT_LT(frameBox.bottom, back.height);
  EXPECT_GE(menu.top, 0);
  EXPECT_LE(menu.top + menu.FullHeight(), back.height);
  EXPECT_GE(menu.Left(), 0);
  EXPECT_LE(menu.Left() + menu.FullWidth(), back.width);
}
