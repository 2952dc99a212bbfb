// The underground lake: the water spirit asking for help, the ghost fish, and the sealing stone
// put back on its altar.
#include <cstdint>

#include "actors/player.h"
#include "actors/spirits.h"
#include "scene/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage2/scenes.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "shell/game_globals.h"
#include "shell/transition_request.h"
#include "texts/area_exit.h"
#include "world/entity_pools.h"

namespace stage2 {

namespace {
constexpr int32_t kGhostFish = 6820;
constexpr int32_t kWaterSlot = 1;
}  // namespace

// Stand-ins until their lines are written.
void GhostFishMeeting(EventRunner&) {}
void WaterSpiritThanks(EventRunner&) {}
void LakeDepths(EventRunner&) {}
void LakeEntranceRemark(EventRunner&) {}
// Stand-in: the water spirit of the underground lake asks for her help and goes with her.
void WaterSpiritMeeting(EventRunner& runner) {
  story::JoinSpirit(runner, story::kWaterSpirit, texts::area_exit::WATER_SPIRIT_JOINS);
}
// Stand-in: the sealing stone is put back on its altar; the water spirit's pact becomes true.
void SealingStone(EventRunner& runner) {
  story::Announce(runner, texts::area_exit::SEALING_STONE_BACK);
  story::Announce(runner, texts::area_exit::WATER_SPIRIT_TRUE_PACT);
}

void EnterGhostFishRoom(EventRunner& runner) {
  steps::SetUpBoss(runner, kGhostFish, 4800, 5200);
  if (runner.GetFlag(flags::kGhostFishMet) == 0) {
    GhostFishMeeting(runner);
    runner.SetFlag(flags::kGhostFishMet, 1, 1);
  }
  steps::StartBossFight();
}

void EnterAfterGhostFish(EventRunner& runner) {
  SetSpiritState(kWaterSlot, 0);
  runner.FadeInArea(0);
  WaterSpiritThanks(runner);
  gg.RequestTransition(0, 20500, 0, shell::TransitionKind::kClearStage);
}

void EnterAltarRoom(EventRunner& runner) {
  steps::StopStageTimer();
  steps::EnterPlainly(runner);
}

void LeaveLakeEntrance(EventRunner& runner) {
  if (gg.g_TransitionRequest.exitNumber != steps::kOuterExit || runner.GetFlag(flags::kLakeRemark) != 0) return;
  LakeEntranceRemark(runner);
  runner.SetFlag(flags::kLakeRemark, 1, 1);
}

void LeaveGhostFishRoom(EventRunner& runner) {
  runner.RunBossDefeatedFanfare(texts::area_exit::GHOST_FISH_DEFEATED);
  gg.RequestTransition(0, 20402, 0, shell::TransitionKind::kMoveInPlay);
}

void LeaveAltarRoom(EventRunner& runner) {
  // The stone can only be put back with the water spirit's help; without it she just walks on.
  Player* heroine = GetPlayer();
  if (heroine) heroine->ResetWaterSpiritState();
  if (!heroine || heroine->FindSpiritSlot(story::kWaterSpirit) < 0) return;
  SealingStone(runner);
  steps::RunStageTimer();
  steps::EndChapter(runner, flags::kStageLake);
}

}  // namespace stage2
