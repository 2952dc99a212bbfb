// Setting a gimmick up from its placement or a script, putting it back to its start, and the
// small services around the pool: riders, coin holders, torches' flame value.
#include "world/gimmick.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/game_globals.h"
#include "core/map_cell.h"
#include "core/sheet_resources.h"
#include "core/sound_list.h"
#include "texts/gimmicks.h"
#include "world/area.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/gimmick_kinds.h"
#include "world/math_helper.h"

using namespace gimmicks;

namespace {

// Slot 0, which the smoke source has in the kind table, gives no sheet; any other sheet is loaded
// the first time a gimmick needs it.
SpriteSheet* Sheet(int32_t slot) {
  if (slot <= 0) return nullptr;
  SpriteSheetResource* r = GimmickSheetResource(slot);
  return r ? r->EnsureLoaded() : nullptr;
}

void EnsureSound(int slot) {
  if (SoundList* list = gg.g_SoundSlots[slot]) list->EnsureLoaded();
}

}  // namespace

// The order matters: InitBase gives the box, the switch settles what sets this kind apart, and
// SetPlacement then fixes x and y. The sleep test, the chain geometry and the start values all
// read those results. ResetToStart comes after the start values are stored, because it copies them
// back into the live fields.
void Gimmick::Init(const GimmickPlacement& placement, uint32_t* placementState) {
  const int32_t newId = placement.id, newKind = placement.kind, px = placement.x, py = placement.y;
  const uint16_t param = placement.param;
  kind = newKind;
  hasChain = 0;
  restorable = 1;
  pivotOffsetX = pivotOffsetY = 0;
  p1 = placement.p1;
  p2 = placement.p2;
  liquidProbe = 0;
  int32_t placeFacing = 0;
  int32_t placeY = py;

  const KindDef* def = FindKind(newKind);
  if (!def) {
    // A kind the game does not know: a still, undrawn one-cell box that takes no part in collisions.
    InitBase({.id = newId, .width = kCellSize, .height = kCellSize, .align = 2});
  } else {
    int32_t w = def->width, h = def->height;
    if (newKind == kFurniture) {
      const Size s = FurnitureSize(param);
      w = s.width;
      h = s.height;
    } else if (newKind == kConveyor) {
      // The belt reaches one cell past boxRight, so a placement whose boxRight equals its own x
      // gives a belt exactly one cell wide.
      w = placement.boxRight - px + kCellSize;
      if (w <= 0) w = kCellSize;  // a box drawn the wrong way round still makes a one-piece belt
    }
    // Springs, furniture, scenery and flame jets take their picture straight from the param; the
    // other kinds have a fixed frame in the table.
    const int16_t frame = static_cast<int16_t>(def->baseFrame == kFromParam ? param : def->baseFrame);
    InitBase({.id = newId, .width = w, .height = h, .align = def->align, .sheet = Sheet(def->sheet),
              .drawMode = newKind == kSmokeSource ? 0 : 1, .baseFrame = frame,
              .rightFrameOffset = def->rightFrameOffset});
  }

  switch (newKind) {
    case kMovingPlatform:
      carriesRiders = 1;
      hitsMap = 0;
      // Zero means "not given" and becomes 10 tenths per step. A negative p1 is kept, because the
      // looping motion mode reads its sign as upward.
      if (p1 == 0) p1 = 10;
      liquidProbe = 1;
      break;
    case kChainedPlatform:
      hotspotY = -24;
      carriesRiders = 1;
      hitsMap = 0;
      // The hanging point lies this far from the gimmick's x. Init adds the offset to measure the
      // chain and StepChain subtracts it again, so both must use the same value.
      pivotOffsetX = 160;
      hasChain = 1;
      layer = 3;
      carryPercent = 50;
      break;
    case kSpikedBall:
      hitsMap = 0;
      pivotOffsetX = pivotOffsetY = 80;
      hasChain = 1;
      break;
    case kRailCart:
      // The cart is set 80 tenths lower than its placement. As startY is taken after this, a reset
      // returns it to the lowered position.
      placeY = py + 80;
      hotspotY = -24;
      carriesRiders = 1;
      hitsMap = 0;
      layer = 3;
      carryPercent = 100;
      EnsureSound(kSoundCartLoop);
      EnsureSound(kSoundCartKnock);
      loopSound = gg.g_SoundSlots[kSoundCartLoop] ? gg.g_SoundSlots[kSoundCartLoop]->Next() : nullptr;
      loopSoundPlaying = 0;
      liquidProbe = 1;
      break;
    case kSpring:
      carriesRiders = 1;
      EnsureSound(kSoundSpring);
      break;
    case kConveyor:
      carriesRiders = 1;
      hitsMap = 0;
      carryPercent = 75;
      // This also exempts the belt from the test in Update that marks gimmicks outside the map as
      // gone.
      alwaysAwake = 1;
      break;
    case kMovingBlock:
    case kFallingBlock:
      // These replace the placement's values. Mode 2 moves the block up and down by 10 a step.
      // Mode 3 waits for a rider, then adds 10 to a counter each step until it exceeds 200, so the
      // block lets go on the 21st step.
      p1 = newKind == kMovingBlock ? 10 : 200;
      p2 = newKind == kMovingBlock ? 2 : 3;
      carriesRiders = 1;
      solid = 1;
      hitsMap = 0;
      liquidProbe = 1;
      break;
    case kMovingHazard:
      hitsMap = 0;
      if (p1 == 0) p1 = 10;
      break;
    case kThinPlatform:
      layer = 3;
      carriesRiders = 1;
      hitsMap = 0;
      hotspotY = -20;
      if (p1 == 0) p1 = 10;
      liquidProbe = 1;
      break;
    case kDoor:
      solid = 1;
      // No start values are stored for a door, and ResetToStart leaves its position and parameters
      // as they are.
      restorable = 0;
      break;
    case kFurniture:
      carriesRiders = 1;
      solid = param == 8 ? 1 : 0;
      placeFacing = 1;
      break;
    case kLargeScenery:
      layer = 3;
      break;
    case kRisingFlameJet:
    case kFallingFlameJet:
      // For the jets p2 is the number of flames in a volley.
      if (p2 == 0) p2 = 8;
      break;
    default:
      break;
  }
  kind = newKind;  // InitBase leaves it, but an unknown kind must still read as itself

  SetPlacement(px, placeY, placeFacing, 0);
  UpdateSleep();
  boxLeft = placement.boxLeft;
  boxTop = placement.boxTop;
  boxRight = placement.boxRight;
  boxBottom = placement.boxBottom;
  double a = 0.0;
  // The vector runs from the pivot (boxLeft, boxTop) to the hanging point. A chained platform
  // placed at x = boxLeft - 160, y = boxTop + 1000 gives (0, 1000): a chain of 1000 tenths hanging
  // straight down.
  MathHelper::VectorToPolar(x - boxLeft + pivotOffsetX, y - boxTop + pivotOffsetY, &chainLength, &a);
  startAngle = MathHelper::ToHundredths(a);
  group = placement.p3;
  // With null the gimmick keeps its own state word; otherwise it shares the placement's, so a
  // change such as an emptied coin holder is written there.
  if (placementState) stateRef = placementState;
  if (restorable) {
    startX = x;
    startY = y;
    startP1 = p1;
    startP2 = p2;
  }
  ResetToStart();
  if (gg.g_EntitiesById) gg.g_EntitiesById->Add(this);
}

