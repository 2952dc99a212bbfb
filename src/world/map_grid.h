// The map grid of the current area: what each cell kind of a map makes of a cell (sheet,
// frame, blocking, liquid, edge shaping, hits, track piece and size), and the shaping of ground
// and liquid edges by their neighbours.
#pragma once
#include <cstdint>
#include <optional>

#include "core/map_cell.h"

class SpriteSheet;

namespace fmt {
struct MapResource;
}

inline constexpr uint16_t kNoFrame = 0xFFFF;

// How a cell kind picks its frame.
enum class CellFrame : uint8_t {
  kNone,    // not drawn
  kParam,   // the map cell's param
  kFixed,   // `frame` of the row
  kShaped,  // `frame` of the row plus the shape variant of its neighbours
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

// The shape variant 0-13 of a ground (edge 1) or liquid (edge 3) cell from the edge types of its
// neighbours, edgeAt(dc, dr) for the cell dc columns right and dr rows down. Ground counts any
// neighbour with an edge and looks at its four sides only; liquid counts only liquid and
// waterfalls, and its inner corners too.
template <class EdgeAt>
int32_t ShapeVariant(int32_t edge, EdgeAt edgeAt) {
  const auto present = [&](int32_t dc, int32_t dr) {
    const int32_t n = edgeAt(dc, dr);
    return edge == 3 ? n >= 3 : n != 0;
  };
  const bool u = present(0, -1), d = present(0, 1), l = present(-1, 0), r = present(1, 0);
  const auto diagonal = [&](int32_t dc, int32_t dr) { return edge != 3 || present(dc, dr); };
  const int mask = (u ? 8 : 0) | (d ? 4 : 0) | (l ? 2 : 0) | (r ? 1 : 0);
  switch (mask) {
    case 0b0101: return 1;   // D R
    case 0b0111: return 2;   // D L R
    case 0b0110: return 3;   // D L
    case 0b1001: return 4;   // U R
    case 0b1011: return 5;   // U L R
    case 0b1010: return 6;   // U L
    case 0b1101: return 8;   // U D R
    case 0b1110: return 9;   // U D L
    case 0b1111:
      if (!diagonal(-1, -1)) return 12;
      if (!diagonal(1, -1)) return 13;
      if (!diagonal(-1, 1)) return 10;
      if (!diagonal(1, 1)) return 11;
      return 0;
    default: return 7;
  }
}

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
