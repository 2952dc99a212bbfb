// Doors and the things that open them: the switches of a door group (characters with id 8021
// whose group is the door's id) and the scripts.
#pragma once
#include <cstdint>

class Entity;
class EventRunner;

namespace doors {

inline constexpr int32_t kSwitchId = 8021;

// Which notice follows an opening.
enum class Notice { kOpenedHere, kOpenedFar };

// Shows a door notice in the runner's message window and waits until it is read.
void ShowNoticeInWindow(EventRunner& runner, Notice notice, const char* text);
// How an opening shows its notice: ShowNoticeInWindow unless a test watches in its place (null
// shows nothing).
extern void (*g_ShowNotice)(EventRunner& runner, Notice notice, const char* text);

}  // namespace doors

// Opens one door of the current area: its sound, its state word 1 (so that it is not spawned
// again) and out of the world, so that it blocks no more from this step on. Returns 0.
int32_t OpenDoor(Entity* door);
