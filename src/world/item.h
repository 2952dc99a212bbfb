// Coins, hearts, refills, keys, doors and exits.
#pragma once
#include <cstdint>

#include "world/entity.h"

class Item : public Entity {
 public:
  Item() {
    child = nullptr;
    Reset();
  }
  int32_t falling = 0;  // 1: falls under gravity (items spawned during play)
};
