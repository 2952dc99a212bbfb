// The default maps as the game will read them: every map of the catalogue is embedded and well
// formed, every exit leads somewhere that exists, and the timed areas can be run through.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "area_maps.h"
#include "cell_blocks.h"
#include "core/catalogue_table.h"
#include "heroine_jump.h"
#include "map_text.h"
#include "placement_points.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"
#include "run_search.h"
#include "tile_layout.h"
#include "town_looks.h"
#include "world/background_sheets.h"
#include "world/character_kind.h"

namespace {

using catalogue::AreaRow;
using fmt::MapPlacement;
using fmt::MapResource;
using namespace run;


bool TakenOnTouch(const MapPlacement& p) { return p.kind == 3011 || p.kind == 3012; }

class DefaultMaps : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const AreaRow& a : catalogue::kAreas) {
      sys::ResourceView v;
      if (!sys::FindResource("DATA", static_cast<uint32_t>(a.mapId), v)) continue;
      MapResource m;
      if (fmt::ReadMap({v.data, v.size}, m)) maps_[a.areaId] = std::move(m);
    }
  }
  static const MapResource* Map(int32_t areaId) {
    auto it = maps_.find(areaId);
    return it == maps_.end() ? nullptr : &it->second;
  }
  static bool HasItemId(int32_t areaId, int32_t id) {
    const MapResource* m = Map(areaId);
    if (!m) return false;
    for (const MapPlacement& p : m->placements)
      if (fmt::FamilyOf(p.kind) == fmt::PlacementFamily::kItem && p.id == id) return true;
    return false;
  }
  static std::map<int32_t, MapResource> maps_;
};
std::map<int32_t, MapResource> DefaultMaps::maps_;

TEST_F(DefaultMaps, EveryCatalogueMapIsEmbeddedAndWellFormed) {
  std::set<int32_t> mapIds;
  for (const AreaRow& a : catalogue::kAreas) {
    EXPECT_TRUE(mapIds.insert(a.mapId).second) << "map " << a.mapId << " used twice";
    sys::ResourceView v;
    ASSERT_TRUE(sys::FindResource("DATA", static_cast<uint32_t>(a.mapId), v)) << a.mapId;
    MapResource m;
    fmt::MapReadInfo info;
    std::string error;
    ASSERT_TRUE(fmt::ReadMap({v.data, v.size}, m, &error, &info)) << a.mapId << ": " << error;
    EXPECT_EQ(v.size, fmt::MapResourceSize(m.cols, m.rows, 2, m.placements.size()));
    EXPECT_EQ(info.ignoredPlacements, 0) << a.mapId;
    // Rooms are at least one screen, so the camera has room (the compiler refuses a smaller one).
    EXPECT_GE(m.cols, mapc::kMinCols) << a.mapId;
    EXPECT_GE(m.rows, mapc::kMinRows) << a.mapId;
  }
  EXPECT_EQ(mapIds.size(), catalogue::kAreas.size());
  ASSERT_NE(catalogue::FindArea(909900), nullptr);
  EXPECT_EQ(catalogue::FindArea(909900)->mapId, 10100);
}

TEST_F(DefaultMaps, EveryAreaHasAStartOnSolidGround) {
  for (const AreaRow& a : catalogue::kAreas) {
    const MapResource* m = Map(a.areaId);
    ASSERT_NE(m, nullptr) << a.areaId;
    int starts = 0;
    for (const MapPlacement& p : m->placements) {
      if (p.kind != fmt::kStartKind) continue;
      ++starts;
      const mapc::Point cell = mapc::StartCell({p.x, p.y});
      const int c = cell.x, r = cell.y;
      EXPECT_EQ(mapc::StartPoint(c, r).x, p.x) << a.areaId << ": start not standing on a cell's floor";
      EXPECT_EQ(mapc::StartPoint(c, r).y, p.y) << a.areaId << ": start not standing on a cell's floor";
      EXPECT_GE(LandingRow(*m, c, r), r + 1) << a.areaId << ": nothing to stand on below the start";
    }
    EXPECT_EQ(starts, 1) << a.areaId;
  }
}

TEST_F(DefaultMaps, ExitsLeadToAreasAndArrivalsThatExist) {
  std::set<std::pair<int32_t, int32_t>> arrivals;  // area, placement id
  for (const AreaRow& a : catalogue::kAreas)
    if (const MapResource* m = Map(a.areaId))
      for (const MapPlacement& p : m->placements)
        if (IsExit(p) && p.exitExtra != 0) arrivals.insert({p.exitArea, p.exitExtra});
  for (const AreaRow& a : catalogue::kAreas) {
    const MapResource* m = Map(a.areaId);
    ASSERT_NE(m, nullptr);
    int exits = 0;
    for (const MapPlacement& p : m->placements) {
      if (!IsExit(p)) continue;
      ++exits;
      EXPECT_TRUE(mapc::IsExitPoint({p.x, p.y})) << a.areaId << ": exit not placed from a cell";
      // Whoever arrives at it stands inside the map, clear of walls, on a floor, and not on the
      // exit itself (a door taken on touch would send her straight back).
      if (arrivals.count({a.areaId, p.id})) {
        const mapc::Box b = mapc::ArrivalBox({p.x, p.y});
        const int floorRow = mapc::ExitCell({p.x, p.y}).y + 1;
        const bool inside = b.left >= 0 && b.right <= static_cast<int>(m->cols) * kCell && b.top >= 0 &&
                            floorRow < static_cast<int>(m->rows);
        EXPECT_TRUE(inside) << a.areaId << ": an arrival at exit " << p.id << " stands outside the map";
        EXPECT_GT(b.left, p.x + kCell / 2 - 1) << a.areaId << ": an arrival overlaps exit " << p.id;
        if (inside) {
          for (int c = b.left / kCell; c <= (b.right - 1) / kCell; ++c)
            for (int r = b.top / kCell; r <= (b.bottom - 1) / kCell; ++r)
              EXPECT_NE(BlockAt(*m, c, r), 1) << a.areaId << ": an arrival at exit " << p.id << " stands in a wall";
          auto floor = [&](int c) {
            const int k = BlockAt(*m, c, floorRow);
            return k == 1 || k == 2;
          };
          EXPECT_TRUE(floor(b.left / kCell) || floor((b.right - 1) / kCell))
              << a.areaId << ": an arrival at exit " << p.id << " has no floor";
        }
      }
      if (p.exitKind >= 1 && p.exitKind <= 5) {
        EXPECT_NE(catalogue::FindArea(p.exitArea), nullptr) << a.areaId << " -> " << p.exitArea;
        if (p.exitExtra != 0) {
          EXPECT_TRUE(HasItemId(p.exitArea, p.exitExtra))
              << a.areaId << " -> " << p.exitArea << " arrival " << p.exitExtra;
        }
      }
      const bool leavesGroup = catalogue::FindArea(p.exitArea) &&
                               catalogue::FindArea(p.exitArea)->group != a.group;
      if (leavesGroup) {
        EXPECT_EQ(p.exitEntrance, 99) << a.areaId;
        EXPECT_EQ(p.exitKind, 2) << a.areaId;
        const AreaRow* first = catalogue::FirstAreaOfGroup(catalogue::FindArea(p.exitArea)->group);
        EXPECT_EQ(first->areaId, p.exitArea) << a.areaId << ": leaves to a group's middle";
      } else {
        EXPECT_GE(p.exitEntrance, 1) << a.areaId;
        EXPECT_LT(p.exitEntrance, 99) << a.areaId;
        EXPECT_EQ(p.exitKind, 1) << a.areaId;
        if (!kBossRooms.count(p.exitArea)) {
          EXPECT_NE(p.exitExtra, 0) << a.areaId;
        }
      }
    }
    if (kBossRooms.count(a.areaId)) {
      EXPECT_EQ(exits, 0) << a.areaId << ": a boss room has no exit of its own";
    } else {
      EXPECT_GT(exits, 0) << a.areaId;
    }
  }
}

