/*
 * Turns a loaded map into the cells of the current grid, gg.g_MapGrid. BuildMapGrid clears the
 * map's part of the grid, fills both layers through FindCellKind and InitMapCell, then shapes the
 * edges of layer 0 and replaces some ground frames. The order matters: shaping reads the edges of
 * neighbours, so the cells must all be built before it, and the last two passes overwrite shaped
 * frames.
 */
#include "world/map_grid.h"

#include "platform/formats/map_format.h"
#include "core/game_globals.h"

namespace {

// No range check here: the caller keeps the indices inside the fixed grid, or goes through
// GridCell.
MapCell& At(int32_t column, int32_t row, int32_t layer) { return gg.g_MapGrid[column][row][layer]; }

}  // namespace

// Leaves kind as it is; the caller sets it.
void InitMapCell(MapCell& cell, int32_t block, int32_t liquid, SpriteSheet* sheet, uint16_t frame, int32_t edge,
                 int32_t hits) {
  cell.frame = frame;
  cell.block = cell.baseBlock = block;
  cell.liquid = liquid;
  cell.sheet = sheet;
  cell.edge = edge;
  cell.hits = static_cast<int16_t>(hits);
  cell.breakable = hits > 0 ? 1 : 0;
  cell.set = 1;
  cell.track = cell.trackAlt = cell.trackJunction = 0;
  cell.part = cell.originDx = cell.originDy = 0;
}

MapCell* GridCell(int32_t column, int32_t row, int32_t layer) {
  if (column < 0 || column >= kMapGridCols || row < 0 || row >= kMapGridRows || layer < 0 || layer >= kMapGridLayers)
    return nullptr;
  return &At(column, row, layer);
}

int32_t ComputeAutotileShape(int32_t cols, int32_t rows, int32_t column, int32_t row, int32_t layer) {
  return ShapeVariant(At(column, row, layer).edge, [&](int32_t dc, int32_t dr) {
    int32_t c = column + dc, r = row + dr;
    // Each axis is held back on its own: at column 0 the left neighbour is the cell itself, but
    // the upper left one is the cell above.
    if (c < 0 || c >= cols) c = column;
    if (r < 0 || r >= rows) r = row;
    return At(c, r, layer).edge;
  });
}

void BuildMapGrid(const fmt::MapResource& map, SpriteSheet* const (&sheets)[8]) {
  const int32_t cols = static_cast<int32_t>(map.cols < kMapGridCols ? map.cols : kMapGridCols);
  const int32_t rows = static_cast<int32_t>(map.rows < kMapGridRows ? map.rows : kMapGridRows);
  // A whole reset, not only `set`: a kind the game does not know must behave as empty, not as
  // whatever the previous area left in that cell.
  for (int32_t l = 0; l < kMapGridLayers; ++l)
    for (int32_t c = 0; c < cols; ++c)
      for (int32_t r = 0; r < rows; ++r) At(c, r, l) = MapCell{};

  for (int32_t l = 0; l < kMapGridLayers; ++l) {
    for (int32_t r = 0; r < rows; ++r) {
      for (int32_t c = 0; c < cols; ++c) {
        MapCell& cell = At(c, r, l);
        // Objects reach right and down from their top-left cell, and the scan runs the same way,
        // so that cell is met before the ones it covers.
        if (cell.set) continue;  // covered by an object placed earlier
        const fmt::MapCell& source = map.Cell(static_cast<uint32_t>(c), static_cast<uint32_t>(r),
                                              static_cast<uint32_t>(l));
        const int32_t kind = static_cast<int32_t>(source.kind);
        cell.kind = kind;
        const std::optional<CellKindDef> def = FindCellKind(kind);
        if (def) {
          SpriteSheet* sheet = def->sheet >= 0 ? sheets[def->sheet] : nullptr;
          const uint16_t frame = def->frameRule == CellFrame::kParam ? source.param
                                 : def->frameRule == CellFrame::kNone ? kNoFrame
                                                                    : def->frame;
          InitMapCell(cell, def->block, def->liquid, sheet, frame, def->edge, def->hits);
          const TrackPiece t = TrackPieceOf(kind);
          cell.track = t.track;
          cell.trackAlt = t.trackAlt;
          cell.trackJunction = t.junction;
          for (int32_t dr = 0; dr < def->rows; ++dr)
            for (int32_t dc = 0; dc < def->cols; ++dc) {
              if (dr == 0 && dc == 0) continue;
              if (c + dc >= cols || r + dr >= rows) continue;  // an object cut by the map's edge
              MapCell& covered = At(c + dc, r + dr, l);
              // Only the top-left cell keeps the sheet, frame and hits; covered cells just block,
              // hold liquid and count as edges.
              InitMapCell(covered, dr == 0 ? def->block : def->blockBottom, def->liquid, nullptr, kNoFrame, def->edge, 0);
              covered.part = 1;
              // The offsets lead back to the top-left cell: two columns right and one row down of
              // it they are -2 and -1.
              covered.originDx = -dc;
              covered.originDy = -dr;
              covered.kind = kind;
            }
        }
        // Layer 0 is complete by the time layer 1 is built, so nothing overwrites this copy;
        // baseBlock below keeps its own value.
        if (l == 1 && cell.block != 0) At(c, r, 0).block = cell.block;
      }
    }
  }

  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < cols; ++c) {
      MapCell& cell = At(c, r, 0);
      // Shaping reads edge and writes frame, so the order of cells does not matter. With no
      // counting neighbour the shape is 7, and a base frame of 20 becomes 27.
      if (cell.edge == 1 || cell.edge == 3)
        cell.frame = static_cast<uint16_t>(cell.frame + ComputeAutotileShape(cols, rows, c, r, 0));
    }

  // Both passes test kinds, not frames, so neither affects the other; the map's outermost rows and
  // columns are left out.
  for (int32_t r = 1; r < rows - 1; ++r)
    for (int32_t c = 1; c < cols - 1; ++c)
      if (At(c, r, 0).kind == 181 && At(c, r - 1, 0).kind == 100) At(c, r, 0).frame = 10;
  for (int32_t r = 1; r < rows - 1; ++r)
    for (int32_t c = 1; c < cols - 1; ++c) {
      const int32_t above = At(c, r - 1, 0).kind;
      if (At(c, r, 0).kind == 100 && (above == 180 || above == 181)) At(c, r, 0).frame = 2;
    }
}
