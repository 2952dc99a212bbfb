// Platforms and blocks: the motion modes, the chained kinds, the spring, the falling block and
// the conveyor, each with a rider.
#include <algorithm>
#include <vector>

#include "gimmicks_fixture.h"
#include "world/anim_sequence.h"
#include "world/gimmick_kinds.h"

namespace {

using PlatformsTest = GimmicksFixture;

TEST_F(PlatformsTest, MotionModesMoveThePlatformAndItsRiders) {
  struct Case {
    const char* what;
    int32_t mode, p1, top, bottom, steps;
    int32_t x, y, phase;
    int32_t riderDx, riderDy;
  };
  // The platform starts at (1000, 2000); its box is 800..1050 across.
  const Case cases[] = {
      {"across, turning only past the box (overshoot)", 0, 10, 0, 0, 6, 1060, 2000, 1, 60, 0},
      {"across, then back", 0, 10, 0, 0, 7, 1050, 2000, 1, 50, 0},
      {"loop down jumps back to the top, riders stay", 1, 10, 1500, 2000, 33, 1000, 1500, 0, 0, 330},
      {"loop up jumps to the bottom", 1, -10, 1950, 2500, 6, 1000, 2820, 0, 0, -60},
      {"up and down, turning past the bottom", 2, 10, 1900, 2050, 6, 1000, 2060, 1, 0, 60},
      {"up and down, then back up", 2, 10, 1900, 2050, 8, 1000, 2040, 1, 0, 40},
      {"diagonal toward the bottom row while going across", 4, 10, 1900, 2100, 3, 1030, 2030, 0, 30, 30},
      {"mode 5 stays still", 5, 10, 0, 0, 10, 1000, 2000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Gimmick& g = Make({.kind = 500, .left = 800, .top = c.top, .right = 1050, .bottom = c.bottom, .p1 = c.p1,
                       .p2 = c.mode});
    Actor& r = RideOn(g);
    const int32_t rx = r.x, ry = r.y;
    Step(g, c.steps);
    EXPECT_EQ(g.x, c.x);
    EXPECT_EQ(g.y, c.y);
    EXPECT_EQ(g.phase, c.phase);
    EXPECT_EQ(r.x - rx, c.riderDx);
    EXPECT_EQ(r.y - ry, c.riderDy);
  }
}

TEST_F(PlatformsTest, MovingKindsTakeTheirDefaults) {
  EXPECT_EQ(Make({.kind = 500}).p1, 10);
  EXPECT_EQ(Make({.kind = 513, .p1 = 25}).p1, 25);
  Gimmick& block = Make({.kind = 510, .p1 = 99, .p2 = 0});
  EXPECT_EQ(block.p1, 10);
  EXPECT_EQ(block.p2, 2);
  EXPECT_EQ(block.solid, 1);
  Gimmick& falling = Make({.kind = 511, .p1 = 1, .p2 = 1});
  EXPECT_EQ(falling.p1, 200);
  EXPECT_EQ(falling.p2, 3);
  // Awake platforms and solids are in the solids from the start, so riders can land at once.
  EXPECT_TRUE(gg.g_SolidEntities->Contains(&block));
  EXPECT_FALSE(gg.g_SolidEntities->Contains(&Make({.kind = 541})));
}

TEST_F(PlatformsTest, FallingBlockCountsAfterARiderThenFallsFaster) {
  Gimmick& g = Make({.kind = 511});
  Step(g, 30);
  EXPECT_EQ(g.phase, 0);  // waits for a rider
  RideOn(g);
  Step(g);  // notices the rider
  EXPECT_EQ(g.phase, 1);
  Step(g, 20);
  EXPECT_EQ(g.counter, 200);
  EXPECT_EQ(g.phase, 1);
  Step(g);  // the 21st count is above 200: released, not yet moving
  EXPECT_EQ(g.phase, 2);
  EXPECT_EQ(g.y, 2000);
  Step(g);
  EXPECT_EQ(g.vy, 10);
  EXPECT_EQ(g.y, 2001);
  Step(g, 60);
  EXPECT_EQ(g.vy, 400);

  // Out of view, a rider is not noticed.
  Gimmick& far = Make({.kind = 511, .x = 30000});
  RideOn(far);
  Step(far, 5);
  EXPECT_EQ(far.phase, 0);
}

TEST_F(PlatformsTest, GimmickBelowTheAreaIsGoneUntilTheReset) {
  Gimmick& g = Make({.kind = 511});
  RideOn(g);
  for (int i = 0; i < 400 && !g.gone; ++i) Step(g);
  ASSERT_EQ(g.gone, 1);
  EXPECT_GE(g.y, area().height + 640);
  const int32_t y = g.y;
  Step(g, 5);
  EXPECT_EQ(g.y, y);
  g.ResetToStart();
  EXPECT_EQ(g.gone, 0);
  EXPECT_EQ(g.y, 2000);
  EXPECT_EQ(g.phase, 0);
  EXPECT_EQ(g.vy, 0);
}

TEST_F(PlatformsTest, ChainedKindsSpinAndSwingAroundThePivot) {
  // Pivot (2000, 1000), the platform hanging 1000 below it (its hanging point is 160 in).
  Gimmick& spin = Make({.kind = 501, .x = 1840, .y = 2000, .left = 2000, .top = 1000, .p1 = 900, .p2 = 0});
  EXPECT_EQ(spin.chainLength, 1000);
  EXPECT_EQ(spin.startAngle, 18000);
  Actor& r = RideOn(spin);
  const int32_t rx = r.x;
  Step(spin, 10);  // a quarter turn at 9 degrees a step: the chain points left
  EXPECT_EQ(spin.angle, 27000);
  EXPECT_EQ(spin.x, 2000 - 1000 - 160);
  EXPECT_EQ(spin.y, 1000);
  EXPECT_EQ(r.x - rx, spin.x - 1840);
  EXPECT_EQ(spin.p1, 900);

  // Let go level with the pivot on the right, a swing climbs to the same height on the left.
  Gimmick& swing = Make({.kind = 502, .x = 2920, .y = 920, .left = 2000, .top = 1000, .p2 = 1});
  EXPECT_EQ(swing.startAngle, 9000);
  int32_t highest = 0, lowest = 36000;
  for (int i = 0; i < 600; ++i) {
    Step(swing);
    highest = std::max(highest, swing.angle);
    lowest = std::min(lowest, swing.angle);
  }
  EXPECT_NEAR(highest, 27000, 300);
  EXPECT_GE(lowest, 8700);

  // Chain mode 2 hangs still until someone stands on it.
  Gimmick& waiting = Make({.kind = 501, .x = 2840, .y = 1000, .left = 2000, .top = 1000, .p2 = 2});
  Step(waiting, 20);
  EXPECT_EQ(waiting.angle, 9000);
  EXPECT_EQ(waiting.x, 2840);
  RideOn(waiting);
  Step(waiting);
  Step(waiting, 5);
  EXPECT_GT(waiting.angle, 9000);
  EXPECT_GT(waiting.p1, 0);
}

TEST_F(PlatformsTest, SpringCompressesThenLaunchesTheHeroine) {
  Gimmick& g = Make({.kind = 504, .param = 20});
  const int32_t bottom = g.y + g.height;
  Player& p = HeroineOn(g);
  Step(g);  // notices her
  EXPECT_EQ(g.phase, 1);
  std::vector<int32_t> heights;
  for (int i = 0; i < 11; ++i) {
    Step(g);
    heights.push_back(g.height);
    EXPECT_EQ(g.y + g.height, bottom);         // the bottom edge stays put
    EXPECT_EQ(p.y + p.height, g.y);            // she goes down with the top
  }
  EXPECT_EQ(heights.back(), 144);
  EXPECT_EQ(g.phase, 2);
  for (int i = 0; i < 10; ++i) Step(g);
  EXPECT_EQ(p.vy, 0);
  Step(g);  // full height again: the launch
  EXPECT_EQ(g.height, 320);
  EXPECT_EQ(p.vy, -1000);
  EXPECT_EQ(p.jumpHold, 80);
  EXPECT_EQ(g.phase, 3);
  Step(g, 10);
  EXPECT_EQ(g.phase, 3);  // still recovering
  Step(g);
  EXPECT_EQ(g.phase, 0);
  Step(g);
  EXPECT_EQ(g.phase, 1);  // she is still on it
}

TEST_F(PlatformsTest, SpringLaunchesOnlyItsFirstRider) {
  Gimmick& g = Make({.kind = 504, .param = 20});
  Actor& first = RideOn(g, 0);
  Actor& second = RideOn(g, 40);
  Step(g, 23);
  EXPECT_EQ(first.vy, -1000);
  EXPECT_EQ(second.vy, 0);
}

TEST_F(PlatformsTest, ConveyorMovesRidersWithoutCollision) {
  struct Case {
    int32_t p1, dxPerStep;
    const AnimSeq* seq;
  };
  const Case cases[] = {{-35, -3, &gimmicks::kConveyorBackward}, {35, 3, &gimmicks::kConveyorForward}, {0, 0, nullptr},
                        {9, 0, &gimmicks::kConveyorForward}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p1);
    TearDown();
    SetUp();
    At(3, 5).block = 1;  // a wall right beside the rider does not stop the belt
    Gimmick& g = Make({.kind = 505, .x = 640, .y = 2000, .right = 1600, .p1 = c.p1});
    Actor& r = RideOn(g, 300);
    r.hitsMap = 1;
    const int32_t rx = r.x;
    Step(g, 10);
    EXPECT_EQ(r.x - rx, 10 * c.dxPerStep);
    EXPECT_EQ(g.vx, c.p1);
    EXPECT_EQ(g.anim, c.seq);
  }
}

TEST_F(PlatformsTest, ConveyorWidthComesFromItsBox) {
  struct Case {
    int32_t right, width;
  };
  // A box whose right edge lies left of the conveyor would give it no width at all.
  const Case cases[] = {{1640, 960}, {1000, 320}, {680, 320}, {500, 320}, {0, 320}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.right);
    Gimmick& g = Make({.kind = 505, .x = 1000, .right = c.right});
    EXPECT_EQ(g.width, c.width);
    g.Deactivate();
  }
}

}  // namespace