// Scripted spawns (a boss's minions, items dropped by chests and bosses, a scene's actors) take
// free slots of the pools: every area leaves eight character and gimmick slots and sixteen item
// slots of the loader's limits (64, 64, 128) for them.
TEST_F(DefaultMaps, AreasLeaveRoomForScriptedSpawns) {
  constexpr int kCharacters = 56, kGimmicks = 56, kItems = 112;
  for (const AreaRow& a : catalogue::kAreas) {
    const MapResource* m = Map(a.areaId);
    ASSERT_NE(m, nullptr) << a.areaId;
    int characters = 0, gimmicks = 0, items = 0;
    for (const MapPlacement& p : m->placements) {
      characters += fmt::FamilyOf(p.kind) == fmt::PlacementFamily::kCharacter;
      gimmicks += fmt::FamilyOf(p.kind) == fmt::PlacementFamily::kGimmick;
      items += fmt::FamilyOf(p.kind) == fmt::PlacementFamily::kItem;
    }
    EXPECT_LE(characters, kCharacters) << a.areaId;
    EXPECT_LE(gimmicks, kGimmicks) << a.areaId;
    EXPECT_LE(items, kItems) << a.areaId;
  }
}

// The areas past a chapter's end, which the story never enters (the area-exit scene's test holds
// which they are): they keep no coins for the clear screen to count.
const std::set<int32_t> kPastTheChaptersEnd = {10503, 10504, 20504, 20505};

// From the start of every timed area she reaches each exit onward along the story (to the next
// area of the group, or out of its last area to another group) by walking and jumping, and
// not by walking alone; on the way are coins to lead her and enemies to meet.
TEST_F(DefaultMaps, TimedAreasReachTheirExitsOnward) {
  for (const AreaRow& a : catalogue::kAreas) {
    if (!catalogue::GroupOf(a).timed || kBossRooms.count(a.areaId)) continue;
    SCOPED_TRACE(a.areaId);
    const MapResource* m = Map(a.areaId);
    ASSERT_NE(m, nullptr);
    const size_t index = static_cast<size_t>(catalogue::AreaIndex(a));
    const AreaRow* next = index + 1 < catalogue::kAreas.size() ? &catalogue::kAreas[index + 1] : nullptr;
    const bool lastOfGroup = !next || next->group != a.group;
    std::vector<const MapPlacement*> onward;
    int coins = 0, enemies = 0;
    for (const MapPlacement& p : m->placements) {
      if (p.kind >= 2010 && p.kind <= 2030) ++coins;
      if (chars::IsStageKind(p.kind)) ++enemies;
      if (!IsExit(p)) continue;
      if (lastOfGroup ? p.exitEntrance == 99 : p.exitArea == next->areaId) onward.push_back(&p);
      if (lastOfGroup && p.exitEntrance == 99) {
        EXPECT_EQ(p.exitKind, 2);
      }
    }
    ASSERT_FALSE(onward.empty()) << "no exit onward";
    EXPECT_GE(coins, kPastTheChaptersEnd.count(a.areaId) ? 0 : 3);
    EXPECT_GE(enemies, 2);
    const MapResource run = EarthSpiritOwned(a.areaId) ? WithBlocksBroken(*m) : *m;
    const Place start = StartPlace(run);
    const Reached reached = Search(run, start), walked = Search(run, start, Moves::kWalk);
    bool walkedToAll = true;
    for (const MapPlacement* e : onward) {
      EXPECT_TRUE(ReachesExit(run, reached, *e))
          << "the exit at " << e->x / kCell << ", " << e->y / kCell << " to " << e->exitArea << " is out of reach";
      walkedToAll = walkedToAll && ReachesExit(run, walked, *e);
    }
    EXPECT_FALSE(walkedToAll) << "nothing to jump over";
  }
}

// The sealed pit: she wakes on its floor with her magic sealed and talks there to the skeleton,
// the voice and the spirit, so no enemy may share that floor; the cave's enemies keep the
// passage out above the chimney.
TEST_F(DefaultMaps, TheSealedPitsEnemiesStayOffTheFloorSheWakesOn) {
  const MapResource* m = Map(40406);
  ASSERT_NE(m, nullptr);
  const MapPlacement* start = nullptr;
  for (const MapPlacement& p : m->placements)
    if (p.kind == fmt::kStartKind) start = &p;
  ASSERT_NE(start, nullptr);
  const int floorRow = mapc::StartCell({start->x, start->y}).y;
  int enemies = 0;
  for (const MapPlacement& p : m->placements) {
    if (!chars::IsStageKind(p.kind) || p.kind == chars::Kind::kSealingStone) continue;  // no enemy
    ++enemies;
    EXPECT_LT((p.y + kCell - 1) / kCell, floorRow - 3) << "an enemy of kind " << p.kind << " on the pit's floor";
  }
  EXPECT_GT(enemies, 0);
}

// The two goals of 5-1: from the start of 50102 she reaches both the lower goal (on through the
// tunnel to 5-2B) and the upper one over the mountain (out of the group to 5-2A), and the upper
// goal is not simply the lower one's floor: she climbs to it.
TEST_F(DefaultMaps, TheTwoGoalsAreBothReached) {
  const MapResource* m = Map(50102);
  ASSERT_NE(m, nullptr);
  const MapResource run = WithBlocksBroken(*m);
  const Reached reached = Search(run, StartPlace(run));
  const MapPlacement* lower = nullptr;
  const MapPlacement* upper = nullptr;
  for (const MapPlacement& p : m->placements) {
    if (!TakenOnTouch(p)) continue;
    if (p.exitArea == 50103) lower = &p;
    if (p.exitArea == 50200) upper = &p;
  }
  ASSERT_NE(lower, nullptr);
  ASSERT_NE(upper, nullptr);
  EXPECT_EQ(upper->exitEntrance, 99);
  EXPECT_EQ(upper->exitKind, 2);
  EXPECT_TRUE(ReachesExit(run, reached, *lower));
  EXPECT_TRUE(ReachesExit(run, reached, *upper));
  EXPECT_LT(upper->y / kCell + 4, lower->y / kCell) << "the upper goal stands high over the lower";
}

// The sealed temple's dead end: the low passage is walled up, and the only way on is up through
// brown breakable blocks, which the earth spirit (hers by then) breaks.
TEST_F(DefaultMaps, TheTemplesDeadEndIsLeftUpThroughBrownBlocks) {
  const MapResource* m = Map(40502);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(EarthSpiritOwned(40502));
  const MapPlacement* start = nullptr;
  const MapPlacement* onward = nullptr;
  for (const MapPlacement& p : m->placements) {
    if (p.kind == fmt::kStartKind) start = &p;
    if (TakenOnTouch(p) && p.x / kCell == static_cast<int>(m->cols) - 1) onward = &p;
  }
  ASSERT_NE(start, nullptr);
  ASSERT_NE(onward, nullptr);
  auto runs = [&](const MapResource& map) { return ReachesExit(map, Search(map, StartPlace(map)), *onward); };
  EXPECT_FALSE(runs(*m)) << "a true dead end while the blocks stand";
  EXPECT_TRUE(runs(WithBlocksBroken(*m))) << "the way on once they are broken";
  // The blocks are the brown ones of one hit the spirit speaks of, and they lead upward: some stand
  // right over a floor she can stand on, others higher up the shaft.
  int brown = 0, overFloor = 0, lowest = -1, highest = static_cast<int>(m->rows);
  for (uint32_t c = 0; c < m->cols; ++c)
    for (uint32_t r = 0; r < m->rows; ++r) {
      const uint32_t kind = m->Cell(c, r, 0).kind;
      EXPECT_NE(kind, 111u) << "no grey blocks here";
      if (kind != 110) continue;
      ++brown;
      lowest = std::max(lowest, static_cast<int>(r));
      highest = std::min(highest, static_cast<int>(r));
      overFloor += r + 1 < m->rows && Standable(*m, c, r + 1, nullptr) && m->Cell(c, r + 1, 0).kind != 110;
    }
  EXPECT_GT(brown, 0);
  EXPECT_GT(overFloor, 0);
  EXPECT_GE(lowest - highest, 6) << "a shaft, not a single block";
}

