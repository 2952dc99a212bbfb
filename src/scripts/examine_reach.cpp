#include "scripts/examine_reach.h"

#include <algorithm>

#include "core/game_globals.h"
#include "core/map_cell.h"
#include "scripts/talk_ids.h"
#include "world/area.h"
#include "actors/player.h"
#include "world/entity.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/gimmick_kinds.h"
#include "world/item_kinds.h"
#include "world/map_grid.h"

namespace examine {
namespace {

bool Overlaps(int32_t a0, int32_t a1, int32_t b0, int32_t b1) { return a0 <= b1 && b0 <= a1; }

int32_t BlockAt(int32_t x, int32_t y) {
  if (x < 0 || y < 0) return 0;
  const MapCell* c = GridCell(x / kCellSize, y / kCellSize, 0);
  return c ? c->block : 0;
}

// The solid bodies of the area other than her own (a shut door, a moving block, the goblins'
// plank counter): none is a place to stand inside.
template <class Fn>
void ForEachSolidBody(Fn fn) {
  if (!gg.g_EntitiesById) return;
  for (const Entity* e : *gg.g_EntitiesById)
    if (e && e->active && e->solid == 1 && e != GetPlayer()) fn(*e);
}

// A solid piece of furniture carries her on its top as a floor does, and stays where it stands
// (a block that moves or falls under her is no floor to be put on).
bool GroundOnTop(const Entity& e) { return e.kind == gimmicks::kFurniture && e.carriesRiders; }

}  // namespace

bool Stands(const Box& b) {
  const Area* area = gg.g_CurrentArea;
  if (!area || b.x < 0 || b.x + b.width > area->width || b.feet - b.height < 0 || b.feet >= area->height) return false;
  const int32_t right = b.x + b.width - 1;
  for (int32_t y = b.feet - b.height; y < b.feet; y += kCellSize / 2)
    for (int32_t cx = b.x; cx < b.x + b.width; cx += kCellSize / 2)
      if (BlockAt(cx, y) == 1 || BlockAt(right, y) == 1) return false;
  if (BlockAt(b.x, b.feet - 1) == 1 || BlockAt(right, b.feet - 1) == 1) return false;
  bool inside = false, onTop = false;
  ForEachSolidBody([&](const Entity& e) {
    if (!Overlaps(b.x, right, e.x, e.x + e.width - 1)) return;
    inside |= Overlaps(b.feet - b.height, b.feet - 1, e.y, e.y + e.height - 1);
    onTop |= GroundOnTop(e) && e.y == b.feet;
  });
  if (inside) return false;
  const int32_t under = std::max(BlockAt(b.x, b.feet), BlockAt(right, b.feet));
  return onTop || under == 1 || under == 2 || BlockAt(b.x + b.width / 2, b.feet) == 1;
}

const Entity* Answer(const Box& b, int32_t facing) {
  if (!gg.g_EntitiesById) return nullptr;
  const int32_t y0 = b.feet - b.height, y1 = b.feet - 1;
  const int32_t right = b.x + b.width - 1;
  const int32_t b0 = facing == 0 ? b.x - kFar : right + kNear;
  const int32_t b1 = facing == 0 ? b.x - kNear : right + kFar;
  for (const Entity* e : *gg.g_EntitiesById) {
    if (!e || !e->active || e == GetPlayer()) continue;
    const bool level = Overlaps(y0, y1, e->y, e->y + e->height - 1);
    if (e->id != 0 && HasConversation(e->id) && level && Overlaps(b0, b1, e->x, e->x + e->width - 1)) return e;
    if (e->exitKind != 0 && e->kind == items::kExamineExit && level && Overlaps(b.x, right, e->x, e->x + e->width - 1)) return e;
  }
  return nullptr;
}

std::vector<Stretch> AnsweringStretches(const Entity& target, int32_t width, int32_t height) {
  std::vector<Stretch> stretches;
  const int32_t foot = (target.y + target.height - 1) / kCellSize + 1;
  // The floors of those rows, and the tops of the solid bodies between them she stands on.
  std::vector<int32_t> floors;
  for (int32_t row = foot - 2; row <= foot + 3; ++row) floors.push_back(row * kCellSize);
  ForEachSolidBody([&](const Entity& e) {
    if (GroundOnTop(e) && e.y > floors.front() && e.y < floors.back()) floors.push_back(e.y);
  });
  std::sort(floors.begin(), floors.end());
  floors.erase(std::unique(floors.begin(), floors.end()), floors.end());
  for (int32_t feet : floors)
    for (int32_t facing = 0; facing < 2; ++facing) {
      Stretch open{feet, facing, 0, 0};
      bool in = false;
      for (int32_t x = target.x - kFar - width; x <= target.x + target.width + kFar; x += kStep) {
        const Box box{x, feet, width, height};
        const bool answers = Stands(box) && Answer(box, facing) == &target;
        if (answers && !in) open.x0 = x;
        if (answers) open.x1 = x;
        if (!answers && in) stretches.push_back(open);
        in = answers;
      }
      if (in) stretches.push_back(open);
    }
  return stretches;
}

}  // namespace examine
