// The one way the world starts the touch scene of a picked-up item. The scene director plays it
// to its end inside the caller's logic step (EventRunner::PlayScene with the touch kind); a test
// may put a stand-in in its place.
#pragma once
#include <cstdint>

class Entity;

int32_t PlayTouchScene(Entity* item);

// Null: the scene director plays the scene (nothing without one).
extern int32_t (*g_TouchSceneStandIn)(Entity* item);