void Gimmick::ResetToStart() {
  if (restorable) {
    x = startX;
    y = startY;
    angle = startAngle;
    p1 = startP1;
    p2 = startP2;
    vx = vy = 0;
    motionA = motionB = motionC = 0;
    phase = counter = sparkTimer = gone = 0;
    if (kind == kSpring && height != standardHeight) {
      // A spring caught half pressed stands up again on its bottom edge.
      y += height - standardHeight;
      height = standardHeight;
      hotspotY = 0;
    }
    if (kind == kRailCart) StopLoopSound();
  }
  // The probe has to follow the restored position, and it runs for kinds that are not restorable
  // too.
  if (liquidProbe) ProbeLiquid();
}

void Gimmick::UpdateSleep() {
  if (!UpdateSleepFlag()) return;
  // Only platforms and solids belong in the solids list, so a change of sleep in other kinds ends
  // here.
  if (!carriesRiders && !solid) return;
  if (!gg.g_SolidEntities) return;
  if (asleep)
    gg.g_SolidEntities->Remove(this);
  else if (!gg.g_SolidEntities->Contains(this))
    gg.g_SolidEntities->Add(this);
}

Entity* Entity::FindRider() const {
  if (!gg.g_Riders) return nullptr;
  for (Entity* r : *gg.g_Riders)
    if (r && r != this && r->ridingOn == this) return r;
  return nullptr;
}

