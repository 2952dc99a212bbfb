// A standing order for one actor during a scene: the runner writes the actor's command words each
// step, as the player's input would, until the order is done.
#pragma once
#include <cstdint>

class Entity;

inline constexpr int kActorCommandSlots = 16;

// The orders a script can give; 0 marks a free slot.
enum ActorCommand : int32_t {
  CMD_WAIT_LANDED = 1, CMD_STOP, CMD_WAIT_IDLE, CMD_WALK_TO, CMD_FLY_TO, CMD_FLY_TO_AND_STOP, CMD_RUN_TO,
  CMD_WALK_TO_NEAR, CMD_WAIT_GONE, CMD_TITLE_WALK,
};

struct ActorCommandSlot {
  Entity* actor = nullptr;
  int32_t command = 0;  // 0: the slot is free
  int32_t facing = 0;   // facing to end with: 0 left, 1 right
  int32_t x = 0;        // target, or the offset from the reference actor
  int32_t y = 0;
  int32_t progress = 0;
  Entity* reference = nullptr;
};
