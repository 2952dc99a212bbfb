#include "world/map_grid.h"

#include <array>
#include <cstdlib>

#include "platform/formats/map_format.h"
#include "shell/game_globals.h"

namespace {

using F = CellFrame;

// kind, sheet, frame rule, frame, block, block of the lower rows, liquid, edge, cols, rows, hits
constexpr CellKindDef kCellKinds[] = {
    {0, -1, F::None, kNoFrame, 0, 0, 0, 0, 1, 1, 0},
    {100, 0, F::Shaped, 0, 1, 1, 0, 1, 1, 1, 0},
    {200, 0, F::Shaped, 0, 1, 1, 0, 1, 1, 1, 0},
    {230, 0, F::Shaped, 0, 1, 1, 0, 1, 1, 1, 0},
    {101, 0, F::Shaped, 16, 3, 3, 1, 3, 1, 1, 0},
    {201, 0, F::Shaped, 16, 3, 3, 1, 3, 1, 1, 0},
    {103, 0, F::Shaped, 16, 3, 3, 2, 3, 1, 1, 0},
    {102, 0, F::Shaped, 29, 0, 0, 0, 3, 1, 1, 0},
    {104, 0, F::Shaped, 29, 0, 0, 0, 3, 1, 1, 0},
    {202, 0, F::Shaped, 29, 0, 0, 0, 3, 1, 1, 0},
    {110, 0, F::Param, 0, 1, 1, 0, 2, 1, 1, 1},
    {111, 0, F::Param, 0, 1, 1, 0, 2, 1, 1, 2},
    {120, -1, F::None, kNoFrame, 1, 1, 0, 0, 1, 1, 0},
    {140, 0, F::Param, 0, 0, 0, 3, 2, 1, 1, 0},
    {145, 0, F::Fixed, 42, 2, 2, 0, 0, 1, 1, 0},
    {150, 4, F::Param, 0, 0, 0, 0, 0, 1, 1, 0},
    {151, 4, F::Param, 0, 2, 2, 0, 0, 1, 1, 0},
    {160, 1, F::Param, 0, 0, 0, 0, 0, 2, 3, 0},
    {162, 1, F::Param, 0, 0, 0, 0, 0, 2, 2, 0},
    {165, 1, F::Param, 0, 2, 0, 0, 0, 2, 2, 0},
    {168, 3, F::Param, 0, 0, 0, 0, 0, 1, 1, 0},
    {180, 2, F::Param, 0, 0, 0, 0, 0, 2, 3, 0},
    {181, 0, F::Param, 0, 0, 0, 0, 2, 1, 1, 0},
    {182, 2, F::Param, 0, 3, 3, 1, 4, 2, 3, 0},
    {190, 3, F::Fixed, 0, 0, 0, 0, 0, 1, 1, 0},
    {191, 3, F::Fixed, 1, 1, 1, 0, 0, 1, 1, 0},
    {192, 3, F::Fixed, 2, 1, 1, 0, 0, 1, 1, 0},
    {235, 1, F::Param, 0, 0, 0, 0, 0, 2, 2, 0},
    {236, 3, F::Param, 0, 0, 0, 0, 0, 2, 2, 0},
    // 240-258, the track pieces, are matched by range below.
    {240, 7, F::Param, 0, 0, 0, 0, 0, 1, 1, 0},
    {260, 5, F::Param, 0, 0, 0, 0, 0, 2, 2, 0},
    {261, 5, F::Param, 0, 0, 0, 0, 2, 2, 2, 0},
    {262, 6, F::Param, 0, 3, 3, 1, 4, 2, 2, 0},
    {300, 0, F::Param, 0, 0, 0, 0, 0, 1, 1, 0},
    {301, 0, F::Param, 0, 0, 0, 0, 0, 1, 1, 0},
};

constexpr int kFirstTrack = 240;
constexpr int kLastTrack = 258;

// track, trackAlt, junction of kinds 240 to 258.
constexpr std::array<TrackPiece, kLastTrack - kFirstTrack + 1> kTrackPieces{{
    {1, 0, 0}, {3, 0, 0}, {5, 0, 0}, {4, 0, 0}, {2, 0, 0}, {0, 0, 0}, {4, 0, 0}, {2, 0, 0}, {6, 6, 0}, {7, 7, 0},
    {1, 1, 0}, {4, 1, 0}, {2, 1, 0}, {1, 5, 1}, {1, 3, 1}, {8, 8, 0}, {9, 9, 0}, {10, 0, 0}, {11, 0, 0},
}};

MapCell& At(int32_t column, int32_t row, int32_t layer) { return gg.g_MapGrid[column][row][layer]; }

}  // namespace

