// The director's door primitives for the scripts: the world opens the door, the director shows
// the notice the opening calls for.
#include "scene/events/door_notice.h"

#include "scene/events/event_runner.h"
#include "texts/gimmicks.h"
#include "world/entity.h"

namespace doors {

void ShowNoticeInWindow(EventRunner& runner, Notice, const char* text) { runner.ShowNotice(text); }

void (*g_ShowNotice)(EventRunner& runner, Notice notice, const char* text) = ShowNoticeInWindow;

}  // namespace doors

namespace {

void Announce(EventRunner& runner, doors::Notice notice) {
  const char* text = notice == doors::Notice::kOpenedHere ? texts::gimmicks::DOOR_OPENED
                                                          : texts::gimmicks::DOOR_OPENED_FAR;
  if (doors::g_ShowNotice) doors::g_ShowNotice(runner, notice, text);
}

}  // namespace

void EventRunner::OpenDoorGroup(int32_t doorId, int32_t announce) {
  const std::optional<doors::Notice> notice = doors::OpenGroup(doorId);
  if (notice && announce) Announce(*this, *notice);
}

void EventRunner::TryOpenDoorBySwitches(int32_t announce) {
  const Entity* used = playing_.sceneArgument;
  if (used && doors::LastSwitchOfGroup(*used)) OpenDoorGroup(used->group, announce);
}
