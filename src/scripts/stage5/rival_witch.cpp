// The rival witch in the labyrinth's last room, as a state of the story over her fight's flag:
// set up for the fight on entry, her defeat brings the room back once more, and that entry sets
// up the way home with the story save.
#include <cstdint>

#include "actors/player.h"
#include "scene/event_runner.h"
#include "scene/save_game.h"
#include "scripts/scene_steps.h"
#include "scripts/story_flags.h"
#include "shell/bgm.h"
#include "shell/game.h"
#include "shell/game_globals.h"
#include "shell/transition_request.h"
#include "texts/area_entry.h"
#include "world/entity_pools.h"

namespace {

constexpr int32_t kRivalWitch = 6850;

// The refills that fall into the room as she weakens: where, and at what share of her hit points.
constexpr steps::BossTrigger kTriggers[] = {
    {steps::kMagicRefill, 4800, 960, 90}, {steps::kHeartRefill, 2880, 960, 80},  {steps::kMagicRefill, 5120, 960, 75},
    {steps::kMagicRefill, 4320, 960, 70}, {steps::kHeartRefill, 2560, 960, 65},  {steps::kMagicRefill, 4400, 960, 60},
    {steps::kHeartRefill, 2880, 960, 50},  {steps::kMagicRefill, 5120, 960, 45}, {steps::kMagicRefill, 4320, 960, 40},
    {steps::kHeartRefill, 3200, 960, 30},  {steps::kMagicRefill, 4000, 960, 20},
};

}  // namespace

// Stand-in until the meeting, the fight's set-up with her words and the rescue are written.
int32_t EventRunner::RunRivalWitchScript(int32_t onEntry) {
  const int32_t state = GetFlag(flags::kRivalFight);
  if (!onEntry) {
    if (state == 0) {
      RunBossDefeatedFanfare(texts::area_entry::RIVAL_WITCH_DEFEATED);
      SetFlag(flags::kRivalFight, 1, 0);
      gg.RequestTransition(0, 50601, 0, shell::TransitionKind::kMoveInPlayTallied);
    }
    return 0;
  }
  if (state == 0) {
    steps::SetUpBoss(*this, kRivalWitch, 8000, 6480);
    steps::AddBossTriggers(kTriggers);
    steps::StartBossFight();
    return 0;
  }
  if (state == 1) {
    SetFlag(flags::kTeacherAway, 0, 0);
    SetFlag(flags::kChapter, GetFlag(flags::kChapter) + 1, 0);
    MarkFlagDone(flags::kStageLabyrinth);
    gg.RequestTransition(0, steps::kTeacherHouse, 0, shell::TransitionKind::kLeaveUnsaved);
    SetFlag(flags::kRivalFight, 2, 0);
    SaveGame(3, 1, 9);
  }
  FadeInArea(1);
  return 0;
}
