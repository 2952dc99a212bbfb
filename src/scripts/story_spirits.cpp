#include "scripts/story_spirits.h"

#include "actors/player.h"
#include "scene/event_runner.h"
#include "world/entity_pools.h"

namespace story {

void JoinSpirit(EventRunner& runner, int32_t spiritKind, const char* notice) {
  Player* heroine = GetPlayer();
  if (!heroine || heroine->FindSpiritSlot(spiritKind) >= 0) return;
  heroine->AddSpirit(spiritKind);
  Announce(runner, notice);
}

void Announce(EventRunner& runner, const char* notice) {
  runner.ShowNotice(notice);
  runner.ShowMessageWindow(nullptr);
}

}  // namespace story
