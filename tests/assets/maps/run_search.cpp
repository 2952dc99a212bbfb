#include "run_search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "cell_blocks.h"
#include "heroine_jump.h"
#include "placement_points.h"
#include "walk_off.h"

namespace run {

namespace {

constexpr int kFar = 10;  // columns beyond every reach of jump::Reach
constexpr int kDoorRows = 3;  // a door is one cell wide, three high, placed at its top-left cell

bool Inside(const MapResource& m, int c, int r) {
  return c >= 0 && r >= 0 && c < static_cast<int>(m.cols) && r < static_cast<int>(m.rows);
}

// Burning liquid and hazards hurt her for as long as she stands in them.
bool Hurts(const MapResource& m, int c, int r) {
  const int liquid = LiquidAt(m, c, r);
  return liquid == 2 || liquid == 3;
}
bool Deadly(const MapResource& m, Place p) { return Hurts(m, p.first, p.second - 1) || Hurts(m, p.first, p.second - 2); }

// The bodies of water of the map: each cell of liquid 1 that no shut door fills gets the number
// of the body it belongs to (cells joined side by side or one over the other), -1 elsewhere.
std::vector<std::vector<int>> WaterBodies(const MapResource& m, const CellSet& shut, int& count) {
  const int cols = static_cast<int>(m.cols), rows = static_cast<int>(m.rows);
  std::vector<std::vector<int>> body(cols, std::vector<int>(rows, -1));
  count = 0;
  auto water = [&](int c, int r) { return Inside(m, c, r) && LiquidAt(m, c, r) == 1 && Free(m, c, r, &shut); };
  for (int c = 0; c < cols; ++c)
    for (int r = 0; r < rows; ++r) {
      if (body[c][r] >= 0 || !water(c, r)) continue;
      std::vector<std::pair<int, int>> todo = {{c, r}};
      body[c][r] = count;
      while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
          if (water(x + dx, y + dy) && body[x + dx][y + dy] < 0) {
            body[x + dx][y + dy] = count;
            todo.push_back({x + dx, y + dy});
          }
      }
      ++count;
    }
  return body;
}

bool OnRail(const MapResource& m, int c, int r) {
  return Inside(m, c, r) && (RailPiece(m.Cell(c, r, 0).kind) || RailPiece(m.Cell(c, r, 1).kind));
}
bool IsTorch(const MapPlacement& p) { return p.kind == 600 || p.kind == 601; }
CellSet DoorCells(const MapPlacement& d) {
  CellSet cells;
  for (int r = 0; r < kDoorRows; ++r) cells.insert({d.x / kCell, d.y / kCell + r});
  return cells;
}

// The cells and the gimmicks' floors a move is tested against, and whether she may dash.
struct Ground {
  const MapResource& m;
  const CellSet& shut;
  const std::set<Place>* floors;  // places on gimmicks, or none
  bool dash = false;
  bool Floor(Place p) const { return StandsOn(m, p.first, p.second, shut) || (floors && floors->count(p)); }
  // How many cells of floor she has behind her on her own row, up to the dash's run. A gimmick
  // gives her a cell at most: a carrier's path is not there all at once.
  int RunUp(Place p, int dir) const {
    int n = 0;
    for (Place q = p; n < jump::kDashRun;) {
      q.first -= dir;
      if (StandsOn(m, q.first, q.second, shut)) {
        ++n;
        continue;
      }
      if (floors && floors->count(q)) ++n;
      break;
    }
    return n;
  }
};

// A jump from one place to another within her reach (jump::kRunUp with floor behind her to dash
// from, jump::kDash after a long dash where she may, jump::kStanding without, or a throw's when
// `thrown` gives one): she rises in her own column to her height above the higher of the two
// floors (she is under two cells tall, and blocks are whole cells: her body must pass there),
// crosses at that height and comes down in the landing column. Platforms let her through from
// below but not from above: coming down she stops on the first under her in the landing column,
// and since every jump comes down onto its floor from higher than the search crosses, a platform
// right over the landing place takes her first. `to` need not be a place: the body's path is all
// it tests.
bool JumpsOn(const Ground& g, Place from, Place to, const jump::Reach* thrown = nullptr) {
  const auto [c, r] = from;
  const auto [c2, r2] = to;
  if (c2 == c && r2 >= r) return false;
  const int dir = c2 > c ? 1 : -1;
  const int run = c2 != c ? g.RunUp(from, dir) : 0;
  const jump::Reach& reach = thrown ? *thrown
                             : g.dash && run >= jump::kDashRun ? jump::kDash
                             : run > 0 ? jump::kRunUp
                                       : jump::kStanding;
  if (std::abs(c2 - c) > reach.Across(r - r2)) return false;
  const int top = std::min(r, r2) - 2;
  if (!ClearColumn(g.m, c, top, r - 1, g.shut)) return false;
  for (int x = c + dir; x != c2 && c2 != c; x += dir)
    if (!ClearColumn(g.m, x, top, std::min(r, r2) - 1, g.shut)) return false;
  if (c2 != c && !ClearColumn(g.m, c2, top, r2 - 1, g.shut)) return false;
  return FallsTo(g.m, c2, std::min(r, r2 - 1), r2, g.shut);
}

// Where she comes down when she walks off the end of the floor she stands on, the key held from a
// standstill at the place (walk_off.h): the row her feet land on and the columns of her middle
// and her box there, or the map's bottom she falls out through. Nothing when her floor goes on
// for more than a few cells (a place nearer its end walks off, and faster than from a
// standstill there) or a wall stops her on it, nor when she comes into a liquid before she lands.
struct WalkedOff {
  bool out = false;
  int row = -1, mid = -1, col0 = 0, col1 = -1;
};
constexpr int kWalkOffCells = 3;  // about how far her walk takes to come up to its full speed

WalkedOff WalkOff(const MapResource& m, const CellSet& shut, Place from, int dir) {
  const int cols = static_cast<int>(m.cols), rows = static_cast<int>(m.rows);
  const auto [c, r] = from;
  WalkedOff result;
  const int under = BlockAt(m, c, r, &shut);
  if ((under != walk::kSolid && under != walk::kPlatform) || !StandsOn(m, c, r, shut)) return result;
  auto block = [&](int x, int y) { return BlockAt(m, x, y, &shut); };
  walk::Body body = walk::StandingIn(c, r);
  const int32_t x0 = body.x, bottom = rows * walk::kCellSize;
  // Steps enough for her few cells from a standstill (under a hundred) and a fall the map's
  // height (the forty steps to her full fall speed, then the rows at that speed).
  const int steps = 200 + rows * walk::kCellSize / (walk::kMaxFall / 10);
  for (int t = 0; t < steps; ++t) {
    const bool wasAirborne = body.airborne;
    walk::Step(body, dir, cols, rows, block);
    if (body.y + walk::kHeight / 2 >= bottom) {  // into the pit under the map
      result.out = true;
      return result;
    }
    if (!body.airborne) {
      if (wasAirborne) {
        result.row = body.Feet() / walk::kCellSize;
        result.mid = (body.x + walk::kWidth / 2) / walk::kCellSize;
        result.col0 = body.x / walk::kCellSize;
        result.col1 = (body.x + walk::kWidth - 1) / walk::kCellSize;
        return result;
      }
      const bool stopped = body.vx == 0;  // her walk gains speed every step a wall does not stop it
      if (stopped || std::abs(body.x - x0) > kWalkOffCells * walk::kCellSize) return result;
      continue;
    }
    const int mid = (body.x + walk::kWidth / 2) / walk::kCellSize;
    if (LiquidAt(m, mid, body.y / walk::kCellSize) || LiquidAt(m, mid, (body.Feet() - 1) / walk::kCellSize))
      return result;
  }
  return result;
}

// Any way from one place to another: a walk, her jump, or (from a spring) its throw.
bool MovesOn(const Ground& g, const Rides& rides, Place from, Place to) {
  return Walks(g.m, from, to, g.shut) || JumpsOn(g, from, to) ||
         (rides.springs.count(from) && JumpsOn(g, from, to, &jump::kSpring));
}

// Whole cells of a length in pixels, rounded down and up (a gimmick's box may reach past the
// map's left or top edge).
int CellsDown(int v) { return v >= 0 ? v / kCell : -((-v + kCell - 1) / kCell); }
int CellsUp(int v) { return -CellsDown(-v); }

// The columns she can stand in on a box from x to x + width (pixels): her middle over it.
std::pair<int, int> ColumnsOver(int x, int width) {
  return {CellsUp(x - kCell / 2), CellsDown(x + width - 1 - kCell / 2)};
}

// The places on a box from x to x + width whose top moves from y0 to y1 (pixels): every whole
// row it passes, or the lower one of a move within a row.
void PlacesOn(int x0, int x1, int width, int y0, int y1, std::vector<Place>& out) {
  const int c0 = ColumnsOver(std::min(x0, x1), width).first, c1 = ColumnsOver(std::max(x0, x1), width).second;
  const int top = std::min(y0, y1), bottom = std::max(y0, y1);
  const int r0 = CellsUp(top), r1 = std::max(CellsDown(bottom), r0);
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r) out.push_back({c, r});
}

}  // namespace

