// The drawing of the choice menu: the frame growing while it opens, then the star by the
// selected row and the rows in the gothic font, dark grey on the light window; one pixel to the
// right of the selected row a copy pulses from that grey (a bold row) to white (a plain one).
#include "platform/device_context.h"
#include "platform/display.h"
#include "platform/gdi.h"
#include "platform/gdi_api.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "scene/windows/choice_menu.h"
#include "core/game_globals.h"

namespace {

constexpr int32_t kStarCell = 48;

// Every character of a row from x, 8 pixels a byte.
void DrawRow(HDC dc, const GlyphText& text, int32_t x, int32_t y, COLORREF colour) {
  SetTextColor(dc, colour);
  for (uint32_t c = 0; c < text.count; ++c) {
    const GlyphCell& cell = text.cells[c];
    const int32_t bytes = cell.glyph[1] ? 2 : 1;
    TextOutA(dc, x, y, cell.glyph, bytes);
    x += 8 * bytes;
  }
}

}  // namespace

void ChoiceMenu::Draw(Display* display) const {
  Surface* back = display ? display->backBuffer : nullptr;
  if (!back) return;
  const int32_t fw = FullWidth(), fh = FullHeight(), left = Left();
  if (!DrawOpeningFrame(display, left, top, fw, fh, openDelay)) return;

  if (SpriteSheet* sheet = gg.g_HudSheet)
    if (Surface* star = sheet->Cell(kStarCell + blink / 10)) star->BltTo(back, left + 24, top + 20 + cursor * rowHeight);

  HDC dc = nullptr;
  if (back->GetDC(&dc) != DX_OK || !dc) return;
  SetBkMode(dc, TRANSPARENT);
  SelectObject(dc, gg.g_GothicFont);
  for (int32_t i = 0; i < count; ++i) {
    const ChoiceMenuEntry& row = entries[i];
    const int32_t x = left + 64, y = top + 32 + i * rowHeight;
    if (!row.enabled) {
      DrawRow(dc, row.text, x, y, kDisabledColour);
      continue;
    }
    if (i == cursor) DrawRow(dc, row.text, x + 1, y, Gdi::LerpColor(kTextColour, kGlowColour, pulse, 1000));
    DrawRow(dc, row.text, x, y, kTextColour);
  }
  SelectObject(dc, StockFont());
  back->ReleaseDC(dc);
}
