// The gimmicks of the real maps at play: every one placed to move by itself does move, and a rail
// cart's rider takes the coins laid along its ride.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "actors/player.h"
#include "actors/player_setup.h"
#include "core/catalogue_table.h"
#include "core/game_globals.h"
#include "render/frame_scene.h"
#include "scene/events/world_step.h"
#include "default_map_fixture.h"
#include "world/gimmick.h"
#include "world/gimmick_kinds.h"
#include "world/item_kinds.h"

namespace {

constexpr int32_t kCell = kCellSize;
constexpr int kTenSecondsOfSteps = 10000 / 9;  // a logic step is 9 ms of play

// Whether the gimmick's motion mode moves it with nobody on it: the moving kinds' modes 0, 1, 2
// and 4 (a falling block's mode 3 waits for a rider; mode 5, or any other value, keeps a platform
// or a hazard still on purpose); the chained kinds' swing (mode 1) and their turn at a speed that
// is not 0 (a mode other than 1 and 2; mode 2 waits for a rider).
bool MovesByItself(const Gimmick& g) {
  using namespace gimmicks;
  switch (g.kind) {
    case kMovingPlatform:
    case kMovingBlock:
    case kFallingBlock:
    case kMovingHazard:
    case kThinPlatform: return g.p2 == 0 || g.p2 == 1 || g.p2 == 2 || g.p2 == 4;
    case kChainedPlatform:
    case kSpikedBall: return g.p2 == 1 || (g.p2 != 2 && g.p1 != 0);
    default: return false;
  }
}

class GimmicksInMaps : public DefaultMapTest {};

// A block placed with a box its motion does not span turns round in its first step and stands
// there, read as a step; a chained platform hung straight under its pivot stands still, and a
// ball whose pivot is its own corner turns on the spot; here each such one is named.
TEST_F(GimmicksInMaps, EveryMovingGimmickTravelsACellInTenSeconds) {
  std::vector<std::string> still;
  int watchedInAll = 0;
  for (const catalogue::AreaRow& row : catalogue::kAreas) {
    if (!catalogue::GroupOf(row).timed) continue;
    ground::NewGame(3);  // the routes' difficulty, which places the most
    gg.g_Camera = &camera;
    Load(row.areaId);
    struct Watch {
      Gimmick* g;
      int32_t x0, y0, far;
    };
    std::vector<Watch> watched;
    for (Gimmick* g : gg.g_GimmickPool)
      if (g && g->active && MovesByItself(*g)) watched.push_back({g, g->x, g->y, 0});
    for (int step = 0; step < kTenSecondsOfSteps; ++step) {
      // Every gimmick steps, as in play: one may stand in another's way.
      for (Gimmick* g : gg.g_GimmickPool)
        if (g && g->active) g->Update();
      for (Watch& w : watched) w.far = std::max({w.far, std::abs(w.g->x - w.x0), std::abs(w.g->y - w.y0)});
    }
    watchedInAll += static_cast<int>(watched.size());
    for (const Watch& w : watched)
      if (w.far < kCell)
        still.push_back(std::to_string(row.areaId) + ": kind " + std::to_string(w.g->kind) + " at column " +
                        std::to_string(w.x0 / kCell) + ", row " + std::to_string(w.y0 / kCell) + " travels " +
                        std::to_string(w.far) + " tenths");
  }
  EXPECT_GT(watchedInAll, 0);
  std::string list;
  for (const std::string& s : still) list += "\n  " + s;
  EXPECT_TRUE(still.empty()) << "gimmicks placed to move that stand still:" << list;
}

// The cart yard of 4-2 with the game's own pictures (the coins' boxes stand in their pictures'
// cells): the first cart runs under a line of coins over her hat, and riding it with no key held
// she takes every one of them.
TEST(CartRide, TheFirstCartOf40200CarriesHerThroughItsCoinLine) {
  constexpr int32_t kLineRow = 8, kFirstColumn = 41, kLastColumn = 60;
  FrameScene scene;
  ASSERT_EQ(scene.Boot(), "");
  ASSERT_EQ(scene.Enter(FindArea(40200)), "");
  const Area& area = *scene.area();
  Player& p = *GetPlayer();
  Gimmick* cart = nullptr;
  for (Gimmick* g : gg.g_GimmickPool)
    if (g && g->active && g->kind == gimmicks::kRailCart && (!cart || g->x < cart->x)) cart = g;
  ASSERT_NE(cart, nullptr);
  std::vector<const ItemPlacement*> line;
  for (int i = 0; i < area.itemCount; ++i) {
    const ItemPlacement& it = area.items[i];
    const int32_t column = it.x / kCell;
    if (items::IsCoin(it.kind) && it.y / kCell == kLineRow && column >= kFirstColumn && column <= kLastColumn)
      line.push_back(&it);
  }
  ASSERT_EQ(line.size(), static_cast<size_t>(kLastColumn - kFirstColumn + 1));

  // Dropped onto the cart from just above it; it is armed, so her landing starts it.
  p.x = cart->x + (cart->width - p.width) / 2;
  p.y = cart->y - p.height - 200;
  p.vx = p.vy = 0;
  scene.LookAt(p);
  for (int step = 0; step < 3000 && p.x < (kLastColumn + 1) * kCell; ++step) {
    p.UpdateCamera();
    gg.g_Camera->Update();
    world_step::StepWorld();
  }
  ASSERT_GE(p.x, (kLastColumn + 1) * kCell) << "the cart did not carry her past the line";
  EXPECT_EQ(p.ridingOn, cart);
  for (const ItemPlacement* it : line) EXPECT_EQ(it->state, 1) << "the coin at column " << it->x / kCell << " is left";
}

}  // namespace