int BlockAt(const MapResource& m, int c, int r, const CellSet* shut) {
  if (!Inside(m, c, r)) return 0;
  if (shut && shut->count({c, r})) return 1;
  return CellBlock(m, static_cast<uint32_t>(c), static_cast<uint32_t>(r));
}
int LiquidAt(const MapResource& m, int c, int r) {
  return Inside(m, c, r) ? Liquid(m.Cell(static_cast<uint32_t>(c), static_cast<uint32_t>(r), 0).kind) : 0;
}
bool Standable(const MapResource& m, int c, int r, const CellSet* shut) {
  const int b = BlockAt(m, c, r, shut);
  return b == 1 || b == 2 || OnRail(m, c, r);
}
bool Free(const MapResource& m, int c, int r, const CellSet* shut) { return r < 0 || BlockAt(m, c, r, shut) != 1; }

int LandingRow(const MapResource& m, int c, int r, const CellSet* shut) {
  for (int y = std::max(r, 0); y < static_cast<int>(m.rows); ++y)
    if (Standable(m, c, y, shut) && Free(m, c, y - 1, shut) && Free(m, c, y - 2, shut)) return y;
  return -1;
}

bool IsGroupTorch(const MapPlacement& p) { return IsTorch(p) && (p.id == kTorchToLight || p.id == kDecoyTorch); }
bool IsGuardOf(const MapPlacement& p, int32_t door) {
  return fmt::FamilyOf(p.kind) == fmt::PlacementFamily::kCharacter && p.id == kGuardId && p.p3 == door;
}

