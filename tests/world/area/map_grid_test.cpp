// The map grid as built from small hand-made maps: cell kinds, objects of several cells, the
// layer-1 blocking copy, edge shaping and its fix-ups, and track pieces.
#include <gtest/gtest.h>

#include <vector>

#include "platform/formats/map_format.h"
#include "platform/sprite_sheet.h"
#include "core/game_globals.h"
#include "world/map_grid.h"

namespace {

class MapGridTest : public ::testing::Test {
 protected:
  // Eight distinct sheets, only compared by address.
  SpriteSheet sheetObjects[8];
  SpriteSheet* sheets[8] = {};

  void SetUp() override {
    for (int i = 0; i < 8; ++i) sheets[i] = &sheetObjects[i];
  }

  fmt::MapResource Blank(uint32_t cols, uint32_t rows) { return fmt::MapResource::Empty(cols, rows); }
  static void Put(fmt::MapResource& m, uint32_t c, uint32_t r, uint32_t kind, uint16_t param = 7, uint32_t layer = 0) {
    m.Cell(c, r, layer) = {kind, param};
  }
  // Fills the rectangle with one kind on layer 0.
  static void Fill(fmt::MapResource& m, uint32_t c0, uint32_t r0, uint32_t c1, uint32_t r1, uint32_t kind) {
    for (uint32_t r = r0; r <= r1; ++r)
      for (uint32_t c = c0; c <= c1; ++c) Put(m, c, r, kind);
  }
  void Build(const fmt::MapResource& m) { BuildMapGrid(m, sheets); }
  static const MapCell& At(int c, int r, int l = 0) { return gg.g_MapGrid[c][r][l]; }
};

TEST_F(MapGridTest, GroundBlockShapesByItsFourSides) {
  auto m = Blank(5, 5);
  Fill(m, 1, 1, 3, 3, 100);
  Build(m);
  const int expected[3][3] = {{1, 2, 3}, {8, 0, 9}, {4, 5, 6}};  // [row][column]
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(At(1 + c, 1 + r).frame, expected[r][c]) << c << "," << r;
}

TEST_F(MapGridTest, ShapeVariantsAtBordersAndAlone) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> ground;
    int column, row, frame;
  } cases[] = {
      {"alone", {{2, 2}}, 2, 2, 7},
      {"left border, ground right and below, nothing above", {{0, 1}, {1, 1}, {0, 2}}, 0, 1, 2},
      {"top-left corner counts itself above and left", {{0, 0}, {1, 0}, {0, 1}}, 0, 0, 0},
      {"a column", {{2, 1}, {2, 2}, {2, 3}}, 2, 2, 7},
      {"up and down and right", {{2, 1}, {2, 2}, {2, 3}, {3, 2}}, 2, 2, 8},
      {"up and down and left", {{2, 1}, {2, 2}, {2, 3}, {1, 2}}, 2, 2, 9},
  };
  for (const Case& k : cases) {
    auto m = Blank(5, 5);
    for (auto [c, r] : k.ground) Put(m, c, r, 100);
    Build(m);
    EXPECT_EQ(At(k.column, k.row).frame, k.frame) << k.what;
  }
}

TEST_F(MapGridTest, LiquidLooksAtItsDiagonalsAndOnlyAtLiquidEdges) {
  struct Case {
    const char* what;
    int gapColumn, gapRow;  // the one cell of the 5 x 5 pool that is not liquid
    uint32_t gapKind;
    int frame;  // of the centre cell (2, 2)
  } cases[] = {
      {"upper-left missing", 1, 1, 0, 16 + 12},
      {"upper-right missing", 3, 1, 0, 16 + 13},
      {"lower-left missing", 1, 3, 0, 16 + 10},
      {"lower-right missing", 3, 3, 0, 16 + 11},
      {"ground above does not count for liquid", 2, 1, 100, 16 + 2},  // D L R
  };
  for (const Case& k : cases) {
    auto m = Blank(5, 5);
    Fill(m, 0, 0, 4, 4, 101);
    Put(m, k.gapColumn, k.gapRow, k.gapKind);
    Build(m);
    EXPECT_EQ(At(2, 2).frame, k.frame) << k.what;
  }
  // Ground next to liquid sees it as a neighbour (any edge but 0 counts).
  auto m = Blank(5, 5);
  Put(m, 2, 2, 100);
  Put(m, 3, 2, 101);
  Build(m);
  EXPECT_EQ(At(2, 2).frame, 7);  // only R present: "every other combination"
  Put(m, 2, 3, 103);
  Build(m);
  EXPECT_EQ(At(2, 2).frame, 1);
}

