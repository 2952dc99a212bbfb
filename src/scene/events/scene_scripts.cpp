#include "scene/events/scene_scripts.h"

#include "scene/events/event_runner.h"

ResultCode SceneScripts::Talk(EventRunner&) { return ResultCode::kTalkNotHandled; }
ResultCode SceneScripts::AreaEntry(EventRunner& runner) {
  // Without a story an area still comes in: its tune and the fade, as a plain entry.
  runner.FadeInArea(1);
  return ResultCode::kNone;
}
ResultCode SceneScripts::AreaExit(EventRunner&) { return ResultCode::kNone; }
ResultCode SceneScripts::Touch(EventRunner&, int32_t) { return ResultCode::kNone; }
ResultCode SceneScripts::Switch(EventRunner&) { return ResultCode::kNone; }
ResultCode SceneScripts::Ending(EventRunner&) { return ResultCode::kNone; }

namespace {
SceneScripts g_noScripts;
SceneScripts* g_scripts = &g_noScripts;
}  // namespace

SceneScripts& Scripts() { return *g_scripts; }
void SetScripts(SceneScripts* scripts) { g_scripts = scripts ? scripts : &g_noScripts; }