bool StandsOn(const MapResource& m, int c, int r, const CellSet& shut) {
  return Standable(m, c, r, &shut) && Free(m, c, r - 1, &shut) && Free(m, c, r - 2, &shut);
}
bool ClearColumn(const MapResource& m, int c, int top, int bottom, const CellSet& shut) {
  for (int r = top; r <= bottom; ++r)
    if (!Free(m, c, r, &shut)) return false;
  return true;
}

bool FallsTo(const MapResource& m, int c, int from, int to, const CellSet& shut) {
  for (int r = from; r < to; ++r)
    if (BlockAt(m, c, r, &shut) == walk::kPlatform) return false;
  return true;
}

bool Walks(const MapResource& m, Place from, Place to, const CellSet& shut) {
  const auto [c, r] = from;
  const auto [c2, r2] = to;
  return std::abs(c2 - c) == 1 && r2 >= r && ClearColumn(m, c2, r - 2, r2 - 1, shut) && FallsTo(m, c2, r, r2, shut);
}

namespace {

Rides RidesOf(const MapResource& m) {
  // The gimmicks' kinds, boxes (pixels) and ways of moving, as the game sets them up.
  constexpr uint32_t kPlatform = 500, kChained = 501, kSpring = 504, kBelt = 505, kMovingBlock = 510,
                     kFallingBlock = 511, kThinPlatform = 513;
  Rides rides;
  for (const MapPlacement& g : m.placements) {
    std::vector<Place> places;
    bool falls = false;
    switch (g.kind) {
      case kPlatform:
      case kThinPlatform:
      case kMovingBlock: {
        const int width = g.kind == kMovingBlock ? kCell : 2 * kCell;
        // A moving block always goes up and down; the platforms by p2: 0 across, 1 round and
        // round downward or upward, 2 up and down, 3 falling once ridden, 4 across and up or down.
        const int mode = g.kind == kMovingBlock ? 2 : g.p2;
        const int left = std::min(g.x, g.boxLeft), right = std::max(g.x, g.boxRight);
        const int top = std::min(g.y, g.boxTop), bottom = std::max(g.y, g.boxBottom);
        if (mode == 0) PlacesOn(left, right, width, g.y, g.y, places);
        else if (mode == 1) PlacesOn(g.x, g.x, width, top, bottom + kCell, places);
        else if (mode == 2) PlacesOn(g.x, g.x, width, top, bottom, places);
        else if (mode == 4) PlacesOn(left, right, width, top, bottom, places);
        else PlacesOn(g.x, g.x, width, g.y, g.y, places), falls = true;
        break;
      }
      case kFallingBlock:
        PlacesOn(g.x, g.x, kCell, g.y, g.y, places);
        falls = true;
        break;
      case kChained: {
        // A platform on a chain from its pivot (the box's top-left) to a point half a cell in from
        // its left end; p2 0 turns it round the pivot at p1, otherwise it swings from where it
        // hangs (at once, or once ridden) to the same height on the pivot's other side.
        const double dx = g.x + kCell / 2 - g.boxLeft, dy = g.y - g.boxTop;
        const double length = std::hypot(dx, dy), start = std::atan2(dx, dy);
        double from = start, to = start;  // p2 0 at no speed: it hangs still
        if (g.p2 == 0 && g.p1 != 0) from = -std::numbers::pi, to = std::numbers::pi;
        if (g.p2 != 0) from = -std::abs(start), to = std::abs(start);
        constexpr int kSteps = 64;
        for (int i = 0; i <= kSteps; ++i) {
          const double a = from + (to - from) * i / kSteps;
          const int x = static_cast<int>(std::lround(g.boxLeft + length * std::sin(a))) - kCell / 2;
          const int y = static_cast<int>(std::lround(g.boxTop + length * std::cos(a)));
          PlacesOn(x, x, 2 * kCell, y, y, places);
        }
        break;
      }
      case kSpring:
        PlacesOn(g.x, g.x, kCell * 3 / 4, g.y, g.y, places);
        rides.springs.insert(places.begin(), places.end());
        break;
      case kBelt:
        PlacesOn(g.x, g.x, g.boxRight - g.x + kCell, g.y, g.y, places);
        break;
      default: continue;
    }
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    rides.floors.insert(places.begin(), places.end());
    if (falls) rides.falling.insert(places.begin(), places.end());
    else if (places.size() > 1) rides.loops.push_back(places);
  }
  return rides;
}

}  // namespace

