// Notices and narration through the runner's own message window.
#include "scene/events/event_runner.h"
#include "core/story_observer.h"

void EventRunner::ShowNotice(const char* text) {
  ShowMessageWindow(&windows_.message);
  windows_.message.Narrate(text, MessageWindow::kWaitForKey);
  windows_.message.silent = 1;
  Story().OnNotice(text);
  RunFrames();
}
