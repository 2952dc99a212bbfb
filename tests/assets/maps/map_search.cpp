/*
 * Finds where she can get to in a map by flooding outward from her start over places, each the
 * column and row of a floor cell with two free rows above it. Search joins places by Walks and
 * Jumps, treating the cells of closed doors as solid, and starts over whenever a guard she can
 * come up to opens another door. Its result keeps the doors still shut beside the places, because
 * ReachesExit must test against the same closed cells. StartPlace supplies the starting place, and
 * WithBlocksBroken a copy of the map to search with the breakable blocks gone.
 */
#include "map_search.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "cell_blocks.h"
#include "heroine_jump.h"
#include "placement_points.h"

namespace mapsearch {

// Outside the map nothing blocks and nothing carries her; inside it, a shut cell is solid whatever
// the map holds there.
int BlockAt(const MapResource& m, int c, int r, const CellSet* shut) {
  if (c < 0 || r < 0 || c >= static_cast<int>(m.cols) || r >= static_cast<int>(m.rows)) return 0;
  if (shut && shut->count({c, r})) return 1;
  return CellBlock(m, static_cast<uint32_t>(c), static_cast<uint32_t>(r));
}

bool OnRail(const MapResource& m, int c, int r) {
  if (c < 0 || r < 0 || c >= static_cast<int>(m.cols) || r >= static_cast<int>(m.rows)) return false;
  return RailPiece(m.Cell(c, r, 0).kind) || RailPiece(m.Cell(c, r, 1).kind);
}

bool Standable(const MapResource& m, int c, int r, const CellSet* shut) {
  const int b = BlockAt(m, c, r, shut);
  return b == 1 || b == 2 || OnRail(m, c, r);
}

// Only solid cells stop her body: platforms and liquid count as free, which lets her rise through
// a platform.
bool Free(const MapResource& m, int c, int r, const CellSet* shut) {
  return r < 0 || BlockAt(m, c, r, shut) != 1;
}

// Gives the first floor at or below r, or -1 when the column has none.
int LandingRow(const MapResource& m, int c, int r, const CellSet* shut) {
  for (int y = std::max(r, 0); y < static_cast<int>(m.rows); ++y)
    if (Standable(m, c, y, shut) && Free(m, c, y - 1, shut) && Free(m, c, y - 2, shut)) return y;
  return -1;
}

bool IsTorch(const MapPlacement& p) { return p.kind == 600 || p.kind == 601; }

bool IsGroupTorch(const MapPlacement& p) {
  return IsTorch(p) && (p.id == kTorchToLight || p.id == kDecoyTorch);
}

bool IsGuardOf(const MapPlacement& p, int32_t door) {
  return fmt::FamilyOf(p.kind) == fmt::PlacementFamily::Character && p.id == kGuardId && p.p3 == door;
}

CellSet DoorCells(const MapPlacement& d) {
  CellSet cells;
  for (int r = 0; r < kDoorRows; ++r) cells.insert({d.x / kCell, d.y / kCell + r});
  return cells;
}

bool StandsOn(const MapResource& m, int c, int r, const CellSet& shut) {
  return Standable(m, c, r, &shut) && Free(m, c, r - 1, &shut) && Free(m, c, r - 2, &shut);
}

bool ClearColumn(const MapResource& m, int c, int top, int bottom, const CellSet& shut) {
  for (int r = top; r <= bottom; ++r)
    if (!Free(m, c, r, &shut)) return false;
  return true;
}

// From (5,10) to (9,8) with floor at (4,10), the run-up reach two rows up is 7 columns, so 4 pass;
// without that floor the standing reach is 2 and the jump is refused. Rows 6 to 7 must then be
// clear across, and rows 6 to 9 over the take-off.
bool Jumps(const MapResource& m, Place from, Place to, const CellSet& shut) {
  const auto [c, r] = from;
  const auto [c2, r2] = to;
  if (c2 == c && r2 >= r) return false;
  const int dir = c2 > c ? 1 : -1;
  const bool runUp = c2 != c && StandsOn(m, c - dir, r, shut);
  const jump::Reach& reach = runUp ? jump::kRunUp : jump::kStanding;
  if (std::abs(c2 - c) > reach.Across(r - r2)) return false;
  const int top = std::min(r, r2) - 2;
  if (!ClearColumn(m, c, top, r - 1, shut)) return false;
  // The second condition matters for a jump straight up, where x starts past c2 and would never
  // meet it.
  for (int x = c + dir; x != c2 && c2 != c; x += dir)
    if (!ClearColumn(m, x, top, std::min(r, r2) - 1, shut)) return false;
  return c2 == c || ClearColumn(m, c2, top, r2 - 1, shut);
}

// A step to the next column, level or falling to any depth: from row 10 to row 14, that column
// must be clear from row 8 to 13.
bool Walks(const MapResource& m, Place from, Place to, const CellSet& shut) {
  const auto [c, r] = from;
  const auto [c2, r2] = to;
  return std::abs(c2 - c) == 1 && r2 >= r && ClearColumn(m, c2, r - 2, r2 - 1, shut);
}

Reached Search(const MapResource& m, Place start, bool jumps) {
  // The widest run-up entry is 10 as well, so a longer reach there needs a larger kFar, or its
  // jumps are silently missed.
  constexpr int kFar = 10;  // columns beyond every reach of jump::Reach
  Reached out;
  std::vector<const MapPlacement*> doors;
  for (const MapPlacement& d : m.placements)
    if (d.kind == kDoorKind) doors.push_back(&d);
  std::set<const MapPlacement*> open;
  for (;;) {
    out.shut.clear();
    for (const MapPlacement* d : doors)
      if (!open.count(d)) out.shut.merge(DoorCells(*d));
    // Rebuilt on each pass, since the top of a shut door can be a floor that goes when the door
    // opens.
    std::vector<std::vector<int>> rowsOf(m.cols);  // the places of each column
    for (int c = 0; c < static_cast<int>(m.cols); ++c)
      for (int r = 0; r < static_cast<int>(m.rows); ++r)
        if (StandsOn(m, c, r, out.shut)) rowsOf[c].push_back(r);
    out.places.clear();
    std::vector<Place> todo;
    // A start that is no floor, such as StartPlace's -1 rows, leaves the places empty and opens no
    // door.
    if (StandsOn(m, start.first, start.second, out.shut)) {
      out.places.insert(start);
      todo.push_back(start);
    }
    while (!todo.empty()) {
      const Place at = todo.back();
      todo.pop_back();
      for (int c = std::max(at.first - kFar, 0); c <= std::min(at.first + kFar, static_cast<int>(m.cols) - 1); ++c)
        for (int r : rowsOf[c]) {
          const Place to{c, r};
          if (out.Has(to)) continue;
          if (!Walks(m, at, to, out.shut) && !(jumps && Jumps(m, at, to, out.shut))) continue;
          out.places.insert(to);
          todo.push_back(to);
        }
    }
    // She comes up to a guard standing (or hovering) within a few cells of a place of hers.
    bool opened = false;
    for (const MapPlacement* d : doors) {
      if (open.count(d)) continue;
      for (const MapPlacement& g : m.placements) {
        if (!IsGuardOf(g, d->id)) continue;
        const int gc = g.x / kCell, gr = g.y / kCell;
        // For a place at (20,12) the guard must be in columns 17 to 23 and rows 8 to 12. The
        // opened door only takes effect on the next pass.
        for (const auto& [c, r] : out.places)
          if (std::abs(c - gc) <= 3 && gr >= r - 4 && gr <= r) {
            open.insert(d);
            opened = true;
            break;
          }
        if (open.count(d)) break;
      }
    }
    // Each further pass has opened at least one more door, so the loop ends.
    if (!opened) return out;
  }
}

// With her floor at row 12, the exit's cell may lie in rows 6 to 11, at most one column aside.
bool ReachesExit(const MapResource& m, const Reached& reached, const MapPlacement& exit) {
  const mapc::Point e = mapc::ExitCell({exit.x, exit.y});
  for (const auto& [c, r] : reached.places) {
    if (std::abs(c - e.x) > 1 || e.y > r - 1 || e.y < r - 2 - jump::kRunUp.rise) continue;
    if (ClearColumn(m, c, e.y, r - 1, reached.shut) && Free(m, e.x, e.y, &reached.shut)) return true;
  }
  return false;
}

Place StartPlace(const MapResource& m) {
  for (const MapPlacement& p : m.placements)
    if (p.kind == fmt::kStartKind) {
      const mapc::Point cell = mapc::StartCell({p.x, p.y});
      return {cell.x, LandingRow(m, cell.x, cell.y)};
    }
  return {-1, -1};
}

bool EarthSpiritOwned(int32_t areaId) { return areaId >= 40406 && areaId < 60000; }

// Both layers are cleared because CellBlock falls back to layer 1, where a block left behind would
// still be solid.
MapResource WithBlocksBroken(const MapResource& m) {
  MapResource broken = m;
  for (uint32_t c = 0; c < broken.cols; ++c)
    for (uint32_t r = 0; r < broken.rows; ++r)
      for (uint32_t layer = 0; layer < 2; ++layer)
        if (Breakable(broken.Cell(c, r, layer).kind)) broken.Cell(c, r, layer) = fmt::MapCell{};
  return broken;
}

}  // namespace mapsearch
