// Platforms, blocks, springs, conveyors, doors, scenery, flame jets, torches, smoke sources and
// the rail cart.
#pragma once
#include <cstddef>
#include <cstdint>

#include "world/entity.h"
#include "world/placements.h"

class Gimmick : public Entity {
 public:
  Gimmick() {
    child = nullptr;
    Reset();
  }
  // Sets this pool slot up as the gimmick a placement places (its state and difficulty are the
  // area's to read); placementState is the placement's state word (null: the gimmick keeps its
  // own).
  void Init(const GimmickPlacement& placement, uint32_t* placementState);
  // One logic step; run for every active gimmick, awake or not.
  void Update();
  // Back to where and how it started (restorable kinds), then its liquid test when it has one.
  void ResetToStart();
  // The awake rule; a platform or solid leaves the solids while asleep and rejoins on waking.
  void UpdateSleep();
  // The flame jets' volley: flames stacked from offsetY by stepY.
  void UpdateFlameJet(int32_t mouthY, int32_t stepY);
  // The rail cart's run along the map's track pieces.
  void UpdateRailCart();
  // The heading a standing cart starts with from the track piece under the point: 27000 at a
  // right-hand end (buffer or turning piece), otherwise 9000.
  static int32_t RailStartHeading(int32_t px, int32_t py);
  // A coin holder: "<coin name><count>まい" into out (CP932) and 1; with collect also pays the
  // coins and marks the holder empty. 0, out untouched, when empty or of an unknown coin type.
  int32_t CollectCoins(char* out, size_t outSize, int32_t collect);

  // The placement's box, tenths: the travel range, or the pivot (left, top) of chained kinds.
  int32_t boxLeft = 0, boxRight = 0, boxTop = 0, boxBottom = 0;
  int32_t chainLength = 0;  // pivot to hanging point, tenths
  int32_t startAngle = 0;   // hundredths of a degree, 0 up, clockwise
  int32_t pivotOffsetX = 0, pivotOffsetY = 0;
  int32_t hasChain = 0;
  int32_t angle = 0;
  int32_t phase = 0;
  int32_t counter = 0;
  int32_t gone = 0;  // 1 once it left the area
  int32_t startX = 0, startY = 0;
  int32_t startP1 = 0, startP2 = 0;
  int32_t restorable = 0;
  int32_t liquidProbe = 0;
  int32_t sparkTimer = 0;
  int32_t p1 = 0;
  int32_t p2 = 0;

 private:
  void StepLiquid();
  void StepMotionMode();
  void StepChain();
  void StepSpring();
  void StepConveyor();
  void StepFallingBlock();
  void StepFlame(int32_t dx, int32_t dy);
  void StepSmoke();
  void StartSequence(const AnimSeq* seq);
};

// Sets up the first free gimmick slot for the kind (no box, parameters or placement); null when
// all 64 are in use.
Gimmick* SpawnGimmick(int32_t id, int32_t kind, uint16_t param, int32_t x, int32_t y);
// Every active rail cart leaves the world (at the end of a boss's death).
void DeactivateRailCarts();