TEST_F(MapGridTest, FixUpsUnderGroundAndUnderObjects) {
  auto m = Blank(6, 6);
  Put(m, 1, 1, 100);
  Put(m, 1, 2, 181, 33);  // under ground: frame 10
  Put(m, 4, 1, 181, 33);
  Put(m, 4, 2, 100);      // ground under 181: frame 2
  Put(m, 2, 0, 180, 5);   // 2 x 3 object over columns 2-3, rows 0-2
  Put(m, 3, 3, 100);      // under a covered cell of the 180 object: frame 2
  Put(m, 0, 4, 100);      // border column: never fixed up
  Put(m, 0, 3, 181);
  Build(m);
  EXPECT_EQ(At(1, 2).frame, 10);
  EXPECT_EQ(At(4, 2).frame, 2);
  EXPECT_EQ(At(3, 3).frame, 2);
  EXPECT_EQ(At(0, 4).frame, 6);  // shaped (U and itself at the border), not fixed up
}

TEST_F(MapGridTest, EveryCellKindGivesItsValues) {
  struct Case {
    uint32_t kind;
    int sheet;  // -1 none
    int frame;  // for the unshaped kinds; -1 the param (7)
    int block, liquid, edge, hits;
  } cases[] = {
      {0, -1, 0xFFFF, 0, 0, 0, 0},     {100, 0, 7, 1, 0, 1, 0},      {200, 0, 7, 1, 0, 1, 0},
      {230, 0, 7, 1, 0, 1, 0},         {101, 0, 16 + 7, 3, 1, 3, 0}, {201, 0, 16 + 7, 3, 1, 3, 0},
      {103, 0, 16 + 7, 3, 2, 3, 0},    {102, 0, 29 + 7, 0, 0, 3, 0}, {104, 0, 29 + 7, 0, 0, 3, 0},
      {202, 0, 29 + 7, 0, 0, 3, 0},    {110, 0, -1, 1, 0, 2, 1},     {111, 0, -1, 1, 0, 2, 2},
      {120, -1, 0xFFFF, 1, 0, 0, 0},   {140, 0, -1, 0, 3, 2, 0},     {145, 0, 42, 2, 0, 0, 0},
      {150, 4, -1, 0, 0, 0, 0},        {151, 4, -1, 2, 0, 0, 0},     {160, 1, -1, 0, 0, 0, 0},
      {162, 1, -1, 0, 0, 0, 0},        {165, 1, -1, 2, 0, 0, 0},     {168, 3, -1, 0, 0, 0, 0},
      {180, 2, -1, 0, 0, 0, 0},        {181, 0, -1, 0, 0, 2, 0},     {182, 2, -1, 3, 1, 4, 0},
      {190, 3, 0, 0, 0, 0, 0},         {191, 3, 1, 1, 0, 0, 0},      {192, 3, 2, 1, 0, 0, 0},
      {235, 1, -1, 0, 0, 0, 0},        {236, 3, -1, 0, 0, 0, 0},     {240, 7, -1, 0, 0, 0, 0},
      {258, 7, -1, 0, 0, 0, 0},        {260, 5, -1, 0, 0, 0, 0},     {261, 5, -1, 0, 0, 2, 0},
      {262, 6, -1, 3, 1, 4, 0},        {300, 0, -1, 0, 0, 0, 0},     {301, 0, -1, 0, 0, 0, 0},
  };
  for (const Case& k : cases) {
    auto m = Blank(6, 6);
    Put(m, 2, 2, k.kind, 7);
    Build(m);
    const MapCell& c = At(2, 2);
    SCOPED_TRACE(k.kind);
    EXPECT_EQ(c.set, 1);
    EXPECT_EQ(c.kind, static_cast<int>(k.kind));
    EXPECT_EQ(c.sheet, k.sheet < 0 ? nullptr : sheets[k.sheet]);
    EXPECT_EQ(c.frame, k.frame < 0 ? 7 : k.frame);
    EXPECT_EQ(c.block, k.block);
    EXPECT_EQ(c.baseBlock, k.block);
    EXPECT_EQ(c.liquid, k.liquid);
    EXPECT_EQ(c.edge, k.edge);
    EXPECT_EQ(c.hits, k.hits);
    EXPECT_EQ(c.breakable, k.hits > 0 ? 1 : 0);
    EXPECT_EQ(c.part, 0);
  }
}

TEST_F(MapGridTest, UnknownKindIsEmptyEvenOverAnOldArea) {
  auto solid = Blank(4, 4);
  Fill(solid, 0, 0, 3, 3, 100);
  Build(solid);
  auto m = Blank(4, 4);
  Put(m, 1, 1, 999);
  Build(m);
  EXPECT_EQ(At(1, 1).kind, 999);
  EXPECT_EQ(At(1, 1).set, 0);
  EXPECT_EQ(At(1, 1).block, 0);
  EXPECT_EQ(At(1, 1).sheet, nullptr);
}