Reached Search(const MapResource& m, const std::vector<Place>& starts, Moves moves) {
  const bool jumps = moves != Moves::kWalk;
  const int cols = static_cast<int>(m.cols), rows = static_cast<int>(m.rows);
  const Rides rides = RidesOf(m);
  std::vector<const MapPlacement*> doors;
  for (const MapPlacement& d : m.placements)
    if (d.kind == kDoorKind) doors.push_back(&d);
  std::set<const MapPlacement*> open;
  Reached out;
  for (;;) {
    out = Reached{};
    out.rides = rides;
    out.moves = moves;
    for (const MapPlacement* d : doors)
      if (!open.count(d)) out.shut.merge(DoorCells(*d));
    const Ground ground{m, out.shut, &out.rides.floors, moves == Moves::kDash};
    // The places of each column: floors, gimmicks with room above them, and (when she swims) the
    // tops of water.
    int bodies = 0;
    const std::vector<std::vector<int>> water = WaterBodies(m, out.shut, bodies);
    if (jumps) out.groups.assign(bodies, {});
    std::vector<std::set<int>> rowsOf(cols);
    for (int c = 0; c < cols; ++c)
      for (int r = 0; r < rows; ++r) {
        const bool room = Free(m, c, r - 1, &out.shut) && Free(m, c, r - 2, &out.shut);
        const bool swims = jumps && r >= 1 && water[c][r - 1] >= 0;
        const bool top = swims && r >= 2 && LiquidAt(m, c, r - 2) != 1;
        if (!room || !(StandsOn(m, c, r, out.shut) || rides.floors.count({c, r}) || top)) continue;
        rowsOf[c].insert(r);
        if (swims) out.groups[water[c][r - 1]].push_back({c, r});
      }
    for (const std::vector<Place>& loop : rides.loops) {
      std::vector<Place> on;
      for (const Place& p : loop)
        if (p.first >= 0 && p.first < cols && rowsOf[p.first].count(p.second)) on.push_back(p);
      out.groups.push_back(on);
    }
    for (int i = 0; i < static_cast<int>(out.groups.size()); ++i)
      for (const Place& p : out.groups[i]) out.groupsOf[p].push_back(i);
    auto isPlace = [&](Place p) { return p.first >= 0 && p.first < cols && rowsOf[p.first].count(p.second); };

    std::vector<Place> todo;
    auto reach = [&](Place p) {
      if (out.places.insert(p).second) todo.push_back(p);
    };
    for (const Place& s : starts)
      if (isPlace(s)) reach(s);
    std::set<int> joined;
    while (!todo.empty()) {
      const Place at = todo.back();
      todo.pop_back();
      if (Deadly(m, at)) {
        out.deadly.insert(at);
        continue;
      }
      std::vector<Place>& next = out.next[at];
      for (int c = std::max(at.first - kFar, 0); c <= std::min(at.first + kFar, cols - 1); ++c)
        for (int r : rowsOf[c]) {
          const Place to{c, r};
          if (to == at) continue;
          if (jumps ? !MovesOn(ground, rides, at, to) : !Walks(m, at, to, out.shut)) continue;
          next.push_back(to);
          reach(to);
        }
      // Off the end of her floor, she comes down where her walk takes her: her middle's column
      // when that is a place, else the one beside it her box stands on.
      for (int dir : {-1, 1}) {
        const WalkedOff off = WalkOff(m, out.shut, at, dir);
        if (off.row < 0) continue;
        for (int c : {off.mid, off.col0, off.col1})
          if (isPlace({c, off.row})) {
            next.push_back({c, off.row});
            reach({c, off.row});
            break;
          }
      }
      // A falling block takes her down with it.
      if (rides.falling.count(at)) {
        const int landing = LandingRow(m, at.first, at.second, &out.shut);
        if (landing >= 0 && isPlace({at.first, landing})) {
          next.push_back({at.first, landing});
          reach({at.first, landing});
        }
      }
      auto in = out.groupsOf.find(at);
      if (in != out.groupsOf.end())
        for (int g : in->second)
          if (joined.insert(g).second)
            for (const Place& p : out.groups[g]) reach(p);
    }
    // She comes up to a guard standing (or hovering) within a few cells of a place of hers.
    bool opened = false;
    for (const MapPlacement* d : doors) {
      if (open.count(d)) continue;
      for (const MapPlacement& g : m.placements) {
        if (!IsGuardOf(g, d->id)) continue;
        const int gc = g.x / kCell, gr = g.y / kCell;
        for (const auto& [c, r] : out.places)
          if (std::abs(c - gc) <= 3 && gr >= r - 4 && gr <= r) {
            open.insert(d);
            opened = true;
            break;
          }
        if (open.count(d)) break;
      }
    }
    if (!opened) return out;
  }
}

