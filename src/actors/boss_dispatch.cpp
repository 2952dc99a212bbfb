// Which boss decides and steps by which file.
#include "actors/bosses.h"
#include <algorithm>

#include "core/game_globals.h"
#include "world/area.h"
#include "world/entity_list.h"

using chars::Kind;

namespace bosses {

// The target test must come first, since Aim is built from the target by reference. A boss without
// a target keeps whatever it was doing.
void Decide(Character& c) {
  if (!c.target) return;
  const Aim a(c, *c.target);
  switch (chars::KindOf(c.kind)) {
    case Kind::kKingSlime: DecideKingSlime(c, a); break;
    case Kind::kGhostFish: DecideSeaMonster(c); break;
    case Kind::kSalamander: DecideSalamander(c, a); break;
    case Kind::kGoblinTank: DecideTank(c, a); break;
    case Kind::kRivalWitch: DecideWitch(c, a); break;
    default: break;  // the dark witch goes where the scripts send her
  }
}

// False leaves the step to the normal motion. The king slime answers false outside its leap and
// throw, and a kind not listed here does so every time.
bool Step(Character& c) {
  switch (chars::KindOf(c.kind)) {
    case Kind::kKingSlime: return StepKingSlime(c);
    case Kind::kGhostFish: StepSeaMonster(c); return true;
    case Kind::kSalamander: StepSalamander(c); return true;
    case Kind::kGoblinTank: StepTank(c); return true;
    case Kind::kRivalWitch: c.UpdateWitch(); return true;
    case Kind::kDarkWitch: StepDarkWitch(c); return true;
    default: return false;
  }
}

// Passing the same kind twice still counts each entity once.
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

}  // namespace bosses

namespace bosses {

// The lower bound is applied last, so a room too short for the character gives 0. With a room
// height of 9600 and a character height of 960 the limit is 8000: 9000 becomes 8000 and -50
// becomes 0.
int32_t HeldInRoom(const Character& c, int32_t y) {
  if (!gg.g_CurrentArea) return y;
  return std::max(0, std::min(y, gg.g_CurrentArea->height - c.height - 640));
}

}  // namespace bosses
