// What the examine key reaches on the default maps, worked out from where she can stand: the key
// offers itself to the entities in the order the area registered them (furniture, then items and
// exits, then people), so a drawer beside a person may answer first from every place she could
// stand. Every placed entity with a conversation must answer from a stretch of floor at least
// half her width that she gets to from where she comes into the area (walking and jumping, as the
// map checks' search has her), and where an exit's door mark shows (she overlaps its box) the key
// must take the exit, not read the furniture beside it. (That each keeper stands behind his
// counter is keeper_counters_test.cpp's.)
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "area_maps.h"
#include "placement_points.h"
#include "run_search.h"
#include "default_map_fixture.h"
#include "scripts/examine_reach.h"
#include "stand_by_sprite_cells.h"
#include "scripts/talk_ids.h"
#include "core/catalogue_table.h"
#include "core/sheet_resources.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"
#include "tile_layout.h"
#include "world/entity_list.h"
#include "world/gimmick_kinds.h"
#include "world/item.h"
#include "world/map_grid.h"

namespace {

using examine::Answer;
using examine::Stands;

constexpr int32_t kCell = kCellSize;
constexpr int32_t kWidth = 280, kHeight = 560;  // the heroine's box
constexpr int32_t kStep = examine::kStep;
constexpr int32_t kComfortable = kWidth / 2;

using ExamineReachInMapsTest = DefaultMapTest;

// People the area's entry script never shows together: the first stands in the second's place.
struct StandIn {
  int32_t areaId, id, absent;
};
constexpr StandIn kStandIns[] = {
    {900104, 1052, 1401},  // her mother visits her friend's house while its father is out
    {900104, 1401, 1052},
};
// Those a map check cannot reach from where they are placed: the gnome who rides the runaway
// cart is spoken to where the cart comes to rest (the village talk test plays that).
constexpr int32_t kRidesACart = 40316;

// The places she gets to in each area from where she comes in, walking and jumping, every door a
// key or a spirit opens open.
class Reach {
 public:
  Reach() : maps_(LoadAreaMaps()) {}
  run::Reached Of(int32_t areaId) const {
    auto it = maps_.find(areaId);
    if (it == maps_.end()) return {};
    const fmt::MapResource open = run::WithEverythingOpened(it->second);
    return run::Search(open, run::Entries(areaId, open, maps_));
  }

