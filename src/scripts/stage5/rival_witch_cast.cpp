// The people of the rival witch's scenes and the small steps her scenes share.
#include "scripts/stage5/rival_witch_cast.h"

#include "actors/character.h"
#include "actors/companion.h"
#include "scene/events/event_runner.h"
#include "scripts/story_spirits.h"
#include "core/bgm.h"
#include "core/game_globals.h"
#include "core/sound_list.h"
#include "core/sound_slots.h"
#include "world/camera.h"
#include "world/entity_pools.h"

namespace stage5 {

Character* SpawnRival(int32_t x, int32_t y, const char* name) {
  Character* rival = SpawnCharacter(kRivalId, chars::Kind::kRivalWitch, 0, x, y, 0, nullptr, 0);
  if (!rival) return nullptr;
  rival->ClearCommands();
  // Unhurt while the scene plays; the scene director lifts it when the scene ends.
  rival->noDamage = 1;
  gg.g_Boss = rival;
  if (name) rival->SetName(name);
  return rival;
}

Companion* SetUpDarkSpirit(Character* mistress, int32_t x, int32_t y, int32_t facing) {
  if (!mistress) return nullptr;
  Companion* spirit = FirstFreeSlot(gg.g_CompanionPool);
  if (!spirit || !spirit->Init(story::kDarkSpirit, x, y, facing, mistress)) return nullptr;
  return spirit;
}


void PlaySoundAt(Entity* actor, int32_t soundSlot, int32_t pitch) {
  SoundList* list = SoundSlot(gg.g_SoundSlots, soundSlot);
  if (!actor || !list) return;
  list->EnsureLoaded();
  actor->PlaySoundNear(list, 0, 2000, pitch);
}

void Order(EventRunner& runner, ActorCommand command, Entity* actor, int32_t x, int32_t y, int32_t facing,
           Entity* reference) {
  if (!actor) return;
  runner.QueueActorMove(command, actor, x, y, facing, reference);
  runner.RunFrames();
}

void Pause(EventRunner& runner, int32_t steps) {
  runner.WaitFrames(steps);
  runner.RunFrames();
}

void Turn(Entity* who) {
  if (who) who->TurnAround();
}

Character* HangFriend() {
  // Her feet this far over the floor: high enough to beg to be let down, low enough to be seen
  // with everybody else on the floor.
  constexpr int32_t kFeetY = 5760;
  for (Character* c : gg.g_CharacterPool) {
    if (!c || !c->active || c->id != kFriend) continue;
    c->heldAloft = 1;
    c->vy = 0;
    c->Relocate(c->x, kFeetY - c->height, c->facing, 0);
    return c;
  }
  return nullptr;
}

void OpenOnRoom(EventRunner& runner, int32_t viewX, int32_t viewY) {
  PlayMusic(nullptr, 0);
  if (gg.g_Camera) gg.g_Camera->JumpTo(viewX, viewY, 0);
  runner.Staging().cameraMode = CameraMode::kStill;
  runner.Staging().hudHidden = 1;
  runner.ShowLetterbox(1);
  runner.RunFrames();
  runner.FadeInFromGrey(0, 150, 1);
  runner.RunFrames();
}

}  // namespace stage5
