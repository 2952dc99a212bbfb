#include "scene/event_runner.h"
#include "shell/game_globals.h"
#include "world/touch_scene.h"

int32_t (*g_TouchSceneStandIn)(Entity* item) = nullptr;

int32_t PlayTouchScene(Entity* item) {
  if (g_TouchSceneStandIn) return g_TouchSceneStandIn(item);
  return gg.g_EventRunner ? gg.g_EventRunner->PlayScene(SCENE_TOUCH, item) : 0;
}

int32_t (*g_SwitchSceneStandIn)(Entity* source) = nullptr;

int32_t PlaySwitchScene(Entity* source) {
  if (g_SwitchSceneStandIn) return g_SwitchSceneStandIn(source);
  return gg.g_EventRunner ? gg.g_EventRunner->PlayScene(SCENE_SWITCH, source) : 0;
}