std::set<Place> GetsOn(const Reached& reached, const std::function<bool(Place)>& goal) {
  std::map<Place, std::vector<Place>> from;  // the moves into each place
  for (const auto& [p, next] : reached.next)
    for (const Place& q : next) from[q].push_back(p);
  std::set<Place> on;
  std::set<int> joined;
  std::vector<Place> todo;
  auto mark = [&](Place p) {
    if (reached.Has(p) && on.insert(p).second) todo.push_back(p);
  };
  for (const Place& p : reached.places)
    if (goal(p)) mark(p);
  while (!todo.empty()) {
    const Place at = todo.back();
    todo.pop_back();
    auto in = from.find(at);
    if (in != from.end())
      for (const Place& p : in->second) mark(p);
    auto in2 = reached.groupsOf.find(at);
    if (in2 != reached.groupsOf.end())
      for (int g : in2->second)
        if (joined.insert(g).second)
          for (const Place& p : reached.groups[g]) mark(p);
  }
  return on;
}

bool FallsOut(const MapResource& m, const Reached& reached, Place from) {
  const Ground ground{m, reached.shut, &reached.rides.floors, reached.moves == Moves::kDash};
  for (int dir : {-1, 1})
    if (WalkOff(m, reached.shut, from, dir).out) return true;
  const int below = static_cast<int>(m.rows) + 2;  // her feet under the map's bottom
  for (int c = from.first - kFar; c <= from.first + kFar; ++c)
    if (c >= 0 && c < static_cast<int>(m.cols) && MovesOn(ground, reached.rides, from, {c, below})) return true;
  return false;
}

