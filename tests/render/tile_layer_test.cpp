// The background and the tile layers drawn with the key layouts of the game's own sheets (cells
// copied plainly, skipped, copied by their rows' runs, overlapped parts and covered background
// left out) against the same pictures drawn pixel by pixel, every cell visited in the plain
// order and every pixel tested against its key: in every catalogue area's start view and in
// views scrolled off the cell grid (and views kept from picture to picture in the back layer's
// ring), the pictures are byte for byte the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "frame_scene_suite.h"
#include "platform/display.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "render/back_ring.h"
#include "render/tile_layer.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "core/map_cell.h"

namespace {

// A picture's whole blit at (x, y), each pixel tested against its key.
void PixelByPixel(const Surface& from, Surface& to, int32_t x, int32_t y) {
  if (from.IsEmpty()) return;
  const RECT& s = from.srcRect;
  ASSERT_TRUE(s.left == 0 && s.top == 0 && s.right == from.width && s.bottom == from.height);
  for (int32_t j = 0; j < from.height; ++j)
    for (int32_t i = 0; i < from.width; ++i) {
      const uint8_t p = from.Pixels()[j * from.width + i];
      const int32_t dx = x + i, dy = y + j;
      if (dx < 0 || dy < 0 || dx >= to.width || dy >= to.height) continue;
      if (!from.HasKey() || p != static_cast<uint8_t>(from.colourKey)) to.Pixels()[dy * to.width + dx] = p;
    }
}

int32_t Mod(int32_t a, int32_t n) { return a % n; }

// The background's two or four copies and a layer's cells, bottom row first, as they are drawn.
void ReferenceBackground(const Area& area, const Surface& background, Surface& dest, const View& view) {
  if (area.backgroundStyle == 0) {
    const int32_t bx = Mod(view.x / 4 / 10, 640);
    PixelByPixel(background, dest, -bx, 0);
    PixelByPixel(background, dest, 640 - bx, 0);
  } else if (area.backgroundStyle == 1 || area.backgroundStyle == 2) {
    const int32_t tile = area.backgroundStyle == 1 ? 32 : 64, down = area.backgroundStyle == 1 ? 240 : 256;
    const int32_t tx = Mod(view.x / 10, tile), ty = Mod(view.y / 10, tile);
    PixelByPixel(background, dest, -tx, -ty);
    PixelByPixel(background, dest, -tx, down - ty);
    PixelByPixel(background, dest, 320 - tx, -ty);
    PixelByPixel(background, dest, 320 - tx, down - ty);
  }
}

void ReferenceLayer(const Area& area, Surface& dest, const View& view, int32_t layer) {
  const int32_t cols = std::min(area.cols, kMapGridCols), rows = std::min(area.rows, kMapGridRows);
  int32_t c0 = view.x / 320, r0 = view.y / 320;
  if (c0 < 1) c0 = 0;
  if (r0 < 1) r0 = 0;
  const int32_t c1 = std::min((view.x + view.w) / 320, cols - 1), r1 = std::min((view.y + view.h) / 320, rows - 1);
  for (int32_t r = r1; r >= r0; --r)
    for (int32_t c = c0; c <= c1; ++c) {
      int32_t col = c, row = r;
      const MapCell* cell = &gg.g_MapGrid[c][r][layer];
      if (cell->part) {
        if (!((c == c0 && (r == r0 || cell->originDy == 0)) || (r == r0 && cell->originDx == 0))) continue;
        col = c + cell->originDx;
        row = r + cell->originDy;
        if (col < 0 || row < 0 || col >= cols || row >= rows) continue;
        cell = &gg.g_MapGrid[col][row][layer];
      }
      if (!cell->sheet || cell->frame == 0xFFFF) continue;
      int32_t f = cell->frame;
      if (cell->kind == 102 || cell->kind == 104) f += (area.wave / 40) % 4 * 3;
      if (const Surface* picture = cell->sheet->Cell(f))
        PixelByPixel(*picture, dest, (col * 320 - view.x) / 10, (row * 320 - view.y) / 10);
    }
}

class TileLayers : public FrameSceneSuite {};

// The first different pixel of the two pictures, or -1.
int32_t FirstDifference(const Surface& got, const Surface& want) {
  for (int32_t i = 0; i < 640 * 480; ++i)
    if (got.Pixels()[i] != want.Pixels()[i]) return i;
  return -1;
}

// Both layers as one play picture draws them (the back layer from the ring where it can, the rest
// left out under front cells) against the pixel-by-pixel reference.
void ExpectSamePicture(const Area& a, const View& view, BackRing& ring) {
  SCOPED_TRACE("area " + std::to_string(a.areaId) + " view " + std::to_string(view.x) + "," + std::to_string(view.y));
  Surface got, want;
  ASSERT_EQ(got.Init(nullptr, 640, 480, CAPS_MEMORY_SURFACE, COLOUR_KEY_NONE, 1), 0);
  ASSERT_EQ(want.Init(nullptr, 640, 480, CAPS_MEMORY_SURFACE, COLOUR_KEY_NONE, 1), 0);
  // Whatever the background leaves shows through: a pattern both start from.
  for (int32_t i = 0; i < 640 * 480; ++i) got.Pixels()[i] = want.Pixels()[i] = static_cast<uint8_t>(i * 7 + i / 640);
  TilePass pass(a, view, ring);
  pass.DrawBack(gg.g_AreaBackground, &got);
  pass.DrawFront(&got);
  if (gg.g_AreaBackground) ReferenceBackground(a, *gg.g_AreaBackground, want, view);
  ReferenceLayer(a, want, view, 0);
  ReferenceLayer(a, want, view, 1);
  const int32_t first = FirstDifference(got, want);
  ASSERT_EQ(first, -1) << "first different pixel " << first % 640 << "," << first / 640;
}

TEST_F(TileLayers, DrawTheSamePixelsAsAPixelByPixelKeyedCopyInEveryArea) {
  std::vector<Area*> areas;
  for (Area* a : gg.g_Areas)
    if (a) areas.push_back(a);
  ASSERT_GT(areas.size(), 20u);
  int32_t compared = 0, withKeyedCells = 0;
  BackRing ring;  // one for the whole run, as a game keeps it from area to area
  for (Area* a : areas) {
    if (!scene_->Enter(a).empty()) continue;
    const View start = CurrentView();
    bool keyedSeen = false;
    // The start view, and views off the cell grid and off the background's own steps.
    for (const View view : {start, View{start.x + 157, start.y + 93, start.w, start.h},
                            View{start.x + 2613, std::max(start.y - 1171, 0), start.w, start.h}}) {
      ASSERT_NO_FATAL_FAILURE(ExpectSamePicture(*a, view, ring));
      ++compared;
    }
    for (SpriteSheet* sheet : gg.g_AreaObjectSheets)
      for (int32_t k = 0; sheet && k < sheet->CellCount(); ++k)
        keyedSeen = keyedSeen || (sheet->Cell(k)->HasKey() && sheet->Cell(k)->Keying().cover == KeyCover::kSome);
    withKeyedCells += keyedSeen ? 1 : 0;
  }
  EXPECT_GT(compared, 60);
  EXPECT_GT(withKeyedCells, 10) << "the areas' sheets hold partly keyed cells to compare";
  EXPECT_GT(ring.Pictures(), 10) << "views of whole opaque cells drawn from the ring";
}

TEST_F(TileLayers, AScrolledViewKeptInTheRingDrawsWhatEachViewShows) {
  // The view scrolled a step at a time in every direction, by whole cells and by tenths of a pixel
  // (the first column and row then lie a pixel off the rest), back over cells kept long ago, and
  // the area left and built again: each picture is the one drawn afresh.
  int64_t fromRing = 0, areasScrolled = 0;
  for (Area* a : gg.g_Areas) {
    if (!a || !scene_->Enter(a).empty()) continue;
    BackRing ring;
    View view = CurrentView();
    ASSERT_NO_FATAL_FAILURE(ExpectSamePicture(*a, view, ring));
    if (ring.Pictures() == 0) continue;  // no view of whole opaque cells here
    const int32_t steps[][2] = {{37, 0}, {41, 13}, {320, 0}, {-3, -7}, {-320, 0}, {1, 1}, {1283, 0}, {-1283, 0}, {-1, -1}, {5, 9}};
    for (const auto& step : steps) {
      // Within the map, as the camera keeps it.
      view.x = std::clamp(view.x + step[0], 0, std::max(a->cols * 320 - view.w, 0));
      view.y = std::clamp(view.y + step[1], 0, std::max(a->rows * 320 - view.h, 0));
      ASSERT_NO_FATAL_FAILURE(ExpectSamePicture(*a, view, ring));
    }
    ASSERT_EQ(scene_->Enter(a), "");
    ASSERT_NO_FATAL_FAILURE(ExpectSamePicture(*a, view, ring));
    fromRing += ring.Pictures();
    if (++areasScrolled == 6) break;
  }
  EXPECT_GT(areasScrolled, 2);
  EXPECT_GT(fromRing, 5 * areasScrolled) << "most of the scrolled views drawn from the ring";
}

}  // namespace
