// In the boss rooms the fights carry her about (a boss's body she rides, his blows that throw her
// back): nothing stops her there where the picture shows open air. Every solid cell of a boss room
// shows something solid: a kind drawn solid by itself, or a piece drawn as something solid in layer
// 0 over a cell made solid from layer 1 (the columns of basalt in the Salamander's lava bath).
#include <gtest/gtest.h>

#include <set>

#include "area_maps.h"
#include "cell_blocks.h"
#include "tile_layout.h"

namespace {

using fmt::MapCell;
using fmt::MapResource;

constexpr uint32_t kScenery = 300;

// The pieces of the ground sheets drawn as something that stops her, filling their cells.
bool ShowsSolidPiece(const MapCell& cell) {
  namespace tiles = art::tiles;
  return cell.kind == kScenery && cell.param >= tiles::kVolcanoPillar &&
         cell.param < tiles::kVolcanoPillar + tiles::kVolcanoPillarCount;
}

bool DrawnSolid(const MapResource& m, uint32_t c, uint32_t r) {
  for (uint32_t layer = 0; layer < 2; ++layer)
    if (DrawnSolidKind(m.Cell(c, r, layer).kind)) return true;
  return ShowsSolidPiece(m.Cell(c, r, 0));
}

TEST(BossRoomWalls, EverySolidCellShowsSomethingSolid) {
  const auto maps = LoadAreaMaps();
  for (const int32_t room : kBossRooms) {
    const auto it = maps.find(room);
    ASSERT_NE(it, maps.end()) << room;
    const MapResource& m = it->second;
    for (uint32_t r = 0; r < m.rows; ++r)
      for (uint32_t c = 0; c < m.cols; ++c)
        if (CellBlock(m, c, r) == 1) {
          EXPECT_TRUE(DrawnSolid(m, c, r)) << room << ": an invisible wall at " << c << "," << r;
        }
  }
}

// And no such column lets her through: its head and shaft are solid wherever a map draws them
// (its foot stands in the lava's glow, where nothing carries her).
TEST(BossRoomWalls, EveryColumnDrawnStopsHer) {
  namespace tiles = art::tiles;
  const auto maps = LoadAreaMaps();
  int columns = 0;
  for (const auto& [areaId, m] : maps)
    for (uint32_t r = 0; r < m.rows; ++r)
      for (uint32_t c = 0; c < m.cols; ++c) {
        const MapCell& cell = m.Cell(c, r, 0);
        if (!ShowsSolidPiece(cell) || cell.param == tiles::kVolcanoPillar + tiles::kVolcanoPillarFoot) continue;
        ++columns;
        EXPECT_EQ(CellBlock(m, c, r), 1) << areaId << ": the column at " << c << "," << r << " lets her through";
      }
  EXPECT_GT(columns, 0) << "no map draws a column";
}

}  // namespace
