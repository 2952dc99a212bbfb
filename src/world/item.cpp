// Setting items up (from placements and during play) and their step.
#include "world/item.h"

#include <algorithm>

#include "core/game_globals.h"
#include "core/map_cell.h"
#include "core/random.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/item_kinds.h"

namespace {

// Speeds are ten times the distance per step: from rest, vy 5 moves nothing on the first step, vy
// 10 moves 1 on the second, and the cap of 400 means 40 a step.
constexpr int32_t kGravity = 5;
constexpr int32_t kFallCap = 400;
constexpr int16_t kCopperFrameOffset = 16;

// The look and box of a kind; false for a kind that is not an item.
bool SetUpKind(Item& item, int32_t id, int32_t kind) {
  if (const items::CoinKind* coin = items::FindCoin(kind)) {
    // InitCoin adds the 16 back, so silver, with base frame 24, passes 8 and copper, with 32,
    // passes 16.
    item.InitCoin(static_cast<int16_t>(coin->baseFrame - 16));
  } else if (const items::PickupKind* p = items::FindPickup(kind)) {
    item.InitBase({.id = id, .width = p->width, .height = 240, .sheet = gg.g_ItemSheet, .drawMode = 1,
                   .baseFrame = p->baseFrame});
  } else if (items::IsExit(kind)) {
    item.InitBase({.id = id, .width = kCellSize, .height = kCellSize, .align = 1});  // an invisible box
  } else {
    return false;
  }
  item.kind = kind;
  return true;
}

void Register(Item& item) {
  if (gg.g_EntitiesById) gg.g_EntitiesById->Add(&item);
  if (gg.g_TouchItems) gg.g_TouchItems->Add(&item);
}

}  // namespace

void Item::InitCoin(int16_t frameOffset) {
  InitBase({.width = 240, .height = 240, .align = 1, .sheet = gg.g_ItemSheet, .drawMode = 1,
            .baseFrame = static_cast<int16_t>(16 + frameOffset), .rightFrameOffset = 7});
  anim = &items::kCoinSeq;
  animTicks = items::kCoinSeq.ticksPerFrame;
  animDone = 0;
  // The coins of an area must not turn in step.
  animFrame = RandomBelow(8);
}

// An unknown kind returns before the state word is linked or the item registered, so it enters
// neither list.
void Item::Init(int32_t newId, int32_t newKind, int32_t entrance, int32_t area, int32_t extra, int32_t transition,
                uint32_t* placementState) {
  falling = 0;
  if (!SetUpKind(*this, newId, newKind)) return;
  if (items::IsExit(newKind)) {
    exitEntrance = entrance;
    exitArea = area;
    exitExtra = extra;
    exitKind = transition;
  }
  if (placementState) stateRef = placementState;
  Register(*this);
}

Item* SpawnItem(int32_t kind, int32_t x, int32_t y) {
  // The kind is checked before a slot is sought, so a bad kind never touches the pool.
  if (!items::FindCoin(kind) && !items::FindPickup(kind) && !items::IsExit(kind)) return nullptr;
  Item* item = FirstFreeSlot(gg.g_ItemPool);
  if (!item) return nullptr;
  item->falling = 0;
  if (kind == items::kCopperCoin) {
    item->InitCoin(kCopperFrameOffset);
    item->kind = kind;
  } else {
    SetUpKind(*item, 0, kind);
  }
  // Pool slots are reused, so exit data from an earlier item must not remain.
  item->exitEntrance = item->exitArea = item->exitExtra = item->exitKind = 0;
  Register(*item);
  // Hotspots are in pixels and positions in tenths: with hotspotX 3, a cell corner wanted at x
  // 1000 puts the box at 970.
  item->x = x - item->hotspotX * 10;
  item->y = y - item->hotspotY * 10;
  item->facing = 0;
  item->UpdateSleepFlag();
  item->falling = 1;
  return item;
}

void Item::Update() {
  // State 1 stops the whole step, both the fall and the turning.
  if (stateRef && *stateRef == 1) return;
  if (falling) {
    // It keeps pressing down after landing, so it falls again when the ground goes.
    vy = std::min(vy + kGravity, kFallCap);
    int32_t allowed = 0;
    // The probe cuts the wanted move down to what the ground allows and notes what the item rests
    // on. Riders are then moved by that allowed distance, not by the wanted one.
    ProbeMoveY(0, vy / 10, &allowed, &ridingOn);
    y += allowed;
    if (carriesRiders && gg.g_Riders)
      for (Entity* rider : *gg.g_Riders)
        if (rider && rider != this && rider->ridingOn == this) rider->MoveY(allowed);
  }
  if (anim) StepAnimation();
}
