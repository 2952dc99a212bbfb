// The touch scene: an item with an event id was picked up, or a character with one was defeated.
#include <cstdint>

#include "scene/events/event_runner.h"
#include "scripts/dispatchers.h"
#include "scripts/script_tables.h"
#include "scripts/stage4/scenes.h"
#include "scripts/stage5/scenes.h"
#include "world/door_group.h"

namespace {

// The last guard of a door group to fall opens its door without a word.
void GuardFallen(EventRunner& runner) { runner.TryOpenDoorBySwitches(0); }

constexpr TouchRow kTouches[] = {
    {doors::kSwitchId, GuardFallen},
    {40411, stage4::FreeEarthSpirit},  // the sealing stone of the sealed cave
    {50401, stage5::FirstKeyPicked},   // the first key of the locked doors
};

}  // namespace

ResultCode story::RunTouchScript(EventRunner& runner, int32_t id) {
  runner.RegroupCompanions();
  if (const TouchRow* row = FindRow<TouchRow>(kTouches, &TouchRow::eventId, id)) row->scene(runner);
  return ResultCode::kNone;
}
