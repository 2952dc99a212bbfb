// What the examine key reaches on the default maps, worked out from where she can stand: the key
// offers itself to the entities in the order the area registered them (furniture, then items and
// exits, then people), so a drawer beside a person may answer first from every place she could
// stand. Every placed entity with a conversation must answer from a stretch of floor at least
// half her width, and where an exit's door mark shows (she overlaps its box) the key must take
// the exit, not read the furniture beside it.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "actors/character_kinds.h"
#include "placement_points.h"
#include "scripts/default_map_fixture.h"
#include "scripts/talk_ids.h"
#include "shell/catalogue_table.h"
#include "shell/sheet_resources.h"
#include "world/entity_list.h"
#include "world/item.h"
#include "world/map_grid.h"

namespace {

constexpr int32_t kCell = 320;
constexpr int32_t kWidth = 280, kHeight = 560;  // the heroine's box
constexpr int32_t kNear = 160, kFar = 480;      // the band in front of her the key looks into
constexpr int32_t kStep = 10;
constexpr int32_t kComfortable = kWidth / 2;

bool Overlaps(int32_t a0, int32_t a1, int32_t b0, int32_t b1) { return a0 <= b1 && b0 <= a1; }

int32_t BlockAt(int32_t x, int32_t y) {
  if (x < 0 || y < 0) return 0;
  const MapCell* c = GridCell(x / kCell, y / kCell, 0);
  return c ? c->block : 0;
}

class ExamineReachInMapsTest : public DefaultMapTest {
 protected:
  // Without the sprite sheets the characters would take their placement points for their boxes:
  // they are put where the game's sheets put them.
  void StandByTheirSpriteCells() {
    for (int i = 0; i < area->characterCount; ++i) {
      const CharacterPlacement& p = area->characters[i];
      const chars::KindDef* def = chars::FindKind(p.kind);
      Entity* c = FindEntityById(p.id);
      if (!def || !c || p.id == 0) continue;
      for (const SheetResourceDef& d : kSheetResourceDefs) {
        if (d.gimmick || d.bitmapId != def->sheet) continue;
        const mapc::Point hot = mapc::HotSpot(def->width, def->height, def->align, d.cellWidth, d.cellHeight, def->raise);
        c->Relocate(p.x - hot.x * 10, p.y - hot.y * 10, c->facing, 0);
      }
    }
  }
  // Her box with its left edge at x and her feet on the floor at y fits: nothing solid in it and
  // ground or a platform under some of it.
  bool Stands(int32_t x, int32_t feet) const {
    if (x < 0 || x + kWidth > area->width || feet - kHeight < 0 || feet >= area->height) return false;
    for (int32_t y = feet - kHeight; y < feet; y += kCell / 2)
      for (int32_t cx = x; cx < x + kWidth; cx += kCell / 2)
        if (BlockAt(cx, y) == 1 || BlockAt(x + kWidth - 1, y) == 1) return false;
    if (BlockAt(x, feet - 1) == 1 || BlockAt(x + kWidth - 1, feet - 1) == 1) return false;
    const int32_t under = std::max(BlockAt(x, feet), BlockAt(x + kWidth - 1, feet));
    return under == 1 || under == 2 || BlockAt(x + kWidth / 2, feet) == 1;
  }
  // What the examine key acts on with her box there, facing right (1) or left (0): the first
  // entity in the area's order with a conversation in the band in front of her, or an exit she
  // overlaps; null for nothing.
  static const Entity* Answer(int32_t x, int32_t feet, int facing) {
    const int32_t y0 = feet - kHeight, y1 = feet - 1;
    const int32_t b0 = facing == 0 ? x - kFar : x + kWidth - 1 + kNear;
    const int32_t b1 = facing == 0 ? x - kNear : x + kWidth - 1 + kFar;
    for (const Entity* e : *gg.g_EntitiesById) {
      if (!e || !e->active) continue;
      const bool level = Overlaps(y0, y1, e->y, e->y + e->height - 1);
      if (e->id != 0 && HasConversation(e->id) && level && Overlaps(b0, b1, e->x, e->x + e->width - 1)) return e;
      if (e->exitKind != 0 && e->kind == 3013 && level && Overlaps(x, x + kWidth - 1, e->x, e->x + e->width - 1))
        return e;
    }
    return nullptr;
  }
  // The floors near an entity she might stand on to reach it: the rows from two cells above its
  // foot to three below.
  std::vector<int32_t> FloorsNear(const Entity& e) const {
    std::vector<int32_t> floors;
    const int32_t foot = (e.y + e.height - 1) / kCell + 1;
    for (int32_t r = foot - 2; r <= foot + 3; ++r) floors.push_back(r * kCell);
    return floors;
  }
};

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
    StandByTheirSpriteCells();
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
      for (int32_t feet : FloorsNear(*t))
        for (int facing = 0; facing < 2; ++facing) {
          int32_t run = 0;
          for (int32_t x = t->x - kFar - kWidth; x <= t->x + t->width + kFar; x += kStep) {
            const bool answers = Stands(x, feet) && Answer(x, feet, facing) == t;
            run = answers ? run + kStep : 0;
            best = std::max(best, run);
          }
        }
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
    StandByTheirSpriteCells();
    for (const Item* exit : gg.g_ItemPool) {
      if (!exit || !exit->active || exit->kind != 3013 || exit->exitKind == 0) continue;
      const int32_t feet = ((exit->y + kCell / 2) / kCell + 2) * kCell;  // the floor of the exit's cell
      std::map<int32_t, int32_t> misread;  // talk id read instead: the first place it is read from
      for (int32_t x = exit->x - kWidth + 1; x < exit->x + exit->width; x += kStep)
        for (int facing = 0; facing < 2; ++facing) {
          if (!Stands(x, feet)) continue;
          const Entity* answer = Answer(x, feet, facing);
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
