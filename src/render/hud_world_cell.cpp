// Interface cells drawn in the world's colours. Scene fades and tints change the palette's world
// range only (indices 1-223); the interface keeps the rest. A cell that points into the world
// takes, pixel by pixel, the nearest world index, and so shows whatever the scene does to the
// world.
#include <cstring>

#include "platform/display.h"
#include "platform/gdi_api.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "render/hud.h"
#include "render/palette_modes.h"

namespace hud {
namespace {

constexpr int32_t kWorldFirst = 1, kWorldLast = 223;

bool WorldTinted(const PALETTEENTRY* shown) {
  return std::memcmp(shown + kWorldFirst, g_WorkPalette + kWorldFirst,
                     sizeof(PALETTEENTRY) * (kWorldLast - kWorldFirst + 1)) != 0;
}

// The world index whose own colour is nearest to the colour shown for index.
uint8_t NearestWorldIndex(const PALETTEENTRY& colour) {
  return static_cast<uint8_t>(
      kWorldFirst + NearestIndex(g_WorkPalette + kWorldFirst, kWorldLast - kWorldFirst + 1,
                                 RGB(colour.red, colour.green, colour.blue)));
}

}  // namespace

void SurfaceCanvas::WorldCell(int32_t cell, int32_t x, int32_t y) {
  if (!dest_ || !sheet_) return;
  Surface* s = sheet_->Cell(cell);
  const Display* display = dest_->display;
  if (!s || !display || !WorldTinted(display->Palette())) return Cell(cell, x, y);
  const PALETTEENTRY* shown = display->Palette();
  const bool keyed = s->HasKey();
  const uint8_t key = static_cast<uint8_t>(s->colourKey);
  int16_t map[256];
  for (int16_t& m : map) m = -1;
  const uint8_t* in = s->Pixels();
  uint8_t* out = dest_->Pixels();
  if (!in || !out) return;
  for (int32_t row = 0; row < s->height; ++row) {
    const int32_t dy = y + row;
    if (dy < 0 || dy >= dest_->height) continue;
    for (int32_t col = 0; col < s->width; ++col) {
      const int32_t dx = x + col;
      const uint8_t index = in[row * s->width + col];
      if (dx < 0 || dx >= dest_->width || (keyed && index == key)) continue;
      if (map[index] < 0)
        map[index] = index >= kWorldFirst && index <= kWorldLast ? index : NearestWorldIndex(shown[index]);
      out[dy * dest_->width + dx] = static_cast<uint8_t>(map[index]);
    }
  }
}

}  // namespace hud
