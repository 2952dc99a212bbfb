// A stair inside a room is drawn as what it plays as: open steps against the wall, each drawn
// step a tread she lands on with nothing drawn over it, the wall under it free for her to walk in
// front of, the next step or the floor it leads to one cell up beside it; and no tread that is not
// drawn as a step.
#include <gtest/gtest.h>

#include <string>

#include "area_maps.h"
#include "cell_blocks.h"
#include "core/catalogue_table.h"
#include "tile_layout.h"
#include "world/background_sheets.h"

namespace {

namespace room = art::tiles::room;
using fmt::MapResource;

constexpr uint32_t kRoomPiece = 168, kUndrawnPlatform = 151;

bool IsStep(const fmt::MapCell& cell) {
  if (cell.kind != kRoomPiece) return false;
  const int p = cell.param;
  return p == room::kStairStep || p == room::kStairStepLowest ||
         (p >= room::kTintedFirst && (p - room::kTintedFirst) % room::kTintStride == room::kTintedStairStep);
}

// Why the step at (c, r) does not play as it is drawn; "" when it does.
std::string StepFault(const MapResource& m, uint32_t c, uint32_t r) {
  const fmt::MapCell& front = m.Cell(c, r, 1);
  if (front.kind != kUndrawnPlatform || front.param != fmt::kNoParam) return "something is drawn over the step";
  if (CellBlock(m, c, r) != 2) return "the step is no tread to land on";
  uint32_t under = r + 1;
  for (; under < m.rows && CellBlock(m, c, under) == 0; ++under) {
  }
  if (under >= m.rows || CellBlock(m, c, under) != 1) return "no floor under the step";
  const bool lowest = m.Cell(c, r, 0).param == room::kStairStepLowest;
  if (lowest != (under == r + 1)) return lowest ? "the lowest step stands off the floor" : "a step on the floor is not the lowest";
  // The next step up, or the floor the stair leads to, one cell up beside it (the stair rises to
  // the right or to the left).
  for (const uint32_t side : {c + 1, c - 1})
    if (side < m.cols && r > 1 && CellBlock(m, side, r - 1) != 0 && CellBlock(m, side, r - 2) != 1) return "";
  return "no step or floor one cell up beside it";
}

TEST(RoomStairs, EveryStepIsATreadOpenToTheWallAndARiseSheHops) {
  const auto maps = LoadAreaMaps();
  int steps = 0;
  for (const catalogue::AreaRow& row : catalogue::kAreas) {
    if (row.backgroundKind != area_sheets::kHouseRooms) continue;
    const auto it = maps.find(row.areaId);
    if (it == maps.end()) continue;
    const MapResource& m = it->second;
    for (uint32_t r = 1; r + 1 < m.rows; ++r)
      for (uint32_t c = 1; c + 1 < m.cols; ++c) {
        const bool step = IsStep(m.Cell(c, r, 0));
        steps += step;
        if (step) {
          const std::string fault = StepFault(m, c, r);
          EXPECT_EQ(fault, "") << row.areaId << ": the step at " << c << "," << r;
        } else if (m.Cell(c, r, 1).kind == kUndrawnPlatform) {
          ADD_FAILURE() << row.areaId << ": an undrawn platform at " << c << "," << r << " over no step";
        }
      }
  }
  EXPECT_GT(steps, 0) << "no room has a stair";
}

}  // namespace
