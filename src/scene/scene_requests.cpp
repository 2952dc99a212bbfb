/*
 * Passes scene and flag requests to the event runner. Touch and switch scenes go through a
 * replaceable handler; talk scenes, reservations and flags go straight to the runner. With no
 * runner, the default handler and the queries answer 0 or false, and a restore does nothing.
 */
#include "core/scene_requests.h"

#include <algorithm>

#include "scene/event_runner.h"
#include "core/game_globals.h"

int32_t SceneRequestHandler::TouchScene(Entity* item) {
  return gg.g_EventRunner ? gg.g_EventRunner->PlayScene(SCENE_TOUCH, item) : 0;
}

int32_t SceneRequestHandler::SwitchScene(Entity* source) {
  return gg.g_EventRunner ? gg.g_EventRunner->PlayScene(SCENE_SWITCH, source) : 0;
}

namespace {
SceneRequestHandler g_directorScenes;
SceneRequestHandler* g_sceneHandler = &g_directorScenes;
}  // namespace

SceneRequestHandler& SceneHandler() { return *g_sceneHandler; }
// A null handler brings back the default, so g_sceneHandler is never null and its users need no
// check. The pointer is not owned: a handler must outlive its use here.
void SetSceneHandler(SceneRequestHandler* handler) { g_sceneHandler = handler ? handler : &g_directorScenes; }

int32_t PlayTouchScene(Entity* item) { return g_sceneHandler->TouchScene(item); }
int32_t PlaySwitchScene(Entity* source) { return g_sceneHandler->SwitchScene(source); }

bool PlayTalkScene(Entity* target) {
  // Any result but RESULT_TALK_NOT_HANDLED counts as played, 0 included.
  return gg.g_EventRunner && gg.g_EventRunner->PlayScene(SCENE_TALK, target) != RESULT_TALK_NOT_HANDLED;
}

bool IsReservedForScene(const Entity* entity) {
  return gg.g_EventRunner && gg.g_EventRunner->IsReservedForScene(entity);
}

int32_t GetEventFlag(int32_t id) { return gg.g_EventRunner ? gg.g_EventRunner->GetFlag(static_cast<FlagId>(id)) : 0; }

void RestoreEventFlags(const int32_t* flags, int32_t count) {
  if (!gg.g_EventRunner || !flags) return;
  // One by one through the director, so that whoever watches the story sees the loaded values.
  const int32_t n = std::clamp(count, 0, kEventFlagCount);
  for (int32_t i = 0; i < n; ++i) gg.g_EventRunner->SetFlag(static_cast<FlagId>(i), flags[i], 0);
}
