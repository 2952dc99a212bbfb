// Angle and polar helpers of the gimmicks and the rail cart: angles grow clockwise from straight
// up with screen y growing downward; integer angles are in hundredths of a degree.
#pragma once
#include <cstdint>

namespace gmath {

// The direction of (dx, dy) in radians: up 0, right pi/2, left -pi/2, down pi; (0, 0) gives 0.
double AngleRadians(int32_t dx, int32_t dy);
// Length (rounded half away from zero) and direction (radians) of a vector; (0, 0) gives 0, 0.
void VectorToPolar(int32_t dx, int32_t dy, int32_t* outLength, double* outAngle);
// The point r away from (cx, cy) at angle / divisor degrees, each axis rounded half away from zero.
void PolarToPoint(int32_t r, int32_t angle, int32_t divisor, int32_t cx, int32_t cy, int32_t* outX, int32_t* outY);
// a + b brought into 0 .. scale x 360; a negative exact multiple of the full turn gives the full turn.
constexpr int32_t WrapAngle(int32_t a, int32_t b, int32_t scale) {
  const int32_t s = a + b, m = scale * 360;
  return s >= 0 ? s - (s / m) * m : s - (s / m - 1) * m;
}
// Radians to hundredths of a degree, truncated toward zero.
int32_t ToHundredths(double radians);

}  // namespace gmath