// A breakable block takes its frame from its param on the ground sheet, whose cells around the
// block pictures are flowing water: every block must name the rock it is drawn as.
TEST_F(DefaultMaps, BreakableBlocksAreDrawnAsRock) {
  for (const AreaRow& a : catalogue::kAreas) {
    const MapResource* m = Map(a.areaId);
    ASSERT_NE(m, nullptr) << a.areaId;
    for (uint32_t l = 0; l < 2; ++l)
      for (uint32_t c = 0; c < m->cols; ++c)
        for (uint32_t r = 0; r < m->rows; ++r) {
          const fmt::MapCell& cell = m->Cell(c, r, l);
          if (cell.kind == 110) {
            EXPECT_EQ(cell.param, art::tiles::kBreakable) << a.areaId << " " << c << "," << r;
          }
          if (cell.kind == 111) {
            EXPECT_EQ(cell.param, art::tiles::kBreakableHard) << a.areaId << " " << c << "," << r;
          }
        }
  }
}

// The hot spring of the volcano's village lies under the plank walk over it, out of her reach:
// the planks stop her on her way down, and walls close it at both ends.
TEST_F(DefaultMaps, TheHotSpringLiesUnderThePlankWalkOutOfHerReach) {
  const MapResource* m = Map(30200);
  ASSERT_NE(m, nullptr);
  const Reached reached = Search(*m, Entries(30200, *m, maps_));
  int planks = 0;
  for (const auto& [c, r] : reached.places) {
    EXPECT_FALSE(LiquidAt(*m, c, r - 1) == 1 || LiquidAt(*m, c, r - 2) == 1) << "in the water at " << c << "," << r;
    planks += BlockAt(*m, c, r) == 2 && LiquidAt(*m, c, r + 1) == 1;
  }
  EXPECT_GT(planks, 0) << "she walks the planks over it";
}

// The breakable blocks are passable for the run only where the earth spirit is hers.
TEST(RunRule, BreakableBlocksOpenTheWayOnlyWithTheEarthSpirit) {
  const struct {
    int32_t area;
    bool owned;
  } cases[] = {{10100, false}, {30404, false}, {40405, false}, {40406, true}, {40502, true}, {40601, true},
               {50100, true},  {50700, true},  {900100, false}};
  for (const auto& k : cases) EXPECT_EQ(EarthSpiritOwned(k.area), k.owned) << k.area;
  MapResource m = MapResource::Empty(20, 15);
  for (uint32_t c = 0; c < m.cols; ++c) m.Cell(c, 13, 0).kind = 100, m.Cell(c, 14, 0).kind = 100;
  for (uint32_t r = 0; r < 13; ++r) m.Cell(10, r, 0).kind = r < 8 ? 100 : 110;  // brown blocks under a wall
  EXPECT_FALSE(Search(m, {1, 13}).Has({19, 13}));
  EXPECT_TRUE(Search(WithBlocksBroken(m), {1, 13}).Has({19, 13}));
}

// The run rule over a small corridor: a door across it, under a wall up to the ceiling, stops
// her unless a guard of its own group stands before it.
TEST(RunRule, ADoorAcrossTheRunOpensOnlyForItsGuardsBeforeIt) {
  MapResource m = MapResource::Empty(20, 15);
  for (uint32_t c = 0; c < m.cols; ++c) m.Cell(c, 13, 0).kind = 100, m.Cell(c, 14, 0).kind = 100;
  for (uint32_t r = 0; r < 10; ++r) m.Cell(10, r, 0).kind = 100;
  MapPlacement door;
  door.kind = kDoorKind;
  door.id = 8040;
  door.x = 10 * kCell;
  door.y = 10 * kCell;
  struct Case {
    const char* what;
    bool guard;
    int32_t guardId, guardGroup, guardCol;
    bool runs;
  };
  const Case cases[] = {
      {"no guard", false, 0, 0, 0, false},
      {"its guard before it", true, kGuardId, 8040, 6, true},
      {"its guard behind it", true, kGuardId, 8040, 14, false},
      {"a guard of another door", true, kGuardId, 8041, 6, false},
      {"an enemy of its group without the guard id", true, 0, 8040, 6, false},
  };
  for (const Case& k : cases) {
    MapResource t = m;
    t.placements.push_back(door);
    if (k.guard) {
      MapPlacement g;
      g.kind = 6251;
      g.id = k.guardId;
      g.p3 = k.guardGroup;
      g.x = k.guardCol * kCell;
      g.y = 12 * kCell;
      t.placements.push_back(g);
    }
    EXPECT_EQ(Search(t, {1, 13}).Has({19, 13}), k.runs) << k.what;
  }
  // A door in a roofed alcove beside the run does not stop her running over its roof.
  MapResource alcove = MapResource::Empty(20, 15);
  for (uint32_t c = 0; c < alcove.cols; ++c) alcove.Cell(c, 13, 0).kind = 100, alcove.Cell(c, 14, 0).kind = 100;
  alcove.Cell(6, 11, 0).kind = alcove.Cell(6, 12, 0).kind = 100;       // a step up
  for (uint32_t r = 9; r <= 12; ++r) alcove.Cell(7, r, 0).kind = 100;  // the back wall
  for (uint32_t c = 7; c <= 10; ++c) alcove.Cell(c, 9, 0).kind = 100;  // the roof, over the door
  door.x = 10 * kCell;
  alcove.placements.push_back(door);
  const Reached reached = Search(alcove, {1, 13});
  EXPECT_EQ(reached.shut.size(), 3u);
  EXPECT_TRUE(reached.Has({19, 13}));
}

// The search over small rooms with a floor on row 18: she lands as high and as far as her
// reach says and no further, needs the room above her to jump, and without floor behind her
// to dash from she jumps only as far as from a standstill.
TEST(RunRule, TheSearchJumpsAsFarAsHerReach) {
  auto room = [] {
    MapResource m = MapResource::Empty(40, 20);
    for (uint32_t c = 0; c < m.cols; ++c) m.Cell(c, 18, 0).kind = m.Cell(c, 19, 0).kind = 100;
    return m;
  };
  auto solid = [](MapResource& m, int c0, int c1, int r0, int r1, uint32_t kind = 100) {
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r) m.Cell(c, r, 0).kind = kind;
  };
  const int rise = jump::kRunUp.rise, across = jump::kRunUp.Across(0), still = jump::kStanding.Across(0);
  struct Case {
    const char* what;
    std::function<void(MapResource&)> build;
    Place to;
    bool reached;
  };
  const Case cases[] = {
      {"a ledge as high as she rises", [&](MapResource& m) { solid(m, 10, 39, 18 - rise, 17); }, {12, 18 - rise}, true},
      {"a ledge a row higher", [&](MapResource& m) { solid(m, 10, 39, 17 - rise, 17); }, {12, 17 - rise}, false},
      {"a pit as wide as she jumps",
       [&](MapResource& m) { solid(m, 10, 9 + across - 1, 18, 19, 0); }, {9 + across, 18}, true},
      {"a pit a column wider", [&](MapResource& m) { solid(m, 10, 9 + across, 18, 19, 0); }, {10 + across, 18}, false},
      {"a ledge out from under a high roof", [&](MapResource& m) { solid(m, 0, 9, 13, 13), solid(m, 10, 39, 16, 17); },
       {10, 16}, true},
      {"a ledge out from under a low roof", [&](MapResource& m) { solid(m, 0, 9, 15, 15), solid(m, 10, 39, 16, 17); },
       {10, 16}, false},
      {"through a platform overhead", [&](MapResource& m) { solid(m, 0, 39, 15, 15, 145); }, {5, 15}, true},
      {"through blocks overhead", [&](MapResource& m) { solid(m, 0, 39, 15, 15); }, {5, 15}, false},
      {"over a chasm on a cart's rail",
       [&](MapResource& m) { solid(m, 10, 30, 18, 19, 0), solid(m, 8, 32, 17, 17, 240); }, {34, 18}, true},
      {"over the chasm with no rail", [&](MapResource& m) { solid(m, 10, 30, 18, 19, 0); }, {34, 18}, false},
      {"pillars as far apart as she jumps from a standstill",
       [&](MapResource& m) { solid(m, 0, 39, 18, 19, 0), solid(m, 1, 1, 10, 19), solid(m, 1 + still, 1 + still, 10, 19); },
       {1 + still, 10}, true},
      {"pillars a column further apart",
       [&](MapResource& m) {
         solid(m, 0, 39, 18, 19, 0), solid(m, 1, 1, 10, 19), solid(m, 2 + still, 2 + still, 10, 19);
       },
       {2 + still, 10}, false},
  };
  for (const Case& k : cases) {
    MapResource m = room();
    k.build(m);
    const Place start = k.to.second == 10 ? Place{1, 10} : Place{1, 18};
    EXPECT_EQ(Search(m, start).Has(k.to), k.reached) << k.what;
  }
  // Walking alone she gets down steps but not up one.
  MapResource steps = room();
  solid(steps, 0, 9, 16, 17);
  EXPECT_TRUE(Search(steps, {1, 16}, Moves::kWalk).Has({12, 18}));
  EXPECT_FALSE(Search(steps, {12, 18}, Moves::kWalk).Has({1, 16}));
  EXPECT_TRUE(Search(steps, {12, 18}).Has({1, 16}));
}

