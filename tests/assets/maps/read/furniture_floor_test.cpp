// Furniture stands on the floor: the box of every piece a map places (furniture and chests, the
// pieces of scenery, the tall pieces) ends on a cell's top edge, over a floor. The pictures reach
// their boxes' feet (StandingPieces), so a box that ends above its floor shows a piece hanging.
#include <gtest/gtest.h>

#include <string>

#include "cell_blocks.h"
#include "core/catalogue_table.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"
#include "world/gimmick_kinds.h"

namespace {

constexpr int kCell = 32;

// The box of a furniture, scenery or tall scenery placement, in pixels; false for other kinds.
bool FurnitureBox(const fmt::MapPlacement& p, int& width, int& height) {
  if (p.kind == gimmicks::kFurniture) {
    const gimmicks::Size s = gimmicks::FurnitureSize(p.param);
    width = s.width / 10, height = s.height / 10;
    return true;
  }
  if (p.kind != gimmicks::kScenery && p.kind != gimmicks::kTallScenery) return false;
  const gimmicks::KindDef* def = gimmicks::FindKind(static_cast<int32_t>(p.kind));
  width = def->width / 10, height = def->height / 10;
  return true;
}

// Where a piece's box ends short of the floor under it, or sinks into it: "" when it stands.
std::string Misplaced(const fmt::MapResource& m, const fmt::MapPlacement& p) {
  int width = 0, height = 0;
  if (!FurnitureBox(p, width, height)) return "";
  const int bottom = p.y + height;  // the first row under the box
  if (bottom % kCell != 0) return "its foot is " + std::to_string(kCell - bottom % kCell) + " pixels above a cell's top";
  const int row = bottom / kCell;
  if (row >= static_cast<int>(m.rows)) return "it stands below the map";
  for (int x = std::max(0, p.x); x < p.x + width && x / kCell < static_cast<int>(m.cols); x += kCell / 2) {
    const uint32_t c = static_cast<uint32_t>(x / kCell);
    if (CellBlock(m, c, static_cast<uint32_t>(row)) == 1 || CellBlock(m, c, static_cast<uint32_t>(row)) == 2) return "";
  }
  return "there is no floor under it";
}

TEST(FurnitureFloors, EveryPieceStandsOnTheFloor) {
  for (const catalogue::AreaRow& a : catalogue::kAreas) {
    sys::ResourceView v;
    fmt::MapResource m;
    ASSERT_TRUE(sys::FindResource("DATA", static_cast<uint32_t>(a.mapId), v) && fmt::ReadMap({v.data, v.size}, m));
    for (const fmt::MapPlacement& p : m.placements) {
      const std::string why = Misplaced(m, p);
      EXPECT_EQ(why, "") << "area " << a.areaId << ": gimmick " << p.kind << " param " << p.param << " at "
                         << p.x / kCell << "," << p.y / kCell << " (px " << p.x << " " << p.y << ")";
    }
  }
}

// A 2 x 2 piece of scenery at a cell stands on the floor two rows down; a barrel (furniture of a
// 42-pixel box) put at the same cell hangs 22 pixels over it, and stands when put 22 lower; a
// piece over a gap hangs whatever its height.
TEST(FurnitureFloors, TheCheckSeesAPieceHanging) {
  fmt::MapResource m;
  m.cols = 10;
  m.rows = 8;
  m.cells.assign(static_cast<size_t>(m.cols) * m.rows * fmt::kMapLayers, fmt::MapCell{});
  for (uint32_t c = 0; c < 6; ++c) m.Cell(c, 6, 0).kind = 100;
  fmt::MapPlacement piece;
  piece.kind = gimmicks::kScenery;
  piece.x = 2 * kCell;
  piece.y = 4 * kCell;
  EXPECT_EQ(Misplaced(m, piece), "");
  fmt::MapPlacement barrel = piece;
  barrel.kind = gimmicks::kFurniture;
  barrel.param = 12;
  EXPECT_NE(Misplaced(m, barrel), "");
  barrel.y += 22;
  EXPECT_EQ(Misplaced(m, barrel), "");
  piece.x = 7 * kCell;
  EXPECT_EQ(Misplaced(m, piece), "there is no floor under it");
}

}  // namespace
