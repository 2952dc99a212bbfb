// The area-entry scene: every time the heroine arrives in an area the area is brought onto the
// screen, and in the rooms where the story has something to say, that moment plays first or
// instead. Once-only moments are guarded by their event flags; rooms without a flag replay
// their moment on every entry, since what they create belongs to the area and is rebuilt from
// the map each time.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "actors/spirits.h"
#include "scene/event_runner.h"
#include "scripts/area_entry_internal.h"
#include "shell/bgm.h"
#include "shell/game_globals.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_pools.h"
#include "actors/character.h"

namespace {

// Flags of the story that these rooms read or move: once-only moments (0 until played, then
// 1), the fire-spirit quest, the lake-village quest, the chapter counter and stage 3's flag.
enum : int32_t {
  kFlyingLesson = 200, kStrongWind = 201, kLakeDepths = 222, kFireQuest = 240, kFireMagic = 243,
  kCliffAdvice = 244, kScorpion = 260, kMagma = 261, kGnomeWelcome = 262, kGnomeGate = 264,
  kBlockLesson = 263, kDeadEnd = 267, kSpiritsOnTheRoad = 280, kTwoGoals = 281, kLakeVillage = 282,
  kNeverOpeningDoor = 287, kBeforeTheMaze = 291, kDeepestPart = 292, kChapter = 1, kStage3 = 12,
};

constexpr int32_t kTransitionArea = 1, kTransitionPartEnd = 2, kTransitionStageEnd = 3;

}  // namespace

namespace entry {

void RemoveById(int32_t id) {
  if (Character* c = AsCharacter(FindEntityById(id))) c->Remove();
}

void StopStageTimer() { gg.g_StageTimer.on = 0; }

void StartAreaTune() { StartRequestedBgm(); }

void Line(EventRunner& runner, Entity* speaker, const char* text) {
  runner.ShowMessageWindow(&runner.messageWindow);
  if (speaker)
    runner.messageWindow.Say(text, speaker, speaker->name, speaker->nameColour, speaker->voice, 1, 1);
  else
    runner.messageWindow.Say(text, nullptr, "", 0, -1000, 1, 1);
  runner.RunFrames();
}

void ShowSpeakerIfHigh(EventRunner& runner, const Entity* speaker) {
  const Camera* cam = gg.g_Camera;
  if (!speaker || !cam) return;
  const int32_t top = speaker->y - 2080;
  if (top < 0 || top >= cam->viewY) return;
  runner.ScrollCameraTo(cam->targetX, top, 10, 20, 1);
  runner.RunFrames();
}

}  // namespace entry

void EventRunner::EnterPlainly() { FadeInArea(1); }

