/*
 * Keeps boss item triggers in a fixed array, reusing unarmed slots.
 */
#include "render/game.h"

void Game::AddBossTrigger(int32_t itemKind, int32_t x, int32_t y, int32_t hpPercent) {
  for (BossTrigger& t : bossTriggers)
    if (t.armed == 0) {
      // Values follow the struct's field order, not the parameters'.
      t = BossTrigger{1, x, y, itemKind, hpPercent};
      return;
    }
}
