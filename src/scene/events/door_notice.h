// How the scene director tells the heroine that a door opened.
#pragma once

#include "world/door_group.h"

class EventRunner;

namespace doors {

// Shows a door notice in the runner's message window and waits until it is read.
void ShowNoticeInWindow(EventRunner& runner, Notice notice, const char* text);
// How an opening shows its notice: ShowNoticeInWindow unless a test watches in its place (null
// shows nothing).
extern void (*g_ShowNotice)(EventRunner& runner, Notice notice, const char* text);

}  // namespace doors
