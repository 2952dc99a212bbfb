// The gimmicks of the real maps at play: a rail cart's rider takes the coins laid along its ride.
#include <gtest/gtest.h>

#include <vector>

#include "actors/player.h"
#include "actors/player_setup.h"
#include "core/game_globals.h"
#include "render/frame_scene.h"
#include "scene/world_step.h"
#include "world/gimmick.h"
#include "world/gimmick_kinds.h"
#include "world/item_kinds.h"

namespace {

constexpr int32_t kCell = 320;

// The cart yard of 4-2 with the game's own pictures (the coins' boxes stand in their pictures'
// cells): the first cart runs under a line of coins over her hat, and riding it with no key held
// she takes every one of them.
TEST(CartRide, TheFirstCartOf40200CarriesHerThroughItsCoinLine) {
  constexpr int32_t kLineRow = 8, kFirstColumn = 41, kLastColumn = 60;
  FrameScene scene;
  ASSERT_EQ(scene.Boot(), "");
  ASSERT_EQ(scene.Enter(FindArea(40200)), "");
  const Area& area = *scene.area();
  Player& p = *gg.g_Player;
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
    play::StepWorld();
  }
  ASSERT_GE(p.x, (kLastColumn + 1) * kCell) << "the cart did not carry her past the line";
  EXPECT_EQ(p.ridingOn, cart);
  for (const ItemPlacement* it : line) EXPECT_EQ(it->state, 1) << "the coin at column " << it->x / kCell << " is left";
}

}  // namespace
