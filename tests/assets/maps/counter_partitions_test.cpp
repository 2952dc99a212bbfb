// The shops' and inns' counters are closed over as they are drawn: over the counter's cell that
// stops her lies the serving gap, a cell high (she stands nearly two), and over that the partition
// up to the ceiling or to the floor of the storey above, every cell of it drawn as the partition
// (or as the ceiling's own timber) and solid. In the rooms with a counter nothing stops her where
// the picture shows open air, and nothing drawn as the partition lets her through.
#include <gtest/gtest.h>

#include <string>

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
constexpr int32_t kRockFirst = 8, kRockLast = 9;

// What the pieces of a room's own sheet are, in the houses or in the rock; timber, the ceiling's
// timber drawn as a piece under it (kNone in the rock, whose ceiling is the rock itself).
constexpr int kNone = -1;
struct Pieces {
  int counter, head, partition, foot, timber;
};
constexpr Pieces kHousePieces{room::kCounterFront, room::kPartition, room::kPartition, room::kPartitionFoot,
                              room::kTimber};
constexpr Pieces kRockPieces{cave::kCounter, cave::kPartitionHead, cave::kPartition, cave::kPartitionFoot, kNone};

const Pieces* PiecesOf(const catalogue::AreaRow& row) {
  if (row.backgroundKind == area_sheets::kHouseRooms) return &kHousePieces;
  if (row.backgroundKind >= kRockFirst && row.backgroundKind <= kRockLast) return &kRockPieces;
  return nullptr;
}

bool Shows(const MapCell& cell, int piece) {
  return piece != kNone && cell.kind == kRoomPiece && cell.param == piece;
}
bool ShowsPartition(const MapCell& cell, const Pieces& p) {
  return Shows(cell, p.head) || Shows(cell, p.partition) || Shows(cell, p.foot);
}

// Whether the cell's picture shows something solid: a kind drawn solid by itself (the room's
// timber, its floor, the rock), the floor's flagstones, the counter or the partition and the
// ceiling's timber drawn as pieces. An invisible wall (or a plain wall, plaster, panelling or a
// window made solid) shows nothing of the sort.
bool DrawnSolid(const MapResource& m, uint32_t c, uint32_t r, const Pieces& p) {
  for (uint32_t layer = 0; layer < 2; ++layer) {
    const MapCell& cell = m.Cell(c, r, layer);
    if (DrawnSolidKind(cell.kind) || Shows(cell, p.counter) || ShowsPartition(cell, p) || Shows(cell, p.timber))
      return true;
  }
  return false;
}

// Why the counter at (c, r) is not closed over as drawn; "" when it is.
std::string ClosedOverFault(const MapResource& m, uint32_t c, uint32_t r, const Pieces& p) {
  if (r < 3) return "no room over the counter";
  if (CellBlock(m, c, r - 1) != 0 || ShowsPartition(m.Cell(c, r - 1, 0), p)) return "no serving gap over it";
  if (!Shows(m.Cell(c, r - 2, 0), p.foot)) return "no partition's foot over the gap";
  for (int32_t row = static_cast<int32_t>(r) - 2; row >= 0; --row) {
    const uint32_t y = static_cast<uint32_t>(row);
    const MapCell& back = m.Cell(c, y, 0);
    if (Block(back.kind) == 1 || CellBlock(m, c, y) == 2) return "";  // the ceiling, or the floor above
    if (CellBlock(m, c, y) != 1) return "the partition is open at row " + std::to_string(y);
    if (!ShowsPartition(back, p) && !Shows(back, p.timber)) return "row " + std::to_string(y) + " is no partition";
  }
  return "the partition reaches no ceiling";
}

TEST(CounterPartitions, EveryCounterIsClosedOverByAPartitionDownToItsServingGap) {
  const auto maps = LoadAreaMaps();
  int counters = 0;
  for (const catalogue::AreaRow& row : catalogue::kAreas) {
    const Pieces* p = PiecesOf(row);
    const auto it = maps.find(row.areaId);
    if (!p || it == maps.end()) continue;
    const MapResource& m = it->second;
    bool shop = false;
    for (uint32_t r = 1; r + 1 < m.rows; ++r)
      for (uint32_t c = 1; c + 1 < m.cols; ++c) {
        if (!Shows(m.Cell(c, r, 0), p->counter) || CellBlock(m, c, r) != 1) continue;
        ++counters;
        shop = true;
        EXPECT_EQ(ClosedOverFault(m, c, r, *p), "") << row.areaId << ": the counter at " << c << "," << r;
      }
    if (!shop) continue;
    // In a room with a counter every solid cell shows why.
    for (uint32_t r = 0; r < m.rows; ++r)
      for (uint32_t c = 0; c < m.cols; ++c)
        if (CellBlock(m, c, r) == 1) {
          EXPECT_TRUE(DrawnSolid(m, c, r, *p)) << row.areaId << ": an invisible wall at " << c << "," << r;
        }
  }
  EXPECT_GT(counters, 0) << "no room has a counter";
}

TEST(CounterPartitions, EveryPartitionDrawnStopsHer) {
  const auto maps = LoadAreaMaps();
  for (const catalogue::AreaRow& row : catalogue::kAreas) {
    const Pieces* p = PiecesOf(row);
    const auto it = maps.find(row.areaId);
    if (!p || it == maps.end()) continue;
    const MapResource& m = it->second;
    for (uint32_t r = 0; r < m.rows; ++r)
      for (uint32_t c = 0; c < m.cols; ++c)
        if (ShowsPartition(m.Cell(c, r, 0), *p)) {
          EXPECT_EQ(CellBlock(m, c, r), 1) << row.areaId << ": the partition at " << c << "," << r << " lets her through";
        }
  }
}

}  // namespace
