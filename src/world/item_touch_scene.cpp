#include "world/touch_scene.h"

int32_t (*g_TouchSceneStandIn)(Entity* item) = nullptr;

int32_t PlayTouchScene(Entity* item) { return g_TouchSceneStandIn ? g_TouchSceneStandIn(item) : 0; }
