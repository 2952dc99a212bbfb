// Companions gather behind the heroine when a conversation or a mechanism takes over the scene.
#include "actors/companion.h"
#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "world/entity_pools.h"

namespace {
// Behind and above her shoulder, on the side she turns her back to.
constexpr int32_t kBesideX = -640, kBesideY = -240;
}  // namespace

void EventRunner::RegroupCompanions() {
  Player* heroine = GetPlayer();
  if (!heroine) return;
  for (int32_t slot = 0; slot < 4; ++slot)
    if (Companion* c = heroine->GetCompanion(slot))
      QueueActorMove(ActorCommand::kWalkToNear, c, kBesideX, kBesideY, heroine->facing, heroine);
}
