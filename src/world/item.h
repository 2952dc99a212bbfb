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
  // The set-up of a coin spawned during play: frames from 16 + frameOffset.
  void InitCoin(int16_t frameOffset);
  // One logic step: falling for spawned items, the coins' turning.
  void Update();
  // The heroine touches the item: 1 accepted (taken, a door's exit asked for, or nothing to do),
  // 0 refused (already taken, or a door while she is in the air).
  int32_t OnPickup();
  int32_t falling = 0;  // 1: falls under gravity (items spawned during play)
};

// An item set up during play at (x, y), where its sprite cell's top-left corner goes; null when
// the pool is full or the kind is not an item.
Item* SpawnItem(int32_t kind, int32_t x, int32_t y);
// Magic added while any spirit is with the heroine; 1 when it was below its maximum.
namespace core {
struct ProgressRecord;
}
int32_t AddMagic(core::ProgressRecord& progress, int32_t amount);
