// A standing order for one actor during a scene: the runner writes the actor's command words each
// step, as the player's input would, until the order is done.
#pragma once
#include <cstdint>

class Entity;

inline constexpr int kActorCommandSlots = 16;

// The orders a script can give.
enum class ActorCommand : int32_t {
  kNone = 0,      // no order: the slot is free
  kWaitLanded,    // until the actor stands on the ground, awake
  kStop,          // the actor stops walking
  kWaitIdle,      // until the actor's state is its normal one (0) again
  kWalkTo,        // walks to the place, then turns to the facing
  kFlyTo,         // walks and climbs or sinks to the place, then turns to the facing
  kFlyToAndStop,  // as kFlyTo, its fall stopped once at the height
  kRunTo,         // runs to the place, keeping the facing it runs with
  kWalkToNear,    // as kFlyTo, to the place given from the reference actor (ahead of it, below it)
  kWaitGone,      // until the actor has left the world
  kTitleWalk,     // the title's walker: its pace follows the title tune, round and round
};

struct ActorCommandSlot {
  Entity* actor = nullptr;
  ActorCommand command = ActorCommand::kNone;
  int32_t facing = 0;   // facing to end with: 0 left, 1 right
  int32_t x = 0;        // target, or the offset from the reference actor
  int32_t y = 0;
  int32_t progress = 0;
  Entity* reference = nullptr;
};
