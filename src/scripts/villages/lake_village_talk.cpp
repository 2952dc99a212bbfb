// The lake village's conversations: its villagers, their houses and the altar switch. Each talk
// id the village owns has a row here; any other id is not the village's and shows nothing.
#include <array>
#include <cstdint>

#include "scene/event_runner.h"
#include "scripts/script_tables.h"

namespace {

// No conversation of the village is written yet.
constexpr std::array<TalkRow, 0> kLakeVillageTalk{};

}  // namespace

int32_t EventRunner::RunLakeVillageTalkScript() {
  return PlayConversation(kLakeVillageTalk, *this, sceneArgument) ? 1 : 0;
}
