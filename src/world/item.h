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
  // Sets a free record up for a map placement; the caller places it afterwards (Relocate).
  void Init(int32_t id, int32_t kind, int32_t exitEntrance, int32_t exitArea, int32_t exitExtra, int32_t exitKind,
            uint32_t* placementState);
  int32_t falling = 0;  // 1: falls under gravity (items spawned during play)
};