// Her falls in the search as in play, over small rooms with a floor on row 18: a platform stops
// every way down, whether she walks off onto it, jumps down onto it or stands on it; and walking
// off a floor's end she drifts on as her walk carries her, under an overhang that a jump's
// crossing would strike, as far as that walk goes and no further.
TEST(RunRule, FallsStopOnPlatformsAndAWalkOffDriftsOn) {
  auto solid = [](MapResource& m, int c0, int c1, int r0, int r1, uint32_t kind = 100) {
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r) m.Cell(c, r, 0).kind = kind;
  };
  constexpr uint32_t kBoards = 145;
  // A ledge on row 8 out to column 12, and beyond it from column 16 a floor on row 12 under a
  // roof on row 6 (a jump off the ledge strikes the roof's end), or from `far` on.
  auto overhang = [&](MapResource& m, int far) {
    solid(m, 0, 12, 8, 8), solid(m, far, 39, 6, 6), solid(m, far, 39, 12, 12);
  };
  struct Case {
    const char* what;
    std::function<void(MapResource&)> build;
    Place start, to;
    bool reached;
    Moves moves = Moves::kJump;
  };
  const Case cases[] = {
      {"the floor under the boards she stands on", [&](MapResource& m) { solid(m, 0, 39, 12, 12, kBoards); },
       {5, 12}, {5, 18}, false},
      {"a cellar under a lid of boards",
       [&](MapResource& m) { solid(m, 9, 9, 15, 17), solid(m, 13, 13, 15, 17), solid(m, 10, 12, 15, 15, kBoards); },
       {2, 18}, {11, 18}, false},
      {"the lid itself", [&](MapResource& m) { solid(m, 9, 9, 15, 17), solid(m, 13, 13, 15, 17), solid(m, 10, 12, 15, 15, kBoards); },
       {2, 18}, {11, 15}, true},
      {"a block under boards laid on it",
       [&](MapResource& m) { solid(m, 20, 25, 15, 17), solid(m, 20, 25, 14, 14, kBoards); }, {2, 18}, {22, 15}, false},
      {"the boards on the block", [&](MapResource& m) { solid(m, 20, 25, 15, 17), solid(m, 20, 25, 14, 14, kBoards); },
       {2, 18}, {22, 14}, true},
      {"the floor under the overhang, walked off the ledge onto", [&](MapResource& m) { overhang(m, 16); }, {5, 8},
       {20, 12}, true},
      {"walking alone", [&](MapResource& m) { overhang(m, 16); }, {5, 8}, {20, 12}, true, Moves::kWalk},
      {"the overhang's floor further than her walk carries her", [&](MapResource& m) { overhang(m, 24); }, {5, 8},
       {30, 12}, false},
  };
  for (const Case& k : cases) {
    MapResource m = MapResource::Empty(40, 20);
    solid(m, 0, 39, 18, 19);
    k.build(m);
    EXPECT_EQ(Search(m, k.start, k.moves).Has(k.to), k.reached) << k.what;
  }
}

// The door groups of the default maps, each with its openers: torches to light and decoys (all
// armed for the fire spirit), or guards of one kind.
TEST_F(DefaultMaps, DoorGroupsStandWhereTheyBelong) {
  struct Group {
    int32_t area, door;
    int torches, decoys;
    uint32_t guardKind;
    int guards;
  };
  const Group groups[] = {
      {20504, 8040, 1, 0, 0, 0},    {40407, 8040, 1, 1, 0, 0},    {50404, 8042, 3, 2, 0, 0},
      {900109, 900109, 2, 0, 0, 0}, {30404, 8040, 0, 0, 6251, 2}, {50402, 8041, 0, 0, 6302, 1},
      {50500, 8040, 0, 0, 6291, 1}, {50700, 8043, 0, 0, 6296, 1},
      // The labyrinth's locked doors, each opened with one of the group's two keys.
      {50400, 8030, 0, 0, 0, 0}, {50401, 8030, 0, 0, 0, 0}, {50501, 8030, 0, 0, 0, 0},
      {50505, 8030, 0, 0, 0, 0},
      // The sanctuary's door, taken away by the area's entry once the gnome elder has met her.
      {40303, 40390, 0, 0, 0, 0},
      // The labyrinth's door at the lake bottom, opened by the lake village's altar switch.
      {50307, 8040, 0, 0, 0, 0},
  };
  std::set<std::pair<int32_t, int32_t>> expected;
  for (const Group& g : groups) {
    expected.insert({g.area, g.door});
    const MapResource* m = Map(g.area);
    ASSERT_NE(m, nullptr) << g.area;
    int doors = 0, torches = 0, decoys = 0, guards = 0;
    for (const MapPlacement& p : m->placements) {
      if (p.kind == kDoorKind && p.id == g.door) {
        ++doors;
        // It stands in free cells: what it shuts opens with it.
        for (int r = 0; r < 3; ++r)
          EXPECT_EQ(BlockAt(*m, p.x / kCell, p.y / kCell + r), 0) << g.area << ": door " << g.door << " stands in rock";
      }
      if (IsGroupTorch(p) && p.p3 == g.door) {
        EXPECT_EQ(p.p1, 2) << g.area << ": a torch of door " << g.door << " is not armed";
        ++(p.id == kTorchToLight ? torches : decoys);
      }
      if (IsGuardOf(p, g.door)) {
        EXPECT_EQ(p.kind, g.guardKind) << g.area << ": a guard of door " << g.door;
        ++guards;
      }
    }
    EXPECT_EQ(doors, 1) << g.area << ": door " << g.door;
    EXPECT_EQ(torches, g.torches) << g.area << ": torches of door " << g.door;
    EXPECT_EQ(decoys, g.decoys) << g.area << ": decoys of door " << g.door;
    EXPECT_EQ(guards, g.guards) << g.area << ": guards of door " << g.door;
  }
  // And no other door stands anywhere.
  std::set<std::pair<int32_t, int32_t>> found;
  for (const auto& [area, m] : maps_)
    for (const MapPlacement& p : m.placements)
      if (p.kind == kDoorKind) found.insert({area, p.id});
  EXPECT_EQ(found, expected);
}

// A torch of a door group lights or spoils a door of its own area.
TEST_F(DefaultMaps, EveryGroupTorchHasItsDoor) {
  for (const auto& [area, m] : maps_) {
    std::set<int32_t> doors;
    for (const MapPlacement& p : m.placements)
      if (p.kind == kDoorKind) doors.insert(p.id);
    for (const MapPlacement& p : m.placements)
      if (IsGroupTorch(p)) {
        EXPECT_TRUE(doors.count(p.p3)) << area << ": a torch of group " << p.p3 << " at " << p.x / kCell
                                       << ", " << p.y / kCell << " has no door";
      }
  }
}

