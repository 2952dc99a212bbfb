// The rail cart on each kind of track piece.
#include <algorithm>

#include "gimmicks_fixture.h"
#include "platform/formats/dib.h"
#include "platform/sys/resources.h"
#include "world/effect.h"

namespace {

class RailCartTest : public GimmicksFixture {
 protected:
  static constexpr int32_t kRow = 10;  // the track row; the cart is placed in the row above

  // Track code c in the cells from..to of a row.
  static void Lay(int32_t from, int32_t to, int32_t code, int32_t row = kRow) {
    for (int32_t c = from; c <= to; ++c) At(c, row).track = code;
  }
  // A cart whose bottom centre stands over column col of the track row.
  Gimmick& CartOver(int32_t col, int32_t p2 = 0) {
    return Make({.kind = 503, .x = col * kCell + 160 - 320, .y = (kRow - 1) * kCell, .p2 = p2});
  }
  // Already running at that heading and speed, with a rider.
  Gimmick& Running(int32_t col, int32_t heading, int32_t speed) {
    Gimmick& g = CartOver(col);
    g.motionA = heading;
    g.motionB = speed;
    RideOn(g);
    return g;
  }
  static int32_t BottomCentreX(const Gimmick& g) { return g.x + g.width / 2; }
  // Steps until the cart's bottom centre is past column col (either way), at most n steps.
  static void RunTo(Gimmick& g, int32_t col, int n = 400) {
    for (int i = 0; i < n; ++i) {
      g.Update();
      const int32_t c = BottomCentreX(g) / kCell;
      if (c == col) return;
    }
  }
};

TEST_F(RailCartTest, StartsWhenARiderStepsOnAfterItWasArmed) {
  Lay(5, 14, 1);
  Lay(15, 15, 7);  // the right-hand buffer
  Gimmick& g = CartOver(15);
  EXPECT_EQ(g.y, (kRow - 1) * kCell + 80);
  Actor& r = RideOn(g);
  Step(g, 3);
  EXPECT_EQ(g.motionB, 0);  // not armed: the rider was there from the start
  r.ridingOn = nullptr;
  Step(g);
  EXPECT_EQ(g.phase, 1);
  r.ridingOn = &g;
  Step(g);
  EXPECT_EQ(g.motionB, 1000);
  EXPECT_EQ(g.motionA, 27000);  // away from the buffer
  const int32_t x = g.x;
  Step(g);
  EXPECT_EQ(g.x, x - 10);
  EXPECT_EQ(r.x, g.x + 100);  // the rider goes along
}

// The lowest drawn row of cell k of a sheet of w x h cells in a BITMAP, or (top) its first.
int DrawnRow(int bitmap, int w, int h, int k, bool top) {
  sys::ResourceView v;
  fmt::DibImage img;
  std::string err;
  if (!sys::FindResource("BITMAP", static_cast<uint32_t>(bitmap), v) || !fmt::ReadDib({v.data, v.size}, img, err)) return -1;
  const int cols = img.width / w, x0 = (k % cols) * w, y0 = (k / cols) * h;
  int found = -1;
  for (int y = 0; y < h && !(top && found >= 0); ++y)
    for (int x = 0; x < w; ++x)
      if (img.TopRow(y0 + y)[x0 + x] != 0) found = y;
  return found;
}

// Held on a level rail, the cart is drawn with its wheels' lowest row just over the rail's top:
// the box's bottom edge on the track's line, the sprite a hot spot above the box, the wheels at
// the foot of the picture (sheet 301, frames 4 and 5), the rail's top in its cell (514, piece 240).
TEST_F(RailCartTest, ItsWheelsRunOnTheRailsTop) {
  Lay(3, 20, 1);
  Gimmick& g = Running(5, 9000, 2000);
  Step(g, 20);
  ASSERT_EQ(g.motionC, 0);  // on the rail
  const int railTop = kRow * 32 + DrawnRow(514, 32, 32, 0, true);
  for (const int frame : {4, 5}) {
    const int wheels = g.y / 10 + g.hotspotY + DrawnRow(301, 64, 64, frame, false);
    EXPECT_EQ(wheels + 1, railTop) << "frame " << frame;
  }
}

TEST_F(RailCartTest, BufferStopsItAndTheRiderFliesOn) {
  Lay(5, 14, 1);
  Lay(15, 15, 7);
  Gimmick& g = Running(8, 9000, 2000);
  Actor& r = *static_cast<Actor*>(g.FindRider());
  RunTo(g, 14);
  for (int i = 0; i < 40 && g.motionB != 0; ++i) g.Update();
  ASSERT_EQ(g.motionB, 0);
  EXPECT_EQ(g.phase, 0);
  EXPECT_EQ(r.vx, 200);  // the cart's speed of the step before
  EXPECT_EQ(BottomCentreX(g) / kCell, 15);  // stopped as it reached the buffer's cell
  Step(g, 5);
  EXPECT_EQ(g.motionB, 0);  // does not start again under the same rider
  r.ridingOn = nullptr;
  Step(g);
  r.ridingOn = &g;
  Step(g);
  EXPECT_EQ(g.motionB, 1000);
  EXPECT_EQ(g.motionA, 27000);  // back the way it came
}

TEST_F(RailCartTest, SlopesSpeedItUpDownhillAndSlowItUphill) {
  struct Case {
    const char* what;
    int32_t heading, speed;
    int32_t pieceNear, pieceFar;  // the slope: near half in the track row, far half in the next
    int32_t rowStep;              // +1 going down, -1 going up
    int32_t expectHeading;
    bool faster;
  };
  const Case cases[] = {
      {"down to the right", 9000, 1500, 3, 4, 1, 13500, true},
      {"up to the right", 9000, 2500, 2, 5, -1, 4500, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Lay(3, 9, 1);
    for (int32_t k = 0; k < 6; ++k) {
      At(10 + k, kRow + c.rowStep * k).track = c.pieceNear;
      At(10 + k, kRow + c.rowStep * (k + 1)).track = c.pieceFar;
    }
    Gimmick& g = Running(5, c.heading, c.speed);
    RunTo(g, 12);
    EXPECT_EQ(g.motionA, c.expectHeading);
    EXPECT_EQ(g.motionC, 0);  // on the rail
    if (c.faster)
      EXPECT_GT(g.motionB, c.speed);
    else
      EXPECT_LT(g.motionB, c.speed);
  }
}

TEST_F(RailCartTest, FastCartFliesOffACrestSlowOneFollowsIt) {
  struct Case {
    int32_t speed;
    bool flies;
  };
  for (const Case& c : {Case{2000, false}, Case{2999, false}, Case{3000, true}, Case{4500, true}}) {
    SCOPED_TRACE(c.speed);
    TearDown();
    SetUp();
    Lay(3, 9, 1);
    for (int32_t k = 0; k < 8; ++k) {
      At(10 + k, kRow + k).track = 3;
      At(10 + k, kRow + k + 1).track = 4;
    }
    Gimmick& g = Running(5, 9000, c.speed);
    bool flew = false;
    for (int i = 0; i < 200 && BottomCentreX(g) / kCell < 12; ++i) {
      g.Update();
      if (BottomCentreX(g) / kCell >= 10 && g.motionC > 0 && g.motionA == 9000) flew = true;
    }
    EXPECT_EQ(flew, c.flies);
  }
}

TEST_F(RailCartTest, TurningPieceSendsItBack) {
  Lay(5, 5, 8);  // turns round a cart moving left
  Lay(6, 14, 1);
  Gimmick& g = Running(9, 27000, 1500);
  int32_t leftmost = g.x;
  for (int i = 0; i < 400; ++i) {
    g.Update();
    leftmost = std::min(leftmost, g.x);
  }
  EXPECT_EQ(g.motionA, 9000);
  EXPECT_GT(g.motionB, 0);
  EXPECT_GT(g.x, leftmost);
  EXPECT_EQ(BottomCentreX(g) / kCell > 5, true);
  EXPECT_EQ((leftmost + g.width / 2) / kCell, 5);

  // A cart moving right passes the same piece as plain track.
  Gimmick& right = Running(3, 9000, 1500);
  Lay(1, 4, 1);
  RunTo(right, 7);
  EXPECT_EQ(right.motionA, 9000);
}

TEST_F(RailCartTest, SpeedPiecesBrakeOneWayAndPushTheOther) {
  struct Case {
    int32_t code, heading;
    bool faster;
  };
  const Case cases[] = {{10, 9000, false}, {10, 27000, true}, {11, 9000, true}, {11, 27000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code * 100000 + c.heading);
    TearDown();
    SetUp();
    Lay(2, 20, c.code);
    Gimmick& g = Running(11, c.heading, 3000);
    Step(g, 10);
    if (c.faster)
      EXPECT_GT(g.motionB, 3000);
    else
      EXPECT_LT(g.motionB, 3000);
    EXPECT_GE(g.motionB, 1000);
    EXPECT_LE(g.motionB, 6000);
  }
}

TEST_F(RailCartTest, CrouchingHeroineTakesTheOtherBranchOfAJunction) {
  for (int32_t motion : {0, 5}) {
    SCOPED_TRACE(motion);
    TearDown();
    SetUp();
    Lay(3, 12, 1);
    At(10, kRow).trackAlt = 3;  // the branch down to the right
    At(10, kRow).trackJunction = 1;
    At(10, kRow + 1).track = 4;
    Gimmick& g = CartOver(7);
    g.motionA = 9000;
    g.motionB = 2000;
    Player& p = HeroineOn(g);
    p.motion = motion;
    int32_t headingInJunction = 0;
    for (int i = 0; i < 200 && BottomCentreX(g) / kCell < 11; ++i) {
      g.Update();
      if (BottomCentreX(g) / kCell == 10 && (BottomCentreX(g) % kCell) / 10 > 4) headingInJunction = g.motionA;
    }
    EXPECT_EQ(headingInJunction, motion == 5 ? 13500 : 9000);
  }
}

TEST_F(RailCartTest, WithoutTrackItFallsFasterAndFaster) {
  Gimmick& g = Running(10, 9000, 1000);
  const int32_t y = g.y;
  Step(g);
  EXPECT_EQ(g.motionC, 100);
  Step(g, 9);
  EXPECT_EQ(g.motionC, 1000);
  EXPECT_GT(g.y, y);
  Step(g, 80);
  EXPECT_EQ(g.motionC, 6000);
}

TEST_F(RailCartTest, PointsLeftOfTheMapMeetNoTrack) {
  Lay(0, 5, 1);
  At(0, kRow).track = 7;
  // Just left of the map the division would read column 0.
  EXPECT_EQ(Gimmick::RailStartHeading(-100, kRow * kCell + 100), 9000);
  EXPECT_EQ(Gimmick::RailStartHeading(100, kRow * kCell + 100), 27000);
  EXPECT_EQ(Gimmick::RailStartHeading(100, -50), 9000);
  EXPECT_EQ(Gimmick::RailStartHeading(100000, 100), 9000);
  At(0, kRow).track = 1;
  Gimmick& g = Make({.kind = 503, .x = -500, .y = (kRow - 1) * kCell});
  g.motionA = 27000;
  g.motionB = 1000;
  Step(g);
  EXPECT_EQ(g.motionC, 100);
}

TEST_F(RailCartTest, FixedSpeedCartAndItsSparksOnLanding) {
  Lay(3, 30, 1);
  Gimmick& g = Running(5, 9000, 5000);
  g.p2 = 1;
  Step(g);
  EXPECT_EQ(g.motionB, 2000);

  Gimmick& landing = Running(20, 9000, 3000);
  landing.motionC = 2500;  // coming down hard onto the rail
  landing.y -= 20;
  Step(landing);
  EXPECT_EQ(landing.motionC, 0);
  EXPECT_EQ(landing.sparkTimer, 9);  // ten steps of sparks, one spent at once
  int sparks = 0;
  for (Effect* e : gg.g_EffectPool) sparks += e->active && e->Kind() == EffectKind::kCartSpark;
  EXPECT_EQ(sparks, 1);
}

}  // namespace
