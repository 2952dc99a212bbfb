// The rival witch in the labyrinth's last room, as a state of the story over her fight's flag:
// the meeting (or, after a retry, the quick set-up) and the fight on entry, her defeat bringing
// the room back once more, that entry setting up the way home with the story save, and the
// rescue as the way home is taken.
#include <cstdint>

#include "actors/player.h"
#include "scene/events/event_runner.h"
#include "scene/saves/save_game.h"
#include "scripts/dispatchers.h"
#include "scripts/scene_steps.h"
#include "scripts/stage5/rival_witch_cast.h"
#include "scripts/story_flags.h"
#include "core/bgm.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "core/transition_request.h"
#include "texts/area_entry.h"
#include "world/entity_pools.h"
#include "world/item_kinds.h"

namespace {

constexpr int32_t kRoom = 50601;

// The refills that fall into the room as she weakens: where, and at what share of her hit points.
constexpr steps::BossTrigger kTriggers[] = {
    {items::kMagicRefill, 4800, 960, 90}, {items::kHeart, 2880, 960, 80},  {items::kMagicRefill, 5120, 960, 75},
    {items::kMagicRefill, 4320, 960, 70}, {items::kHeart, 2560, 960, 65},  {items::kMagicRefill, 4400, 960, 60},
    {items::kHeart, 2880, 960, 50},  {items::kMagicRefill, 5120, 960, 45}, {items::kMagicRefill, 4320, 960, 40},
    {items::kHeart, 3200, 960, 30},  {items::kMagicRefill, 4000, 960, 20},
};

// What every fight against her starts from once she is there: the refills armed, the room's tune
// and the camera framing the two of them.
void SetUpFight() {
  steps::AddBossTriggers(kTriggers);
  steps::StartBossFight();
}

// Beaten: her banner, and the room is entered once more through the stage's tally.
void Defeat(EventRunner& runner) {
  runner.RunBossDefeatedFanfare(texts::area_entry::RIVAL_WITCH_DEFEATED);
  runner.SetFlag(flags::kRivalFight, 1, 0);
  gg.RequestTransition(0, kRoom, 0, core::TransitionKind::kMoveInPlayTallied);
}

// Back in the room after her defeat: her friend is free, the chapter is over, the way home is
// asked for and the story is saved. Nothing is shown: the rescue brings the room in.
void SetUpReturn(EventRunner& runner) {
  runner.SetFlag(flags::kTeacherAway, 0, 0);
  runner.SetFlag(flags::kChapter, runner.GetFlag(flags::kChapter) + 1, 0);
  runner.MarkFlagDone(flags::kStageLabyrinth);
  gg.RequestTransition(0, steps::kTeacherHouse, 0, core::TransitionKind::kLeaveUnsaved);
  runner.SetFlag(flags::kRivalFight, 2, 0);
  SaveGame(SaveKind::kStory, save::kStorySaveSlot, save::kStorySaveHeader);
}

}  // namespace

int32_t story::RunRivalWitchScript(EventRunner& runner, int32_t onEntry) {
  switch (runner.GetFlag(flags::kRivalFight)) {
    case 0:
      if (!onEntry) {
        Defeat(runner);
      } else {
        if (runner.GetFlag(flags::kRivalMet) == 0) {
          stage5::RivalMeeting(runner);
          runner.SetFlag(flags::kRivalMet, 1, 1);
        } else {
          stage5::RivalQuickSetUp(runner);
        }
        SetUpFight();
      }
      return 0;
    case 1:
      if (onEntry) SetUpReturn(runner);
      return 0;
    case 2:
      // Entered with the return already set up (a game restored into the room): no scene here,
      // only the way home; the exit call that follows plays the rescue, as in the story's course.
      if (onEntry) gg.RequestTransition(0, steps::kTeacherHouse, 0, core::TransitionKind::kLeaveUnsaved);
      else stage5::RivalRescue(runner);
      return 0;
    default: return 0;
  }
}