// The street's doors: each house has one, numbered apart from the others, and its own door back
// arrives at it; the doors the street's exit scene tells apart by number lead where it thinks
// (its own test plays them); and the road out is the two outer exits.
TEST_F(DefaultMaps, HomeTownStreetDoors) {
  const MapResource* m = Map(900100);
  ASSERT_NE(m, nullptr);
  const std::map<int32_t, int32_t> known = {{1, 900101}, {2, 900102}, {4, 900104}, {5, 900105}, {7, 900107}};
  std::map<int32_t, int32_t> found;  // door number, house
  std::set<int32_t> houses;
  int outer = 0;
  for (const MapPlacement& p : m->placements) {
    if (!IsExit(p)) continue;
    if (p.exitEntrance == 99) {
      ++outer;
      EXPECT_EQ(p.exitKind, 2);
      EXPECT_EQ(p.exitArea, 10100);
      continue;
    }
    SCOPED_TRACE("door " + std::to_string(p.exitEntrance) + " to " + std::to_string(p.exitArea));
    EXPECT_EQ(p.kind, 3013u) << "taken with the examine key";
    EXPECT_EQ(p.exitKind, 1);
    EXPECT_TRUE(found.emplace(p.exitEntrance, p.exitArea).second) << "a number two doors share";
    EXPECT_TRUE(houses.insert(p.exitArea).second) << "a house with two doors on the street";
    const AreaRow* house = catalogue::FindArea(p.exitArea);
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->group, catalogue::FindArea(900100)->group) << "a house of the town";
    int back = 0;
    for (const MapPlacement& q : Map(p.exitArea)->placements)
      back += IsExit(q) && q.exitArea == 900100 && q.exitExtra == p.id;
    EXPECT_EQ(back, 1) << "the house's door back arrives at this door";
  }
  for (const auto& [number, house] : known) {
    EXPECT_EQ(found.count(number) ? found[number] : 0, house) << "door " << number;
  }
  EXPECT_EQ(outer, 2);
}

// The home town's townsfolk, animals and bookshelves stand under the talk ids their
// conversations know, each in its house; the named ones carry their name plates; everybody is
// drawn as who they are; nobody a conversation moves or frames wanders off.
constexpr uint32_t kAdult = 6030, kChild = 6031, kAnimal = 6032, kBookshelf = 542;
namespace lk = looks;
struct TownTarget {
  int32_t id, areaId;
  uint32_t kind;
  const char* name;  // UTF-8 of the CP932 name plate, or null for the variant's own
  lk::Looks look = lk::kAny;  // who they are, by their conversation and their voice
};
constexpr TownTarget kTownTargets[] = {
    {1001, 900100, kAdult, nullptr, lk::kWoman},  {1002, 900100, kAdult, nullptr, lk::kMan},
    {1003, 900100, kAdult, nullptr, lk::kWoman},  {1004, 900100, kAdult, nullptr, lk::kGrownUp},
    {1005, 900100, kAdult, nullptr, lk::kOldMan},  {1006, 900100, kAdult, nullptr, lk::kMan},
    {1007, 900100, kAdult, nullptr, lk::kWoman},  {1008, 900100, kChild, nullptr, lk::kGirl},
    {1009, 900100, kChild, nullptr, lk::kBoy},  {1010, 900100, kAdult, nullptr, lk::kWoman},
    {1011, 900100, kAdult, nullptr, lk::kMan},  {1012, 900100, kAnimal, nullptr, lk::kCat},
    {1014, 900100, kChild, nullptr, lk::kBoy},  {1015, 900100, kChild, nullptr, lk::kGirl},
    {1016, 900100, kAdult, nullptr, lk::kWoman},
    {1017, 900100, kAdult, "\x82\xa0\x82\xbb\x82\xd1\x82\xcc\x82\xbd\x82\xc2\x90\x6c", lk::kMale},
    {1018, 900100, kChild, nullptr, lk::kChild},  {1019, 900100, kChild, nullptr, lk::kChild},
    {900101, 900100, kAdult, nullptr, lk::kWoman},  {900102, 900100, kChild, nullptr, lk::kDog},
    {900103, 900100, kChild, nullptr, lk::kChild},  {1021, 900102, kAdult, nullptr, lk::kWoman},
    {1022, 900102, kBookshelf, nullptr},
    {1051, 900105, kAdult, "\x83\x65\x83\x54\x83\x8a\x82\xcc\x82\xa8\x95\x83\x82\xb3\x82\xf1", lk::kMale},
    {1052, 900105, kAdult, "\x83\x65\x83\x54\x83\x8a\x82\xcc\x82\xa8\x95\xea\x82\xb3\x82\xf1", lk::kWoman},
    {1052, 900104, kAdult, "\x83\x65\x83\x54\x83\x8a\x82\xcc\x82\xa8\x95\xea\x82\xb3\x82\xf1", lk::kWoman},
    {1053, 900105, kBookshelf, nullptr},  {1054, 900105, kBookshelf, nullptr},
    {1061, 900106, kAdult, nullptr, lk::kOldMan},  {1062, 900106, kBookshelf, nullptr},
    {1071, 900107, kAdult, nullptr, lk::kMale},  {1072, 900107, kAdult, nullptr, lk::kMan},
    {1073, 900107, kAdult, nullptr, lk::kOldMan},  {1074, 900107, kAdult, nullptr, lk::kMale},
    {1075, 900107, kChild, nullptr, lk::kGirl},  {1076, 900107, kAdult, nullptr, lk::kOldWoman},
    {1077, 900107, kAdult, nullptr, lk::kWoman},  {1078, 900107, kChild, nullptr, lk::kChild},
    {1079, 900107, kChild, nullptr, lk::kBoy},  {1080, 900107, kAdult, nullptr, lk::kGrownUp},
    {1081, 900107, kAdult, nullptr, lk::kGrownUp},  {1091, 900109, kChild, nullptr, lk::kBoy},
    {1092, 900109, kChild, nullptr, lk::kChild},  {1302, 900103, kAdult, nullptr, lk::kWoman},
    {1303, 900103, kChild, nullptr, lk::kBoy},  {1304, 900103, kAdult, nullptr, lk::kOldWoman},
    {1305, 900103, kBookshelf, nullptr},
    {1401, 900104, kAdult, "vez\x82\xcc\x82\xa8\x95\x83\x82\xb3\x82\xf1", lk::kMale},
    {1402, 900104, kAdult, "vez\x82\xcc\x82\xa8\x95\xea\x82\xb3\x82\xf1", lk::kWoman},
    {1403, 900104, kChild, "vez", lk::kGirl},
    {1404, 900104, kBookshelf, nullptr},
    {1101, 900101, kAdult, "dudi\x90\xe6\x90\xb6", lk::kWizard},  // the old wizard, the teacher
    {1102, 900101, kAnimal, "\x83\x6a\x83\x52\x83\x8b", lk::kCat},
    {8051, 900101, kBookshelf, nullptr},  // the teacher's books of magic
};

const MapPlacement* PlacedWithId(const MapResource& m, int32_t id, uint32_t kind) {
  for (const MapPlacement& p : m.placements)
    if (p.id == id && p.kind == kind && !IsExit(p)) return &p;
  return nullptr;
}

// The cell a townsperson stands on: the one whose floor its box is centred on, as the compiler
// placed it by its kind's box and sprite cell.
std::pair<int, int> StandingCell(const MapPlacement& p) {
  const int32_t h = p.kind == kAnimal ? 160 : p.kind == kAdult ? 800 : 560;
  const int32_t cellW = p.kind == kAnimal ? 32 : 64, cellH = p.kind == kAdult ? 96 : cellW;
  for (int c = 0; c < 320; ++c)
    for (int r = 0; r < 320; ++r) {
      const mapc::Point pt = mapc::StandingPoint(240, h, mapc::HotSpot(240, h, 0, cellW, cellH, 0), c, r);
      if (pt.x == p.x && pt.y == p.y) return {c, r};
    }
  return {-1, -1};
}

TEST_F(DefaultMaps, HomeTownTalkTargetsStandInTheirHouses) {
  for (const TownTarget& t : kTownTargets) {
    SCOPED_TRACE(t.id);
    SCOPED_TRACE(t.areaId);
    const MapResource* m = Map(t.areaId);
    ASSERT_NE(m, nullptr);
    const MapPlacement* p = PlacedWithId(*m, t.id, t.kind);
    ASSERT_NE(p, nullptr) << "placed with its id and kind";
    EXPECT_STREQ(p->name, t.name ? t.name : "");
    EXPECT_TRUE(lk::Fits(p->kind, p->param, t.look))
        << "variant " << p->param << " draws " << lk::Word(lk::LookOf(p->kind, p->param));
    if (t.kind == kChild) { EXPECT_TRUE(p->param != 0 && p->param != 16) << "a child that wanders"; }
    if (t.id == 1403) { EXPECT_EQ(p->param, 56); }
    if (t.kind == kBookshelf) { EXPECT_EQ(p->param, 1) << "the tall scenery's bookshelf, not its chest"; }
    if (t.id == 1402) { EXPECT_EQ(p->param, 24); }
  }
}

