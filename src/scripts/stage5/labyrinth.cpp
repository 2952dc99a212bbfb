// The pitch-dark labyrinth: the spirits on the road in, the locked doors, the goblins' inn, and
// the rival witch in its deepest room.
#include <cstdint>

#include "scene/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage5/scenes.h"
#include "scripts/story_flags.h"

namespace stage5 {

// Stand-ins until their lines are written.
void TwoGoals(EventRunner&) {}
void NeverOpeningDoor(EventRunner&) {}
void GoblinInn(EventRunner&) {}
void SpiritsOnTheRoad(EventRunner& runner) { runner.FadeInArea(1); }
void BeforeTheMaze(EventRunner& runner) { runner.FadeInArea(1); }
void DeepestPart(EventRunner& runner) { runner.FadeInArea(1); }

void EnterGoblinInn(EventRunner& runner) {
  steps::StopStageTimer();
  runner.FadeInArea(0);
  GoblinInn(runner);
  steps::StartAreaTune();
}

void LeaveGoblinInn(EventRunner& runner) {
  if (steps::AskLeaveArea(runner)) steps::RunStageTimer();
}

void EnterRivalWitchRoom(EventRunner& runner) { runner.RunRivalWitchScript(1); }
void LeaveRivalWitchRoom(EventRunner& runner) { runner.RunRivalWitchScript(0); }

void FirstKeyPicked(EventRunner& runner) {
  // Kept, so that a retry from an older save does not tell it again.
  if (runner.GetFlag(flags::kKeyLesson) != 0) return;
  GiveKeyLesson(runner);
  runner.SetFlag(flags::kKeyLesson, 1, 1);
}

}  // namespace stage5
