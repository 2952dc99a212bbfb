#include "scripts/story_spirits.h"

#include "actors/companion.h"
#include "actors/player.h"
#include "scene/actor_command_slot.h"
#include "scene/event_runner.h"
#include "world/entity_pools.h"

namespace story {

void JoinSpirit(EventRunner& runner, int32_t spiritKind, const char* notice) {
  Player* heroine = GetPlayer();
  if (!heroine || heroine->FindSpiritSlot(spiritKind) >= 0) return;
  heroine->AddSpirit(spiritKind);
  Announce(runner, notice);
}

void Announce(EventRunner& runner, const char* notice) {
  runner.ShowNotice(notice);
  runner.ShowMessageWindow(nullptr);
}

namespace {
constexpr int32_t kAppearAction = 18, kVanishAction = 19;
}  // namespace

CalledSpirit CallSpirit(EventRunner& runner, int32_t spiritKind, int32_t ahead, int32_t below, int32_t facing) {
  Player* heroine = GetPlayer();
  if (!heroine) return {};
  CalledSpirit called;
  const int32_t made = heroine->SummonCompanion(spiritKind, &called.spirit, heroine->x + heroine->SignByFacing(ahead),
                                                heroine->y + below, facing);
  if (!called.spirit) return {};
  called.madeForScene = made != 0;
  if (called.madeForScene) {
    called.spirit->SetAction(kAppearAction);
    runner.QueueActorCommand(CMD_WAIT_IDLE, called.spirit);
  } else {
    runner.QueueActorMove(CMD_WALK_TO_NEAR, called.spirit, ahead, below, facing, heroine);
  }
  runner.RunFrames();
  // Out of magic, one already out may have left her on its way.
  if (!called.spirit->active) return {};
  return called;
}

void SendBack(const CalledSpirit& called) {
  if (called.spirit && called.madeForScene) called.spirit->SetAction(kVanishAction);
}

}  // namespace story
