// The lake village: the villagers who deny their lake, their secret, and the sturdy door at the
// bottom of the lake that leads on to the labyrinth.
#include <cstdint>

#include "actors/spirits.h"
#include "scene/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage5/scenes.h"
#include "scripts/story_flags.h"
#include "shell/game_globals.h"

namespace stage5 {

namespace {
constexpr int32_t kSecondVillager = 50322;
constexpr int32_t kWaterSlot = 1;
}  // namespace

// Stand-ins until their lines are written.
void LakeVillageDenial(EventRunner&) {}
void OverheardVillagers(EventRunner&) {}
void SturdyDoor(EventRunner&) {}
void LabyrinthEntrance(EventRunner&) {}

void EnterVillagersHouse(EventRunner& runner) {
  const int32_t quest = runner.GetFlag(flags::kLakeVillage);
  if (quest == 2 || quest == 3) {
    runner.FadeInArea(1);
    OverheardVillagers(runner);
    runner.SetFlag(flags::kLakeVillage, 4, 0);
    return;
  }
  // Before the village has heard the news, only one of the two is at home.
  if (quest == 0 || quest == 1) steps::RemoveById(kSecondVillager);
  steps::EnterPlainly(runner);
}

void EnterLakeBottom(EventRunner& runner) {
  const int32_t quest = runner.GetFlag(flags::kLakeVillage);
  if (quest != 1 && quest != 2) {
    steps::EnterPlainly(runner);
    return;
  }
  SetSpiritState(kWaterSlot, 0);
  runner.FadeInArea(1);
  SturdyDoor(runner);
  runner.SetFlag(flags::kLakeVillage, 3, 0);
}

void LeaveLakeBottom(EventRunner& runner) {
  if (gg.g_TransitionRequest.exitNumber == steps::kOuterExit && steps::AskLeaveArea(runner)) LabyrinthEntrance(runner);
}

}  // namespace stage5
