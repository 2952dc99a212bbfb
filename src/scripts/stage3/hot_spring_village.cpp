// The hot-spring village: the girl who meets the heroine at the gate, the chief's errand and his
// thanks, and the travelling wizard on her way out.
#include <cstdint>

#include "scene/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage3/scenes.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "shell/bgm.h"
#include "shell/game_globals.h"
#include "shell/transition_request.h"
#include "texts/area_entry.h"

namespace stage3 {

namespace {
constexpr int32_t kVillageGirl = 2001;
constexpr int32_t kChiefTuneSlot = 11;
}  // namespace

// Stand-ins until their lines are written.
void VillageArrival(EventRunner&) {}
void WizardArrival(EventRunner&) {}
// Stand-in: the chief's house keeps his tune after his request.
void ChiefRequest(EventRunner&) {
  MidiTrack* tune = gg.g_MusicSlots[kChiefTuneSlot];
  LoadMusic(tune);
  PlayMusic(tune, 1);
}
// Stand-in: the fire spirit's pact is announced; the request home follows.
void ChiefThanks(EventRunner& runner) { story::Announce(runner, texts::area_entry::FIRE_SPIRIT_TRUE_PACT); }

void EnterVillageStreet(EventRunner& runner) {
  if (runner.GetFlag(flags::kFireQuest) != 0) {
    steps::RemoveById(kVillageGirl);  // the girl who met her has gone home
    steps::EnterPlainly(runner);
    return;
  }
  runner.FadeInArea(1);
  VillageArrival(runner);
  gg.RequestTransition(0, 30202, 0, shell::TransitionKind::kMoveInPlay);
}

void EnterChiefHouse(EventRunner& runner) {
  const int32_t quest = runner.GetFlag(flags::kFireQuest);
  if (quest == 0) {
    runner.FadeInArea(0);
    ChiefRequest(runner);  // leaves the chief's tune playing
    runner.SetFlag(flags::kFireQuest, flags::kFireQuestAsked, 0);
  } else if (quest == flags::kFireQuestBossBeaten) {
    runner.FadeInArea(1);
    runner.SetFlag(flags::kChapter, runner.GetFlag(flags::kChapter) + 1, 0);
    runner.MarkFlagDone(flags::kStageVolcano);
    runner.SetFlag(flags::kFireQuest, flags::kFireQuestThanked, 0);
    ChiefThanks(runner);
    gg.RequestTransition(0, steps::kTeacherHouse, 0, shell::TransitionKind::kSaveAndLeave);
  } else {
    steps::EnterPlainly(runner);
  }
}

void LeaveVillageStreet(EventRunner& runner) {
  if (gg.g_TransitionRequest.exitNumber == steps::kOuterExit && steps::AskLeaveArea(runner)) WizardArrival(runner);
}

}  // namespace stage3
