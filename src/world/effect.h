// Smoke, bubbles, splashes, sparkles, debris, flames, glows and the emotion marks.
#pragma once
#include <cstdint>

#include "world/entity.h"

class Effect : public Entity {
 public:
  Effect() {
    child = nullptr;
    Reset();
  }
  int32_t age = 0;    // also the glow strength 0-1000 of the glow kinds
  int32_t timer = 0;
  int32_t phase = 0;
  Entity* owner = nullptr;
  int32_t follow = 0;  // 1: placed relative to the owner
  int32_t followX = 0, followY = 0;
  int16_t fadeAfter = 0;  // afterimage
  int16_t lifetime = 0;   // afterimage
};
