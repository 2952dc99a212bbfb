/*
 * Converts between screen vectors and clockwise angles from straight up, rounding lengths and
 * points to integers. VectorToPolar builds on AngleRadians, and PolarToPoint goes the opposite
 * way.
 */
#include "world/math_helper.h"

#include <cmath>

int32_t MathHelper::RoundToInt(double x) { return static_cast<int32_t>(x >= 0 ? x + 0.5 : x - 0.5); }

double MathHelper::AngleRadians(int32_t dx, int32_t dy) {
  if (dx == 0 && dy == 0) return 0.0;
  const double fx = dx, fy = dy;
  // The smaller component is divided by the larger, so the divisor is never zero: (10, 0) gives
  // atan(0) + pi/2, straight right.
  if (std::abs(fy) < std::abs(fx)) return dx >= 0 ? std::atan(fy / fx) + kPi / 2 : std::atan(fy / fx) - kPi / 2;
  if (dy < 0) return -std::atan(fx / fy);
  return dx >= 0 ? kPi - std::atan(fx / fy) : -kPi - std::atan(fx / fy);
}

void MathHelper::VectorToPolar(int32_t dx, int32_t dy, int32_t* outLength, double* outAngle) {
  if (dx == 0 && dy == 0) {
    *outLength = 0;
    *outAngle = 0.0;
    return;
  }
  const double a = AngleRadians(dx, dy);
  *outAngle = a;
  // Divide by the larger of the two components, so that the length never comes from a near-zero one.
  const bool bySine = (a >= kPi / 2 && a < kPi) || (a >= -kPi / 2 && a < 0);
  *outLength = RoundToInt(bySine ? dx / std::sin(a) : -dy / std::cos(a));
}

void MathHelper::PolarToPoint(int32_t r, int32_t angle, int32_t divisor, int32_t cx, int32_t cy, int32_t* outX,
                              int32_t* outY) {
  // With divisor 100, angle 4500 is 45 degrees; r 100 then lands 71 right of and 71 above the
  // centre.
  const double a = static_cast<double>(angle) / divisor * kRadiansPerDegree;
  *outX = cx + RoundToInt(r * std::sin(a));
  *outY = cy - RoundToInt(r * std::cos(a));
}

int32_t MathHelper::ToHundredths(double radians) { return static_cast<int32_t>(radians * 100.0 / kRadiansPerDegree); }
