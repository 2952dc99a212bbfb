/*
 * Counts the grid cells under a box that are drawn as rock and lie at least partly in a view.
 * RockCellsInView walks the cells from the box's first to its last and asks DrawnRock about each;
 * a box reaching past the map gives cells outside it, which count as no rock.
 */
#include "runner/rock_in_view.h"

#include "core/map_cell.h"
#include "platform/formats/map_format.h"
#include "world/map_grid.h"

namespace runner {
namespace {

// The invisible wall: solid, drawn as nothing.
constexpr uint32_t kUnseenWall = 120;

// The cell a world coordinate lies in, left of or above the map too.
int32_t CellOf(int32_t v) { return v >= 0 ? v / kCellSize : -((-v + kCellSize - 1) / kCellSize); }

// Ranges that only touch do not overlap: 0 to 10 and 10 to 20 share nothing.
bool Overlaps(int32_t a, int32_t aSize, int32_t b, int32_t bSize) { return a < b + bSize && b < a + aSize; }

}  // namespace

bool DrawnRock(const fmt::MapResource& map, int32_t col, int32_t row) {
  if (col < 0 || row < 0 || col >= static_cast<int32_t>(map.cols) || row >= static_cast<int32_t>(map.rows))
    return false;
  for (uint32_t layer = 0; layer < 2; ++layer) {
    const uint32_t kind = map.Cell(static_cast<uint32_t>(col), static_cast<uint32_t>(row), layer).kind;
    // Only this layer is passed over; the other may still hold rock.
    if (kind == kUnseenWall) continue;
    const auto def = FindCellKind(static_cast<int32_t>(kind));
    if (def && def->block == 1) return true;
  }
  return false;
}

int32_t RockCellsInView(const fmt::MapResource& map, const WorldBox& box, const WorldBox& view) {
  if (box.w <= 0 || box.h <= 0) return 0;
  int32_t count = 0;
  for (int32_t r = CellOf(box.y); r <= CellOf(box.y + box.h - 1); ++r)
    for (int32_t c = CellOf(box.x); c <= CellOf(box.x + box.w - 1); ++c)
      if (DrawnRock(map, c, r) && Overlaps(c * kCellSize, kCellSize, view.x, view.w) &&
          Overlaps(r * kCellSize, kCellSize, view.y, view.h))
        ++count;
  return count;
}

}  // namespace runner