int32_t EventRunner::RunAreaEntryScript() {
  RegroupCompanions();
  Player* heroine = GetPlayer();
  const int32_t areaId = gg.g_CurrentArea ? gg.g_CurrentArea->areaId : 0;

  // The moments told after the area is in view, once only.
  auto onceAfterFadeIn = [&](int32_t flag, void (EventRunner::*scene)(), int32_t keep = 1) {
    FadeInArea(1);
    if (GetFlag(flag) != 0) return;
    (this->*scene)();
    SetFlag(flag, 1, keep);
  };
  // The lessons with a tune of their own: the area comes in silently and its tune starts after.
  auto onceThenAreaTune = [&](int32_t flag, void (EventRunner::*scene)()) {
    FadeInArea(0);
    if (GetFlag(flag) == 0) {
      (this->*scene)();
      SetFlag(flag, 1, 1);
    }
    entry::StartAreaTune();
  };
  // The moments that bring the area in themselves; otherwise the plain entry.
  auto onceInsteadOfEntry = [&](int32_t flag, void (EventRunner::*scene)()) {
    if (GetFlag(flag) != 0) {
      EnterPlainly();
      return;
    }
    (this->*scene)();
    SetFlag(flag, 1, 1);
    entry::StartAreaTune();
  };

  switch (areaId) {
    case 10201:
      FadeInArea(1);
      RunDryCaveRemarkScene();
      break;
    case 10400: onceThenAreaTune(kFlyingLesson, &EventRunner::RunFlyingLessonScene); break;
    case 10500: onceThenAreaTune(kStrongWind, &EventRunner::RunStrongWindRemarkScene); break;
    case 10301:
    case 20401:
    case 30501:
    case 40601: EnterBossRoom(areaId); break;
    case 20402:
      SetSpiritState(1, 0);
      FadeInArea(0);
      RunWaterSpiritThanksScene();
      gg.RequestTransition(0, 20500, 0, kTransitionPartEnd);
      break;
    case 20500: onceAfterFadeIn(kLakeDepths, &EventRunner::RunLakeDepthsScene); break;
    case 20503:
      entry::StopStageTimer();
      EnterPlainly();
      break;
    case 30200:
      if (GetFlag(kFireQuest) != 0) {
        entry::RemoveById(2001);  // the girl who met her has gone home
        EnterPlainly();
        break;
      }
      FadeInArea(1);
      RunVillageArrivalScene();
      gg.RequestTransition(0, 30202, 0, kTransitionArea);
      break;
    case 30202:
      if (GetFlag(kFireQuest) == 0) {
        FadeInArea(0);
        RunChiefRequestScene();  // leaves the chief's tune playing
        SetFlag(kFireQuest, 1, 0);
      } else if (GetFlag(kFireQuest) == 2) {
        FadeInArea(1);
        SetFlag(kChapter, GetFlag(kChapter) + 1, 0);
        MarkFlagDone(kStage3);
        SetFlag(kFireQuest, 3, 0);
        RunChiefThanksScene();
        gg.RequestTransition(0, 900101, 0, kTransitionStageEnd);
      } else {
        EnterPlainly();
      }
      break;
    case 30306: {
      entry::StopStageTimer();
      // The fire spirit waits in its room for the exit scene, where it joins her.
      Companion* spirit = nullptr;
      SpawnCompanion(7020, 10240, 4160, 0, &spirit);
      EnterPlainly();
      break;
    }
    case 30400: onceInsteadOfEntry(kFireMagic, &EventRunner::RunFireMagicLessonScene); break;
    case 30402: onceAfterFadeIn(kCliffAdvice, &EventRunner::RunCliffAdviceScene); break;
    case 40101: onceAfterFadeIn(kScorpion, &EventRunner::RunScorpionWarningScene); break;
    case 40203: onceAfterFadeIn(kMagma, &EventRunner::RunMagmaWarningScene); break;
    case 40300: onceInsteadOfEntry(kGnomeWelcome, &EventRunner::RunGnomeWelcomeScene); break;
    case 40303:
      // The gnome opened the way: the barrier is gone for good.
      if (GetFlag(kGnomeGate) == 1)
        if (Entity* barrier = FindEntityById(40390)) barrier->Deactivate();
      EnterPlainly();
      break;
    case 40405:
      RunGoblinTrapScript();
      gg.RequestTransition(0, 40406, 0, kTransitionArea);
      break;
    case 40406:
      // She wakes at the bottom of the pit with her magic sealed; the earth spirit's touch
      // lifts the seal.
      entry::StopStageTimer();
      if (heroine) {
        heroine->DismissCompanions();
        heroine->state = 5;
        heroine->subState = 0;
        heroine->stateTimer = 0;
        heroine->magicLocked = 1;
      }
      FadeInArea(0);
      RunSealedPitWakingScene();
      entry::StartAreaTune();
      break;
    case 40500: onceThenAreaTune(kBlockLesson, &EventRunner::RunBlockLessonScene); break;
    case 40502: onceAfterFadeIn(kDeadEnd, &EventRunner::RunDeadEndScene); break;
    case 40503:
      RunGoblinConfrontScript();
      entry::StartAreaTune();
      break;
    case 50100: onceInsteadOfEntry(kSpiritsOnTheRoad, &EventRunner::RunSpiritsOnTheRoadScene); break;
    case 50102: onceAfterFadeIn(kTwoGoals, &EventRunner::RunTwoGoalsScene); break;
    case 50300: onceAfterFadeIn(kLakeVillage, &EventRunner::RunLakeVillageDenialScene, 0); break;
    case 50302: {
      const int32_t quest = GetFlag(kLakeVillage);
      if (quest == 2 || quest == 3) {
        FadeInArea(1);
        RunOverheardVillagersScene();
        SetFlag(kLakeVillage, 4, 0);
        break;
      }
      // Before the village has heard the news, only one of the two is at home.
      if (quest == 0 || quest == 1) entry::RemoveById(50322);
      EnterPlainly();
      break;
    }
    case 50307: {
      const int32_t quest = GetFlag(kLakeVillage);
      if (quest != 1 && quest != 2) {
        EnterPlainly();
        break;
      }
      SetSpiritState(1, 0);
      FadeInArea(1);
      RunSturdyDoorScene();
      SetFlag(kLakeVillage, 3, 0);
      break;
    }
    case 50404: onceAfterFadeIn(kNeverOpeningDoor, &EventRunner::RunNeverOpeningDoorScene); break;
    case 50500: onceInsteadOfEntry(kBeforeTheMaze, &EventRunner::RunBeforeTheMazeScene); break;
    case 50502:
      entry::StopStageTimer();
      FadeInArea(0);
      RunGoblinInnScene();
      entry::StartAreaTune();
      break;
    case 50600: onceInsteadOfEntry(kDeepestPart, &EventRunner::RunDeepestPartScene); break;
    case 50601: RunRivalWitchScript(1); break;
    case 900100:
    case 900101:
    case 900104:
    case 900105:
    case 900107: EnterTown(areaId); break;
    default: EnterPlainly(); break;
  }
  return 0;
}
