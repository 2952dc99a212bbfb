// Leaving the home town's street and the teacher's house: the road out opens the stage select,
// and the story keeps her in town while her friend is missing or the cat waits for its meal.
#include <cstdint>

#include "actors/player.h"
#include "scene/events/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/story_flags.h"
#include "scripts/town/scenes.h"
#include "core/game_globals.h"
#include "texts/area_exit.h"
#include "world/entity_pools.h"

namespace town {

void LeaveStreet(EventRunner& runner) {
  const int32_t exitNumber = gg.g_TransitionRequest.exitNumber;
  if (exitNumber == steps::kOuterExit) {
    runner.RunStageSelect();
    return;
  }
  // Once her friend has been taken, only the houses that matter to her let her in.
  if (runner.GetFlag(flags::kTeacherAway) < flags::kFriendTaken) return;
  switch (exitNumber) {
    case 1:  // the teacher's house
    case 2:  // the heart shop
    case 5:  // her own house
    case 7:  // the inn
      return;
    case 4:  // her friend's house
      steps::Line(runner, GetPlayer(), texts::area_exit::FRIEND_DOOR_LOCKED);
      break;
    default: steps::Line(runner, GetPlayer(), texts::area_exit::NO_TIME_NOW); break;
  }
  runner.ShowMessageWindow(nullptr);
  steps::StayHere();
}

void LeaveTeacherHouse(EventRunner& runner) {
  if (runner.GetFlag(flags::kTeacherAway) != flags::kTeacherOut) return;
  steps::Line(runner, GetPlayer(), texts::area_exit::CAT_NOT_FED);
  runner.ShowMessageWindow(nullptr);
  steps::StayHere();
}

}  // namespace town
