// The rebinding screen's picture: a blue panel of labelled key cells in columns, the title bar,
// the message box with the prompt or the dialog, the selected cell blinking yellow and a key
// bound twice in red. Boxes are lit on the left and top and shaded on the right and bottom.
#include <cstring>

#include "platform/device_context.h"
#include "platform/display.h"
#include "platform/gdi.h"
#include "platform/surface.h"
#include "scene/keys/key_config.h"

namespace {

// The panel's colours, by their index in kColourRefs.
constexpr int kPanel = 0, kLight = 1, kLighter = 2, kDark = 3, kDarker = 4, kHighlight = 5, kColours = 6;

// In the order of the index constants above; CreateGdi gives pens and brushes the same indexes, so
// Box can take one number for both.
constexpr COLORREF kColourRefs[kColours] = {
    RGB(64, 64, 224), RGB(96, 96, 240), RGB(128, 128, 255), RGB(32, 32, 192), RGB(0, 0, 128), RGB(240, 240, 96),
};
constexpr COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0), kNavy = RGB(0, 0, 128);

// The layout, in pixels.
constexpr int32_t kPanelLeft = 24, kPanelTop = 40, kMargin = 16, kListTop = 48, kRowHeight = 20;
// With its margin a column is 16 + 176 + 4 + 96 = 292 pixels wide.
constexpr int32_t kLabelWidth = 176, kKeyGap = 4, kRowGap = 4, kKeyWidth = 96;
constexpr int32_t kBoxLeft = 24, kBoxTop = 360, kBoxWidth = 592, kBoxHeight = 64;

// Borrows the device context and the screen for one Draw call and owns neither.
struct Painter {
  HDC dc;
  const KeyConfigScreen& s;

  // Filled box with its two edges.
  void Box(int32_t x, int32_t y, int32_t w, int32_t h, int fill, int lit, int shaded) const {
    SelectObject(dc, s.pens[fill]);
    SelectObject(dc, s.brushes[fill]);
    Gdi::FillRect(dc, x, y, w - 1, h - 1);
    // Passing the dark colour as lit and the light one as shaded makes a box look sunken, as Draw
    // does for the title bar and the key cells.
    SelectObject(dc, s.pens[lit]);
    Gdi::DrawLine(dc, x, y + h - 1, x, y);
    Gdi::DrawLine(dc, x, y, x + w, y);
    SelectObject(dc, s.pens[shaded]);
    Gdi::DrawLine(dc, x + w - 1, y + 1, x + w - 1, y + h - 1);
    Gdi::DrawLine(dc, x + 1, y + h - 1, x + w, y + h - 1);
  }
  // The panel's box with one more pixel outside each edge.
  void FramedBox(int32_t x, int32_t y, int32_t w, int32_t h) const {
    // The larger box comes first, because its fill would cover the inner one.
    Box(x - 1, y - 1, w + 2, h + 2, kPanel, kLighter, kDarker);
    Box(x, y, w, h, kPanel, kLight, kDark);
  }
  void Text(int32_t x, int32_t y, const char* text, COLORREF colour) const {
    SetTextColor(dc, colour);
    TextOutA(dc, x, y, text, static_cast<int32_t>(std::strlen(text)));
  }
};

}  // namespace

bool KeyConfigScreen::CreateGdi() {
  if (gdiCreated) return true;
  titleFont = Gdi::CreateFont(10, 20, 0);
  textFont = Gdi::CreateFont(8, 16, 0);
  for (int i = 0; i < kColours; ++i) {
    pens[i] = Gdi::CreatePen(1, kColourRefs[i]);
    brushes[i] = Gdi::CreateBrush(kColourRefs[i]);
  }
  // Set even when a font is missing, so that FreeGdiIfCreated still releases the objects that were
  // made.
  gdiCreated = true;
  return titleFont && textFont;
}

void KeyConfigScreen::FreeGdi() {
  DeleteObject(titleFont);
  DeleteObject(textFont);
  // CreateGdi fills only six of the ten entries; DeleteObject merely fails on the null ones.
  for (HPEN& p : pens) DeleteObject(p), p = nullptr;
  for (HBRUSH& b : brushes) DeleteObject(b), b = nullptr;
  titleFont = textFont = nullptr;
  gdiCreated = false;
}

