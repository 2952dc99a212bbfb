#include <gtest/gtest.h>

#include <vector>

#include "world/camera.h"

namespace {

// A camera on a map of that size, its view at (x, y).
Camera OnMap(int32_t width, int32_t height, int32_t x = 0, int32_t y = 0) {
  Camera c;
  c.SetScrollLimits(width, height);
  c.JumpTo(x, y, 0);
  return c;
}

TEST(CameraTest, CreatedOnTheOriginWithoutShake) {
  Camera c;
  EXPECT_EQ(c.viewX, 0);
  EXPECT_EQ(c.viewY, 0);
  EXPECT_EQ(c.viewWidth, 6400);
  EXPECT_EQ(c.viewHeight, 4800);
  EXPECT_EQ(c.clampToMap, 1);
  EXPECT_EQ(c.shakeSwings, 0);
  c.StepShake();
  EXPECT_EQ(c.shakeOffsetX, 0);
}

TEST(CameraTest, FollowMovesByTheStepThenLandsOnTheTarget) {
  struct Case {
    int32_t from, target, step;
    std::vector<int32_t> views;
  } cases[] = {
      {0, 1000, 300, {300, 600, 900, 1000, 1000}},
      {5000, 4000, 300, {4700, 4400, 4100, 4000}},
      {100, 100, 0, {100}},
      {100, 500, 0, {100, 100}},  // a step of 0 never moves
      {0, 300, 300, {300}},
  };
  for (const Case& c : cases) {
    Camera cam = OnMap(100000, 100000, c.from, c.from);
    cam.SetTarget(c.target, c.target, c.step, c.step, 1);
    for (size_t i = 0; i < c.views.size(); ++i) {
      cam.Update();
      EXPECT_EQ(cam.viewX, c.views[i]) << c.from << "->" << c.target << " update " << i;
      EXPECT_EQ(cam.viewY, c.views[i]);
    }
  }
}

TEST(CameraTest, LimitsOfTheMapAndTheFramingRectangle) {
  Camera c = OnMap(12800, 9600);
  c.SetTarget(-500, 20000, 100, 100, 1);
  EXPECT_EQ(c.targetX, 0);
  EXPECT_EQ(c.targetY, 4800);
  c.SetTarget(-500, 20000, 100, 100, 0);  // unclamped targets stay as given
  EXPECT_EQ(c.targetX, -500);
  EXPECT_EQ(c.targetY, 20000);

  // The view clamps as it moves: far targets, unclamped target but clamped view.
  c.JumpTo(6000, 4700, 1);
  c.SetTarget(6000, 4700, 1000, 1000, 1);
  c.clampToMap = 1;
  c.targetX = 90000;
  c.Update();
  EXPECT_EQ(c.viewX, 6400);

  // A rectangle wider than the view: its left edge wins whatever the target.
  c.SetTarget(5000, 0, 10000, 10000, 0);
  c.KeepRectInView(2000, 1000, 9000, 3000);
  EXPECT_EQ(c.frameMinX, 2600);
  EXPECT_EQ(c.frameMaxX, 2000);
  c.Update();
  EXPECT_EQ(c.viewX, 2000);
  EXPECT_EQ(c.viewY, 0);  // [3000 - 4800, 1000] holds 0
  c.SetTarget(0, 0, 0, 0, 0);
  EXPECT_EQ(c.framing, 0);  // a new target ends the framing

  // A map narrower and lower than the view keeps the view at the negative maximum.
  Camera small = OnMap(3200, 2400);
  small.SetTarget(500, 500, 100000, 100000, 1);
  small.Update();
  EXPECT_EQ(small.viewX, -3200);
  EXPECT_EQ(small.viewY, -2400);
  small.JumpTo(700, 700, 1);
  EXPECT_EQ(small.viewX, -3200);
}

TEST(CameraTest, ShakeSwingsBetweenItsLimitsAndEnds) {
  Camera c;
  c.SetShake(-40, 40, 0, 0, 4, 20, 0);
  const std::vector<int32_t> offsets = {-20, -40, -20, 0, 20, 40, 20, 0, -20, -40, -20, 0, 20, 0};
  // The 14th step reaches 40 for the fourth swing and resets the offset.
  for (size_t i = 0; i < offsets.size(); ++i) {
    c.StepShake();
    EXPECT_EQ(c.shakeOffsetX, offsets[i]) << "step " << i;
    EXPECT_EQ(c.shakeOffsetY, 0);
  }
  EXPECT_EQ(c.shakeSwings, 0);
  c.StepShake();
  EXPECT_EQ(c.shakeOffsetX, 0);

  // Both axes in step take one swing each: from 1 the counter would pass 0 and the shake would
  // never stop.
  c.SetShake(-10, 10, -10, 10, 1, 10, 10);
  c.StepShake();
  EXPECT_EQ(c.shakeSwings, 0);
  EXPECT_EQ(c.shakeOffsetX, 0);
  EXPECT_EQ(c.shakeOffsetY, 0);
  c.StepShake();
  EXPECT_EQ(c.shakeOffsetX, 0);
}

}  // namespace
