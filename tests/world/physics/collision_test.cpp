// Map clipping by collision class: walls, one-way platforms, liquid bodies and the map's edges.
#include <string>

#include "physics_fixture.h"

namespace {

using CollisionTest = PhysicsFixture;

// Each class against each blocking type, moving down onto the cell and moving right into it.
// Rows: classes 0-5; columns: blocking types 0-7; 'v' stops only the downward move.
TEST_F(CollisionTest, BlockingTypesByClass) {
  const char* const stops[] = {
      "-1v-1---",  // 0
      "-1-1111-",  // 1
      "11--111-",  // 2
      "----111-",  // 3
      "--------",  // 4
      "11111111",  // 5 and above
  };
  for (int32_t cls = 0; cls <= 5; ++cls)
    for (int32_t block = 0; block <= 7; ++block) {
      SCOPED_TRACE("class " + std::to_string(cls) + " block " + std::to_string(block));
      // A box in cell (5, 5) with the cell under it and the one to its right of that type; the
      // rest of the map is free for class 2 only through liquid bodies.
      Fill(cls == 2 ? 3 : 0);
      At(5, 6).block = block;
      At(6, 5).block = block;
      const char want = stops[cls][block];
      int32_t out = 0;
      const int32_t down = area().CollideBoxY(1700, 1700, 1899, 1899, 100, &out, cls);
      EXPECT_EQ(down, want == '-' ? 1 : 0);
      EXPECT_EQ(out, want == '-' ? 100 : 20);  // bottom 1899 rests on the cell's top at 1920
      const int32_t right = area().CollideBoxX(1700, 1700, 1899, 1899, 100, &out, cls);
      EXPECT_EQ(right, want == '1' ? 0 : 1);
      EXPECT_EQ(out, want == '1' ? 20 : 100);
    }
}

TEST_F(CollisionTest, ClippedMoves) {
  enum class Axis { kX, kY };
  using enum Axis;
  struct Case {
    const char* what;
    int32_t cls, col, row, block;
    Axis axis;
    int32_t x1, y1, x2, y2, d;
    int32_t result, out;
  };
  const Case cases[] = {
      {"wall ahead", 0, 11, 5, 1, kX, 3300, 1700, 3499, 1899, 100, 0, 20},
      {"floor below", 0, 10, 11, 1, kY, 3300, 3250, 3499, 3449, 100, 0, 70},
      {"ceiling above", 1, 10, 9, 1, kY, 3300, 3250, 3499, 3449, -100, 0, -50},
      {"wall behind", 0, 10, 5, 1, kX, 3600, 1700, 3799, 1899, -100, 0, -80},
      {"walker inside a platform is pushed up", 0, 11, 11, 2, kY, 3600, 3350, 3799, 3549, 100, 0, -30},
      {"walker jumps up through a platform", 0, 11, 11, 2, kY, 3600, 3350, 3799, 3549, -100, 1, -100},
      {"class 1 falls through a platform", 1, 11, 11, 2, kY, 3600, 3350, 3799, 3549, 100, 1, 100},
      {"tall box passes a cell level with its middle", 0, 11, 4, 1, kX, 3300, 1000, 3499, 1799, 100, 1, 100},
      {"wide box lands on a cell under its middle", 0, 11, 11, 1, kY, 3300, 3250, 4099, 3449, 100, 0, 70},
      {"a long move jumps over a thin wall", 0, 11, 5, 1, kX, 3300, 1700, 3499, 1899, 400, 1, 400},
      {"left edge", 0, 0, 0, 0, kX, 50, 1700, 249, 1899, -100, 0, -50},
      {"right edge", 0, 0, 0, 0, kX, 6150, 1700, 6349, 1899, 100, 0, 50},
      {"class 3 leaves by the right edge", 3, 0, 0, 0, kX, 6150, 1700, 6349, 1899, 100, 1, 100},
      {"class 3 is kept in by the left edge", 3, 0, 0, 0, kX, 50, 1700, 249, 1899, -100, 0, -50},
      {"class 4 leaves by the left edge", 4, 0, 0, 0, kX, 50, 1700, 249, 1899, -100, 1, -100},
      {"walker falls out of the bottom", 0, 0, 0, 0, kY, 1700, 6150, 1899, 6349, 100, 1, 100},
      {"class 1 stands on the bottom edge", 1, 0, 0, 0, kY, 1700, 6150, 1899, 6349, 100, 0, 50},
      {"walker jumps out of the top", 0, 0, 0, 0, kY, 1700, 50, 1899, 249, -100, 1, -100},
      {"class 2 is kept in by the top edge", 2, 0, 0, 0, kY, 1700, 50, 1899, 249, -100, 0, -50},
      {"no move", 1, 0, 0, 0, kY, 1700, 50, 1899, 249, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(c.cls == 2 ? 3 : 0);
    At(c.col, c.row).block = c.block;
    int32_t out = 12345;
    const int32_t r = c.axis == kX ? area().CollideBoxX(c.x1, c.y1, c.x2, c.y2, c.d, &out, c.cls)
                                   : area().CollideBoxY(c.x1, c.y1, c.x2, c.y2, c.d, &out, c.cls);
    EXPECT_EQ(r, c.result);
    EXPECT_EQ(out, c.out);
  }
}

TEST_F(CollisionTest, PointsOutsideTheMapReadTheNearestCell) {
  At(0, 0).block = 4;
  At(19, 19).liquid = 2;
  At(19, 0).block = 1;
  EXPECT_EQ(area().BlockTypeAt(-5000, -1), 4);
  EXPECT_EQ(area().LiquidTypeAt(99999, 99999), 2);
  EXPECT_EQ(area().BlockTypeAt(6400, -320), 1);
  // A box partly above the map tests the clamped top row.
  At(3, 0).block = 1;
  int32_t out = 0;
  EXPECT_EQ(area().CollideBoxX(600, -500, 799, 100, 200, &out, 1), 0);
  EXPECT_EQ(out, 960 - 799 - 1);
}

TEST_F(CollisionTest, MapLargerThanTheGridStaysInsideIt) {
  area().cols = 1000;
  area().rows = 1000;
  int32_t out = 0;
  EXPECT_EQ(area().CollideBoxX(200000, 200000, 200199, 200199, 100, &out, 1), 1);
  EXPECT_EQ(area().CollideBoxY(200000, 200000, 200199, 200199, 100, &out, 1), 1);
  EXPECT_EQ(area().BlockTypeAt(1 << 30, 1 << 30), 0);
}

}  // namespace