// Every townsperson of every map wears a variant the game lists: one of its pictures, with its
// name plate and voice (an unlisted one shows frames of somebody else's walk and speaks with no
// plate). The wizard's look is the teacher's alone; the travelling wizard comes with his scene.
TEST_F(DefaultMaps, EveryTownspersonIsDrawnAsSomebody) {
  constexpr int32_t kTeacher = 1101;
  for (const auto& [areaId, m] : maps_)
    for (const MapPlacement& p : m.placements) {
      if (p.kind != kAdult && p.kind != kChild && p.kind != kAnimal) continue;
      const chars::Name look = lk::LookOf(p.kind, p.param);
      EXPECT_NE(look, chars::Name::kNone) << areaId << " id " << p.id << " variant " << p.param;
      if (p.id != kTeacher) {
        EXPECT_NE(look, chars::Name::kWizard) << areaId << " id " << p.id << " drawn as the wizard";
      }
    }
}

// The places the heroine can stand on, walking and jumping at most two cells up.
std::set<std::pair<int, int>> Reachable(const MapResource& m, int c0, int r0) {
  auto stands = [&](int c, int r) { return Standable(m, c, r, nullptr) && Free(m, c, r - 1) && Free(m, c, r - 2); };
  std::set<std::pair<int, int>> seen;
  std::vector<std::pair<int, int>> todo;
  if (stands(c0, r0)) {
    seen.insert({c0, r0});
    todo.push_back({c0, r0});
  }
  while (!todo.empty()) {
    const auto [c, r] = todo.back();
    todo.pop_back();
    for (int dc = -1; dc <= 1; ++dc)
      for (int rr = r - 2; rr < static_cast<int>(m.rows); ++rr) {
        if (!stands(c + dc, rr) || seen.count({c + dc, rr})) continue;
        seen.insert({c + dc, rr});
        todo.push_back({c + dc, rr});
      }
  }
  return seen;
}

TEST_F(DefaultMaps, HomeTownStreetLeavesRoomForItsScenes) {
  const MapResource* m = Map(900100);
  ASSERT_NE(m, nullptr);
  // The traveller game's walk: a level floor at y 5760 (row 18), her whole height free above it,
  // from x 2000 to 6800 and her box's width beyond.
  constexpr int kStreetFloor = 18;
  for (int c = 2000 / 320 - 1; c <= (6800 + 280) / 320; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(BlockAt(*m, c, kStreetFloor), 1);
    for (int r = kStreetFloor - 2; r < kStreetFloor; ++r) EXPECT_TRUE(Free(*m, c, r));
  }
  // The teacher's door is the arrival of the houses' doors, and the street's start is on the floor.
  bool teacherDoor = false;
  for (const MapPlacement& p : m->placements) teacherDoor |= IsExit(p) && p.exitEntrance == 1 && p.id == 1;
  EXPECT_TRUE(teacherDoor);
  // The cat on a roof, the children up high and below: all where she can walk and jump to.
  const auto reach = Reachable(*m, 10, kStreetFloor);
  for (int32_t id : {1012, 1018, 1019}) {
    SCOPED_TRACE(id);
    const MapPlacement* p = PlacedWithId(*m, id, id == 1012 ? kAnimal : kChild);
    ASSERT_NE(p, nullptr);
    const auto [c, r] = StandingCell(*p);
    EXPECT_TRUE(reach.count({c, r + 1})) << "its floor can be reached";
    if (id != 1019) { EXPECT_LT(r + 1, kStreetFloor) << "up high"; }
  }
  // The boy waits at the town's entrance.
  const MapPlacement* boy = PlacedWithId(*m, 1014, kChild);
  ASSERT_NE(boy, nullptr);
  EXPECT_LE(StandingCell(*boy).first, 6);
}

TEST_F(DefaultMaps, HomeTownFriendsHouseHasRoomToShowASpirit) {
  const MapResource* m = Map(900104);
  ASSERT_NE(m, nullptr);
  // The heroine walks to (4640, 3200): a floor at y 3840 (row 12) under her, free above.
  for (int c = 4320 / 320; c <= 5240 / 320; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(BlockAt(*m, c, 12), 1);
    EXPECT_TRUE(Free(*m, c, 11) && Free(*m, c, 10));
  }
  const MapPlacement* friendGirl = PlacedWithId(*m, 1403, kChild);
  ASSERT_NE(friendGirl, nullptr);
  const auto [c, r] = StandingCell(*friendGirl);
  EXPECT_EQ(r + 1, 12) << "on the same floor";
  EXPECT_GT(c * 320, 4640 + 280) << "to her right";
  EXPECT_LT(c * 320, 4640 + 2000) << "near her";
}

TEST_F(DefaultMaps, HomeTownInnCounterStandsBetweenKeeperAndCustomer) {
  const MapResource* m = Map(900107);
  ASSERT_NE(m, nullptr);
  const MapPlacement* keeper = PlacedWithId(*m, 1071, kAdult);
  ASSERT_NE(keeper, nullptr);
  // His box (240 by 800) where the game stands him by his sprite's cell (64 by 96 pixels).
  const mapc::Point hot = mapc::HotSpot(240, 800, 0, 64, 96, 0);
  const int32_t k0 = (keeper->x - hot.x) * 10, feet = (keeper->y - hot.y) * 10 + 800;
  const int kc = k0 / 320, kr = feet / 320 - 1, floor = kr + 1;
  ASSERT_EQ(feet % 320, 0) << "he stands on a cell's top";
  ASSERT_EQ(BlockAt(*m, kc, floor), 1) << "he stands on the floor";
  const int counter = kc - 1;
  EXPECT_EQ(BlockAt(*m, counter, kr), 1) << "a one-cell counter right in front of him";
  // Over it room for her to hop onto it, and over him room for her to jump across to his side.
  EXPECT_TRUE(Free(*m, counter, kr - 1) && Free(*m, counter, kr - 2)) << "over the counter";
  EXPECT_TRUE(Free(*m, kc, kr - 1) && Free(*m, kc, kr - 2) && Free(*m, kc, kr - 3)) << "over him";
  // The customer's spot: the cell left of the counter, on his floor. Her box (280 wide), stopped by
  // the counter, ends 240 to 479 left of his: across it, within the examine key's reach.
  const int spot = counter - 1;
  EXPECT_EQ(BlockAt(*m, spot, floor), 1);
  EXPECT_TRUE(Free(*m, spot, kr) && Free(*m, spot, kr - 1));
  const int32_t gap = k0 - counter * 320;
  EXPECT_GE(gap, 240);
  EXPECT_LE(gap, 479);
  // The night's walk to x 2000 on the same floor, not across the counter.
  for (int c = 2000 / 320; c <= spot; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(BlockAt(*m, c, floor), 1);
    EXPECT_TRUE(Free(*m, c, kr) && Free(*m, c, kr - 1));
  }
}

TEST_F(DefaultMaps, HomeTownEmptyHouseHasItsDoorAndTorches) {
  const MapResource* m = Map(900109);
  ASSERT_NE(m, nullptr);
  int torches = 0, doors = 0;
  for (const MapPlacement& p : m->placements) {
    doors += p.kind == kDoorKind && p.id == 900109;
    torches += p.kind == 600 && p.id == kTorchToLight && p.p3 == 900109 && p.p1 == 2;
  }
  EXPECT_EQ(doors, 1);
  EXPECT_EQ(torches, 2);
}

