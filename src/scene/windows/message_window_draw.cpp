// The drawing of the message window: the frame growing while it opens, the tail toward the
// speaker, the star that waits for the advance input, the name plate and the typed lines with
// their readings.
#include <cstring>

#include "platform/device_context.h"
#include "platform/display.h"
#include "platform/gdi_api.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "scene/windows/message_window.h"
#include "scene/windows/readable_colour.h"
#include "core/game_globals.h"
#include "core/system_settings.h"
#include "world/camera.h"
#include "world/entity.h"

namespace {

constexpr int32_t kFrameCell = 34;
constexpr int32_t kTailDown = 32, kTailUp = 33, kThoughtDown = 43, kThoughtUp = 44, kStarCell = 48;
constexpr COLORREF kShadow = 0xE0E0E0, kRubyColour = 0xA0A0A0;

// The kana a ruby reading draws in place of a voiced or semi-voiced hiragana (trail bytes after
// the lead byte 0x82): the plain kana, and the mark drawn beside it.
struct KanaMark {
  uint8_t trail, plainTrail;
  char mark;  // half-width dakuten or handakuten
};
constexpr KanaMark kKanaMarks[] = {
    // ga gi gu ge go, za ji zu ze zo, da di du de do
    {0xAA, 0xA9, '\xDE'}, {0xAC, 0xAB, '\xDE'}, {0xAE, 0xAD, '\xDE'}, {0xB0, 0xAF, '\xDE'}, {0xB2, 0xB1, '\xDE'},
    {0xB4, 0xB3, '\xDE'}, {0xB6, 0xB5, '\xDE'}, {0xB8, 0xB7, '\xDE'}, {0xBA, 0xB9, '\xDE'}, {0xBC, 0xBB, '\xDE'},
    {0xBE, 0xBD, '\xDE'}, {0xC0, 0xBF, '\xDE'}, {0xC3, 0xC2, '\xDE'}, {0xC5, 0xC4, '\xDE'}, {0xC7, 0xC6, '\xDE'},
    // ba bi bu be bo, pa pi pu pe po
    {0xCE, 0xCD, '\xDE'}, {0xD1, 0xD0, '\xDE'}, {0xD4, 0xD3, '\xDE'}, {0xD7, 0xD6, '\xDE'}, {0xDA, 0xD9, '\xDE'},
    {0xCF, 0xCD, '\xDF'}, {0xD2, 0xD0, '\xDF'}, {0xD5, 0xD3, '\xDF'}, {0xD8, 0xD6, '\xDF'}, {0xDB, 0xD9, '\xDF'},
};

void BlitCell(Surface* back, int32_t cell, int32_t x, int32_t y) {
  SpriteSheet* sheet = gg.g_HudSheet;
  Surface* s = sheet ? sheet->Cell(cell) : nullptr;
  if (s) s->BltTo(back, x, y);
}

void Text(HDC dc, int32_t x, int32_t y, const char* text, int32_t length, COLORREF colour) {
  SetTextColor(dc, colour);
  TextOutA(dc, x, y, text, length);
}

// A reading kana by kana, 9 pixels apart; voiced kana as their plain kana with the mark added
// afterwards in the message font.
void DrawReading(HDC dc, const char* reading, int32_t rubyX, int32_t y) {
  struct Mark {
    int32_t x;
    char mark;
  } marks[4];
  int32_t markCount = 0;
  SelectObject(dc, gg.g_SmallFont);  // the ruby font: the small gothic face, 5 x 10
  for (int32_t i = 0; reading[i];) {
    const int32_t n = static_cast<uint8_t>(reading[i]) >= 0x80 && reading[i + 1] ? 2 : 1;
    const int32_t offset = i * 9 / 2;
    char kana[3] = {reading[i], n == 2 ? reading[i + 1] : '\0', '\0'};
    if (n == 2 && static_cast<uint8_t>(kana[0]) == 0x82) {
      for (const KanaMark& k : kKanaMarks) {
        if (static_cast<uint8_t>(kana[1]) != k.trail) continue;
        kana[1] = static_cast<char>(k.plainTrail);
        if (markCount < 4) marks[markCount++] = {rubyX + offset + (k.mark == '\xDE' ? 5 : 7), k.mark};
        break;
      }
    }
    Text(dc, rubyX + offset, y - 11, kana, n, kRubyColour);
    i += n;
  }
  if (markCount == 0) return;
  SelectObject(dc, gg.g_MessageFont);
  for (int32_t m = 0; m < markCount; ++m) Text(dc, marks[m].x, y - 14, &marks[m].mark, 1, kRubyColour);
}

// What a colour becomes on the back buffer: the palette entry the text is drawn in.
struct ShownOn {
  HDC dc;
  const PALETTEENTRY* palette;
};
COLORREF PaletteColour(COLORREF colour, const void* context) {
  const ShownOn& on = *static_cast<const ShownOn*>(context);
  if (!on.palette) return colour;
  const PALETTEENTRY& p = on.palette[on.dc->IndexOf(colour)];
  return RGB(p.red, p.green, p.blue);
}

}  // namespace

// A speaker's own colour when it reads on the paper, else the nearest darker shade that does, as
// the palette shows it (pale ochre, pink and light blue plates would be hard to read).
COLORREF MessageWindow::PlateColour(HDC dc, const Display* display) const {
  const ShownOn on{dc, display ? display->Palette() : nullptr};
  return ReadableOn(nameColour, kPaperRule, kPlateContrast, PaletteColour, &on);
}

