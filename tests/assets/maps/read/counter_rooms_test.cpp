// In the shops and inns nothing stops her where the picture shows open air: in every room with a
// counter that stops her (drawn as the houses' counter front or the gnomes' counter, and solid),
// every solid cell shows why (its own solid kind, the floor's flagstones, the counter, or the
// ceiling's timber drawn as a piece), so that the counter she hops onto and the way over it to the
// keeper are as open as they look.
#include <gtest/gtest.h>

#include "area_maps.h"
#include "cell_blocks.h"
#include "core/catalogue_table.h"
#include "tile_layout.h"
#include "world/background_sheets.h"

namespace {

namespace room = art::tiles::room;
namespace cave = art::tiles::cave;
using fmt::MapCell;
using fmt::MapResource;

constexpr uint32_t kRoomPiece = 168;
constexpr int kNone = -1;

// A room's own pieces that show something solid, in the houses or in the rock: its counter, and
// the ceiling's timber drawn as a piece (kNone in the rock, whose ceiling is the rock itself).
struct Pieces {
  int counter, timber;
};
constexpr Pieces kHousePieces{room::kCounterFront, room::kTimber};
constexpr Pieces kRockPieces{cave::kCounter, kNone};

const Pieces* PiecesOf(const catalogue::AreaRow& row) {
  if (row.backgroundKind == area_sheets::kHouseRooms) return &kHousePieces;
  if (row.backgroundKind == area_sheets::kRock || row.backgroundKind == area_sheets::kRockRecoloured)
    return &kRockPieces;
  return nullptr;
}

bool Shows(const MapCell& cell, int piece) { return piece != kNone && cell.kind == kRoomPiece && cell.param == piece; }

// Whether the cell's picture shows something solid: a kind drawn solid by itself (the room's
// timber, its floor, the rock), the floor's flagstones, the counter and the ceiling's timber drawn
// as pieces. An invisible wall (or a plain wall, plaster, panelling or a window made solid) shows
// nothing of the sort.
bool DrawnSolid(const MapResource& m, uint32_t c, uint32_t r, const Pieces& p) {
  for (uint32_t layer = 0; layer < 2; ++layer) {
    const MapCell& cell = m.Cell(c, r, layer);
    if (DrawnSolidKind(cell.kind) || Shows(cell, p.counter) || Shows(cell, p.timber)) return true;
  }
  return false;
}

TEST(CounterRooms, EverySolidCellShowsSomethingSolid) {
  const auto maps = LoadAreaMaps();
  int rooms = 0;
  for (const catalogue::AreaRow& row : catalogue::kAreas) {
    const Pieces* p = PiecesOf(row);
    const auto it = maps.find(row.areaId);
    if (!p || it == maps.end()) continue;
    const MapResource& m = it->second;
    bool counter = false;
    for (uint32_t r = 0; r < m.rows && !counter; ++r)
      for (uint32_t c = 0; c < m.cols && !counter; ++c)
        counter = Shows(m.Cell(c, r, 0), p->counter) && CellBlock(m, c, r) == 1;
    if (!counter) continue;
    ++rooms;
    for (uint32_t r = 0; r < m.rows; ++r)
      for (uint32_t c = 0; c < m.cols; ++c)
        if (CellBlock(m, c, r) == 1) {
          EXPECT_TRUE(DrawnSolid(m, c, r, *p)) << row.areaId << ": an invisible wall at " << c << "," << r;
        }
  }
  EXPECT_GT(rooms, 0) << "no room has a counter";
}

}  // namespace
