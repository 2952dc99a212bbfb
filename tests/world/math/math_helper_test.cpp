/*
 * Pins the exact results of the rounding, angle and polar helpers with tables of inputs and
 * expected values. Angles are zero straight up and grow clockwise while y grows downward, either
 * in radians or in whole units whose scale the caller passes. The tests share only kPi and may run
 * in any order. One of them chains VectorToPolar with RoundToInt to show that the polar pair still
 * leads back to its vector.
 */
#include "world/math_helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The negative halves matter: flooring x + 0.5 would turn -2.5 into -2, and rounding halves to
// even would turn 2.5 into 2.
TEST(MathHelperTest, RoundToIntGoesHalfAwayFromZero) {
  struct Case {
    double in;
    int32_t out;
  } const cases[] = {{2.5, 3}, {-2.5, -3}, {2.4999, 2}, {-2.4999, -2}, {0.0, 0}, {-0.4, 0}, {0.5, 1}, {-0.5, -1},
                     {1999.5, 2000}, {-1999.5, -2000}};
  for (const Case& c : cases) EXPECT_EQ(MathHelper::RoundToInt(c.in), c.out) << c.in;
}

// The sum a + b is reduced by turns of 360 * scale: 27000 + 18000 = 45000, less 36000, gives 9000.
// A result can equal a full turn, so it can't be taken as always below one.
TEST(MathHelperTest, WrapAngleBringsSumsIntoOneTurn) {
  struct Case {
    int32_t a, b, scale, out;
  } const cases[] = {
      {-100, 0, 100, 35900}, {-36000, 0, 100, 36000},  // a negative exact turn stays a full turn
      {36100, 0, 100, 100},  {27000, 18000, 100, 9000}, {0, 0, 100, 0},
      {36000, 0, 100, 0},    {-72100, 0, 100, 35900},  {-1, 0, 1, 359},
  };
  for (const Case& c : cases) EXPECT_EQ(MathHelper::WrapAngle(c.a, c.b, c.scale), c.out) << c.a << " + " << c.b;
}

TEST(MathHelperTest, AngleRadiansIsClockwiseFromUp) {
  struct Case {
    int32_t dx, dy;
    double out;
  } const cases[] = {
      {0, 5, kPi},           {-5, 0, -kPi / 2},      {3, -3, kPi / 4},  {0, 0, 0.0},
      {0, -5, 0.0},          {5, 0, kPi / 2},        {3, 3, 3 * kPi / 4}, {-3, -3, -kPi / 4},
      {-3, 3, -3 * kPi / 4}, {-1, 1000, -kPi + 0.001},  // just left of straight down stays near -pi
  };
  for (const Case& c : cases)
    EXPECT_NEAR(MathHelper::AngleRadians(c.dx, c.dy), c.out, 1e-6) << c.dx << ", " << c.dy;
}

TEST(MathHelperTest, VectorToPolarGivesRoundedLength) {
  struct Case {
    int32_t dx, dy, length;
  } const cases[] = {{3, 4, 5}, {-3, -4, 5}, {0, -7, 7}, {0, 7, 7}, {-5, 0, 5}, {1, 1, 1}, {0, 0, 0}, {1000, 1, 1000}};
  for (const Case& c : cases) {
    // No case expects -1 or 99, so an output left unwritten shows up, even for the zero vector.
    int32_t length = -1;
    double angle = 99.0;
    MathHelper::VectorToPolar(c.dx, c.dy, &length, &angle);
    EXPECT_EQ(length, c.length) << c.dx << ", " << c.dy;
    EXPECT_DOUBLE_EQ(angle, MathHelper::AngleRadians(c.dx, c.dy));
  }
}

TEST(MathHelperTest, PolarToPointMeasuresFromTheCentre) {
  struct Case {
    int32_t r, angle, divisor, outX, outY;
  } const cases[] = {
      {1000, 0, 100, 10, -980},    {1000, 9000, 100, 1010, 20},  {1000, 18000, 100, 10, 1020},
      {1000, 27000, 100, -990, 20}, {190, 90, 1, 200, 20},       {3, 4500, 100, 12, 18},  // 2.12 rounds to 2
  };
  for (const Case& c : cases) {
    int32_t x = 0, y = 0;
    MathHelper::PolarToPoint(c.r, c.angle, c.divisor, 10, 20, &x, &y);
    EXPECT_EQ(x, c.outX) << c.r << " at " << c.angle;
    EXPECT_EQ(y, c.outY) << c.r << " at " << c.angle;
  }
}

// The rail cart turns a step into (length, heading) and walks it back slice by slice: the pair must
// lead back to the vector it came from.
TEST(MathHelperTest, PolarRoundTripReturnsTheVector) {
  for (int32_t dx = -60; dx <= 60; dx += 7)
    for (int32_t dy = -60; dy <= 60; dy += 11) {
      int32_t length = 0;
      double angle = 0;
      MathHelper::VectorToPolar(dx, dy, &length, &angle);
      EXPECT_NEAR(length, std::hypot(dx, dy), 0.5 + 1e-9);
      // The rounded length is off by up to 0.5 and rounding the coordinate adds up to 0.5 more,
      // hence the tolerance of 1 below. The cosine is negated because up is negative y.
      const int32_t x = MathHelper::RoundToInt(std::sin(angle) * length);
      const int32_t y = -MathHelper::RoundToInt(std::cos(angle) * length);
      EXPECT_LE(std::abs(x - dx), 1) << dx << ", " << dy;
      EXPECT_LE(std::abs(y - dy), 1) << dx << ", " << dy;
    }
}

TEST(MathHelperTest, ToHundredthsTruncatesTowardZero) {
  // Truncation leaves no slack here: a product just under 9000 would come out as 8999.
  EXPECT_EQ(MathHelper::ToHundredths(kPi / 2), 9000);
  EXPECT_EQ(MathHelper::ToHundredths(-kPi / 2), -9000);
  EXPECT_EQ(MathHelper::ToHundredths(0.001), 5);    // 5.73 hundredths
  EXPECT_EQ(MathHelper::ToHundredths(-0.001), -5);
}

}  // namespace
