// Entity moves: sweeps against other boxes, landing on and riding platforms, carrying riders,
// and the liquid probe.
#include <algorithm>

#include "physics_fixture.h"
#include "world/entity.h"
#include "world/gimmick.h"

namespace {

class MovementTest : public PhysicsFixture {
 protected:
  // A platform 640 x 320 with its top at 3200.
  void SetUp() override {
    PhysicsFixture::SetUp();
    Box(platform, 1600, 3200, 640, 320);
    platform.carriesRiders = 1;
    platform.hitsMap = 0;
    gg.g_SolidEntities->Add(&platform);
  }
  static void Box(Entity& e, int32_t x, int32_t y, int32_t w, int32_t h) {
    e.x = x;
    e.y = y;
    e.width = w;
    e.height = h;
  }
  // An actor of class 0 standing with its bottom edge at bottom, registered as a rider.
  Actor& Rider(Actor& a, int32_t x, int32_t bottom) {
    Box(a, x, bottom - 399, 200, 400);
    a.canRide = 1;
    a.hitsSolids = 1;
    a.hitsMap = 1;
    gg.g_Riders->Add(&a);
    return a;
  }
  // Falls under gravity for a while, as the kinds' updates do.
  static void Fall(Entity& e, int steps) {
    for (int i = 0; i < steps; ++i) {
      e.vy = std::min(e.vy + 60, 1200);
      if (!e.MoveY(e.vy / 10)) e.vy = 0;
    }
  }
  Gimmick platform;
};

TEST_F(MovementTest, SweepsTestOnlyTheNewEdge) {
  // The obstacle: 1000..1299 x 2000..2199.
  Gimmick o;
  Box(o, 1000, 2000, 300, 200);
  struct Case {
    const char* what;
    bool vertical;
    int32_t x1, y1, x2, y2, d, result, out;
  };
  const Case cases[] = {
      {"falls onto the top", true, 1100, 1500, 1199, 1899, 150, 0, 100},
      {"rises under the bottom", true, 1100, 2300, 1199, 2499, -150, 0, -100},
      {"passes beside it", true, 1300, 1500, 1399, 1899, 150, 1, 150},
      {"a long fall passes it", true, 1100, 1500, 1199, 1899, 600, 1, 600},
      {"walks into its left side", false, 700, 2100, 899, 2299, 200, 0, 100},
      {"walks into its right side", false, 1400, 2100, 1599, 2299, -200, 0, -100},
      {"walks under it", false, 700, 2200, 899, 2299, 200, 1, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int32_t out = 0;
    const int32_t r = c.vertical ? o.SweepBoxY(c.x1, c.y1, c.x2, c.y2, c.d, &out)
                                 : o.SweepBoxX(c.x1, c.y1, c.x2, c.y2, c.d, &out);
    EXPECT_EQ(r, c.result);
    EXPECT_EQ(out, c.out);
  }
}

TEST_F(MovementTest, DroppedEntityComesToRestOnTheGround) {
  for (int32_t c = 0; c < 20; ++c) At(c, 15).block = 1;  // ground top at 4800
  Actor a;
  Box(a, 5000, 300, 200, 400);
  int32_t lowest = 0;
  for (int i = 0; i < 200; ++i) {
    Fall(a, 1);
    lowest = std::max(lowest, a.y + a.height - 1);
  }
  EXPECT_EQ(lowest, 4799);  // never sinks into the ground on the way
  EXPECT_EQ(a.y + a.height - 1, 4799);
  EXPECT_EQ(a.vy, 0);
}

TEST_F(MovementTest, FallingRiderLandsOnAPlatformAndRidesIt) {
  Actor a;
  Rider(a, 1800, 2000);
  Fall(a, 100);
  EXPECT_EQ(a.ridingOn, &platform);
  EXPECT_EQ(a.y + a.height - 1, 3199);

  // A rider of that rider goes along too.
  Actor top;
  Rider(top, 1800, a.y - 1);
  a.carriesRiders = 1;
  top.ridingOn = &a;
  platform.MoveY(30);
  EXPECT_EQ(a.y + a.height - 1, 3229);
  EXPECT_EQ(top.y + top.height - 1, a.y - 1);
  platform.MoveX(-50);
  EXPECT_EQ(a.x, 1750);
  EXPECT_EQ(top.x, 1750);
  platform.MoveY(-500);
  EXPECT_EQ(a.y + a.height - 1, 2729);
  EXPECT_EQ(top.y + top.height - 1, a.y - 1);
}

TEST_F(MovementTest, LandingHandsOverThePlatformsShareOfSpeed) {
  struct Case {
    int32_t platformVx, carry, moverVx, after;
  };
  const Case cases[] = {
      {300, 100, 500, 200}, {300, 50, 500, 350}, {-300, 100, -500, -200}, {300, 100, -500, -500}, {300, 0, 500, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platformVx * 1000 + c.carry);
    Actor a;
    Rider(a, 1800, 3150);
    platform.vx = c.platformVx;
    platform.carryPercent = c.carry;
    a.vx = c.moverVx;
    // A probe without an output platform changes nothing.
    int32_t out = 0;
    EXPECT_EQ(a.ProbeMoveY(0, 100, &out, nullptr), 0);
    EXPECT_EQ(out, 49);
    EXPECT_EQ(a.vx, c.moverVx);
    EXPECT_EQ(a.ridingOn, nullptr);
    Entity* on = nullptr;
    a.ProbeMoveY(0, 100, &out, &on);
    EXPECT_EQ(on, &platform);
    EXPECT_EQ(a.vx, c.after);
    EXPECT_EQ(a.ridingOn, nullptr);
    gg.g_Riders->Remove(&a);
  }
}

TEST_F(MovementTest, FallingRidersMeetPlatformsOnlyWalkersMeetSolids) {
  Gimmick block;
  Box(block, 1000, 1000, 320, 320);
  block.solid = 1;
  gg.g_SolidEntities->Add(&block);

  Actor rider;
  Rider(rider, 1000, 900);
  EXPECT_EQ(rider.MoveY(200), 1);  // falls through the solid body
  Actor walker;
  Rider(walker, 1000, 900);
  walker.canRide = 0;
  EXPECT_EQ(walker.MoveY(200), 0);
  EXPECT_EQ(walker.y + walker.height - 1, 999);
  // Sideways the solid body stops, the platform does not.
  Actor side;
  Rider(side, 700, 1200);
  EXPECT_EQ(side.MoveX(200), 0);
  EXPECT_EQ(side.x, 1000 - 200);
  Rider(side, 1300, 3300);
  EXPECT_EQ(side.MoveX(200), 1);
  EXPECT_EQ(side.x, 1500);
}

TEST_F(MovementTest, MoveRidersKeepsEachRidersOwnCollision) {
  for (int32_t c = 0; c < 20; ++c) At(c, 10).block = 1;  // floor top at 3200
  Actor a;
  Rider(a, 1800, 3150);  // 50 above the floor
  a.ridingOn = &platform;
  platform.MoveRidersY(100);
  EXPECT_EQ(a.y + a.height - 1, 3199);
}

TEST_F(MovementTest, RidersThatRideEachOtherDoNotRecurseForever) {
  Actor a, b;
  Rider(a, 1800, 3199);
  Rider(b, 1800, 2799);
  a.carriesRiders = b.carriesRiders = 1;
  a.ridingOn = &b;
  b.ridingOn = &a;
  a.hitsMap = b.hitsMap = 0;
  // Each carries the other round the ring as a stack of riders is carried, sixteen riders deep,
  // and there the move ends: 17 moves in all, the first mover's at 0, 2, ... 16 deep.
  EXPECT_EQ(a.MoveX(10), 1);
  EXPECT_EQ(a.x, 1800 + 9 * 10);
  EXPECT_EQ(b.x, 1800 + 8 * 10);
  EXPECT_EQ(a.MoveY(-10), 1);
  EXPECT_EQ(a.y, 2800 - 9 * 10);
  EXPECT_EQ(b.y, 2400 - 8 * 10);
  // Moving only its riders, it does not move itself but is carried back by its rider: the other
  // moves at 0, 2, ... 14 deep, it at 1, 3, ... 15.
  a.MoveRidersY(-10);
  EXPECT_EQ(a.y, 2800 - 9 * 10 - 8 * 10);
  EXPECT_EQ(b.y, 2400 - 8 * 10 - 8 * 10);
}

TEST_F(MovementTest, LiquidProbe) {
  // Liquid 1 in row 5, liquid 3 (not counted) in row 7.
  for (int32_t c = 0; c < 20; ++c) {
    At(c, 5).liquid = 1;
    At(c, 7).liquid = 3;
  }
  struct Case {
    int32_t y, kind, immersion;
  };
  const Case cases[] = {{1700, 1, 2}, {1300, 1, 1}, {700, 0, 0}, {2300, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    Actor a;
    Box(a, 1000, c.y, 200, 400);
    a.bubbleTimer = 7;
    a.ProbeLiquid();
    EXPECT_EQ(a.liquidKind, c.kind);
    EXPECT_EQ(a.immersion, c.immersion);
    EXPECT_EQ(a.bubbleTimer, 0);
  }
}

}  // namespace
