// Doors and the things that open them: the switches of a door group (characters with id 8021
// whose group is the door's id) and the scripts.
#pragma once
#include <cstdint>
#include <optional>

class Entity;

namespace doors {

inline constexpr int32_t kSwitchId = 8021;

// Which notice follows an opening.
enum class Notice {
  kOpenedHere,  // the door stood in this area and is gone
  kOpenedFar,   // the door is in another area of the group: only its placement changed
};

// Opens the door with that id: here out of the world, elsewhere in the area group by marking its
// placement open. Which notice the opening calls for; nothing when nothing changed (the door was
// open already, or no placement has that id).
std::optional<Notice> OpenGroup(int32_t doorId);

// True when `used` was the last switch of its group: no other switch of the group is active.
bool LastSwitchOfGroup(const Entity& used);

}  // namespace doors

// Opens one door of the current area: its sound, its state word 1 (so that it is not spawned
// again) and out of the world, so that it blocks no more from this step on. Returns 0.
int32_t OpenDoor(Entity* door);