std::optional<CellKindDef> FindCellKind(int32_t kind) {
  if (kind >= kFirstTrack && kind <= kLastTrack) kind = kFirstTrack;
  for (const CellKindDef& d : kCellKinds)
    if (d.kind == kind) return d;
  return std::nullopt;
}

TrackPiece TrackPieceOf(int32_t kind) {
  if (kind < kFirstTrack || kind > kLastTrack) return {0, 0, 0};
  return kTrackPieces[static_cast<size_t>(kind - kFirstTrack)];
}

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
  const int32_t e = At(column, row, layer).edge;
  const auto present = [&](int32_t dc, int32_t dr) {
    int32_t c = column + dc, r = row + dr;
    if (c < 0 || c >= cols) c = column;
    if (r < 0 || r >= rows) r = row;
    const int32_t n = At(c, r, layer).edge;
    return e == 3 ? n >= 3 : n != 0;
  };
  const bool u = present(0, -1), d = present(0, 1), l = present(-1, 0), r = present(1, 0);
  // Ground only looks at its four sides; its diagonals always count as there.
  const auto diagonal = [&](int32_t dc, int32_t dr) { return e != 3 || present(dc, dr); };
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
        if (cell.set) continue;  // covered by an object placed earlier
        const fmt::MapCell& source = map.Cell(static_cast<uint32_t>(c), static_cast<uint32_t>(r),
                                              static_cast<uint32_t>(l));
        const int32_t kind = static_cast<int32_t>(source.kind);
        cell.kind = kind;
        const std::optional<CellKindDef> def = FindCellKind(kind);
        if (def) {
          SpriteSheet* sheet = def->sheet >= 0 ? sheets[def->sheet] : nullptr;
          const uint16_t frame = def->frameRule == CellFrame::Param ? source.param
                                 : def->frameRule == CellFrame::None ? kNoFrame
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
              InitMapCell(covered, dr == 0 ? def->block : def->blockBottom, def->liquid, nullptr, kNoFrame, def->edge, 0);
              covered.part = 1;
              covered.originDx = -dc;
              covered.originDy = -dr;
              covered.kind = kind;
            }
        }
        if (l == 1 && cell.block != 0) At(c, r, 0).block = cell.block;
      }
    }
  }

  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < cols; ++c) {
      MapCell& cell = At(c, r, 0);
      if (cell.edge == 1 || cell.edge == 3)
        cell.frame = static_cast<uint16_t>(cell.frame + ComputeAutotileShape(cols, rows, c, r, 0));
    }

  for (int32_t r = 1; r < rows - 1; ++r)
    for (int32_t c = 1; c < cols - 1; ++c)
      if (At(c, r, 0).kind == 181 && At(c, r - 1, 0).kind == 100) At(c, r, 0).frame = 10;
  for (int32_t r = 1; r < rows - 1; ++r)
    for (int32_t c = 1; c < cols - 1; ++c) {
      const int32_t above = At(c, r - 1, 0).kind;
      if (At(c, r, 0).kind == 100 && (above == 180 || above == 181)) At(c, r, 0).frame = 2;
    }
}
