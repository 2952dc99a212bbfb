// The circle drawn under an actor while it charges magic; owned by the actor.
#pragma once
#include <cstdint>

class Entity;

class MagicCircle {
 public:
  Entity* owner = nullptr;
  int32_t size = 0;     // percent 0-100
  int32_t counter = 0;  // 0-499, drives the rotation
  int32_t sparkle = 0;
  int32_t style = 0;  // 0 the heroine's, 1 a boss's
  int32_t visible = 0;
};
