// What the boss files share: counting and finding kinds in the room, heights held in it.
#include "actors/bosses.h"
#include <algorithm>

#include "core/game_globals.h"
#include "world/area.h"
#include "world/entity_list.h"

using chars::Kind;

namespace bosses {

int32_t CountKinds(Kind kindA, Kind kindB) {
  int32_t n = 0;
  if (!gg.g_EntitiesById) return 0;
  for (Entity* e : *gg.g_EntitiesById)
    if (e && e->active && (e->kind == kindA || e->kind == kindB)) ++n;
  return n;
}

Entity* FirstOfKind(int32_t kind) {
  if (!gg.g_EntitiesById) return nullptr;
  for (Entity* e : *gg.g_EntitiesById)
    if (e && e->active && e->kind == kind) return e;
  return nullptr;
}

int32_t HeldInRoom(const Character& c, int32_t y) {
  if (!gg.g_CurrentArea) return y;
  return std::max(0, std::min(y, gg.g_CurrentArea->height - c.height - 640));
}

}  // namespace bosses
