#include "render/world_renderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/display.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/world_ground.h"

namespace {

// A sheet whose cell k is filled with k + 1, a 640 x 480 destination and an empty map.
class WorldDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(display.CreateBlankSpriteSheet(&sheet, 40, 32, 32, 0, 0, 1), 1);
    for (int32_t k = 0; k < 40; ++k) std::memset(sheet->Cell(k)->Pixels(), k + 1, 32 * 32);
    dest = std::make_unique<Surface>();
    ASSERT_EQ(dest->Init(nullptr, 640, 480, CAPS_MEMORY_SURFACE, COLOUR_KEY_NONE, 1), 0);
    area.cols = area.rows = 40;
    ground::ClearMap();
  }
  void TearDown() override {
    ground::ClearMap();
    display.DestroyTree();
  }
  uint8_t At(int32_t x, int32_t y) const { return dest->Pixels()[y * 640 + x]; }

  Display display;
  SpriteSheet* sheet = nullptr;
  std::unique_ptr<Surface> dest;
  Area area;
};

TEST_F(WorldDraw, AnimatedTilesFollowTheWave) {
  MapCell& cell = gg.g_MapGrid[1][1][0];
  cell.sheet = sheet;
  cell.frame = 2;
  cell.kind = 102;
  struct Case {
    int16_t wave;
    int32_t frame;
  } cases[] = {{118, 8}, {120, 11}, {160, 2}};
  for (const Case& c : cases) {
    area.wave = c.wave;
    DrawTileLayer(area, dest.get(), View{}, 0);
    EXPECT_EQ(At(40, 40), c.frame + 1) << c.wave;
  }
}

TEST_F(WorldDraw, LargeTileLeftOfTheViewIsDrawnOnceFromItsRow) {
  // A 3 x 3 tile anchored at column 4, row 2; the view starts at column 5.
  MapCell& anchor = gg.g_MapGrid[4][2][0];
  anchor.sheet = sheet;
  anchor.frame = 6;
  for (int32_t dc = 0; dc < 3; ++dc)
    for (int32_t dr = 0; dr < 3; ++dr) {
      if (!dc && !dr) continue;
      MapCell& covered = gg.g_MapGrid[4 + dc][2 + dr][0];
      covered.part = 1;
      covered.originDx = -dc;
      covered.originDy = -dr;
    }
  const View view{5 * 320, 0, 6400, 4800};
  DrawTileLayer(area, dest.get(), view, 0);
  // The anchor's picture at the anchor's place, 32 pixels left of the view: off screen.
  for (int32_t x = 0; x < 640; ++x) EXPECT_EQ(At(x, 2 * 32 + 5), 0) << x;
  // With the anchor in view it draws itself, once.
  const View wide{4 * 320, 0, 6400, 4800};
  DrawTileLayer(area, dest.get(), wide, 0);
  EXPECT_EQ(At(0, 64), 7);
  EXPECT_EQ(At(32, 64), 0);
}

TEST_F(WorldDraw, BackgroundScrollsByStyle) {
  auto background = std::make_unique<Surface>();
  ASSERT_EQ(background->Init(nullptr, 640, 480, 0, 0, 1), 0);
  std::memset(background->Pixels(), 9, 640 * 480);
  background->Pixels()[0] = 33;  // marks the picture's corner
  area.backgroundStyle = 0;
  DrawAreaBackground(area, background.get(), dest.get(), View{256, 0, 6400, 4800});
  EXPECT_EQ(At(634, 0), 33);
  area.backgroundStyle = 3;
  std::memset(dest->Pixels(), 1, 640 * 480);
  DrawAreaBackground(area, background.get(), dest.get(), View{});
  EXPECT_EQ(At(100, 100), 1);  // no background: the buffer keeps what it held
  area.backgroundStyle = 1;
  DrawAreaBackground(area, background.get(), dest.get(), View{330, 970, 6400, 4800});
  EXPECT_EQ(At(319, 239), 33);
}

}  // namespace
