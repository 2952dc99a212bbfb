// The timed areas as a player runs them: from every place she can get to she can still get on
// (or the place kills her), and every coin, heart and other item in them can be taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "area_maps.h"
#include "placement_points.h"
#include "run_search.h"
#include "core/catalogue_table.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"

namespace {

using catalogue::AreaRow;
using namespace run;


bool IsItem(const MapPlacement& p) { return fmt::FamilyOf(p.kind) == fmt::PlacementFamily::kItem && !IsExit(p); }

const std::map<int32_t, MapResource>& Maps() {
  static const std::map<int32_t, MapResource> maps = [] {
    std::map<int32_t, MapResource> out;
    for (const AreaRow& a : catalogue::kAreas) {
      sys::ResourceView v;
      MapResource m;
      if (sys::FindResource("DATA", static_cast<uint32_t>(a.mapId), v) && fmt::ReadMap({v.data, v.size}, m))
        out[a.areaId] = std::move(m);
    }
    return out;
  }();
  return maps;
}

std::vector<Place> Entries(int32_t areaId, const MapResource& m) { return run::Entries(areaId, m, Maps()); }

// The timed areas that are run (a boss room is fought in, and left by the fight's end).
std::vector<const AreaRow*> RunAreas() {
  std::vector<const AreaRow*> areas;
  for (const AreaRow& a : catalogue::kAreas)
    if (catalogue::GroupOf(a).timed && !kBossRooms.count(a.areaId)) areas.push_back(&a);
  return areas;
}

// The map the run goes over: with the earth spirit hers, the breakable blocks are broken.
MapResource RunMap(int32_t areaId, const MapResource& m) { return EarthSpiritOwned(areaId) ? WithBlocksBroken(m) : m; }

// Places as rows of runs of columns, " row 27: 60-112 115;".
std::string Describe(const std::set<Place>& places) {
  std::map<int, std::vector<int>> byRow;
  for (const auto& [c, r] : places) byRow[r].push_back(c);
  std::ostringstream s;
  for (auto& [r, cols] : byRow) {
    std::sort(cols.begin(), cols.end());
    s << " row " << r << ":";
    for (size_t i = 0; i < cols.size();) {
      size_t j = i;
      while (j + 1 < cols.size() && cols[j + 1] == cols[j] + 1) ++j;
      s << " " << cols[i];
      if (j > i) s << "-" << cols[j];
      i = j + 1;
    }
    s << ";";
  }
  return s.str();
}

// The places of a map from which she can neither leave it by an exit nor come to her death (in
// burning liquid, on a hazard, out through the map's bottom), which would put her back where she
// came in: there she would wait for the time to run out.
std::set<Place> Stranded(const MapResource& m, const std::vector<Place>& entries) {
  const Reached reached = Search(m, entries);
  std::vector<const MapPlacement*> exits;
  for (const MapPlacement& p : m.placements)
    if (IsExit(p)) exits.push_back(&p);
  const std::set<Place> on = GetsOn(reached, [&](Place p) {
    for (const MapPlacement* e : exits)
      if (ExitFrom(m, p, reached.shut, *e)) return true;
    return reached.deadly.count(p) || FallsOut(m, reached, p);
  });
  std::set<Place> stranded;
  for (const Place& p : reached.places)
    if (!on.count(p)) stranded.insert(p);
  return stranded;
}

// The items of a map that no place she gets to (and lives at) lets her touch, dashing where she
// has the room.
std::vector<const MapPlacement*> OutOfReach(const MapResource& m, const std::vector<Place>& entries) {
  const Reached reached = Search(m, entries, Moves::kDash);
  std::vector<const MapPlacement*> out;
  for (const MapPlacement& p : m.placements) {
    if (!IsItem(p)) continue;
    const int c = p.x / kCell, r = p.y / kCell;
    bool touched = false;
    for (const Place& at : reached.places)
      if (std::abs(at.first - c) <= 10 && !reached.deadly.count(at) && Touches(m, reached, at, c, r)) {
        touched = true;
        break;
      }
    if (!touched) out.push_back(&p);
  }
  return out;
}

// Items out of the search's reach by design: a way it does not know takes her there.
struct Excused {
  int32_t area;
  int col0, col1, row0, row1;  // the cells they lie in
  const char* why;
};
constexpr Excused kExcused[] = {
    {50101, 8, 15, 15, 18, "the west shoulder's alcove, which only the wind spirit's air jumps reach (hers in stage 5)"},
};
const Excused* ExcuseFor(int32_t area, const MapPlacement& p) {
  for (const Excused& e : kExcused)
    if (e.area == area && p.x / kCell >= e.col0 && p.x / kCell <= e.col1 && p.y / kCell >= e.row0 &&
        p.y / kCell <= e.row1)
      return &e;
  return nullptr;
}

TEST(ReachRule, FromEveryPlaceSheGetsToSheCanStillGetOn) {
  for (const AreaRow* a : RunAreas()) {
    SCOPED_TRACE(a->areaId);
    auto it = Maps().find(a->areaId);
    ASSERT_NE(it, Maps().end());
    const MapResource m = RunMap(a->areaId, it->second);
    const std::set<Place> stranded = Stranded(m, Entries(a->areaId, m));
    EXPECT_TRUE(stranded.empty()) << a->areaId << ": no way on from" << Describe(stranded);
  }
}

TEST(ReachRule, EveryItemInATimedAreaCanBeTaken) {
  std::set<const Excused*> used;
  for (const AreaRow* a : RunAreas()) {
    SCOPED_TRACE(a->areaId);
    auto it = Maps().find(a->areaId);
    ASSERT_NE(it, Maps().end());
    const MapResource m = WithEverythingOpened(it->second);
    for (const MapPlacement* p : OutOfReach(m, Entries(a->areaId, m))) {
      if (const Excused* e = ExcuseFor(a->areaId, *p)) {
        used.insert(e);
        continue;
      }
      ADD_FAILURE() << a->areaId << ": item " << p->kind << " at " << p->x / kCell << "," << p->y / kCell
                    << " out of reach";
    }
  }
  for (const Excused& e : kExcused) EXPECT_TRUE(used.count(&e)) << e.area << ": nothing left out of reach for " << e.why;
}

// A small map from rows of characters: '#' rock, '=' a platform, '~' water, '%' burning liquid,
// 'S' the start, 'E' an exit, 'C' a gold coin (each standing in the cell it is written in), 'R' a
// gold coin inside rock.
MapResource Room(std::initializer_list<const char*> rows) {
  MapResource m = MapResource::Empty(static_cast<uint32_t>(std::string(*rows.begin()).size()),
                                     static_cast<uint32_t>(rows.size()));
  int r = 0;
  for (const char* row : rows) {
    for (int c = 0; row[c]; ++c) {
      const char ch = row[c];
      const uint32_t kind = ch == '#' || ch == 'R' ? 100 : ch == '=' ? 145 : ch == '~' ? 101 : ch == '%' ? 103 : 0;
      m.Cell(static_cast<uint32_t>(c), static_cast<uint32_t>(r), 0).kind = kind;
      MapPlacement p;
      mapc::Point at;
      if (ch == 'S') p.kind = fmt::kStartKind, at = mapc::StartPoint(c, r);
      else if (ch == 'E') p.kind = 3011, at = mapc::ExitPoint(c, r);
      else if (ch == 'C' || ch == 'R') p.kind = 2010, at = mapc::ItemPoint(c, r);
      else continue;
      p.x = at.x;
      p.y = at.y;
      m.placements.push_back(p);
    }
    ++r;
  }
  return m;
}
// A gimmick in cell (c, r) whose box runs down from row `top` to row `bottom` (a lift's way).
MapPlacement Gimmick(uint32_t kind, int c, int r, int p2 = 0, int top = 0, int bottom = 0) {
  MapPlacement g;
  g.kind = kind;
  g.x = g.boxLeft = g.boxRight = c * kCell;
  g.y = r * kCell;
  g.boxTop = top * kCell;
  g.boxBottom = bottom * kCell;
  g.p1 = 8;
  g.p2 = p2;
  return g;
}

// The rule over small rooms: a hole down through a floor two rows thick into a cellar whose own
// floor lies six rows under it, and what, if anything, gets her out again.
TEST(ReachRuleSearch, APlaceWithNoWayOnIsFoundAndAWayOutClearsIt) {
  const char* kNoStep = "#..................#";
  auto cellar = [&](const char* roof, const char* step, const char* bottom, const char* lowest = nullptr) {
    return Room({"....................",
                 "....................",
                 ".S................E.",
                 "########...###===###",
                 roof,
                 "#..................#",
                 "#..................#",
                 step,
                 lowest ? lowest : kNoStep,
                 bottom});
  };
  const char* kRoof = "########...#########";
  const char* kClosed = "####################";
  MapResource lift = cellar(kRoof, kNoStep, kClosed);
  lift.placements.push_back(Gimmick(500, 8, 8, 2, 3, 8));  // up and down the hole
  MapResource spring = cellar(kRoof, kNoStep, kClosed);
  spring.placements.push_back(Gimmick(504, 9, 8));
  const struct {
    const char* what;
    MapResource room;
    bool stranded;
  } cases[] = {
      {"a closed cellar", cellar(kRoof, kNoStep, kClosed), true},
      {"boards up to boards on the rock of its roof", cellar(kRoof, "#............===...#", kClosed), true},
      {"boards up to boards over a gap in its roof", cellar("########...###...###", "#............===...#", kClosed),
       false},
      {"a step up under the hole", cellar(kRoof, "#.......###........#", kClosed), false},
      {"a lift up the hole", lift, false},
      {"a spring under the hole", spring, false},
      {"its floor open to the map's bottom", cellar(kRoof, kNoStep, "#####..#############"), false},
      {"burning liquid on its floor", cellar(kRoof, kNoStep, kClosed, "#%%%%%%%%%%%%%%%%%%#"), false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    const std::set<Place> stranded = Stranded(k.room, {StartPlace(k.room)});
    EXPECT_EQ(!stranded.empty(), k.stranded) << Describe(stranded);
  }
}

// Water she swims in: out of a trench too deep to jump from its floor, a stroke from the water's
// top takes her over a wall as high as a jump from a standstill a row under that top would, and
// no higher.
TEST(ReachRuleSearch, SheSwimsOutOfWaterOverAWallNoHigherThanAStrokeTakesHer) {
  auto trench = [](const char* rightOfIt) {
    return Room({"....................",
                 "....................",
                 ".S................E.",
                 rightOfIt,
                 "#####........#######",
                 "#####~~~~~~~~#######",
                 "#####~~~~~~~~#######",
                 "#####~~~~~~~~#######",
                 "####################"});
  };
  const MapResource high = trench("#####........#######"), low = trench("#####...............");
  EXPECT_FALSE(Stranded(high, {StartPlace(high)}).empty()) << "three rows up from the water's top";
  EXPECT_TRUE(Stranded(low, {StartPlace(low)}).empty()) << "two rows up";
  const Reached reached = Search(low, StartPlace(low));
  EXPECT_TRUE(reached.Has({8, 8})) << "the trench's floor";
  EXPECT_TRUE(reached.Has({8, 6})) << "the water's top";
  EXPECT_FALSE(Search(low, StartPlace(low), Moves::kWalk).Has({8, 6})) << "walking, no stroke";
}

// What she can touch: a coin over her head up to her real dashing jump and no higher, a coin in
// the air over a pit she jumps, nothing inside rock.
TEST(ReachRuleSearch, ACoinIsTakenWhereHerJumpCarriesHer) {
  const struct {
    const char* what;
    MapResource room;
    bool taken;
  } cases[] = {
      {"on the floor", Room({"..........", "..........", "S...C....E", "##########"}), true},
      {"its cell seven rows over the floor",
       Room({"........C.......", "................", "................", "................", "................",
             "................", "................", "S..............E", "################"}),
       true},
      {"eight rows over the floor",
       Room({"........C.......", "................", "................", "................", "................",
             "................", "................", "................", "S..............E", "################"}),
       false},
      {"in the air over a pit", Room({"..........", "....C.....", "..........", "S........E", "###....###"}), true},
      {"inside rock", Room({"..........", "....#.....", "S...R....E", "##########"}), false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(OutOfReach(k.room, {StartPlace(k.room)}).empty(), k.taken);
  }
}

}  // namespace
