// Spells of the heroine and the shots of characters and bosses.
#pragma once
#include <cstdint>

#include "world/entity.h"

class SoundList;

class Shot : public Entity {
 public:
  Shot() {
    child = nullptr;
    Reset();
  }
  // Sets this pool slot up as a shot of that kind at (x, y), tenths: the box's top-left corner,
  // or with centreX the middle of its top edge.
  void Init(int32_t kind, int32_t side, int32_t facing, int32_t heading, int32_t x, int32_t y, int32_t variant,
            int32_t centreX);
  int16_t lifetime = 0;  // steps left; the shot ends when it reaches 0
  int16_t damage = 0;    // 0 harmless
  int32_t phase = 0;
  int32_t age = 0;
  int32_t targetAngle = 0;
  int32_t variant = 0;
  int32_t spin = 0;
  int32_t pierce = 0;  // 1: goes on after a hit
  int32_t swayAmplitude = 0;
  int32_t originX = 0, originY = 0;
  SoundList* hitSound = nullptr;
};
