// The area-exit scene: every pending exit or area change passes through it before the play loop
// acts on it. Here the boss rooms name the room that follows the fight, the towns and villages
// ask before she walks out, the home street turns her back while the story needs her in town,
// and the spirits' moments play as she leaves their rooms. The request is left as it was,
// replaced, or cleared to keep her where she stands.
#include <cstdint>

#include "actors/player.h"
#include "scene/event_runner.h"
#include "scripts/area_entry_internal.h"
#include "shell/game_globals.h"
#include "shell/transition_request.h"
#include "texts/area_exit.h"
#include "world/area.h"
#include "world/entity_pools.h"

namespace {

// Flags read or moved here: the chapter counter, the stages' unlock flags, the teacher-away
// state, the once-only remarks at the volcano and at the underground lake, the fire quest.
enum : int32_t {
  kChapter = 1, kStage1 = 10, kStage2 = 11, kStage4 = 13, kTeacherAway = 50, kVolcanoRemark = 202,
  kLakeRemark = 221, kFireQuest = 240,
};
constexpr int32_t kFireQuestBossBeaten = 2;
constexpr int32_t kFeedTheCat = 1;
constexpr int32_t kOuterExit = 99;
constexpr int32_t kTeacherHouse = 900101;
constexpr int32_t kWaterSpirit = 7030;
constexpr int32_t kQuestionTop = 240;
constexpr int32_t kAskingPose = 4;

void StayHere() { gg.RequestTransition(0, 0, 0, 0); }
void RunStageTimer() { gg.g_StageTimer.on = 1; }

}  // namespace

bool EventRunner::AskLeaveArea() {
  Player* heroine = GetPlayer();
  WaitFrames(50);
  RunFrames();
  if (!heroine) return true;
  heroine->SetAction(kAskingPose);
  entry::ShowSpeakerIfHigh(*this, heroine);
  ShowMessageWindow(&messageWindow);
  messageWindow.Say(texts::area_exit::LEAVE_QUESTION, heroine, heroine->name, heroine->nameColour, heroine->voice, 0,
                    1);
  RunFrames();
  const bool yes = AskYesNo(kQuestionTop) == RESULT_YES;
  ShowMessageWindow(nullptr);
  heroine->StandFacing(1);
  if (!yes) StayHere();
  return yes;
}

void EventRunner::EndChapter(int32_t stageFlag) {
  SetFlag(kChapter, GetFlag(kChapter) + 1, 0);
  MarkFlagDone(stageFlag);
  gg.RequestTransition(0, kTeacherHouse, 0, shell::kTransitionStageEnd);
}

void EventRunner::LeaveHomeStreet() {
  const int32_t exitNumber = gg.g_TransitionRequest.exitNumber;
  if (exitNumber == kOuterExit) {
    RunStageSelect();
    return;
  }
  // Once her friend has been taken, only the houses that matter to her let her in.
  if (GetFlag(kTeacherAway) < 2) return;
  switch (exitNumber) {
    case 1:  // the teacher's house
    case 2:  // the heart shop
    case 5:  // her own house
    case 7:  // the inn
      return;
    case 4:  // her friend's house
      entry::Line(*this, GetPlayer(), texts::area_exit::FRIEND_DOOR_LOCKED);
      break;
    default: entry::Line(*this, GetPlayer(), texts::area_exit::NO_TIME_NOW); break;
  }
  ShowMessageWindow(nullptr);
  StayHere();
}

int32_t EventRunner::RunAreaExitScript() {
  RegroupCompanions();
  const int32_t areaId = gg.g_CurrentArea ? gg.g_CurrentArea->areaId : 0;
  const int32_t exitNumber = gg.g_TransitionRequest.exitNumber;
  Player* heroine = GetPlayer();

  switch (areaId) {
    case 10301:
      RunBossDefeatedFanfare(texts::area_exit::KING_SLIME_DEFEATED);
      RunWindChildScene();
      gg.RequestTransition(0, 10400, 0, shell::kTransitionStageEnd);
      break;
    case 10502:
      RunWindMotherScene();
      EndChapter(kStage1);
      break;
    case 20101:
    case 20603:
      if (exitNumber != kOuterExit || GetFlag(kLakeRemark) != 0) break;
      RunLakeEntranceRemarkScene();
      SetFlag(kLakeRemark, 1, 1);
      break;
    case 20201:
    case 20602: RunWaterSpiritMeetingScene(); break;
    case 20401:
      RunBossDefeatedFanfare(texts::area_exit::GHOST_FISH_DEFEATED);
      gg.RequestTransition(0, 20402, 0, shell::kTransitionMove);
      break;
    case 20503:
      // The stone can only be put back with the water spirit's help; without it she just
      // walks on.
      if (heroine) heroine->ResetWaterSpiritState();
      if (!heroine || heroine->FindSpiritSlot(kWaterSpirit) < 0) break;
      RunSealingStoneScene();
      RunStageTimer();
      EndChapter(kStage2);
      break;
    case 30200:
      if (exitNumber == kOuterExit && AskLeaveArea()) RunWizardArrivalScene();
      break;
    case 30300:
      if (GetFlag(kVolcanoRemark) != 0) break;
      RunVolcanoEntranceRemarkScene();
      SetFlag(kVolcanoRemark, 1, 1);
      break;
    case 30306:
      RunFireSpiritMeetingScene();
      RunStageTimer();
      break;
    case 30501:
      RunBossDefeatedFanfare(texts::area_exit::SALAMANDER_DEFEATED);
      SetFlag(kFireQuest, kFireQuestBossBeaten, 0);
      gg.RequestTransition(0, 30202, 0, shell::kTransitionStageEnd);
      break;
    case 40103: RunGnomeGreetingScene(); break;
    case 40303:
      if (exitNumber == kOuterExit && AskLeaveArea()) RunTempleRoadScene();
      break;
    case 40406: RunStageTimer(); break;
    case 40601:
      RunBossDefeatedFanfare(texts::area_exit::GOBLIN_TANK_DEFEATED);
      EndChapter(kStage4);
      break;
    case 50307:
      if (exitNumber == kOuterExit && AskLeaveArea()) RunLabyrinthEntranceScene();
      break;
    case 50502:
      if (AskLeaveArea()) RunStageTimer();
      break;
    case 50601: RunRivalWitchScript(0); break;
    case 900100: LeaveHomeStreet(); break;
    case kTeacherHouse:
      if (GetFlag(kTeacherAway) != kFeedTheCat) break;
      entry::Line(*this, heroine, texts::area_exit::CAT_NOT_FED);
      ShowMessageWindow(nullptr);
      StayHere();
      break;
    default: break;
  }
  return 0;
}