// Every area of an untimed group (the town, the villages) can be reached from the group's first
// area through doors, and every one has a way back.
TEST_F(DefaultMaps, UntimedGroupsConnectByDoors) {
  for (int32_t g = 0; g < static_cast<int32_t>(catalogue::kGroups.size()); ++g) {
    if (catalogue::kGroups[g].timed) continue;
    std::map<int32_t, std::set<int32_t>> edges;
    std::set<int32_t> members;
    for (const AreaRow& a : catalogue::kAreas) {
      if (a.group != g) continue;
      members.insert(a.areaId);
      for (const MapPlacement& p : Map(a.areaId)->placements)
        if (IsExit(p) && p.exitKind == 1) edges[a.areaId].insert(p.exitArea);
    }
    std::set<int32_t> seen = {catalogue::FirstAreaOfGroup(g)->areaId};
    std::vector<int32_t> todo(seen.begin(), seen.end());
    while (!todo.empty()) {
      const int32_t at = todo.back();
      todo.pop_back();
      for (int32_t to : edges[at])
        if (members.count(to) && seen.insert(to).second) todo.push_back(to);
    }
    EXPECT_EQ(seen, members) << "group " << g;
    for (int32_t id : members)
      for (int32_t to : edges[id])
        EXPECT_TRUE(edges[to].count(id)) << id << " -> " << to << " has no door back";
  }
}

}  // namespace

namespace {

// Positions of the story's scenes are in tenths of a pixel; one cell is 320 of them.
constexpr int kCellUnits = kCell * 10;
int CellOf(int units) { return units / kCellUnits; }

const MapPlacement* PlacedWithId(const MapResource& m, int32_t id) {
  for (const MapPlacement& p : m.placements)
    if (p.id == id) return &p;
  return nullptr;
}

// True when every column from x0 to x1 (units) has a floor whose top is at y (units) with room
// for the heroine above it.
bool FloorAt(const MapResource& m, int x0, int x1, int y) {
  for (int c = CellOf(x0); c <= CellOf(x1 - 1); ++c)
    if (!Standable(m, c, CellOf(y), nullptr) || !Free(m, c, CellOf(y) - 1) || !Free(m, c, CellOf(y) - 2))
      return false;
  return true;
}

}  // namespace

// The places the story's scenes of the teacher's house, the rival witch's room, the street of
// the ending and the epilogue's field count on.
TEST_F(DefaultMaps, TheStorysScenesFindTheirPlaces) {
  {
    SCOPED_TRACE("the teacher's house");
    const MapResource* m = Map(900101);
    ASSERT_NE(m, nullptr);
    const MapPlacement* teacher = PlacedWithId(*m, 1101);
    const MapPlacement* cat = PlacedWithId(*m, 1102);
    ASSERT_NE(teacher, nullptr);
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(teacher->kind, 6030u);
    EXPECT_EQ(cat->kind, 6032u);
    EXPECT_TRUE(FloorAt(*m, 5120, 5360, 7040)) << "the cat's place";
    // The lower step by the door, reaching far enough right that her whole box (280 wide) is over
    // it when she comes within 16 pixels of x 1920.
    EXPECT_TRUE(FloorAt(*m, 640, 1920 + 160 + 280, 7360)) << "the walk to the mother";
  }
  {
    SCOPED_TRACE("the rival witch's room");
    const MapResource* m = Map(50601);
    ASSERT_NE(m, nullptr);
    const MapPlacement* held = PlacedWithId(*m, 50603);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->kind, 6031u);
    EXPECT_EQ(held->param, 56);
    EXPECT_TRUE(FloorAt(*m, 1600, 8640, 7040)) << "the arena's floor";
    for (int c = CellOf(1600); c < CellOf(8640); ++c)
      for (int r = CellOf(4000); r < CellOf(7040); ++r) EXPECT_TRUE(Free(*m, c, r)) << c << "," << r;
    for (int c = CellOf(2560); c <= CellOf(5120); ++c) EXPECT_TRUE(Free(*m, c, CellOf(960))) << "the refills fall";
    for (const MapPlacement& p : m->placements) EXPECT_NE(p.kind, 6850u) << "the scenes bring the rival witch";
  }
  {
    SCOPED_TRACE("the ending's street");
    const MapResource* m = Map(900100);
    ASSERT_NE(m, nullptr);
    const MapPlacement* arrival = PlacedWithId(*m, 1);
    ASSERT_NE(arrival, nullptr);
    const int x = arrival->x * 10, y = arrival->y * 10;
    EXPECT_GE(x, 2400);
    EXPECT_LT(x, 2400 + 6400);
    EXPECT_GE(y, 1920);
    EXPECT_LT(y, 1920 + 4800);
    const int ground = LandingRow(*m, CellOf(x), CellOf(y));
    ASSERT_GE(ground, 0);
    EXPECT_TRUE(FloorAt(*m, x, 18400, ground * kCellUnits)) << "the walk-off";
  }
  {
    SCOPED_TRACE("the epilogue's field");
    const MapResource* m = Map(909900);
    ASSERT_NE(m, nullptr);
    EXPECT_GE(static_cast<int>(m->cols) * kCellUnits, 40960);
    const int ground = LandingRow(*m, CellOf(37760), 0);
    ASSERT_GE(ground, 0);
    // She and the two spirits 160 above her inside the view from y 2240 to 7040.
    EXPECT_GE(ground * kCellUnits - 560 - 160, 2240);
    EXPECT_LE(ground * kCellUnits, 7040);
  }
}

// The home town and the villages are walked, not run: no liquid there may be reached by walking,
// climbing a step of up to two cells or dropping from the start (their water hurts and a lake
// may open onto the map's bottom).
TEST_F(DefaultMaps, TownsAndVillagesKeepHerOutOfTheirLiquids) {
  for (const AreaRow& a : catalogue::kAreas) {
    if (a.group != 0 && a.group != 15 && a.group != 21 && a.group != 27) continue;  // the town, 3-2, 4-3, 5-3
    SCOPED_TRACE(a.areaId);
    const MapResource* m = Map(a.areaId);
    ASSERT_NE(m, nullptr);
    const int cols = static_cast<int>(m->cols), rows = static_cast<int>(m->rows);
    const MapPlacement* placed = nullptr;
    for (const MapPlacement& p : m->placements)
      if (p.kind == fmt::kStartKind) placed = &p;
    ASSERT_NE(placed, nullptr);
    const mapc::Point start = mapc::StartCell({placed->x, placed->y});
    std::set<std::pair<int, int>> seen;
    std::vector<std::pair<int, int>> todo;
    auto reach = [&](int c, int r) {
      if (seen.insert({c, r}).second) todo.push_back({c, r});
    };
    const int first = LandingRow(*m, start.x, start.y);
    ASSERT_GE(first, 0);
    reach(start.x, first);
    while (!todo.empty()) {
      const auto [c, r] = todo.back();
      todo.pop_back();
      for (int next : {c - 1, c + 1}) {
        if (next < 0 || next >= cols) continue;
        for (int rise = 2; rise >= 1; --rise)  // a step up: room above it to stand
          if (Standable(*m, next, r - rise, nullptr) && Free(*m, next, r - rise - 1) && Free(*m, next, r - rise - 2) &&
              Free(*m, c, r - rise - 1) && Free(*m, c, r - rise - 2))
            reach(next, r - rise);
        if (!Free(*m, next, r - 1) || !Free(*m, next, r - 2)) continue;  // a wall
        for (int y = r; y < rows; ++y) {  // level or dropping
          const int block = BlockAt(*m, next, y);
          if (block == 3) {
            ADD_FAILURE() << "liquid at " << next << "," << y << " from the floor at " << c << "," << r;
            break;
          }
          if (block == 1 || block == 2) {
            reach(next, y);
            break;
          }
        }
      }
    }
  }
}

