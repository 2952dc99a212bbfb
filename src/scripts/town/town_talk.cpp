// The home town's conversations: the street's townsfolk, the teacher's house, the families and
// neighbours, her friend and the spirits, the item shop, the inn and its guests. Each talk id the
// town owns has a row here; any other id is not the town's and shows nothing.
#include <cstdint>

#include "scene/event_runner.h"
#include "scripts/script_tables.h"
#include "scripts/town/scenes.h"

namespace {

constexpr TalkRow kTownTalk[] = {
    {1101, town::TalkToTeacher},
    {1102, town::TalkToCat},
};

}  // namespace

int32_t EventRunner::RunHomeTownTalkScript() {
  return PlayConversation(kTownTalk, *this, sceneArgument) ? 1 : 0;
}
