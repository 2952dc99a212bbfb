// The wind hill: the King Slime's room and the little wind spirit it held, the lessons on the way
// up, and the spirit's mother at the top.
#include <cstdint>

#include "actors/character.h"
#include "actors/player.h"
#include "scene/actor_command_slot.h"
#include "scene/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage1/scenes.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "shell/game_globals.h"
#include "shell/sound_list.h"
#include "shell/sound_slots.h"
#include "shell/transition_request.h"
#include "texts/area_exit.h"
#include "world/entity_pools.h"

namespace stage1 {

namespace {
constexpr int32_t kKingSlime = 6810;
constexpr int32_t kHeavyLandingSound = 11;
}  // namespace

// Stand-ins until their lines are written.
void DryCaveRemark(EventRunner&) {}
void FlyingLesson(EventRunner&) {}
void StrongWindRemark(EventRunner&) {}
void KingSlimeMeeting(EventRunner&) {}
// Stand-in: the little wind spirit freed from the King Slime goes with her.
void WindChildJoins(EventRunner& runner) {
  story::JoinSpirit(runner, story::kWindSpirit, texts::area_exit::WIND_SPIRIT_JOINS);
}
// Stand-in: his mother entrusts him to her at the top of the hill.
void WindMother(EventRunner& runner) { story::Announce(runner, texts::area_exit::WIND_SPIRIT_TRUE_PACT); }

void EnterKingSlimeRoom(EventRunner& runner) {
  // The King Slime drops in from the top of the room and lands with a thud that makes her jump
  // and shakes the view.
  SoundList* thud = SoundSlot(gg.g_SoundSlots, kHeavyLandingSound);
  if (thud) thud->EnsureLoaded();
  Character* slime = steps::SetUpBoss(runner, kKingSlime, 4800, 0);
  if (slime) {
    runner.QueueActorCommand(CMD_WAIT_LANDED, slime);
    runner.RunFrames();
    if (thud) slime->PlaySoundNear(thud, 0, 2000, 0);
  }
  if (Player* heroine = GetPlayer()) heroine->vy = -800;
  runner.ShakeCamera(0, 0, -160, 160, 16, 0, 80);
  runner.RunFrames();
  if (runner.GetFlag(flags::kKingSlimeMet) == 0) {
    KingSlimeMeeting(runner);
    runner.SetFlag(flags::kKingSlimeMet, 1, 1);
  }
  steps::StartBossFight();
}

void LeaveKingSlimeRoom(EventRunner& runner) {
  runner.RunBossDefeatedFanfare(texts::area_exit::KING_SLIME_DEFEATED);
  WindChildJoins(runner);
  gg.RequestTransition(0, 10400, 0, shell::TransitionKind::kClearStage);
}

void LeaveHilltop(EventRunner& runner) {
  WindMother(runner);
  steps::EndChapter(runner, flags::kStageWindHill);
}

}  // namespace stage1
