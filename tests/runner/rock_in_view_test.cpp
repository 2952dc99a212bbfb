// The rock --boss-track counts at each step of a boss fight: the cells drawn as rock that the
// boss's box overlaps inside the view, on a small map of rock, an unseen wall and a column of
// basalt drawn over one.
#include <gtest/gtest.h>

#include "core/map_cell.h"
#include "platform/formats/map_format.h"
#include "runner/rock_in_view.h"

namespace {

using runner::RockCellsInView;
using runner::WorldBox;

constexpr int32_t kC = kCellSize;
constexpr uint32_t kGround = 100, kLava = 103, kUnseenWall = 120, kBackPiece = 300;

// Four columns, three rows: a row of ground at the bottom; above it, in column 1 an unseen wall and
// in column 2 a column of basalt (a background piece made solid by an unseen wall in layer 1); in
// column 3 lava.
fmt::MapResource Room() {
  fmt::MapResource m = fmt::MapResource::Empty(4, 3);
  for (uint32_t c = 0; c < 4; ++c) m.Cell(c, 2, 0).kind = kGround;
  m.Cell(1, 1, 0).kind = kUnseenWall;
  m.Cell(2, 1, 0).kind = kBackPiece;
  m.Cell(2, 1, 1).kind = kUnseenWall;
  m.Cell(3, 1, 0).kind = kLava;
  return m;
}

const WorldBox kWholeRoom{0, 0, 4 * kC, 3 * kC};

TEST(RockInView, CountsTheRockCellsTheBoxOverlaps) {
  const fmt::MapResource m = Room();
  struct Case {
    const char* what;
    WorldBox box, view;
    int32_t rock;
  };
  const Case cases[] = {
      {"over the ground's top two cells, a pixel deep", {0, 2 * kC - 100, 2 * kC, 110}, kWholeRoom, 2},
      {"its bottom on the ground's top edge", {0, 2 * kC - 100, 2 * kC, 100}, kWholeRoom, 0},
      {"in front of the unseen wall, the column and the lava", {kC, kC, 3 * kC, kC}, kWholeRoom, 0},
      {"over all the ground", {-kC, 2 * kC, 6 * kC, kC}, kWholeRoom, 4},
      {"over the ground, the view showing its left half", {0, 2 * kC, 4 * kC, kC}, {0, 0, 2 * kC, 3 * kC}, 2},
      {"over the ground, a cell the view shows a pixel of", {0, 2 * kC, 4 * kC, kC}, {0, 0, kC + 10, 3 * kC}, 2},
      {"over the ground, the view above it", {0, 2 * kC, 4 * kC, kC}, {0, 0, 4 * kC, 2 * kC}, 0},
      {"left of the map and below it", {-3 * kC, 3 * kC, 2 * kC, 2 * kC}, {-4 * kC, 0, 9 * kC, 9 * kC}, 0},
      {"of no size", {0, 2 * kC, 0, kC}, kWholeRoom, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RockCellsInView(m, c.box, c.view), c.rock) << c.what;
}

TEST(RockInView, AnEmptyMapHasNone) {
  EXPECT_EQ(RockCellsInView(fmt::MapResource{}, {0, 0, kC, kC}, kWholeRoom), 0);
}

}  // namespace