bool ExitFrom(const MapResource& m, Place place, const CellSet& shut, const MapPlacement& exit) {
  const mapc::Point e = mapc::ExitCell({exit.x, exit.y});
  const auto [c, r] = place;
  if (std::abs(c - e.x) > 1 || e.y > r - 1 || e.y < r - 2 - jump::kRunUp.rise) return false;
  return ClearColumn(m, c, e.y, r - 1, shut) && Free(m, e.x, e.y, &shut);
}
bool ReachesExit(const MapResource& m, const Reached& reached, const MapPlacement& exit) {
  for (const Place& p : reached.places)
    if (ExitFrom(m, p, reached.shut, exit)) return true;
  return false;
}

bool Touches(const MapResource& m, const Reached& reached, Place from, int c, int r) {
  const auto [pc, pr] = from;
  if (c == pc && (r == pr - 1 || r == pr - 2)) return true;
  if (!Free(m, c, r, &reached.shut)) return false;
  const Ground ground{m, reached.shut, &reached.rides.floors, reached.moves == Moves::kDash};
  // Further down than her jump's lowest reach only on the way to a floor she lives on below.
  const int landing = LandingRow(m, c, r + 1, &reached.shut);
  const bool landsAlive = landing >= 0 && !Deadly(m, {c, landing});
  for (const Place& feet : {Place{c, r + 1}, Place{c, r + 2}})
    if ((feet.second - pr <= -jump::Reach::kLowest || landsAlive) && MovesOn(ground, reached.rides, from, feet))
      return true;
  // Her real jump goes a cell higher than the search's: rising, her head still comes up to a cell
  // a row over what the search lets her body reach.
  const Place under{c, r + 3};
  return under.second < pr && MovesOn(ground, reached.rides, from, under);
}

Place StartPlace(const MapResource& m) {
  for (const MapPlacement& p : m.placements)
    if (p.kind == fmt::kStartKind) {
      const mapc::Point cell = mapc::StartCell({p.x, p.y});
      return {cell.x, LandingRow(m, cell.x, cell.y)};
    }
  return {-1, -1};
}

std::vector<Place> Entries(int32_t areaId, const MapResource& m, const std::map<int32_t, MapResource>& maps) {
  auto isExit = [](const MapPlacement& p) { return p.kind >= 3011 && p.kind <= 3013; };
  std::vector<Place> entries = {StartPlace(m)};
  for (const auto& [from, other] : maps)
    for (const MapPlacement& e : other.placements) {
      if (!isExit(e) || e.exitArea != areaId || e.exitExtra == 0) continue;
      for (const MapPlacement& at : m.placements) {
        if (!isExit(at) || at.id != e.exitExtra) continue;
        const mapc::Box b = mapc::ArrivalBox({at.x, at.y});
        const int c = (b.left + b.right) / 2 / kCell;
        entries.push_back({c, LandingRow(m, c, b.top / kCell)});
      }
    }
  return entries;
}

bool EarthSpiritOwned(int32_t areaId) { return areaId >= 40406 && areaId < 60000; }

MapResource WithBlocksBroken(const MapResource& m) {
  MapResource broken = m;
  for (uint32_t c = 0; c < broken.cols; ++c)
    for (uint32_t r = 0; r < broken.rows; ++r)
      for (uint32_t layer = 0; layer < 2; ++layer)
        if (Breakable(broken.Cell(c, r, layer).kind)) broken.Cell(c, r, layer) = fmt::MapCell{};
  return broken;
}

MapResource WithEverythingOpened(const MapResource& m) {
  constexpr int32_t kLockedDoor = 8030;
  MapResource open = WithBlocksBroken(m);
  std::set<int32_t> torchDoors;
  for (const MapPlacement& p : m.placements)
    if (IsGroupTorch(p)) torchDoors.insert(p.p3);
  std::erase_if(open.placements, [&](const MapPlacement& p) {
    return p.kind == kDoorKind && (p.id == kLockedDoor || torchDoors.count(p.id));
  });
  return open;
}

}  // namespace run
