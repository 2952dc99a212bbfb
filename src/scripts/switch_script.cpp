// The switch scene: the fire spirit has just lit an armed torch (the scene's argument). Puzzle
// torches belong to the door group named by their group number: the door opens once every torch
// that must burn burns and no decoy does.
#include <cstdint>

#include "scene/events/event_runner.h"
#include "core/game_globals.h"
#include "world/door_group.h"
#include "world/entity_pools.h"
#include "world/gimmick.h"
#include "world/gimmick_kinds.h"
#include "scripts/dispatchers.h"

namespace {

constexpr int32_t kMustBurn = 8022;
constexpr int32_t kDecoy = 8023;

bool IsTorch(const Gimmick& g) { return g.kind == gimmicks::kTorch || g.kind == gimmicks::kBrazier; }

// True when the torches of the group burn as the puzzle wants. A lit decoy spoils the group until
// the area is loaded again and every torch takes its flame from the map once more.
bool TorchesSolved(int32_t group) {
  for (const Gimmick* g : gg.g_GimmickPool) {
    if (!g || !g->active || g->group != group || !IsTorch(*g)) continue;
    const bool lit = g->p1 == 0;
    if (g->id == kMustBurn && !lit) return false;
    if (g->id == kDecoy && lit) return false;
  }
  return true;
}

}  // namespace

ResultCode story::RunSwitchScript(EventRunner& runner) {
  runner.RegroupCompanions();
  const Entity* torch = runner.Playing().sceneArgument;
  if (!torch) return ResultCode::kNone;
  // Either way a guard of the group still standing keeps the door shut.
  if (torch->id == doors::kSwitchId) runner.TryOpenDoorBySwitches(1);
  else if (torch->id == kMustBurn && TorchesSolved(torch->group)) runner.TryOpenDoorBySwitches(1);
  return ResultCode::kNone;
}
