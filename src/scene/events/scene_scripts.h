// The scene kinds whose moments the story writes: what a talk, an area's entry or exit, a touch,
// a switch and the ending play. The director owns this interface and asks it from Dispatch; the
// story registers its scripts here at start-up (scripts/dispatchers.h). Until then every kind
// plays nothing, as a director without a story would: the world and the director's own scenes
// run alone.
#pragma once
#include <cstdint>

#include "scene/events/scene_kinds.h"

class EventRunner;

class SceneScripts {
 public:
  virtual ~SceneScripts() = default;
  // The conversation of runner.Playing().sceneArgument; ResultCode::kTalkNotHandled when there is none, so
  // that the key does what it does elsewhere.
  virtual ResultCode Talk(EventRunner& runner);
  // The current area's entry (brings the area onto the screen) and exit moments.
  virtual ResultCode AreaEntry(EventRunner& runner);
  virtual ResultCode AreaExit(EventRunner& runner);
  // The moment of a touched item or defeated character by its event id, and of a lit switch
  // (runner.Playing().sceneArgument).
  virtual ResultCode Touch(EventRunner& runner, int32_t eventId);
  virtual ResultCode Switch(EventRunner& runner);
  virtual ResultCode Ending(EventRunner& runner);
};

// Never null: the registered scripts, or the do-nothing ones while none are (null puts those
// back).
SceneScripts& Scripts();
void SetScripts(SceneScripts* scripts);
