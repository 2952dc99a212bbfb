// A standing order for one actor during a scene: the runner writes the actor's command words each
// step, as the player's input would, until the order is done.
#pragma once
#include <cstdint>

class Entity;

inline constexpr int kActorCommandSlots = 16;

struct ActorCommandSlot {
  Entity* actor = nullptr;
  int32_t command = 0;  // 0: the slot is free
  int32_t facing = 0;   // facing to end with: 0 left, 1 right
  int32_t x = 0;        // target, or the offset from the reference actor
  int32_t y = 0;
  int32_t progress = 0;
  Entity* reference = nullptr;
};