 private:
  std::map<int32_t, fmt::MapResource> maps_;
};

// Whether she gets to her box there: the search's place under the middle of it.
bool Reached(const run::Reached& reached, int32_t x, int32_t feet) {
  return feet % kCell == 0 && reached.Has({(x + kWidth / 2) / kCell, feet / kCell});
}

// Whether a wall stands in the way of her body at x (an edge of her box), her feet at `feet`.
bool WallAt(int32_t x, int32_t feet) {
  for (int32_t y = feet - kHeight; y < feet; y += kCell / 2) {
    const MapCell* cell = GridCell(x / kCell, y / kCell, 0);
    if (x >= 0 && cell && cell->block == 1) return true;
  }
  return false;
}

// The longest run of places of a stretch that she gets to. A run that ends at a wall on the side
// she faces (a counter she speaks across) counts as comfortable however short it is: walking up
// to the wall leaves her in it.
int32_t LongestReachedRun(const examine::Stretch& s, const run::Reached& reached) {
  auto wall = [&](int32_t x) { return WallAt(s.facing == 1 ? x + kWidth - 1 : x, s.feet); };
  int32_t best = 0;
  for (int32_t x = s.x0, first = 0, streak = 0; x <= s.x1; x += kStep) {
    if (!Reached(reached, x, s.feet)) {
      streak = 0;
      continue;
    }
    if (streak == 0) first = x;
    streak += kStep;
    best = std::max(best, streak);
    const bool ends = x + kStep > s.x1 || !Reached(reached, x + kStep, s.feet);
    if (ends && (s.facing == 1 ? wall(x + kStep) : wall(first - kStep))) best = std::max(best, kComfortable);
  }
  return best;
}

// The longest run of places, kStep apart, from which the target answers; and of those she gets to.
TEST_F(ExamineReachInMapsTest, EveryoneWithAConversationAnswersFromAComfortableStretch) {
  const Reach reach;
  for (const catalogue::AreaRow& row : catalogue::kAreas) {
    SCOPED_TRACE(row.areaId);
    Load(row.areaId);
    StandByTheirSpriteCells(*area);
    const run::Reached reached = reach.Of(row.areaId);
    std::vector<const Entity*> targets;
    for (const Entity* e : *gg.g_EntitiesById)
      if (e && e->active && e->id != 0 && HasConversation(e->id)) targets.push_back(e);
    for (const Entity* t : targets) {
      if (t->id == kRidesACart) continue;
      std::vector<Entity*> away;
      for (const StandIn& s : kStandIns)
        if (s.areaId == row.areaId && s.id == t->id)
          if (Entity* other = FindEntityById(s.absent); other && other->active) {
            other->active = 0;
            away.push_back(other);
          }
      int32_t best = 0, bestReached = 0;
      for (const examine::Stretch& s : examine::AnsweringStretches(*t, kWidth, kHeight)) {
        best = std::max(best, s.Length());
        bestReached = std::max(bestReached, LongestReachedRun(s, reached));
      }
      EXPECT_GE(best, kComfortable) << "talk id " << t->id << " at " << t->x << "," << t->y << " answers from "
                                    << best << " tenths at most";
      EXPECT_GE(bestReached, kComfortable) << "talk id " << t->id << " at " << t->x << "," << t->y
                                           << " answers from " << bestReached
                                           << " tenths at most of the floor she gets to from the way in";
      for (Entity* e : away) e->active = 1;
    }
  }
}

// Wherever she overlaps an exit the key takes (the door mark shows), the key takes it.
TEST_F(ExamineReachInMapsTest, WhereADoorsMarkShowsTheKeyTakesTheDoor) {
  for (const catalogue::AreaRow& row : catalogue::kAreas) {
    SCOPED_TRACE(row.areaId);
    Load(row.areaId);
    StandByTheirSpriteCells(*area);
    for (const Item* exit : gg.g_ItemPool) {
      if (!exit || !exit->active || exit->kind != 3013 || exit->exitKind == 0) continue;
      const int32_t feet = ((exit->y + kCell / 2) / kCell + 2) * kCell;  // the floor of the exit's cell
      std::map<int32_t, int32_t> misread;  // talk id read instead: the first place it is read from
      for (int32_t x = exit->x - kWidth + 1; x < exit->x + exit->width; x += kStep)
        for (int facing = 0; facing < 2; ++facing) {
          const examine::Box box{x, feet, kWidth, kHeight};
          if (!Stands(box)) continue;
          const Entity* answer = Answer(box, facing);
          if (answer != exit) misread.emplace(answer ? answer->id : 0, x);
        }
      for (auto [id, x] : misread)
        ADD_FAILURE() << "from x " << x << " over the exit to " << exit->exitArea << " the key reads talk id " << id;
    }
  }
}

// A door's exit box covers the cell of its picture, which the map check of the pictures holds at
// the cell the map gives the exit: the box the game makes from the exit's point is that cell,
// whole, so that the door's mark shows over the whole door and nowhere beside it.
TEST_F(ExamineReachInMapsTest, DoorBoxesCoverTheirPicturesCell) {
  for (const catalogue::AreaRow& row : catalogue::kAreas) {
    if (row.group != 0 && row.group != 15 && row.group != 21 && row.group != 27) continue;  // town, 3-2, 4-3, 5-3
    SCOPED_TRACE(row.areaId);
    Load(row.areaId);
    for (int i = 0; i < area->itemCount; ++i) {
      const ItemPlacement& p = area->items[i];
      if (p.kind != 3013) continue;
      const mapc::Point cell = mapc::ExitCell({p.x / 10, p.y / 10});
      const Item* exit = nullptr;
      for (const Item* it : gg.g_ItemPool)
        if (it && it->active && it->kind == 3013 && it->exitArea == p.exitArea && it->exitEntrance == p.exitEntrance)
          exit = it;
      ASSERT_NE(exit, nullptr) << "the exit to " << p.exitArea;
      EXPECT_EQ(exit->x, cell.x * kCell) << "the exit to " << p.exitArea;
      EXPECT_EQ(exit->width, kCell);
    }
  }
}

}  // namespace
