// Setting a shot up.
#include "world/shot.h"

void Shot::Init(int32_t newKind, int32_t newSide, int32_t newFacing, int32_t heading, int32_t px, int32_t py,
                int32_t newVariant, int32_t centreX) {
  (void)heading;  // steers the kinds that fly at an angle
  kind = newKind;
  variant = newVariant;
  phase = age = targetAngle = 0;
  // Each kind's box, sheet, lifetime and damage come with the shot table; the falling rock of a
  // quake is the one kind the world makes before that table exists.
  const int32_t size = newKind == 9007 ? 400 : 320;
  InitBase(0, newSide, size, size, 1, nullptr, 1, nullptr, 0, 0);
  kind = newKind;
  lifetime = 400;
  damage = 0;
  x = centreX ? px - size / 2 : px;
  y = py;
  facing = newFacing;
  hitsMap = 0;
}
