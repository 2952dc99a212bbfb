// Notices and narration through the runner's own message window.
#include "scene/event_runner.h"
#include "core/story_observer.h"

void EventRunner::ShowNotice(const char* text) {
  ShowMessageWindow(&messageWindow);
  messageWindow.Narrate(text, MessageWindow::kWaitForKey);
  messageWindow.silent = 1;
  Story().OnNotice(text);
  RunFrames();
}
