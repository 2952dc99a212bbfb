// Which boss decides and steps by which file.
#include "actors/bosses.h"
#include <algorithm>

#include "core/game_globals.h"
#include "world/area.h"
#include "world/entity_list.h"

namespace bosses {

void Decide(Character& c) {
  if (!c.target) return;
  const Aim a(c, *c.target);
  switch (c.kind) {
    case 6810: DecideKingSlime(c, a); break;
    case 6820: DecideSeaMonster(c); break;
    case 6830: DecideSalamander(c, a); break;
    case 6840: DecideTank(c, a); break;
    case 6850: DecideWitch(c, a); break;
    default: break;  // the dark witch goes where the scripts send her
  }
}

bool Step(Character& c) {
  switch (c.kind) {
    case 6810: return StepKingSlime(c);
    case 6820: StepSeaMonster(c); return true;
    case 6830: StepSalamander(c); return true;
    case 6840: StepTank(c); return true;
    case 6850: c.UpdateWitch(); return true;
    case 6852: StepDarkWitch(c); return true;
    default: return false;
  }
}

int32_t CountKinds(int32_t kindA, int32_t kindB) {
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

}  // namespace bosses

namespace bosses {

int32_t HeldInRoom(const Character& c, int32_t y) {
  if (!gg.g_CurrentArea) return y;
  return std::max(0, std::min(y, gg.g_CurrentArea->height - c.height - 640));
}

}  // namespace bosses
