// Door groups: a door opens when the last switch of its group has been used, or when a script
// asks; a door in another area of the group is marked open in its placement.
#include "world/door_group.h"

#include "core/game_globals.h"
#include "core/sound_list.h"
#include "world/area.h"
#include "world/entity.h"
#include "world/entity_pools.h"
#include "world/gimmick_kinds.h"
#include "world/stage_record.h"
#include "world/world_actors.h"

int32_t OpenDoor(Entity* door) {
  if (!door) return 0;
  SoundList* sound = gg.g_SoundSlots[kSoundDoor];
  if (sound) sound->EnsureLoaded();
  door->PlaySoundNear(sound, 0, 2000, 0);
  *door->stateRef = 1;
  door->Deactivate();
  return 0;
}

namespace doors {

std::optional<Notice> OpenGroup(int32_t doorId) {
  if (Entity* door = FindEntityById(doorId)) {
    OpenDoor(door);
    return Notice::kOpenedHere;
  }
  AreaGroup* group = gg.g_CurrentArea ? gg.g_CurrentArea->group : nullptr;
  if (!group || !group->SetPlacementState(doorId, 1)) return std::nullopt;
  return Notice::kOpenedFar;
}

bool LastSwitchOfGroup(const Entity& used) {
  // A switch counts while its character is active, asleep or not.
  for (int32_t slot = 0; slot < kCharacterPoolSize; ++slot)
    if (const Entity* c = Actors().CharacterAt(slot);
        c && c != &used && c->active == 1 && c->group == used.group && c->id == kSwitchId)
      return false;
  return true;
}

}  // namespace doors
