// The goblins' tank: its first meeting, where the goblins show it off, and the fight.
#include <cstdint>

#include "scene/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage4/scenes.h"
#include "scripts/story_flags.h"
#include "shell/game_globals.h"
#include "shell/transition_request.h"
#include "texts/area_exit.h"

namespace stage4 {

namespace {
constexpr int32_t kGoblinTank = 6840;
// The tank's box top when its bottom is on the track line of row 12 (the cell's middle).
constexpr int32_t kTankTop = 12 * 320 + 160 - 960;
}  // namespace

// Stand-ins until their scenes are written.
void GoblinTankMeeting(EventRunner&) {}

void EnterGoblinTankRoom(EventRunner& runner) {
  // The first time the tank rolls in from further right while the goblins show it off. It stands
  // with its bottom on the track that runs above the room's floor.
  if (runner.GetFlag(flags::kTankMet) == 0) {
    runner.hudHidden = 1;
    steps::SetUpBoss(runner, kGoblinTank, 9600, kTankTop);
    GoblinTankMeeting(runner);
    runner.SetFlag(flags::kTankMet, 1, 1);
  } else {
    steps::SetUpBoss(runner, kGoblinTank, 8120, kTankTop);
  }
  steps::StartBossFight();
}

void LeaveGoblinTankRoom(EventRunner& runner) {
  runner.RunBossDefeatedFanfare(texts::area_exit::GOBLIN_TANK_DEFEATED);
  steps::EndChapter(runner, flags::kStageGnomes);
}

}  // namespace stage4

