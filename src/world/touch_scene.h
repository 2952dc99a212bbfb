// The one way the world starts the touch scene of a picked-up item, and the switch scene of a
// torch a spirit lit. The scene director plays them to their end inside the caller's logic step
// (EventRunner::PlayScene with the touch or switch kind); a test may put a stand-in in its place.
#pragma once
#include <cstdint>

class Entity;

int32_t PlayTouchScene(Entity* item);

// Null: the scene director plays the scene (nothing without one).
extern int32_t (*g_TouchSceneStandIn)(Entity* item);

int32_t PlaySwitchScene(Entity* source);
extern int32_t (*g_SwitchSceneStandIn)(Entity* source);
