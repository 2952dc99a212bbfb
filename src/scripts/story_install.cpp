// The story's scripts as the director asks for them.
#include "scene/events/scene_scripts.h"
#include "scripts/dispatchers.h"

namespace story {
namespace {

class StoryScripts final : public SceneScripts {
 public:
  int32_t Talk(EventRunner& runner) override { return RunTalkScript(runner); }
  int32_t AreaEntry(EventRunner& runner) override { return RunAreaEntryScript(runner); }
  int32_t AreaExit(EventRunner& runner) override { return RunAreaExitScript(runner); }
  int32_t Touch(EventRunner& runner, int32_t eventId) override { return RunTouchScript(runner, eventId); }
  int32_t Switch(EventRunner& runner) override { return RunSwitchScript(runner); }
  int32_t Ending(EventRunner& runner) override { return RunEndingScript(runner); }
};

StoryScripts g_story;

}  // namespace

void InstallStory() { SetScripts(&g_story); }

}  // namespace story