// Here p1 is the count and p2 the coin type. With collect 0 the call only writes the text, so it
// can be repeated without changing money or state.
int32_t Gimmick::CollectCoins(char* out, size_t outSize, int32_t collect) {
  if (*stateRef == 2) return 0;
  const char* coinName = nullptr;
  int32_t worth = 0;
  switch (p2) {
    case 0: coinName = texts::gimmicks::COPPER; worth = 1; break;
    case 1: coinName = texts::gimmicks::SILVER; worth = 10; break;
    case 2: coinName = texts::gimmicks::GOLD; worth = 100; break;
    default: return 0;
  }
  // A negative count in a map pays nothing rather than taking money away.
  const int32_t count = std::max(p1, 0);
  if (out && outSize) std::snprintf(out, outSize, texts::gimmicks::COIN_COUNT, coinName, static_cast<int>(count));
  if (collect) {
    int32_t& money = gg.g_Progress.money;
    // The sum is made in 64 bits because it can pass the 32-bit range: 30,000,000 gold coins are
    // worth 3,000,000,000. The total then stops at INT32_MAX instead of wrapping to a negative
    // amount.
    const int64_t sum = static_cast<int64_t>(money) + static_cast<int64_t>(count) * worth;
    money = static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
    PlaySoundNear(gg.g_SoundSlots[kSoundPickup], 0, 2000, 0);
    *stateRef = 2;
  }
  return 1;
}

Gimmick* SpawnGimmick(int32_t id, int32_t kind, uint16_t param, int32_t x, int32_t y) {
  Gimmick* g = FirstFreeSlot(gg.g_GimmickPool);
  if (!g) return nullptr;
  // With no state word passed, the gimmick uses its own.
  g->Init({.kind = kind, .id = id, .x = x, .y = y, .param = param}, nullptr);
  return g;
}

void DeactivateRailCarts() {
  // This scans the whole pool, so carts added by scripts go too, unlike in SetGimmickParam.
  for (Gimmick* g : gg.g_GimmickPool)
    if (g && g->active && g->kind == kRailCart) g->Deactivate();
}

// Only the live p1 changes, and StepFlame lights or removes the flame on its next step. startP1 is
// untouched, so ResetToStart brings the placement's value back.
void Area::SetGimmickParam(int32_t value) {
  // The area's own gimmicks fill the pool from slot 0 in placement order; gimmicks that scripts
  // added later lie beyond them and keep their flame.
  const int32_t n = std::clamp<int32_t>(gimmickCount, 0, kGimmickPoolSize);
  for (int32_t i = 0; i < n; ++i) {
    Gimmick* g = gg.g_GimmickPool[i];
    if (g && g->active && (g->kind == kTorch || g->kind == kBrazier)) g->p1 = value;
  }
}
