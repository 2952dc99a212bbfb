// What the examine key reaches on the default maps, worked out from where she can stand: the key
// offers itself to the entities in the order the area registered them (furniture, then items and
// exits, then people), so a drawer beside a person may answer first from every place she could
// stand. Every placed entity with a conversation must answer from a stretch of floor at least
// half her width, and where an exit's door mark shows (she overlaps its box) the key must take
// the exit, not read the furniture beside it. Each keeper of a shop or an inn stands behind the
// counter she speaks to him across.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "placement_points.h"
#include "scripts/default_map_fixture.h"
#include "scripts/examine_reach.h"
#include "scripts/stand_by_sprite_cells.h"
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

// The longest run of places, kStep apart, from which the target answers.
TEST_F(ExamineReachInMapsTest, EveryoneWithAConversationAnswersFromAComfortableStretch) {
  for (const catalogue::AreaRow& row : catalogue::kAreas) {
    SCOPED_TRACE(row.areaId);
    Load(row.areaId);
    StandByTheirSpriteCells(*area);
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
      int32_t best = 0;
      for (const examine::Stretch& s : examine::AnsweringStretches(*t, kWidth, kHeight)) best = std::max(best, s.Length());
      EXPECT_GE(best, kComfortable) << "talk id " << t->id << " at " << t->x << "," << t->y << " answers from "
                                    << best << " tenths at most";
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

// The keepers of the shops and the inns, by the place the area's entry stands them at when it
// moves them (x in tenths, their feet on the floor at y), else where the map places them.
struct Keeper {
  int32_t areaId, id;
  int32_t x = -1, feet = -1;
};
constexpr Keeper kKeepers[] = {
    {900102, 1021},  {900107, 1071}, {30205, 2501},  {30207, 2702}, {40305, 40307}, {40306, 40308},
    {50303, 50331},  {50303, 50333}, {50502, 50502}, {50502, 50503, 13660, 3200},  // the entry's kCounterX
};

// A counter across the floor a keeper stands on: its span in tenths, whether it is drawn in front
// of the people (layer 1) and whether it stops her (a solid cell, or the goblins' solid piece).
struct Counter {
  int32_t x0, x1;
  bool inFront, solid;
};

// The counters of the area on the row over the floor at `feet`: the houses' counter fronts and
// shop counters, the gnomes' counter cells, and the goblins' counter piece.
std::vector<Counter> CountersOn(const catalogue::AreaRow& row, int32_t feet) {
  namespace tiles = art::tiles;
  std::vector<Counter> counters;
  sys::ResourceView v;
  fmt::MapResource m;
  if (!sys::FindResource("DATA", static_cast<uint32_t>(row.mapId), v) || !fmt::ReadMap({v.data, v.size}, m))
    return counters;
  const bool house = row.backgroundKind == 5, rock = row.backgroundKind == 8 || row.backgroundKind == 9;
  const int32_t r = feet / kCell - 1;
  for (uint32_t layer = 0; layer < fmt::kMapLayers; ++layer)
    for (uint32_t c = 0; c < m.cols; ++c)
      for (int32_t top = r - 1; top <= r; ++top) {  // a two-cell high counter is written at its upper cell
        if (top < 0 || top >= static_cast<int32_t>(m.rows)) continue;
        const fmt::MapCell& cell = m.Cell(c, static_cast<uint32_t>(top), layer);
        const bool front = top == r && cell.kind == 168 &&
                           ((house && cell.param == tiles::room::kCounterFront) ||
                            (rock && cell.param == tiles::cave::kCounter));
        const bool shop = top == r - 1 && house && cell.kind == 162 &&
                          cell.param % tiles::room::kFurnitureStride == tiles::room::kCounter;
        if (!front && !shop) continue;
        const int32_t x0 = static_cast<int32_t>(c) * kCell, cells = shop ? 2 : 1;
        bool solid = false;
        for (int32_t k = 0; k < cells; ++k) {
          const MapCell* g = GridCell(static_cast<int32_t>(c) + k, r, 0);
          solid |= g && g->block == 1;
        }
        counters.push_back({x0, x0 + cells * kCell, layer == 1, solid});
      }
  constexpr int32_t kGoblinsCounter = 8;  // the furniture piece's param: a solid plank counter
  const gimmicks::Size size = gimmicks::FurnitureSize(kGoblinsCounter);
  for (const fmt::MapPlacement& p : m.placements)
    if (p.kind == gimmicks::kFurniture && p.param == kGoblinsCounter && p.y * 10 + size.height == feet)
      counters.push_back({p.x * 10, p.x * 10 + size.width, false, true});
  return counters;
}

// Why the keeper does not stand behind a counter she speaks to him across; "" when he does. He
// stands behind it: right past a counter that stops her, so that she talks to him across it from
// her side, and in front of no counter drawn behind him (a counter drawn in front of him, over
// his legs, he may stand at).
std::string NotBehindACounter(const Entity& keeper, const std::vector<Counter>& counters) {
  const int32_t k0 = keeper.x, k1 = keeper.x + keeper.width, feet = keeper.y + keeper.height;
  for (const Counter& c : counters)
    if (!c.inFront && c.x0 < k1 && k0 < c.x1) return "he stands in front of the counter at x " + std::to_string(c.x0);
  for (const examine::Stretch& s : examine::AnsweringStretches(keeper, kWidth, kHeight)) {
    if (s.feet != feet) continue;
    for (int32_t x = s.x0; x <= s.x1; x += kStep)
      for (const Counter& c : counters) {
        if (!c.solid) continue;
        const bool fromLeft = s.facing == 1 && x + kWidth <= c.x0 && c.x1 <= k0 && k0 - c.x1 < kCell;
        const bool fromRight = s.facing == 0 && c.x1 <= x && k1 <= c.x0 && c.x0 - k1 < kCell;
        if (fromLeft || fromRight) return "";
      }
  }
  return "no counter that stops her stands between them where she speaks to him";
}

TEST_F(ExamineReachInMapsTest, EveryKeeperStandsBehindTheCounterSheSpeaksAcross) {
  for (const Keeper& k : kKeepers) {
    SCOPED_TRACE(k.areaId);
    const catalogue::AreaRow* row = catalogue::FindArea(k.areaId);
    ASSERT_NE(row, nullptr);
    Load(k.areaId);
    StandByTheirSpriteCells(*area);
    Entity* keeper = FindEntityById(k.id);
    ASSERT_NE(keeper, nullptr) << k.id;
    if (k.x >= 0) keeper->Relocate(k.x, k.feet - keeper->height, keeper->facing, 0);
    const std::vector<Counter> counters = CountersOn(*row, keeper->y + keeper->height);
    EXPECT_EQ(NotBehindACounter(*keeper, counters), "") << "keeper " << k.id << " at " << keeper->x << "," << keeper->y;
  }
}

}  // namespace
