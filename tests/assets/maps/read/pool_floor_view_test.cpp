// A pool shows its floor. The view's lowest row lies under the head-up display's bottom line
// (the time, the boss's bar and the coins), so a pool whose floor cell is that row would read as
// bottomless; the water's own lowest cell, lying on the floor, shows the floor in its lowest rows.
// Every area is entered with the game's own assets and the view on the heroine's start, and each
// lowest water cell of the view that lies on solid ground and ends above that line is looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/catalogue_table.h"
#include "core/game_globals.h"
#include "core/map_cell.h"
#include "render/frame_scene_suite.h"
#include "palette.h"
#include "platform/display.h"
#include "platform/surface.h"
#include "world/area.h"
#include "world/camera.h"

namespace {

constexpr int32_t kWidth = 640;
constexpr int32_t kCellPixels = kCellSize / 10;  // world units are tenths of a pixel
constexpr int32_t kBottomLine = 448;  // the head-up display's bottom line of figures starts here
// The floor is shown in the cell's lowest rows.
constexpr int32_t kFloorRows = 6;

class PoolFloorView : public FrameSceneSuite {};

struct Cell {
  int32_t column, row;
};

// The lowest water cells of the view lying on solid ground, drawn from layer 0 with nothing of the
// front layer over them, whose picture lies across the screen and ends above the bottom line.
std::vector<Cell> PoolBottoms(const Area& area, const Camera& cam) {
  std::vector<Cell> out;
  const int32_t cols = std::min(area.cols, kMapGridCols), rows = std::min(area.rows, kMapGridRows);
  for (int32_t c = 0; c < cols; ++c)
    for (int32_t r = 0; r + 1 < rows; ++r) {
      const MapCell& water = gg.g_MapGrid[c][r][0];
      if (water.liquid != 1 || !water.sheet || gg.g_MapGrid[c][r + 1][0].block != 1) continue;
      if (gg.g_MapGrid[c][r][1].sheet) continue;
      const int32_t x = (c * kCellSize - cam.viewX) / 10, y = (r * kCellSize - cam.viewY) / 10;
      if (x < 0 || x + kCellPixels > kWidth || y < 0 || y + kCellPixels > kBottomLine) continue;
      out.push_back({c, r});
    }
  return out;
}

TEST_F(PoolFloorView, EveryPoolShowsItsFloorAboveTheBottomLine) {
  int looked = 0;
  for (const catalogue::AreaRow& a : catalogue::kAreas) {
    SCOPED_TRACE(a.areaId);
    ASSERT_EQ(scene_->Enter(FindArea(a.areaId)), "");
    scene_->Frame();
    // The picture as drawn, before the palette: water is the water's shades whatever the mode.
    const uint8_t* picture = gg.g_Display->backBuffer->Pixels();
    const Camera& cam = *gg.g_Camera;
    for (const Cell& cell : PoolBottoms(*gg.g_CurrentArea, cam)) {
      const int32_t x0 = (cell.column * kCellSize - cam.viewX) / 10, y0 = (cell.row * kCellSize - cam.viewY) / 10;
      int watery = 0, all = 0;
      for (int32_t y = y0 + kCellPixels - kFloorRows; y < y0 + kCellPixels; ++y)
        for (int32_t x = x0; x < x0 + kCellPixels; ++x, ++all)
          watery += art::pal::kWater.Contains(picture[static_cast<size_t>(y) * kWidth + x]);
      EXPECT_LE(watery * 4, all) << "the water cell at column " << cell.column << ", row " << cell.row
                                 << " shows no floor in its lowest rows: " << watery << " of " << all
                                 << " of their pixels are the water's shades";
      ++looked;
    }
  }
  // 20401's pool lies across its view at the heroine's start, its floor under the bottom line.
  EXPECT_GT(looked, 10);
}

}  // namespace
