// Notices and narration through the runner's own message window.
#include "scene/event_runner.h"

void EventRunner::ShowNotice(const char* text) {
  ShowMessageWindow(&messageWindow);
  messageWindow.Say(text, nullptr, "", 0, MessageWindow::kNarrationVoice, MessageWindow::kWaitForKey, MessageWindow::kNewPage);
  messageWindow.silent = 1;
  RunFrames();
}
