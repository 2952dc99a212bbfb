// Platforms, blocks, springs, conveyors, doors, scenery, flame jets, torches and smoke sources.
#pragma once
#include <cstdint>

#include "world/entity.h"

class Gimmick : public Entity {
 public:
  Gimmick() {
    child = nullptr;
    Reset();
  }
  // Sets this pool slot up as a gimmick of that kind; positions and the box in tenths;
  // placementState is the placement's state word (null: the gimmick keeps its own).
  void Init(int32_t id, uint16_t param, int32_t kind, int32_t x, int32_t y, int32_t boxLeft, int32_t boxTop,
            int32_t boxRight, int32_t boxBottom, int32_t p1, int32_t p2, int32_t p3, uint32_t* placementState);
  // Back to where and how it started (restorable kinds), then its liquid test when it has one.
  void ResetToStart();
  // The awake rule; a platform or solid leaves the solids while asleep and rejoins on waking.
  void UpdateSleep();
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
};
