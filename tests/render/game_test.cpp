// The play screen's game object: its table of boss triggers.
#include <gtest/gtest.h>

#include "render/game.h"

namespace {

TEST(Game, SeventeenthBossTriggerChangesNothing) {
  Game game;
  for (int i = 0; i < 16; ++i) game.AddBossTrigger(2040, i, i * 2, 50);
  // All 16 slots are armed, so this trigger finds no room and must not overwrite one.
  game.AddBossTrigger(2041, 999, 999, 10);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(game.bossTriggers[i].armed, 1);
    EXPECT_EQ(game.bossTriggers[i].itemKind, 2040);
    EXPECT_EQ(game.bossTriggers[i].x, i);
  }
  // Clearing armed frees the slot: the next trigger lands in slot 3, between armed neighbours.
  game.bossTriggers[3].armed = 0;
  game.AddBossTrigger(2041, 7, 8, 25);
  EXPECT_EQ(game.bossTriggers[3].itemKind, 2041);
  EXPECT_EQ(game.bossTriggers[3].hpPercent, 25);
}

}  // namespace
