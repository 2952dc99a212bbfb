#include "scene/events/scene_scripts.h"

#include "scene/events/event_runner.h"

int32_t SceneScripts::Talk(EventRunner&) { return RESULT_TALK_NOT_HANDLED; }
int32_t SceneScripts::AreaEntry(EventRunner& runner) {
  // Without a story an area still comes in: its tune and the fade, as a plain entry.
  runner.FadeInArea(1);
  return 0;
}
int32_t SceneScripts::AreaExit(EventRunner&) { return 0; }
int32_t SceneScripts::Touch(EventRunner&, int32_t) { return 0; }
int32_t SceneScripts::Switch(EventRunner&) { return 0; }
int32_t SceneScripts::Ending(EventRunner&) { return 0; }

namespace {
SceneScripts g_noScripts;
SceneScripts* g_scripts = &g_noScripts;
}  // namespace

SceneScripts& Scripts() { return *g_scripts; }
void SetScripts(SceneScripts* scripts) { g_scripts = scripts ? scripts : &g_noScripts; }
