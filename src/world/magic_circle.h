// The circle drawn under an actor while it charges magic; owned by the actor.
#pragma once
#include <cstdint>

class Entity;

class MagicCircle {
 public:
  void Init(Entity* newOwner, int32_t newStyle);
  // One step: a request shows the circle (the counter restarting when it first shows, then
  // counting the frames shown, 0-499 round), none hides it; size and sparkle are kept each step.
  void Update(int32_t request, int32_t newSize, int32_t newSparkle);
  Entity* owner = nullptr;
  int32_t size = 0;     // percent 0-100
  int32_t counter = 0;  // 0-499, drives the rotation
  int32_t sparkle = 0;
  int32_t style = 0;  // 0 the heroine's, 1 a boss's
  int32_t visible = 0;
};

// Through a record that may be missing: an actor without a circle has nothing to update.
// 1 when there was a record.
int32_t UpdateMagicCircle(MagicCircle* circle, int32_t request, int32_t size, int32_t sparkle);
