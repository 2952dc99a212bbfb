// The conversations of the home town and the lake village come with their own files; until then
// neither knows any id, and the talk goes on to the furniture.
#include "scene/event_runner.h"

int32_t EventRunner::RunHomeTownTalkScript() { return 0; }
int32_t EventRunner::RunLakeVillageTalkScript() { return 0; }
