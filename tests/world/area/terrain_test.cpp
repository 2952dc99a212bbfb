// Area::FollowTerrain on a small grid of track pieces.
#include <gtest/gtest.h>

#include "core/game_globals.h"
#include "world/area.h"
#include "core/map_cell.h"

namespace {

struct Cell {
  int32_t column, row, track, trackAlt, junction;
};

struct Case {
  const char* name;
  Cell cell;
  int32_t x, y, heading, speed, fall;
  int16_t branchFirst;
  int32_t result, outX, outY, outFall, outTurned, outHeading, outSpeed, outVx, outVy;
};

// Row 2 of column 10 starts at (3200, 640); piece 1's line is at 16 pixels (y 800), piece 4 falls
// from (16, 0) to (31, 15), piece 2 rises to (15, 0). Each slice of 1000 moves the point 10 units.
const Case kCases[] = {
    {"flat piece, moving right", {10, 2, 1, 0, 0}, 3250, 800, 9000, 1000, 0, 0, 1, 3260, 800, 0, 0, 9000, 1000, 100, 0},
    {"buffer stops a point moving right", {10, 2, 7, 0, 0}, 3250, 800, 9000, 1000, 0, 0, 0, 3260, 800, 0, 1, 9000, 0, 0, 0},
    {"the other buffer lets it pass", {10, 2, 6, 0, 0}, 3250, 800, 9000, 1000, 0, 0, 1, 3260, 800, 0, 0, 9000, 1000, 100, 0},
    {"turning piece reverses it", {10, 2, 9, 0, 0}, 3250, 800, 9000, 1000, 0, 0, 1, 3260, 800, 0, 1, 27000, 1000, 100, 0},
    {"slow piece moving right", {10, 2, 10, 0, 0}, 3250, 800, 9000, 2000, 0, 0, 1, 3270, 800, 0, 0, 9000, 1960, 200, 0},
    {"held on a downhill piece", {10, 2, 4, 0, 0}, 3400, 690, 9000, 2000, 0, 0, 1, 3420, 700, 0, 0, 13500, 2020, 200, 0},
    {"fast and not falling runs free over it", {10, 2, 4, 0, 0}, 3400, 690, 9000, 3000, 0, 0, 1, 3430, 690, 0, 0, 9000, 3000, 300, 0},
    {"no track: the fall grows once", {10, 2, 0, 0, 0}, 3250, 800, 9000, 2000, 200, 0, 0, 3270, 802, 300, 0, 9000, 2000, 200, 20},
    {"the fall is capped", {10, 2, 0, 0, 0}, 3250, 800, 9000, 1000, 5950, 0, 0, 3262, 860, 6000, 0, 9000, 1000, 100, 595},
    {"standing still goes nowhere", {10, 2, 1, 0, 0}, 3250, 800, 9000, 0, 0, 0, 0, 3250, 800, 0, 0, 9000, 0, 0, 0},
    {"branch first takes the other code", {10, 2, 7, 1, 0}, 3250, 800, 9000, 1000, 0, 1, 1, 3260, 800, 0, 0, 9000, 1000, 100, 0},
    // Just left of or above the map: x / 320 would read column or row 0, whose piece lies within reach.
    {"left of the map meets nothing", {0, 2, 1, 0, 0}, 5, 800, 27000, 1000, 0, 0, 0, -5, 800, 100, 0, 27000, 1000, -100, 0},
    {"above the map meets nothing", {10, 0, 2, 0, 0}, 3340, -10, 9000, 1000, 0, 0, 0, 3350, -10, 100, 0, 9000, 1000, 100, 0},
};

TEST(FollowTerrainTest, Cases) {
  Area area;
  area.cols = 20;
  area.rows = 10;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MapCell& cell = gg.g_MapGrid[c.cell.column][c.cell.row][0];
    cell = MapCell{};
    cell.track = c.cell.track;
    cell.trackAlt = c.cell.trackAlt;
    cell.trackJunction = c.cell.junction;
    int32_t x = 0, y = 0, fall = -1, turned = -1, heading = 0, speed = 0, vx = 0, vy = 0;
    EXPECT_EQ(area.FollowTerrain(c.x, c.y, c.heading, c.speed, c.fall, &x, &y, &fall, c.branchFirst, &turned,
                                 &heading, &speed, &vx, &vy),
              c.result);
    EXPECT_EQ(x, c.outX);
    EXPECT_EQ(y, c.outY);
    EXPECT_EQ(fall, c.outFall);
    EXPECT_EQ(turned, c.outTurned);
    EXPECT_EQ(heading, c.outHeading);
    EXPECT_EQ(speed, c.outSpeed);
    EXPECT_EQ(vx, c.outVx);
    EXPECT_EQ(vy, c.outVy);
    cell = MapCell{};
  }
}

}  // namespace
