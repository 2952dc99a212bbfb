/*
 * Brings a spirit to a place beside the heroine, or makes one that nobody owns, and sends it off
 * again. Both ways of calling go through SetOnItsWay, which only queues the orders: CallSpirit
 * then runs the frames that carry them out, while SummonSpirit leaves that to its caller. The made
 * flag travels with the pointer to SendAway, which needs it to tell a spirit the scene called up
 * from one that was already out.
 */
#include "scripts/story_spirits.h"

#include "actors/companion.h"
#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scripts/scene_steps.h"
#include "core/game_globals.h"
#include "world/entity_pools.h"

namespace story {

namespace {

// The look is worked out once, at the call: if she turns while the spirit is on its way, it does
// not follow.
int32_t LookOf(const Player& heroine, Facing facing) { return heroine.MirrorByFacing(facing == Facing::kHer ? 0 : 1); }

// A new spirit fades in where it stands (kept inside the room near a wall); one already out
// walks over to the place beside her.
CalledSpirit SetOnItsWay(EventRunner& runner, Player& heroine, int32_t kind, int32_t ahead, int32_t dy,
                         int32_t look) {
  CalledSpirit called;
  Companion* spirit = nullptr;
  called.made =
      heroine.SummonCompanion(kind, &spirit, heroine.x + heroine.SignByFacing(ahead), heroine.y + dy, look) != 0;
  called.spirit = spirit;
  // A false made is no failure by itself, since a spirit already out gives it too; only the null
  // pointer means that nobody comes.
  if (!spirit) return called;
  if (called.made) {
    int32_t x = spirit->x, y = spirit->y;
    steps::KeepInRoom(*spirit, x, y);
    spirit->Relocate(x, y, look, 0);
    spirit->SetAction(CompanionAction::kAppear);
    runner.QueueActorCommand(ActorCommand::kWaitIdle, spirit);
  } else {
    // The walk order gets the bare offset and the heroine herself, where the summoning above got a
    // finished position.
    runner.QueueActorMove(ActorCommand::kWalkToNear, spirit, ahead, dy, look, &heroine);
  }
  return called;
}

}  // namespace

CalledSpirit CallSpirit(EventRunner& runner, int32_t kind, int32_t ahead, int32_t dy, int32_t look) {
  Player* heroine = GetPlayer();
  if (!heroine) return {};
  CalledSpirit called = SetOnItsWay(runner, *heroine, kind, ahead, dy, look);
  if (!called.spirit) return {};
  runner.RunFrames();
  // Out of magic, one that was out may have left her on its way.
  if (!called.spirit->active) return {};
  return called;
}

CalledSpirit CallSpirit(EventRunner& runner, int32_t kind, int32_t ahead, int32_t dy, Facing facing) {
  Player* heroine = GetPlayer();
  if (!heroine) return {};
  return CallSpirit(runner, kind, ahead, dy, LookOf(*heroine, facing));
}

// The active check that ends CallSpirit is not made here, so a caller must look at spirit->active
// itself after running the frames.
CalledSpirit SummonSpirit(EventRunner& runner, int32_t kind, int32_t ahead, int32_t dy, Facing facing) {
  Player* heroine = GetPlayer();
  if (!heroine) return {};
  return SetOnItsWay(runner, *heroine, kind, ahead, dy, LookOf(*heroine, facing));
}

Companion* MakeSceneSpirit(int32_t kind, int32_t x, int32_t y, int32_t facing, CompanionAction action) {
  Companion* spirit = FirstFreeSlot(gg.g_CompanionPool);
  if (!spirit || !spirit->Init(kind, x, y, facing, nullptr)) return nullptr;
  int32_t px = spirit->x, py = spirit->y;
  steps::KeepInRoom(*spirit, px, py);
  spirit->Relocate(px, py, facing, 0);
  spirit->SetAction(action);
  return spirit;
}

void SendAway(const CalledSpirit& called) {
  // A spirit that has already gone during the scene is inactive and gets no new action.
  if (called.spirit && called.made && called.spirit->active) called.spirit->SetAction(CompanionAction::kVanish);
}

void Announce(EventRunner& runner, const char* notice) {
  runner.ShowNotice(notice);
  runner.ShowMessageWindow(nullptr);
}

}  // namespace story
