// The touch scene: an item with an event id was picked up, or a character with one was defeated.
#include <cstdint>

#include "scene/event_runner.h"
#include "scripts/touch_internal.h"
#include "world/door_group.h"

namespace {
constexpr int32_t kFirstKey = 50401, kSealingStone = 40411;
constexpr int32_t kKeyLessonGiven = 286;
}  // namespace

int32_t EventRunner::RunTouchScript(int32_t id) {
  RegroupCompanions();
  switch (id) {
    case doors::kSwitchId:
      // The last guard of a door group to fall opens its door without a word.
      TryOpenDoorBySwitches(0);
      break;
    case kSealingStone: touch::FreeEarthSpirit(*this); break;
    case kFirstKey:
      // Kept, so that a retry from an older save does not tell it again.
      if (GetFlag(kKeyLessonGiven) != 0) break;
      touch::GiveKeyLesson(*this);
      SetFlag(kKeyLessonGiven, 1, 1);
      break;
    default: break;
  }
  return 0;
}