// Every door exit of the home town and of the villages (the examine key enters) shows a door
// where the exit is: the exit's cell is the door's lower half and the cell above its upper half,
// or, in the cave kinds, whose pieces are 64 x 64, one door piece covers both from the upper cell.
TEST_F(DefaultMaps, DoorExitsShowADoor) {
  constexpr uint32_t kPiece = 168;
  struct Door {
    uint16_t top, bottom;  // pieces; bottom 0: the top piece covers both cells
  };
  constexpr Door kDoors[] = {
      {10, 11},  // a room's door in its wall
      {19, 20},  // a house front of the town street
      {35, 36},  // a pale boarded front (the lake village)
      {43, 44},  // a dark boarded front (the hot-spring village)
      {17, 0},   // a house front's door cut into the rock (the cave kinds)
      {25, 0},   // a room's door in the rock (the cave kinds)
      {32, 0},   // a door in a gnome home's plaster
      {36, 0},   // the open doorways of the gnomes' homes, which have no doors: on the street,
      {37, 0},   // in stone
      {38, 0},   // and in the plaster
  };
  for (const AreaRow& a : catalogue::kAreas) {
    if (a.group != 0 && a.group != 15 && a.group != 21 && a.group != 27) continue;  // the town, 3-2, 4-3, 5-3
    SCOPED_TRACE(a.areaId);
    const MapResource* m = Map(a.areaId);
    ASSERT_NE(m, nullptr);
    for (const MapPlacement& p : m->placements) {
      if (p.kind != 3013) continue;
      const mapc::Point cell = mapc::ExitCell({p.x, p.y});
      ASSERT_GE(cell.y, 1);
      auto piece = [&](int r) {
        for (uint32_t layer = 0; layer < 2; ++layer) {
          const fmt::MapCell c = m->Cell(static_cast<uint32_t>(cell.x), static_cast<uint32_t>(r), layer);
          if (c.kind == kPiece) return static_cast<int>(c.param);
        }
        return -1;
      };
      bool shown = false;
      for (const Door& d : kDoors)
        shown = shown || (piece(cell.y - 1) == d.top && (d.bottom == 0 || piece(cell.y) == d.bottom));
      EXPECT_TRUE(shown) << "the door exit at cell " << cell.x << "," << cell.y << " to " << p.exitArea;
    }
  }
}

// A room of the town or of the villages (a house: its background kind loads the outdoor picture
// behind its map like a street does) must cover that picture with every cell of the front layer:
// a room piece, or a piece of furniture, which carries the wall behind it and so must stand on
// the floor with the panelling row behind its lowest row. The houses are found in the catalogue.
TEST_F(DefaultMaps, RoomsHideTheOutdoorPicture) {
  constexpr uint32_t kRoomPiece = 168, kWall = 190, kFloor = 191, kTimber = 192;
  struct Furniture {
    uint32_t kind, cols, rows;
  };
  constexpr Furniture kFurniture[] = {{160, 2, 3}, {162, 2, 2}, {165, 2, 2}};
  constexpr uint16_t kBeam = 2, kWainscot = 3, kDoorBottom = 11;  // room pieces
  constexpr uint32_t kPlatform = 145;
  int houses = 0;
  for (const AreaRow& a : catalogue::kAreas) {
    if (catalogue::GroupOf(a).timed || a.backgroundKind != area_sheets::kHouseRooms) continue;
    ++houses;
    const int32_t areaId = a.areaId;
    SCOPED_TRACE(areaId);
    const MapResource* m = Map(areaId);
    ASSERT_NE(m, nullptr);
    MapResource map = *m;
    std::vector<bool> covered(static_cast<size_t>(map.cols) * map.rows, false);
    auto at = [&](uint32_t c, uint32_t r) { return static_cast<size_t>(r) * map.cols + c; };
    for (uint32_t r = 0; r < map.rows; ++r)
      for (uint32_t c = 0; c < map.cols; ++c)
        for (const Furniture& f : kFurniture) {
          if (map.Cell(c, r, 0).kind != f.kind) continue;
          ASSERT_LE(c + f.cols, map.cols);
          ASSERT_LT(r + f.rows, map.rows) << "furniture at " << c << "," << r << " has no floor";
          for (uint32_t dr = 0; dr < f.rows; ++dr)
            for (uint32_t dc = 0; dc < f.cols; ++dc) covered[at(c + dc, r + dr)] = true;
          for (uint32_t dc = 0; dc < f.cols; ++dc) {
            // A floor: boards or timber, a beam drawn as a room piece (a loft's), or a platform
            // in the front layer (an upper storey's).
            const fmt::MapCell below = map.Cell(c + dc, r + f.rows, 0);
            const bool floor = below.kind == kFloor || below.kind == kTimber ||
                               (below.kind == kRoomPiece && below.param == kBeam) ||
                               map.Cell(c + dc, r + f.rows, 1).kind == kPlatform;
            EXPECT_TRUE(floor) << "furniture at " << c << "," << r << " stands on kind " << below.kind;
            // The row beside the piece's foot is the panelling it carries behind it (a stair's
            // lowest step, which stands on the panelling, or a counter may take its place).
            for (uint32_t side : {c - 1, c + f.cols})
              if (side < map.cols) {
                const fmt::MapCell beside = map.Cell(side, r + f.rows - 1, 0);
                const bool panelled = beside.param == kWainscot || beside.param == kDoorBottom ||
                                      beside.param == art::tiles::room::kStairStepLowest ||
                                      beside.param == art::tiles::room::kCounterFront;
                if (beside.kind == kRoomPiece && !panelled)
                  ADD_FAILURE() << "furniture at " << c << "," << r << " beside room piece " << beside.param;
              }
          }
        }
    for (uint32_t r = 0; r < map.rows; ++r)
      for (uint32_t c = 0; c < map.cols; ++c) {
        const uint32_t kind = map.Cell(c, r, 0).kind;
        const bool piece = kind == kRoomPiece || kind == kWall || kind == kFloor || kind == kTimber;
        EXPECT_TRUE(piece || covered[at(c, r)]) << "cell " << c << "," << r << " of kind " << kind;
      }
  }
  EXPECT_GT(houses, 0);
}

// Every coin chest holds coins: a coin sort the chest knows (copper, silver, gold) and a count,
// which the chest's contents line reads ("...0まい" otherwise).
TEST_F(DefaultMaps, EveryCoinChestHoldsCoins) {
  constexpr uint32_t kFurniture = 540;
  constexpr int32_t kCoinChest = 8018;
  std::set<int32_t> withChests;
  for (const auto& [area, m] : maps_)
    for (const MapPlacement& p : m.placements) {
      if (p.kind != kFurniture || p.id != kCoinChest) continue;
      withChests.insert(area);
      EXPECT_GE(p.p2, 0) << area << ": the coin sort";
      EXPECT_LE(p.p2, 2) << area << ": the coin sort";
      EXPECT_GT(p.p1, 0) << area << ": the number of coins";
      EXPECT_GE(p.p1 * (p.p2 == 2 ? 100 : p.p2 == 1 ? 10 : 1), 50) << area << ": worth the way there";
    }
  for (int32_t area : {10503, 20302, 50400, 50402, 50403, 50500, 50700, 50701, 50704, 50705})
    EXPECT_TRUE(withChests.count(area)) << area << " has its coin chest";
}

// Keys open only the locked doors of the area group they are found in: each group has as many
// locked doors as keys, and each locked door closes a side room with a coin chest in it.
TEST_F(DefaultMaps, EveryKeyHasALockedDoorInItsGroup) {
  constexpr uint32_t kKey = 2051, kFurniture = 540;
  constexpr int32_t kLockedDoor = 8030, kCoinChest = 8018;
  std::map<int32_t, int> keys, doors;
  int allDoors = 0;
  for (const AreaRow& a : catalogue::kAreas) {
    const MapResource* m = Map(a.areaId);
    if (!m) continue;
    for (const MapPlacement& p : m->placements) {
      if (p.kind == kKey) ++keys[a.group];
      if (p.kind != kDoorKind || p.id != kLockedDoor) continue;
      ++doors[a.group];
      ++allDoors;
      // The chest stands on the far side within the side room: a few cells from the door, on
      // the floor of the door's lowest cell.
      bool guards = false;
      for (const MapPlacement& c : m->placements)
        guards = guards || (c.kind == kFurniture && c.id == kCoinChest && std::abs(c.x - p.x) <= 6 * kCell &&
                            c.y > p.y && c.y < p.y + 3 * kCell);
      EXPECT_TRUE(guards) << a.areaId << ": the locked door guards a chest";
    }
  }
  EXPECT_EQ(keys, doors);
  EXPECT_GT(allDoors, 0);
}
