// The seeded dressing of a map source: ground dressed in sets of its shapes mixed by the place,
// and scenery strewn over the empty cells, never touching what the game plays by.
#include <gtest/gtest.h>

#include <set>

#include "map_text.h"

namespace {

// A 40 x 15 cave of area 20301 (map 12070): a roof in row 0, a floor in rows 13-14, a pillar
// at columns 30-31 of rows 5-12, the start and one exit standing on the floor.
std::string Cave(const std::string& lines) {
  std::string s = "map 12070\narea 20301\nsize 40 15\n" + lines + "\nlayer 0\n";
  for (int r = 0; r < 15; ++r) {
    std::string row(40, r == 0 || r >= 13 ? '#' : '.');
    if (r >= 5 && r <= 12) row[30] = row[31] = '#';
    s += row + "\n";
  }
  return s + "start 5 12 right\nexit 3011 38 12 id 1 number 1 area 20302 arrival 0 kind 1\n";
}

mapc::MapSource Compile(const std::string& text) {
  mapc::MapSource src;
  std::string error;
  EXPECT_TRUE(mapc::ParseMapText(text, "t.map", src, error)) << error;
  return src;
}

// Every dressed cell shows its shape in one of the sets; all the sets are used, no cell shows
// the set of the cell to its left, and layer 0 keeps its kinds.
TEST(MapScenery, DressedGroundMixesItsSetsCellByCell) {
  const mapc::MapSource plain = Compile(Cave("dress 100 100"));
  const mapc::MapSource mixed = Compile(Cave("dress 100 100 4"));
  std::set<uint32_t> sets;
  for (uint32_t r = 0; r < 15; ++r) {
    int left = -1;
    for (uint32_t c = 0; c < 40; ++c) {
      const fmt::MapCell& one = plain.map.Cell(c, r, 1);
      const fmt::MapCell& many = mixed.map.Cell(c, r, 1);
      ASSERT_EQ(one.kind, many.kind) << c << "," << r;
      EXPECT_EQ(plain.map.Cell(c, r, 0).kind, mixed.map.Cell(c, r, 0).kind);
      if (many.kind != 181) {
        left = -1;
        continue;
      }
      // The same shape as with one set, in set (param - shape - 100) / 14.
      const int delta = many.param - one.param;
      ASSERT_EQ(delta % 14, 0) << c << "," << r;
      const int set = delta / 14;
      ASSERT_GE(set, 0);
      ASSERT_LT(set, 4);
      EXPECT_NE(set, left) << c << "," << r << " repeats the cell to its left";
      left = set;
      sets.insert(static_cast<uint32_t>(set));
    }
  }
  EXPECT_EQ(sets.size(), 4u);
}

// Scenery takes only empty cells of its place, stays off the placements and off the cell beside
// its own, comes before the backdrop, which fills the rest; the solid cells stay as they were.
TEST(MapScenery, ScatterPutsEachPieceInItsPlace) {
  const mapc::MapSource bare = Compile(Cave("backdrop 156 8"));
  const mapc::MapSource src =
      Compile(Cave("backdrop 156 8\nscatter ceiling 164 3 1\nscatter floor 167 3 1\nscatter wall 170 3 2"));
  int hanging = 0, standing = 0, onWall = 0;
  for (uint32_t r = 0; r < 15; ++r)
    for (uint32_t c = 0; c < 40; ++c) {
      const fmt::MapCell& cell = src.map.Cell(c, r, 0);
      const fmt::MapCell& was = bare.map.Cell(c, r, 0);
      EXPECT_EQ(src.map.Cell(c, r, 1).kind, bare.map.Cell(c, r, 1).kind);
      if (was.kind != 300) {
        EXPECT_EQ(cell.kind, was.kind) << c << "," << r << ": only empty cells take scenery";
        continue;
      }
      ASSERT_EQ(cell.kind, 300u) << c << "," << r;
      if (cell.param < 164) continue;  // the backdrop
      ASSERT_LT(cell.param, 173);
      const bool underRoof = bare.map.Cell(c, r - 1, 0).kind == 100;
      const bool onFloor = bare.map.Cell(c, r + 1, 0).kind == 100;
      const bool fits = cell.param < 167 ? underRoof && !onFloor : cell.param < 170 ? onFloor : !underRoof && !onFloor;
      EXPECT_TRUE(fits) << c << "," << r << " shows " << cell.param;
      ++(cell.param < 167 ? hanging : cell.param < 170 ? standing : onWall);
      // Clear of the heroine at the start (5, 11-12) and of the exit (38, 12) by a cell.
      EXPECT_FALSE((r >= 10 && c >= 4 && c <= 6) || (r >= 11 && c >= 37)) << c << "," << r;
      // Not beside a piece of the same line.
      if (c + 1 == 40) continue;
      const uint16_t right = src.map.Cell(c + 1, r, 0).param;
      EXPECT_FALSE(src.map.Cell(c + 1, r, 0).kind == 300 && right >= 164 && (right - 164) / 3 == (cell.param - 164) / 3)
          << c << "," << r;
    }
  EXPECT_GT(hanging, 5);
  EXPECT_GT(standing, 5);
  EXPECT_GT(onWall, 20);
  // The same source strews the same way every time.
  const mapc::MapSource again =
      Compile(Cave("backdrop 156 8\nscatter ceiling 164 3 1\nscatter floor 167 3 1\nscatter wall 170 3 2"));
  for (uint32_t r = 0; r < 15; ++r)
    for (uint32_t c = 0; c < 40; ++c) EXPECT_EQ(again.map.Cell(c, r, 0).param, src.map.Cell(c, r, 0).param);
}

// A column stands on a floor and reaches its roof, foot, shaft and head, only where the roof is
// no higher than its tallest: under the row-0 roof, 12 cells over the floor, only the tall line
// stands; on the pillar's top (rows 1-4 under the roof) both do, and never two side by side.
TEST(MapScenery, AColumnRunsFromFloorToRoof) {
  const mapc::MapSource tall = Compile(Cave("scatter column 173 12 1"));
  const mapc::MapSource low = Compile(Cave("scatter column 173 4 1"));
  for (uint32_t c = 0; c < 40; ++c) {
    const bool onPillar = c == 30 || c == 31;
    const uint32_t floor = onPillar ? 4 : 12;
    for (const mapc::MapSource* src : {&tall, &low}) {
      const bool stands = src->map.Cell(c, floor, 0).kind == 300;
      if (src == &low && !onPillar) { EXPECT_FALSE(stands) << c; }
      const bool leftOnPillar = c - 1 == 30;
      if (stands && c > 0 && leftOnPillar == onPillar) {
        EXPECT_NE(src->map.Cell(c - 1, floor, 0).kind, 300u) << c << ": side by side";
      }
      for (uint32_t r = 1; r <= floor; ++r) {
        const fmt::MapCell& cell = src->map.Cell(c, r, 0);
        EXPECT_EQ(cell.kind, stands ? 300u : 0u) << c << "," << r << ": the whole run or nothing";
        if (stands) { EXPECT_EQ(cell.param, r == floor ? 173 : r == 1 ? 175 : 174) << c << "," << r; }
      }
    }
  }
  EXPECT_EQ(low.map.Cell(30, 4, 0).kind, 300u);
  int columns = 0;
  for (uint32_t c = 0; c < 40; ++c) columns += tall.map.Cell(c, 12, 0).kind == 300;
  EXPECT_GT(columns, 2);
}

// Nothing stands on a block she may break, nor on an invisible wall, nor hangs under them: it
// would float once the block is gone, or float from the first.
TEST(MapScenery, NothingRestsOnBreakableOrInvisibleBlocks) {
  std::string text = Cave("scatter floor 167 3 1\nscatter ceiling 164 3 1");
  const size_t floor = text.find(std::string(40, '#'), text.find("layer 0") + 50);
  text.replace(floor + 8, 10, std::string(5, 'b') + std::string(5, 'X'));
  text.replace(text.find("layer 0") + 8 + 8, 10, std::string(5, 'B') + std::string(5, 'X'));  // in the roof
  const mapc::MapSource src = Compile(text);
  for (uint32_t c = 8; c < 18; ++c) {
    EXPECT_EQ(src.map.Cell(c, 12, 0).kind, 0u) << c;
    EXPECT_EQ(src.map.Cell(c, 1, 0).kind, 0u) << c;
  }
}

TEST(MapScenery, MalformedLinesAreRefused) {
  for (const char* line : {"scatter sky 164 3 2", "scatter wall 164 0 2", "scatter wall 164 17 2",
                           "scatter wall 164 3 0", "scatter wall 65535 3 2", "scatter wall 164 3",
                           "dress 100 100 5", "dress 100 100 0", "dress 100 65530 2", "scatter column 173 1 2",
                           "scatter column 65534 4 2"}) {
    mapc::MapSource src;
    std::string error;
    EXPECT_FALSE(mapc::ParseMapText(Cave(line), "t.map", src, error)) << line;
    EXPECT_NE(error.find("t.map:4: expected: "), std::string::npos) << error;
  }
}

}  // namespace