void DrawFrameRow(Display* display, int32_t leftCell, int32_t middleCell, int32_t rightCell, int32_t x, int32_t y,
                  int32_t width, int32_t height) {
  Surface* back = display ? display->backBuffer : nullptr;
  SpriteSheet* sheet = gg.g_HudSheet;
  if (!back || !sheet || height <= 0) return;
  auto piece = [&](int32_t index, int32_t px, int32_t w) {
    if (Surface* s = sheet->Cell(kFrameCell + index)) s->BltRectTo(back, px, y, 0, 0, w, height);
  };
  piece(leftCell, x, 32);
  if (width > 64) {
    const int32_t inner = width - 64;
    for (int32_t k = 0; k < (inner + 31) / 32; ++k) {
      const int32_t left = inner - 32 * k;
      piece(middleCell, x + 32 + 32 * k, left < 32 ? left : 32);
    }
  }
  piece(rightCell, x + width - 32, 32);
}

bool DrawOpeningFrame(Display* display, int32_t left, int32_t top, int32_t width, int32_t height,
                      const DelayCounter& delay) {
  // The frame grows from 64 x 64 about the window's centre while it opens.
  const int32_t e = delay.elapsed, n = delay.length > 0 ? delay.length : 1;
  const bool open = e >= delay.length;
  const int32_t cw = open ? width : (width - 64) * e / n + 64;
  const int32_t ch = open ? height : (height - 64) * e / n + 64;
  const int32_t x0 = left + width / 2 - cw / 2, y0 = top + height / 2 - ch / 2;
  DrawFrameRow(display, 0, 1, 2, x0, y0, cw, 32);
  if (ch > 64) {
    const int32_t inner = ch - 64;
    for (int32_t k = 0; k < (inner + 31) / 32; ++k) {
      const int32_t rest = inner - 32 * k;
      DrawFrameRow(display, 3, 4, 5, x0, y0 + 32 + 32 * k, cw, rest < 32 ? rest : 32);
    }
  }
  DrawFrameRow(display, 6, 7, 8, x0, y0 + ch - 32, cw, 32);
  return open;
}

void MessageWindow::Draw(Display* display, int32_t viewWidth) {
  Surface* back = display ? display->backBuffer : nullptr;
  if (!back) return;
  const int32_t screenW = viewWidth / 10;
  const int32_t topMargin = hasNamePlate ? 52 : 32;
  const int32_t h = lines * 32 + topMargin + 20;

  int32_t left = fixedX, top = fixedY;
  int32_t tailX = 0, tailY = 0, tailCell = -1;
  const Camera* cam = gg.g_Camera;
  if (!fixed && speaker) {
    const int32_t vx = cam ? cam->viewX : 0, vy = cam ? cam->viewY : 0;
    const int32_t sx = (speaker->x - vx) / 10, sy = (speaker->y - vy) / 10;
    left = sx - kWidth / 2;
    if (left < 0) left = 0;
    if (left + kWidth > screenW) left = screenW - kWidth;
    tailX = sx < 32 ? 32 : sx > screenW - 64 ? screenW - 64 : sx;
    top = sy - h - 24;
    if (top < 0) {
      top = (speaker->y + speaker->height - vy) / 10;
      tailY = top - 12;
      tailCell = thought ? kThoughtUp : kTailUp;
    } else {
      tailY = top + h - 20;
      tailCell = thought ? kThoughtDown : kTailDown;
    }
  }

  if (!DrawOpeningFrame(display, left, top, kWidth, h, openDelay)) return;

  if (tailCell >= 0) BlitCell(back, tailCell, tailX, tailY);
  if (waitingMark) BlitCell(back, kStarCell + blink / 10, left + 456, top);

  HDC dc = nullptr;
  if (back->GetDC(&dc) != DX_OK || !dc) return;
  SetBkMode(dc, TRANSPARENT);
  if (hasNamePlate) {
    SelectObject(dc, gg.g_GothicFont);
    const int32_t len = static_cast<int32_t>(std::strlen(name));
    Text(dc, left + 49, top + 24, name, len, kShadow);
    Text(dc, left + 48, top + 25, name, len, kShadow);
    Text(dc, left + 48, top + 24, name, len, PlateColour(dc, display));
  }
  const bool ruby = gg.g_SystemSettings[core::SystemSettings::kRuby] == 1;
  for (int32_t i = 0; i < line && i < kLineBuffers; ++i) {
    const int32_t y = top + topMargin + 32 * i;
    const TypedLine& l = *lineBuffers[i];
    int32_t count = LineCount(i);
    if (count > TypedLine::kChars) count = TypedLine::kChars;
    int32_t x = left + 32;
    for (int32_t c = 0; c < count; ++c) {
      const TypedChar& t = l.chars[c];
      if (ruby && t.reading[0]) DrawReading(dc, t.reading, x + 9 * t.rubyShift - 2, y);
      SelectObject(dc, gg.g_MessageFont);
      Text(dc, x, y + 1, t.glyph, t.byteLength, kShadow);
      Text(dc, x + 1, y, t.glyph, t.byteLength, kShadow);
      Text(dc, x, y, t.glyph, t.byteLength, t.colour);
      x += 9 * t.byteLength;
    }
  }
  SelectObject(dc, StockFont());
  back->ReleaseDC(dc);
}
