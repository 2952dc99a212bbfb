// The story's dispatchers: each finds its moment or conversation in a constexpr table of this
// folder keyed by area id, talk id or event id, and plays it. The director reaches the first six
// through its SceneScripts interface (scene/events/scene_scripts.h), which InstallStory fills at
// start-up; the others are called by the scripts themselves.
#pragma once
#include <cstdint>

#include "scene/events/scene_kinds.h"

class EventRunner;

namespace story {

// Registers the story's scripts with the director. Both programs call it at start-up, before
// the first scene; the tests that play scenes call it too.
void InstallStory();

// The scene kinds' scripts, as the director asks for them.
ResultCode RunTalkScript(EventRunner& runner);
ResultCode RunAreaEntryScript(EventRunner& runner);
ResultCode RunAreaExitScript(EventRunner& runner);
ResultCode RunTouchScript(EventRunner& runner, int32_t eventId);
ResultCode RunSwitchScript(EventRunner& runner);
ResultCode RunEndingScript(EventRunner& runner);

// The talk ids of the home town and of the lake village: 1 when the id was theirs and its
// conversation has run, 0 (nothing shown) when it is not theirs.
int32_t RunHomeTownTalkScript(EventRunner& runner);
int32_t RunLakeVillageTalkScript(EventRunner& runner);

// Rooms whose whole entry is a story of its own; each brings the area onto the screen itself.
int32_t RunTeacherHouseScript(EventRunner& runner);
// Where the heroine goes next: names and opens the first spirit stage never opened, unless an
// opened one is still to be cleared. Always 0.
int32_t RunTeacherCounsel(EventRunner& runner);
int32_t RunGoblinTrapScript(EventRunner& runner);
int32_t RunGoblinConfrontScript(EventRunner& runner);
// onEntry 1 from the area-entry script, 0 from the area-exit script.
int32_t RunRivalWitchScript(EventRunner& runner, int32_t onEntry);

}  // namespace story
