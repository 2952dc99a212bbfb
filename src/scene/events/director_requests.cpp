/*
 * Passes the scene requests of the world and the actors on to the runner in gg.g_EventRunner. The
 * pointer is looked up on each call, so the handler can be registered before a runner exists.
 * Without one, queries answer 0 or false and a restore does nothing.
 */
#include "scene/events/director_requests.h"

#include <algorithm>

#include "core/game_globals.h"
#include "core/scene_requests.h"
#include "scene/events/event_runner.h"

namespace {

class DirectorRequests final : public SceneRequestHandler {
 public:
  int32_t TouchScene(Entity* item) override {
    return gg.g_EventRunner ? static_cast<int32_t>(gg.g_EventRunner->PlayScene(SceneKind::kTouch, item)) : 0;
  }
  int32_t SwitchScene(Entity* source) override {
    return gg.g_EventRunner ? static_cast<int32_t>(gg.g_EventRunner->PlayScene(SceneKind::kSwitch, source)) : 0;
  }
  // Only kTalkNotHandled reads as false; other results count as a talk that took place.
  bool TalkScene(Entity* target) override {
    return gg.g_EventRunner && gg.g_EventRunner->PlayScene(SceneKind::kTalk, target) != ResultCode::kTalkNotHandled;
  }
  bool IsReservedForScene(const Entity* entity) override {
    return gg.g_EventRunner && gg.g_EventRunner->IsReservedForScene(entity);
  }
  int32_t EventFlag(FlagId id) override { return gg.g_EventRunner ? gg.g_EventRunner->GetFlag(id) : 0; }
  void RestoreEventFlags(const int32_t* flags, int32_t count) override {
    if (!gg.g_EventRunner || !flags) return;
    // One by one through the director, so that whoever watches the story sees the loaded values.
    const int32_t n = std::clamp(count, 0, kEventFlagCount);
    // A count below 512 leaves the remaining flags as they are. Keep is 0, so kept values are not
    // touched.
    for (int32_t i = 0; i < n; ++i) gg.g_EventRunner->SetFlag(static_cast<FlagId>(i), flags[i], 0);
  }
};

DirectorRequests g_directorRequests;

}  // namespace

void InstallDirectorRequests() { SetSceneDirector(&g_directorRequests); }
