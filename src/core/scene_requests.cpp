/*
 * Forwards requests through two borrowed pointers: touch and switch scenes go to SceneHandler(),
 * which can be overridden, while talk scenes, reservations and event flags go straight to the
 * director.
 */
#include "core/scene_requests.h"

namespace {
SceneRequestHandler g_nothingScripted;
SceneRequestHandler* g_director = &g_nothingScripted;
// Left null instead of copying g_director, so that a director registered later takes effect at the
// next call.
SceneRequestHandler* g_sceneHandler = nullptr;  // null: the director's
}  // namespace

void SetSceneDirector(SceneRequestHandler* director) { g_director = director ? director : &g_nothingScripted; }
SceneRequestHandler& SceneHandler() { return g_sceneHandler ? *g_sceneHandler : *g_director; }
void SetSceneHandler(SceneRequestHandler* handler) { g_sceneHandler = handler; }

int32_t PlayTouchScene(Entity* item) { return SceneHandler().TouchScene(item); }
int32_t PlaySwitchScene(Entity* source) { return SceneHandler().SwitchScene(source); }
bool PlayTalkScene(Entity* target) { return g_director->TalkScene(target); }
bool IsReservedForScene(const Entity* entity) { return g_director->IsReservedForScene(entity); }
int32_t GetEventFlag(FlagId id) { return g_director->EventFlag(id); }
void RestoreEventFlags(const int32_t* flags, int32_t count) { g_director->RestoreEventFlags(flags, count); }
