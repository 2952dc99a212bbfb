// The game's few trigonometric helpers. Angles grow clockwise from straight up, with screen y
// growing downward; integer angles are usually hundredths of a degree (pass scale or divisor 100).
#pragma once
#include <cstdint>

struct MathHelper {
  static constexpr double kPi = 3.14159265358979323846;
  static constexpr double kRadiansPerDegree = kPi / 180.0;

  // Degrees in radians, worked as degrees x pi / 180 in that order: the shots' and effects'
  // headings round by it, and degrees x kRadiansPerDegree can differ in the last bit.
  static constexpr double Radians(double degrees) { return degrees * kPi / 180.0; }

  // Half away from zero: x + 0.5 (or x - 0.5 below zero) truncated toward zero.
  static int32_t RoundToInt(double x);
  // The direction of (dx, dy) in radians: up 0, right pi/2, left -pi/2, down pi; (0, 0) gives 0.
  static double AngleRadians(int32_t dx, int32_t dy);
  // Length (rounded half away from zero) and direction (radians) of a vector; (0, 0) gives 0, 0.
  static void VectorToPolar(int32_t dx, int32_t dy, int32_t* outLength, double* outAngle);
  // a + b brought into 0 .. scale x 360; a negative exact multiple of the full turn gives the full turn.
  static constexpr int32_t WrapAngle(int32_t a, int32_t b, int32_t scale) {
    const int32_t s = a + b, m = scale * 360;
    return s >= 0 ? s - (s / m) * m : s - (s / m - 1) * m;
  }
  // The point r away from (cx, cy) at angle / divisor degrees, each axis rounded half away from zero.
  static void PolarToPoint(int32_t r, int32_t angle, int32_t divisor, int32_t cx, int32_t cy, int32_t* outX,
                           int32_t* outY);
  // Radians to hundredths of a degree, truncated toward zero.
  static int32_t ToHundredths(double radians);
};