void KeyConfigScreen::Draw(Display* display) const {
  Surface* back = display ? display->backBuffer : nullptr;
  if (!back || !gdiCreated) return;
  HDC dc = nullptr;
  if (back->GetDC(&dc) != DX_OK || !dc) return;
  SetBkMode(dc, TRANSPARENT);
  const Painter p{dc, *this};

  // Keeps the divisions by rows below from dividing by zero.
  const int32_t rows = rowsPerColumn > 0 ? rowsPerColumn : 1;
  // Rounds up: with 10 rows, 10 items give 9 / 10 + 1 = 1 column and 11 items give 2.
  const int32_t columns = itemCount > 0 ? (itemCount - 1) / rows + 1 : 1;
  const int32_t panelWidth = columns * (kMargin + kLabelWidth + kKeyGap + kKeyWidth) + kMargin;
  const int32_t panelHeight = rows * (kRowHeight + kRowGap) + kMargin + kListTop;
  p.FramedBox(kPanelLeft, kPanelTop, panelWidth, panelHeight);
  p.Box(kPanelLeft + 2, kPanelTop + 2, panelWidth - 4, 28, kDark, kDarker, kLighter);
  SelectObject(dc, titleFont);
  p.Text(44, 46, title, kWhite);
  // Drawn again one pixel to the right to thicken the strokes; the transparent background keeps
  // the first pass visible.
  p.Text(45, 46, title, kWhite);

  SelectObject(dc, textFont);
  for (int32_t k = 0; k < itemCount; ++k) {
    const KeyConfigItem& item = items[k];
    // Items run down a column before the next one starts: with 10 rows, item 12 is in column 1,
    // row 2, at x 332 and y 136.
    const int32_t x = kPanelLeft + kMargin + (kMargin + kLabelWidth + kKeyGap + kKeyWidth) * (k / rows);
    const int32_t y = kPanelTop + kListTop + (kRowHeight + kRowGap) * (k % rows);
    const bool labelLit = k == selected && mode == 0 && blinkOn;
    p.Box(x, y, kLabelWidth, kRowHeight, labelLit ? kHighlight : kLight, kLighter, kDark);
    p.Text(x + 8, y + 2, item.label, labelLit ? kNavy : kWhite);
    // A command has no key cell, as its keyCode is a result code.
    if (item.kind != 0) continue;
    const bool keyLit = k == selected && mode == 1 && blinkOn;
    const int32_t kx = x + kLabelWidth + kKeyGap;
    p.Box(kx, y, kKeyWidth, kRowHeight, keyLit ? kHighlight : kDark, kDarker, kLighter);
    const int32_t row = FindKeyRow(item.keyCode);
    // Red comes before the blink colour, so a clash still shows while the key is being chosen.
    const COLORREF colour = FindDuplicate(k) >= 0 ? kRed : keyLit ? kNavy : kWhite;
    p.Text(kx + 8, y + 2, row >= 0 ? keyNames[static_cast<size_t>(row)].name : "", colour);
  }

  p.FramedBox(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);
  if (mode == 0) {
    p.Text(32, 368, promptChoose, kWhite);
  } else if (mode == 1) {
    p.Text(32, 368, promptWait, kWhite);
    p.Text(32, 388, helpWait, kWhite);
  } else {
    p.Text(32, 368, dialogText, kWhite);
    // The second limit is the size of dialogOptions, whatever dialogCount says.
    for (int32_t k = 0; k < dialogCount && k < 2; ++k) {
      const bool lit = k == dialogCursor && blinkOn;
      const int32_t x = 48 + 96 * k, y = 392;
      p.Box(x, y, 80, 20, lit ? kHighlight : kLight, kLighter, kDark);
      p.Text(x + 8, y + 2, dialogOptions[k].label, lit ? kNavy : kWhite);
    }
  }
  // Puts stock objects back so that none of the screen's own is still selected when FreeGdi
  // deletes it.
  SelectObject(dc, StockFont());
  SelectObject(dc, StockPen());
  SelectObject(dc, StockBrush());
  // Every path after a successful GetDC has to reach this, so an early return must not be added in
  // between.
  back->ReleaseDC(dc);
}
