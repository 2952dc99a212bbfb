// The touch scene: an item with an event id was picked up, or a character with one was defeated.
#include <cstdint>

#include "scene/event_runner.h"
#include "world/door_group.h"

int32_t EventRunner::RunTouchScript(int32_t id) {
  RegroupCompanions();
  // The last guard of a door group to fall opens its door without a word.
  if (id == doors::kSwitchId) TryOpenDoorBySwitches(0);
  // The key lesson (50401) and the sealing stone (40411) are told in the message window and come
  // with the dialogue scripts.
  return 0;
}
