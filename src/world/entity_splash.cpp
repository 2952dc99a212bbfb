// The splash every family makes when it enters or leaves a liquid.
#include "core/game_globals.h"
#include "core/map_cell.h"
#include "core/sound_slots.h"
#include "world/effect_kinds.h"
#include "world/entity.h"

void Entity::PlaySplash(int32_t liquid) {
  PlaySoundNear(SoundSlot(gg.g_SoundSlots, kSoundSplash), 0, 2000, 0);
  // The middle of the cell row 48 pixels above the feet; the division truncates toward zero.
  const int32_t rowMiddle = ((y + height - 480) / kCellSize) * kCellSize + kCellSize / 2;
  SpawnOwnedEffect(SplashOf(liquid), x, rowMiddle, facing, 0, 0);
}
