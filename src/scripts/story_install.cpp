// The story's scripts as the director asks for them.
#include "scene/events/scene_scripts.h"
#include "scripts/dispatchers.h"

namespace story {
namespace {

// Each override only hands the runner on to the dispatcher for its kind of scene and returns that
// result unchanged, so the class keeps no state between scenes.
class StoryScripts final : public SceneScripts {
 public:
  ResultCode Talk(EventRunner& runner) override { return RunTalkScript(runner); }
  ResultCode AreaEntry(EventRunner& runner) override { return RunAreaEntryScript(runner); }
  ResultCode AreaExit(EventRunner& runner) override { return RunAreaExitScript(runner); }
  ResultCode Touch(EventRunner& runner, int32_t eventId) override { return RunTouchScript(runner, eventId); }
  ResultCode Switch(EventRunner& runner) override { return RunSwitchScript(runner); }
  ResultCode Ending(EventRunner& runner) override { return RunEndingScript(runner); }
};

StoryScripts g_story;

}  // namespace

// The object has static storage, so the pointer handed over stays good until the program ends.
void InstallStory() { SetScripts(&g_story); }

}  // namespace story
