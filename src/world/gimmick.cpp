// Setting a gimmick up from its placement, and putting it back to its start.
#include <cmath>

#include "shell/game_globals.h"
#include "world/entity_list.h"
#include "world/gimmick.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Clockwise from straight up, screen y growing downward.
double AngleFromUp(int32_t dx, int32_t dy) {
  if (dx == 0 && dy == 0) return 0.0;
  return std::atan2(static_cast<double>(dx), static_cast<double>(-dy));
}

}  // namespace

void Gimmick::Init(int32_t newId, uint16_t param, int32_t newKind, int32_t px, int32_t py, int32_t left, int32_t top,
                   int32_t right, int32_t bottom, int32_t newP1, int32_t newP2, int32_t newP3, uint32_t* placementState) {
  (void)param;  // read by the kinds that take a frame or a variant from their placement
  hasChain = 0;
  restorable = 1;
  pivotOffsetX = pivotOffsetY = 0;
  liquidProbe = 0;
  const int32_t placeFacing = newKind == 540 ? 1 : 0;
  // The kind's own box, sheet and flags come from the gimmick table; a kind without a row there
  // is a still, one-cell box that takes no part in collisions.
  InitBase(newId, 0, 320, 320, 2, nullptr, 0, nullptr, 0, 0);
  kind = newKind;
  p1 = newP1;
  p2 = newP2;
  SetPlacement(px, py + (newKind == 503 ? 80 : 0), placeFacing, 0);
  UpdateSleep();
  boxLeft = left;
  boxTop = top;
  boxRight = right;
  boxBottom = bottom;
  const int32_t dx = x - boxLeft + pivotOffsetX, dy = y - boxTop + pivotOffsetY;
  chainLength = static_cast<int32_t>(std::lround(std::hypot(static_cast<double>(dx), static_cast<double>(dy))));
  startAngle = static_cast<int32_t>(AngleFromUp(dx, dy) * 100.0 / (kPi / 180.0));
  group = newP3;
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
  }
  if (liquidProbe) ProbeLiquid();
}

void Gimmick::UpdateSleep() {
  if (!UpdateSleepFlag()) return;
  if (!carriesRiders && !solid) return;
  if (!gg.g_SolidEntities) return;
  if (asleep)
    gg.g_SolidEntities->Remove(this);
  else if (!gg.g_SolidEntities->Contains(this))
    gg.g_SolidEntities->Add(this);
}
