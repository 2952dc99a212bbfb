// Stand-ins for the story moments of single rooms whose conversations are written later. Each
// does only what the room needs to be played: the ones that bring the area in do so with its
// tune, the boss meetings leave the boss where the fight starts, and the flags and requests the
// rest of the game relies on are moved by the area-entry script around them. A conversation's
// own file replaces its stand-in here when it is written.
#include <cstdint>

#include "actors/character.h"
#include "actors/player.h"
#include "scene/actor_command_slot.h"
#include "scene/event_runner.h"
#include "scene/save_game.h"
#include "scripts/area_entry_internal.h"
#include "shell/bgm.h"
#include "shell/game.h"
#include "shell/game_globals.h"
#include "texts/area_entry.h"
#include "world/entity_pools.h"

namespace {
constexpr int32_t kChiefTuneSlot = 11;
}  // namespace

// Talks on an area already in view: nothing to do until their lines are written.
void EventRunner::RunDryCaveRemarkScene() {}
void EventRunner::RunKingSlimeMeetingScene() {}
void EventRunner::RunFlyingLessonScene() {}
void EventRunner::RunStrongWindRemarkScene() {}
void EventRunner::RunGhostFishMeetingScene() {}
void EventRunner::RunWaterSpiritThanksScene() {}
void EventRunner::RunLakeDepthsScene() {}
void EventRunner::RunVillageArrivalScene() {}
void EventRunner::RunCliffAdviceScene() {}
void EventRunner::RunScorpionWarningScene() {}
void EventRunner::RunMagmaWarningScene() {}
void EventRunner::RunSealedPitWakingScene() {}
void EventRunner::RunBlockLessonScene() {}
void EventRunner::RunDeadEndScene() {}
void EventRunner::RunGoblinTankMeetingScene() {}
void EventRunner::RunTwoGoalsScene() {}
void EventRunner::RunLakeVillageDenialScene() {}
void EventRunner::RunOverheardVillagersScene() {}
void EventRunner::RunSturdyDoorScene() {}
void EventRunner::RunNeverOpeningDoorScene() {}
void EventRunner::RunGoblinInnScene() {}

// The chief's house keeps his tune after his request.
void EventRunner::RunChiefRequestScene() {
  MidiTrack* tune = gg.g_MusicSlots[kChiefTuneSlot];
  LoadMusic(tune);
  PlayMusic(tune, 1);
}

// The fire spirit's pact is announced; the request home follows.
void EventRunner::RunChiefThanksScene() {
  ShowNotice(texts::area_entry::FIRE_SPIRIT_TRUE_PACT);
  ShowMessageWindow(nullptr);
}

// The Salamander rises out of the lava to where it fights.
void EventRunner::RunSalamanderMeetingScene() {
  if (Character* salamander = gg.g_Boss) entry::MoveInto(*this, CMD_FLY_TO, *salamander, 3000, 5600, 0);
}

// The moments that bring the area in themselves.
void EventRunner::RunFireMagicLessonScene() { FadeInArea(1); }
void EventRunner::RunGnomeWelcomeScene() { FadeInArea(1); }
void EventRunner::RunSpiritsOnTheRoadScene() { FadeInArea(1); }
void EventRunner::RunBeforeTheMazeScene() { FadeInArea(1); }
void EventRunner::RunDeepestPartScene() { FadeInArea(1); }
int32_t EventRunner::RunGoblinTrapScript() {
  FadeInArea(1);
  return 0;
}
int32_t EventRunner::RunGoblinConfrontScript() {
  FadeInArea(0);
  return 0;
}
// The teacher's house without its scenes (the first visit's opening, the spirit reports, the
// teacher's leaving and the last talk): the story still moves as they would move it. A cleared
// stage counts as reported, the counsel opens the next one, and with all four reported the
// teacher leaves for the castle and the fifth stage opens.
int32_t EventRunner::RunTeacherHouseScript() {
  enum : int32_t { kTeacherAway = 50, kStage5 = 14, kCleared = 2, kReported = 3 };
  constexpr int32_t kSpiritStages[] = {10, 11, 12, 13};
  FadeInArea(1);
  if (GetFlag(kSpiritStages[0]) == 0) {
    RunTeacherCounsel();
  } else {
    bool reported = false;
    for (int32_t flag : kSpiritStages)
      if (!reported && GetFlag(flag) == kCleared) {
        SetFlag(flag, kReported, 0);
        reported = true;
      }
    bool allReported = true;
    for (int32_t flag : kSpiritStages) allReported = allReported && GetFlag(flag) == kReported;
    if (reported && allReported) {
      SetFlag(kTeacherAway, 1, 0);
      MarkFlagOpen(kStage5);
    } else if (reported) {
      RunTeacherCounsel();
    }
  }
  ShowMessageWindow(nullptr);
  return 0;
}

// The labyrinth's last room without its meeting and rescue: the rival witch is set up for the
// fight on entry, her defeat brings the room back once more, and that entry sets up the way
// home with the story save.
int32_t EventRunner::RunRivalWitchScript(int32_t onEntry) {
  enum : int32_t { kChapter = 1, kStage5 = 14, kTeacherAway = 50, kWitchState = 290 };
  const int32_t state = GetFlag(kWitchState);
  if (!onEntry) {
    if (state == 0) {
      RunBossDefeatedFanfare(texts::area_entry::RIVAL_WITCH_DEFEATED);
      SetFlag(kWitchState, 1, 0);
      gg.RequestTransition(0, 50601, 0, 4);
    }
    return 0;
  }
  if (state == 0) {
    SetUpBoss(6850, 8000, 6480);
    struct Trigger {
      int32_t item, x, y, hpPercent;
    };
    static constexpr Trigger kTriggers[] = {
        {2041, 4800, 960, 90}, {2040, 2880, 960, 80}, {2041, 5120, 960, 75}, {2041, 4320, 960, 70},
        {2040, 2560, 960, 65}, {2041, 4400, 960, 60}, {2040, 2880, 960, 50}, {2041, 5120, 960, 45},
        {2041, 4320, 960, 40}, {2040, 3200, 960, 30}, {2041, 4000, 960, 20},
    };
    if (g_Game)
      for (const Trigger& t : kTriggers) g_Game->AddBossTrigger(t.item, t.x, t.y, t.hpPercent);
    StartRequestedBgm();
    if (Player* heroine = GetPlayer()) heroine->bossFraming = 1;
    return 0;
  }
  if (state == 1) {
    SetFlag(kTeacherAway, 0, 0);
    SetFlag(kChapter, GetFlag(kChapter) + 1, 0);
    MarkFlagDone(kStage5);
    gg.RequestTransition(0, 900101, 0, 5);
    SetFlag(kWitchState, 2, 0);
    SaveGame(3, 1, 9);
  }
  FadeInArea(1);
  return 0;
}
