// The one way the world starts the touch scene of a picked-up item. The scene director plays it
// to its end inside the caller's logic step (EventRunner::PlayScene with the touch kind); until
// the play session joins the director in, the body does nothing but call the stand-in a test
// may set.
#pragma once
#include <cstdint>

class Entity;

int32_t PlayTouchScene(Entity* item);

// Null: no scene plays.
extern int32_t (*g_TouchSceneStandIn)(Entity* item);
