// The heroine is seen wherever she can stand in the home town and the villages: house fronts,
// walls and furniture are scenery behind her, so nothing drawn after her (the front tile layer
// above all) may cover her there, but for the counters' far cells, drawn in front of the keepers
// who stand behind them, where she never goes. Each area is entered with the game's own
// assets, she is put on every floor cell in turn, the whole picture is drawn and her own pixels
// are looked for in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/player.h"
#include "render/frame_scene.h"
#include "platform/display.h"
#include "platform/surface.h"
#include "render/costume_colours.h"
#include "render/light_and_circles.h"
#include "render/world_renderer.h"
#include "tile_layout.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/background_sheets.h"
#include "world/entity_pools.h"
#include "world/gimmick.h"
#include "core/map_cell.h"

namespace {

constexpr int32_t kCell = kCellSize;  // world units
constexpr int32_t kMainPass = 2, kBehindFrontPass = 3;

class WalkableView : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scene_ = new FrameScene();
    booted_ = scene_->Boot();
    // Her sheet is built in the costume she wears, as a new game does.
    if (booted_.empty() && !ApplyCostumeColours(gg.g_Display, 1)) booted_ = "no costume sheet";
  }
  static void TearDownTestSuite() {
    delete scene_;
    scene_ = nullptr;
  }
  void SetUp() override { ASSERT_EQ(booted_, ""); }

  static bool Solid(int32_t c, int32_t r) { return gg.g_MapGrid[c][r][0].block == 1; }
  // A floor cell with room for her above it (she is under two cells tall). A cell right under a
  // platform is none: she is put on the platform's top as she comes down into it.
  static bool Floor(int32_t c, int32_t r) {
    const int32_t b = gg.g_MapGrid[c][r][0].block;
    return (b == 1 || b == 2) && !Solid(c, r - 1) && !Solid(c, r - 2) && gg.g_MapGrid[c][r - 1][0].block != 2;
  }

  // A gimmick drawn in front of her by its kind (a cart on its rails) is not scenery.
  static bool BehindAFrontGimmick(int32_t c, int32_t r) {
    for (const Gimmick* g : gg.g_GimmickPool)
      if (g && g->active && g->layer == kBehindFrontPass && g->x < (c + 1) * kCell && g->x + g->width > c * kCell &&
          g->y < r * kCell && g->y + g->height > (r - 2) * kCell)
        return true;
    return false;
  }

  // Behind a house's shop or inn counter, whose far cell the front layer draws over the legs of
  // whoever stands there.
  static bool BehindACounter(int32_t c, int32_t r) {
    const MapCell& front = gg.g_MapGrid[c][r - 1][1];
    return gg.g_CurrentArea->backgroundKind == area_sheets::kHouseRooms && front.kind == 168 && front.frame == art::tiles::room::kCounterFront;
  }

  // The share of her own pixels (in per cent) that the whole picture shows with her feet on the
  // middle of cell (c, r)'s top.
  static int32_t ShareSeen(Player& p, int32_t c, int32_t r) {
    p.x = c * kCell + (kCell - p.width) / 2;  // her box, centred on the cell
    p.y = r * kCell - p.height;
    p.vx = p.vy = 0;
    scene_->LookAt(p);
    Surface* back = gg.g_Display->backBuffer;
    RenderWorld(*gg.g_Game);
    const std::vector<uint8_t> picture = Copy(back);
    back->Clear();
    DrawHeroineInPass(p, back, CurrentView(), kMainPass);
    const std::vector<uint8_t> alone = Copy(back);
    size_t mine = 0, seen = 0;
    for (size_t i = 0; i < alone.size(); ++i) {
      if (alone[i] == 0) continue;
      ++mine;
      seen += picture[i] == alone[i];
    }
    return mine == 0 ? -1 : static_cast<int32_t>(seen * 100 / mine);
  }

  static std::vector<uint8_t> Copy(const Surface* s) {
    const uint8_t* pixels = s->Pixels();
    return std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(s->width) * s->height);
  }

  static FrameScene* scene_;
  static std::string booted_;
};
FrameScene* WalkableView::scene_ = nullptr;
std::string WalkableView::booted_;

TEST_F(WalkableView, TheHeroineIsSeenOnEveryFloorOfTheTownAndTheVillages) {
  constexpr int32_t kAreas[] = {
      900100, 900101, 900102, 900103, 900104, 900105, 900106, 900107, 900108, 900109,  // home town
      30200, 30201, 30202, 30203, 30204, 30205, 30206, 30207,                          // hot springs
      40300, 40301, 40302, 40303, 40304, 40305, 40306, 40307, 40308, 40309, 40310,     // gnomes
      50300, 50301, 50302, 50303, 50304, 50305, 50306, 50307,                          // the lake
      50502, 50503};                                                                   // the inn
  for (int32_t id : kAreas) {
    SCOPED_TRACE(id);
    ASSERT_EQ(scene_->Enter(FindArea(id)), "");
    Player& p = *GetPlayer();
    const Area& area = *gg.g_CurrentArea;
    const int32_t cols = std::min(area.cols, kMapGridCols), rows = std::min(area.rows, kMapGridRows);
    int32_t spots = 0;
    std::string hidden;
    for (int32_t c = 1; c + 1 < cols; ++c)
      for (int32_t r = 2; r < rows; ++r) {
        if (!Floor(c, r) || BehindAFrontGimmick(c, r) || BehindACounter(c, r)) continue;
        ++spots;
        const int32_t share = ShareSeen(p, c, r);
        if (share < 90) hidden += " " + std::to_string(c) + "," + std::to_string(r) + ":" + std::to_string(share) + "%";
      }
    EXPECT_GT(spots, 0) << "no floor to stand on";
    EXPECT_EQ(hidden, "") << "cells whose floor shows too little of her (column,row:share seen)";
  }
}

}  // namespace
