// The spirit companions that follow the heroine.
#pragma once
#include <cstdint>

#include "world/entity.h"

class Player;

class Companion : public Actor {
 public:
  int32_t flickerHidden = 0;
  uint32_t flickerToggleTime = 0;
  int32_t lightMode = 0;  // 1 switching the heroine's light on, 3 off
  Player* owner = nullptr;
  int32_t dashTargetY = 0, dashTargetX = 0;
  int16_t flickerTime = 0;
  Entity* mark = nullptr;
  const AnimSeq* animSlow = nullptr;
  const AnimSeq* animFast = nullptr;
  int32_t fast = 0;
};
