// The track stepper (rail::Step, and Area::FollowTerrain over it) on a small grid of track pieces.
#include <gtest/gtest.h>

#include <utility>

#include "core/game_globals.h"
#include "world/area.h"
#include "core/map_cell.h"
#include "world/rail_track.h"

namespace {

struct Cell {
  int32_t column, row, track, trackAlt, junction;
};

struct Case {
  const char* name;
  Cell cell;
  int32_t x, y, heading, speed, fall;
  bool branchFirst;
  bool onTrack;
  int32_t outX, outY, outFall;
  bool stopped, reversed;
  int32_t outHeading, outSpeed, outVx, outVy;
};

// Row 2 of column 10 starts at (3200, 640); piece 1's line is at 16 pixels (y 800), piece 4 falls
// from (16, 0) to (31, 15), piece 2 rises to (15, 0). Each slice of 1000 moves the point 10 units.
const Case kCases[] = {
    {"flat piece, moving right", {10, 2, 1, 0, 0}, 3250, 800, 9000, 1000, 0, false, true, 3260, 800, 0, false, false, 9000, 1000, 100, 0},
    {"buffer stops a point moving right", {10, 2, 7, 0, 0}, 3250, 800, 9000, 1000, 0, false, false, 3260, 800, 0, true, false, 9000, 0, 0, 0},
    {"the other buffer lets it pass", {10, 2, 6, 0, 0}, 3250, 800, 9000, 1000, 0, false, true, 3260, 800, 0, false, false, 9000, 1000, 100, 0},
    {"turning piece reverses it", {10, 2, 9, 0, 0}, 3250, 800, 9000, 1000, 0, false, true, 3260, 800, 0, false, true, 27000, 1000, 100, 0},
    {"slow piece moving right", {10, 2, 10, 0, 0}, 3250, 800, 9000, 2000, 0, false, true, 3270, 800, 0, false, false, 9000, 1960, 200, 0},
    {"held on a downhill piece", {10, 2, 4, 0, 0}, 3400, 690, 9000, 2000, 0, false, true, 3420, 700, 0, false, false, 13500, 2020, 200, 0},
    {"fast and not falling runs free over it", {10, 2, 4, 0, 0}, 3400, 690, 9000, 3000, 0, false, true, 3430, 690, 0, false, false, 9000, 3000, 300, 0},
    {"no track: the fall grows once", {10, 2, 0, 0, 0}, 3250, 800, 9000, 2000, 200, false, false, 3270, 802, 300, false, false, 9000, 2000, 200, 20},
    {"the fall is capped", {10, 2, 0, 0, 0}, 3250, 800, 9000, 1000, 5950, false, false, 3262, 860, 6000, false, false, 9000, 1000, 100, 595},
    {"standing still goes nowhere", {10, 2, 1, 0, 0}, 3250, 800, 9000, 0, 0, false, false, 3250, 800, 0, false, false, 9000, 0, 0, 0},
    {"branch first takes the other code", {10, 2, 7, 1, 0}, 3250, 800, 9000, 1000, 0, true, true, 3260, 800, 0, false, false, 9000, 1000, 100, 0},
    // Just left of or above the map: x / 320 would read column or row 0, whose piece lies within reach.
    {"left of the map meets nothing", {0, 2, 1, 0, 0}, 5, 800, 27000, 1000, 0, false, false, -5, 800, 100, false, false, 27000, 1000, -100, 0},
    {"above the map meets nothing", {10, 0, 2, 0, 0}, 3340, -10, 9000, 1000, 0, false, false, 3350, -10, 100, false, false, 9000, 1000, 100, 0},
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
    const rail::StepResult r =
        area.FollowTerrain({.x = c.x, .y = c.y, .heading = c.heading, .speed = c.speed, .fall = c.fall}, c.branchFirst);
    EXPECT_EQ(r.onTrack, c.onTrack);
    EXPECT_EQ(r.to.x, c.outX);
    EXPECT_EQ(r.to.y, c.outY);
    EXPECT_EQ(r.to.fall, c.outFall);
    EXPECT_EQ(r.stopped, c.stopped);
    EXPECT_EQ(r.reversed, c.reversed);
    EXPECT_EQ(r.to.heading, c.outHeading);
    EXPECT_EQ(r.to.speed, c.outSpeed);
    EXPECT_EQ(r.vx, c.outVx);
    EXPECT_EQ(r.vy, c.outVy);
    cell = MapCell{};
  }
}

// A step that leaves the track, meets a piece and leaves it again: the terrain's movers count the
// fall at every slice off the track, the cart only at the first, so its landing holds.
TEST(FollowTerrainTest, FallAfterALandingIsCountedByTheRule) {
  Area area;
  area.cols = 20;
  area.rows = 10;
  MapCell& cell = gg.g_MapGrid[10][2][0];
  cell = MapCell{};
  cell.track = 1;  // the only piece: column 10, its line at y 800
  const rail::Motion across{.x = 3185, .y = 800, .heading = 9000, .speed = 34000, .fall = 0};
  for (const auto& [count, fall] : {std::pair{rail::FallCount::kEveryMiss, 100}, std::pair{rail::FallCount::kFirstMiss, 0}}) {
    SCOPED_TRACE(fall);
    const rail::StepResult r = rail::Step(&area, {.from = across, .fallCount = count});
    EXPECT_EQ(r.to.x, 3525) << "in column 11";
    EXPECT_FALSE(r.onTrack);
    EXPECT_EQ(r.to.fall, fall);
  }
  EXPECT_EQ(area.FollowTerrain(across).to.fall, 100);
  cell = MapCell{};
}

}  // namespace
