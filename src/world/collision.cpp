// Map clipping of moving boxes and the point queries of the map grid. Only the cells at the
// new leading edge are tested (a move longer than a cell can pass a wall lying between the old
// and the new edge); the moves of one step are short enough for that.
#include "world/collision.h"

#include <algorithm>

#include "core/game_globals.h"
#include "core/map_cell.h"
#include "world/area.h"

namespace {

using collision::BlockStops;
using collision::Edge;
using collision::EdgeStops;

// The grid's own bounds cap a map that claims to be larger than the grid.
int32_t UsedCols(const Area& a) { return std::min(a.cols, kMapGridCols); }
int32_t UsedRows(const Area& a) { return std::min(a.rows, kMapGridRows); }

int32_t ClampIndex(int32_t i, int32_t count) { return std::clamp(i, 0, std::max(count - 1, 0)); }

const MapCell& Cell(const Area& a, int32_t column, int32_t row) {
  return gg.g_MapGrid[ClampIndex(column, UsedCols(a))][ClampIndex(row, UsedRows(a))][0];
}

bool CellStops(const Area& a, int32_t column, int32_t row, int32_t mapClass, bool movingDown) {
  return BlockStops(mapClass, Cell(a, column, row).block, movingDown);
}

int32_t Free(int32_t d, int32_t* out) {
  if (out) *out = d;
  return 1;
}

int32_t Clipped(int32_t d, int32_t* out) {
  if (out) *out = d;
  return 0;
}

}  // namespace

int32_t Area::BlockTypeAt(int32_t px, int32_t py) const { return Cell(*this, px / kCellSize, py / kCellSize).block; }

int32_t Area::LiquidTypeAt(int32_t px, int32_t py) const { return Cell(*this, px / kCellSize, py / kCellSize).liquid; }

int32_t Area::CollideBoxX(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t dx, int32_t* outDx,
                          int32_t mapClass) const {
  if (dx == 0) return Free(0, outDx);
  const int32_t rowTop = y1 / kCellSize, rowBottom = y2 / kCellSize;
  if (dx < 0) {
    const int32_t left = x1 + dx;
    if (left < 0) return EdgeStops(mapClass, Edge::kLeft) ? Clipped(0 - x1, outDx) : Free(dx, outDx);
    const int32_t column = ClampIndex(left / kCellSize, UsedCols(*this));
    if (CellStops(*this, column, rowTop, mapClass, false) || CellStops(*this, column, rowBottom, mapClass, false))
      return Clipped((column + 1) * kCellSize - x1, outDx);
    return Free(dx, outDx);
  }
  const int32_t right = x2 + dx;
  if (right / kCellSize >= cols)
    return EdgeStops(mapClass, Edge::kRight) ? Clipped(cols * kCellSize - x2 - 1, outDx) : Free(dx, outDx);
  const int32_t column = ClampIndex(right / kCellSize, UsedCols(*this));
  if (CellStops(*this, column, rowTop, mapClass, false) || CellStops(*this, column, rowBottom, mapClass, false))
    return Clipped(column * kCellSize - x2 - 1, outDx);
  return Free(dx, outDx);
}

int32_t Area::CollideBoxY(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t dy, int32_t* outDy,
                          int32_t mapClass) const {
  if (dy == 0) return Free(0, outDy);
  const int32_t colFirst = ClampIndex(x1 / kCellSize, UsedCols(*this));
  const int32_t colLast = ClampIndex(x2 / kCellSize, UsedCols(*this));
  const bool down = dy > 0;
  auto rowStops = [&](int32_t row) {
    for (int32_t c = colFirst; c <= colLast; ++c)
      if (CellStops(*this, c, row, mapClass, down)) return true;
    return false;
  };
  if (!down) {
    const int32_t top = y1 + dy;
    if (top < 0) return EdgeStops(mapClass, Edge::kTop) ? Clipped(0 - y1, outDy) : Free(dy, outDy);
    const int32_t row = ClampIndex(top / kCellSize, UsedRows(*this));
    return rowStops(row) ? Clipped((row + 1) * kCellSize - y1, outDy) : Free(dy, outDy);
  }
  const int32_t bottom = y2 + dy;
  if (bottom / kCellSize >= rows)
    return EdgeStops(mapClass, Edge::kBottom) ? Clipped(rows * kCellSize - y2 - 1, outDy) : Free(dy, outDy);
  // A walker's bottom edge already inside a platform cell is pushed up onto the cell's top.
  const int32_t row = ClampIndex(bottom / kCellSize, UsedRows(*this));
  return rowStops(row) ? Clipped(row * kCellSize - y2 - 1, outDy) : Free(dy, outDy);
}
