// The map grid of the current area: what each cell kind of a map makes of a cell (sheet,
// frame, blocking, liquid, edge shaping, hits, track piece and size), and the shaping of ground
// and liquid edges by their neighbours.
#pragma once
#include <cstdint>
#include <optional>

#include "world/map_cell.h"

class SpriteSheet;

namespace fmt {
struct MapResource;
}

inline constexpr uint16_t kNoFrame = 0xFFFF;

// How a cell kind picks its frame.
enum class CellFrame : uint8_t {
  None,     // not drawn
  Param,    // the map cell's param
  Fixed,    // `frame` of the row
  Shaped,   // `frame` of the row plus the shape variant of its neighbours
};

struct CellKindDef {
  int32_t kind;
  int8_t sheet;  // object sheet S0-S7, -1 none
  CellFrame frameRule;
  uint16_t frame;
  int8_t block;
  int8_t blockBottom;  // the block of the lower rows of an object (differs for kind 165 only)
  int8_t liquid;
  int8_t edge;
  int8_t cols, rows;
  int8_t hits;
};

// The row of a cell kind; nothing for kinds the maps may hold but the game leaves unset.
std::optional<CellKindDef> FindCellKind(int32_t kind);

struct TrackPiece {
  int32_t track, trackAlt, junction;
};
// Track codes of kinds 240 to 258; every other kind has none (0, 0, 0).
TrackPiece TrackPieceOf(int32_t kind);

// Sets one cell up as given: frame none stays none, breakable when it has hits, no track, not
// part of a larger object.
void InitMapCell(MapCell& cell, int32_t block, int32_t liquid, SpriteSheet* sheet, uint16_t frame, int32_t edge,
                 int32_t hits);

// The shape variant 0-13 of the ground (edge 1) or liquid (edge 3) cell at that place of the
// current grid, within a map of cols x rows; the map's border counts the cell itself as its
// missing neighbour.
int32_t ComputeAutotileShape(int32_t cols, int32_t rows, int32_t column, int32_t row, int32_t layer);

// Fills the current grid from a map: every cell of the map is cleared first, then both layers
// are built from the cell kinds with the eight object sheets given (entries may be null), the
// blocking of layer 1 copied into layer 0, layer 0's edges shaped and the two ground fix-ups
// applied. Cells beyond the map are left alone; objects reaching past the map are cut there.
void BuildMapGrid(const fmt::MapResource& map, SpriteSheet* const (&sheets)[8]);

// The current grid's cell, or null outside the grid's fixed size.
MapCell* GridCell(int32_t column, int32_t row, int32_t layer);