TEST_F(MapGridTest, ObjectsCoverTheirCells) {
  auto m = Blank(8, 8);
  Put(m, 1, 1, 160, 4);  // 2 x 3
  Put(m, 2, 2, 0);       // under the object: skipped, keeps the object's values
  Put(m, 4, 1, 165, 9);  // 2 x 2 platform on top only
  Put(m, 7, 6, 262, 1);  // 2 x 2 at the last column and next to last row: cut by the map
  Build(m);
  for (int dr = 0; dr < 3; ++dr)
    for (int dc = 0; dc < 2; ++dc) {
      const MapCell& c = At(1 + dc, 1 + dr);
      SCOPED_TRACE(testing::Message() << dc << "," << dr);
      EXPECT_EQ(c.set, 1);
      EXPECT_EQ(c.kind, 160);
      const bool origin = dc == 0 && dr == 0;
      EXPECT_EQ(c.part, origin ? 0 : 1);
      EXPECT_EQ(c.originDx, -dc);
      EXPECT_EQ(c.originDy, -dr);
      EXPECT_EQ(c.sheet, origin ? sheets[1] : nullptr);
      EXPECT_EQ(c.frame, origin ? 4 : 0xFFFF);
    }
  EXPECT_EQ(At(4, 1).block, 2);
  EXPECT_EQ(At(5, 1).block, 2);
  EXPECT_EQ(At(4, 2).block, 0);
  EXPECT_EQ(At(5, 2).block, 0);
  EXPECT_EQ(At(5, 2).kind, 165);
  EXPECT_EQ(At(7, 7).part, 1);
  EXPECT_EQ(At(7, 7).liquid, 1);
  EXPECT_EQ(At(7, 7).block, 3);
}

TEST_F(MapGridTest, LaterObjectOverwritesAnEarlierOnesCoveredCells) {
  auto m = Blank(6, 6);
  Put(m, 1, 0, 160, 1);  // covers columns 1-2, rows 0-2
  Put(m, 0, 1, 162, 2);  // visited later, covers columns 0-1, rows 1-2
  Build(m);
  EXPECT_EQ(At(1, 1).kind, 162);
  EXPECT_EQ(At(1, 1).originDx, -1);
  EXPECT_EQ(At(1, 1).originDy, 0);
  EXPECT_EQ(At(1, 2).originDy, -1);
  EXPECT_EQ(At(2, 1).kind, 160);
  EXPECT_EQ(At(2, 1).originDx, -1);
  EXPECT_EQ(At(2, 1).originDy, -1);
}

TEST_F(MapGridTest, LayerOneBlockingReachesLayerZero) {
  auto m = Blank(4, 4);
  Put(m, 1, 1, 120, 0xFFFF, 1);  // invisible wall on layer 1 over empty layer 0
  Put(m, 2, 1, 168, 3, 1);       // a free layer-1 cell copies nothing
  Put(m, 2, 1, 145, 0xFFFF, 0);
  Build(m);
  EXPECT_EQ(At(1, 1, 0).block, 1);
  EXPECT_EQ(At(1, 1, 0).baseBlock, 0);
  EXPECT_EQ(At(1, 1, 1).block, 1);
  EXPECT_EQ(At(2, 1, 0).block, 2);
}

TEST(TrackPieces, CodesOfEveryPiece) {
  const int expected[][3] = {
      {1, 0, 0}, {3, 0, 0}, {5, 0, 0}, {4, 0, 0}, {2, 0, 0}, {0, 0, 0}, {4, 0, 0}, {2, 0, 0}, {6, 6, 0}, {7, 7, 0},
      {1, 1, 0}, {4, 1, 0}, {2, 1, 0}, {1, 5, 1}, {1, 3, 1}, {8, 8, 0}, {9, 9, 0}, {10, 0, 0}, {11, 0, 0},
  };
  auto m = fmt::MapResource::Empty(19, 1);
  for (uint32_t i = 0; i < 19; ++i) m.Cell(i, 0, 0) = {240 + i, 0};
  SpriteSheet* none[8] = {};
  BuildMapGrid(m, none);
  for (int i = 0; i < 19; ++i) {
    const MapCell& c = gg.g_MapGrid[i][0][0];
    EXPECT_EQ(c.track, expected[i][0]) << 240 + i;
    EXPECT_EQ(c.trackAlt, expected[i][1]) << 240 + i;
    EXPECT_EQ(c.trackJunction, expected[i][2]) << 240 + i;
  }
  for (int32_t kind : {0, 100, 239, 259, 260}) EXPECT_EQ(TrackPieceOf(kind).track, 0);
}

}  // namespace
