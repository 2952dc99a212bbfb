// Door groups: a door opens when the last switch of its group has been used, or when a script
// asks; a door in another area of the group is marked open in its placement.
#include "world/door_group.h"

#include "actors/character.h"
#include "scene/event_runner.h"
#include "shell/game_globals.h"
#include "shell/sound_list.h"
#include "texts/gimmicks.h"
#include "world/area.h"
#include "world/entity.h"
#include "world/entity_pools.h"
#include "world/gimmick_kinds.h"
#include "world/stage_record.h"

namespace doors {

void ShowNoticeInWindow(EventRunner& runner, Notice, const char* text) { runner.ShowNotice(text); }

void (*g_ShowNotice)(EventRunner& runner, Notice notice, const char* text) = ShowNoticeInWindow;

}  // namespace doors

namespace {

void Announce(EventRunner& runner, doors::Notice notice) {
  const char* text = notice == doors::Notice::kOpenedHere ? texts::gimmicks::DOOR_OPENED
                                                          : texts::gimmicks::DOOR_OPENED_FAR;
  if (doors::g_ShowNotice) doors::g_ShowNotice(runner, notice, text);
}

}  // namespace

int32_t OpenDoor(Entity* door) {
  if (!door) return 0;
  SoundList* sound = gg.g_SoundSlots[gimmicks::kSoundDoor];
  if (sound) sound->EnsureLoaded();
  door->PlaySoundNear(sound, 0, 2000, 0);
  *door->stateRef = 1;
  door->Deactivate();
  return 0;
}

void EventRunner::OpenDoorGroup(int32_t doorId, int32_t announce) {
  if (Entity* door = FindEntityById(doorId)) {
    OpenDoor(door);
    if (announce) Announce(*this, doors::Notice::kOpenedHere);
    return;
  }
  AreaGroup* group = gg.g_CurrentArea ? gg.g_CurrentArea->group : nullptr;
  if (!group) return;
  // Nothing changed: the door was open already, or no placement has that id.
  if (group->SetPlacementState(doorId, 1) && announce) Announce(*this, doors::Notice::kOpenedFar);
}

void EventRunner::TryOpenDoorBySwitches(int32_t announce) {
  const Entity* used = sceneArgument;
  if (!used) return;
  const int32_t group = used->group;
  // A switch counts while its character is active, asleep or not.
  for (const Character* c : gg.g_CharacterPool)
    if (c && c != used && c->active == 1 && c->group == group && c->id == doors::kSwitchId) return;
  OpenDoorGroup(group, announce);
}
