/*
 * Picks picture variants for cells and strews scenery over empty ones, with a hash of column, row
 * and salt in place of a random generator, so equal input gives equal maps. Scattering first marks
 * the surroundings of the placements, then walks the grid once for each scatter line. A cell must
 * be free, suit the line's place by the solid ground above and below it, and win a one-in-every
 * draw before layer 0 is written.
 */
#include "map_scenery.h"

#include <optional>

#include "world/map_grid.h"

namespace mapc {

namespace {

constexpr uint32_t kSceneryKind = 300;
constexpr int32_t kCellPixels = 32;

// Solid ground that shows: what a piece can stand on or hang from.
bool Solid(const fmt::MapResource& map, uint32_t c, uint32_t r) {
  // Solid ground on either layer is enough. Kinds above INT32_MAX are passed over because
  // FindCellKind is asked with a signed number.
  for (uint32_t layer = 0; layer < fmt::kMapLayers; ++layer) {
    const uint32_t kind = map.Cell(c, r, layer).kind;
    if (kind > static_cast<uint32_t>(INT32_MAX)) continue;
    const std::optional<CellKindDef> def = FindCellKind(static_cast<int32_t>(kind));
    // An invisible wall holds nothing up, nor a block the heroine may break.
    if (def && def->block == 1 && def->sheet >= 0 && def->hits == 0) return true;
  }
  return false;
}

// The cells a placement stands in and those around them, kept clear so that scenery never
// stands in front of a door, a torch or a chest and reads as one.
std::vector<bool> NearPlacements(const fmt::MapResource& map) {
  std::vector<bool> near(static_cast<size_t>(map.cols) * map.rows, false);
  for (const fmt::MapPlacement& p : map.placements) {
    // A placement at pixel 160, 160 lies in cell 5, 5 and marks columns 4..7 and rows 4..8. The
    // indices are signed so that the range can run past the map's edge before the test cuts it
    // off.
    const int64_t pc = p.x / kCellPixels, pr = p.y / kCellPixels;
    for (int64_t r = pr - 1; r <= pr + 3; ++r)
      for (int64_t c = pc - 1; c <= pc + 2; ++c)
        if (c >= 0 && r >= 0 && c < map.cols && r < map.rows) near[static_cast<size_t>(r) * map.cols + static_cast<size_t>(c)] = true;
  }
  return near;
}

}  // namespace

// Unsigned arithmetic wraps by definition, so the value doesn't depend on the platform. The shifts
// fold high bits into the low ones, which matter because callers take small remainders. Changing a
// constant reshuffles dressed variants and scenery alike.
uint32_t PlaceHash(uint32_t col, uint32_t row, uint32_t salt) {
  uint32_t h = col * 0x9E3779B1u ^ (row + 0x7F4A7C15u) * 0x85EBCA77u ^ salt * 0xC2B2AE3Du;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

uint32_t VariantPick(uint32_t col, uint32_t row, uint32_t sets, uint32_t salt, uint32_t leftPick) {
  if (sets <= 1) return 0;
  const uint32_t own = PlaceHash(col, row, salt) % sets;
  if (own != leftPick) return own;
  // Steps on from the refused pick by 1 to sets - 1, so it can't land on it again: with 4 sets and
  // own 2 the result is 3, 0 or 1.
  return (own + 1 + PlaceHash(col, row, salt + 1) % (sets - 1)) % sets;
}

bool ParseScatterPlace(const std::string& word, ScatterPlace& place) {
  if (word == "floor") place = ScatterPlace::kFloor;
  else if (word == "ceiling") place = ScatterPlace::kCeiling;
  else if (word == "wall") place = ScatterPlace::kWall;
  else if (word == "column") place = ScatterPlace::kColumn;
  else return false;
  return true;
}

void ScatterScenery(fmt::MapResource& map, const std::vector<Scatter>& lines, const std::vector<bool>& covered,
                    uint32_t seed) {
  if (lines.empty()) return;
  const std::vector<bool> near = NearPlacements(map);
  std::vector<bool> taken(near.size(), false);
  for (size_t n = 0; n < lines.size(); ++n) {
    const Scatter& s = lines[n];
    // The line's number is part of the salt, so two lines for the same place draw differently.
    const uint32_t salt = seed * 977u + static_cast<uint32_t>(n) * 131u + s.firstFrame;
    for (uint32_t r = 0; r < map.rows; ++r) {
      bool besideOwn = false;  // the cell to the left took this line's scenery
      for (uint32_t c = 0; c < map.cols; ++c) {
        const size_t i = static_cast<size_t>(r) * map.cols + c;
        // The flag is saved and cleared up front, so that every early continue below leaves it
        // false for the next cell.
        const bool was = besideOwn;
        besideOwn = false;
        fmt::MapCell& cell = map.Cell(c, r, 0);
        const auto freeCell = [&](uint32_t row) {
          const size_t k = static_cast<size_t>(row) * map.cols + c;
          return map.Cell(c, row, 0).kind == 0 && map.Cell(c, row, 1).kind == 0 && !covered[k] && !near[k] && !taken[k];
        };
        if (was || !freeCell(r)) continue;
        const bool floor = r + 1 < map.rows && Solid(map, c, r + 1);
        const bool ceiling = r > 0 && Solid(map, c, r - 1);
        if (s.place == ScatterPlace::kColumn) {
          // Up from the floor through free cells to a roof no higher than the tallest column.
          uint32_t top = r;
          while (top > 0 && r - top + 1 < s.count && freeCell(top - 1)) --top;
          // With count 4 and a floor cell in row 10 the climb stops at row 7 at the latest, and
          // row 6 must then be solid. A column of one cell is refused, and top == 0 is tested
          // before top - 1 is read.
          if (!floor || top == r || top == 0 || !Solid(map, c, top - 1)) continue;
          if (PlaceHash(c, r, salt) % s.every != 0) continue;
          for (uint32_t y = top; y <= r; ++y) {
            fmt::MapCell& piece = map.Cell(c, y, 0);
            piece.kind = kSceneryKind;
            // A column two cells high has a foot and a head but no shaft.
            piece.param = static_cast<uint16_t>(s.firstFrame + (y == r ? 0 : y == top ? 2 : 1));
            taken[static_cast<size_t>(y) * map.cols + c] = true;
          }
          besideOwn = true;
          continue;
        }
        // A gap one cell high has both floor and roof and counts as floor, so ceiling pieces stay
        // out of it.
        const bool fits = s.place == ScatterPlace::kFloor     ? floor
                          : s.place == ScatterPlace::kCeiling ? ceiling && !floor
                                                             : !floor && !ceiling;
        const uint32_t h = PlaceHash(c, r, salt);
        if (!fits || h % s.every != 0) continue;
        cell.kind = kSceneryKind;
        // The remainder of h made the draw and the quotient picks the frame: with every 8, count 3
        // and h 80, 80 % 8 is 0 and 10 % 3 gives the second frame.
        cell.param = static_cast<uint16_t>(s.firstFrame + (h / s.every) % s.count);
        taken[i] = true;
        besideOwn = true;
      }
    }
  }
}

}  // namespace mapc
