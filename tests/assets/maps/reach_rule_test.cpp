// The timed areas as a player runs them: from every place she can get to she can still get on
// (or the place kills her).
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "placement_points.h"
#include "run_search.h"
#include "core/catalogue_table.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"

namespace {

using catalogue::AreaRow;
using namespace run;

const std::set<int32_t> kBossRooms = {10301, 20401, 30501, 40601, 50601};

bool IsExit(const MapPlacement& p) { return p.kind >= 3011 && p.kind <= 3013; }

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

// Where she comes into an area: its start, and where each exit that leads into it sets her down.
std::vector<Place> Entries(int32_t areaId, const MapResource& m) {
  std::vector<Place> entries = {StartPlace(m)};
  for (const auto& [from, other] : Maps())
    for (const MapPlacement& e : other.placements) {
      if (!IsExit(e) || e.exitArea != areaId || e.exitExtra == 0) continue;
      for (const MapPlacement& at : m.placements) {
        if (!IsExit(at) || at.id != e.exitExtra) continue;
        const mapc::Box b = mapc::ArrivalBox({at.x, at.y});
        const int c = (b.left + b.right) / 2 / kCell;
        entries.push_back({c, LandingRow(m, c, b.top / kCell)});
      }
    }
  return entries;
}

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

}  // namespace
