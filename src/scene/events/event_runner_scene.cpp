// PlayScene: the reset before a scene, the dispatch by kind, the clean-up after it, and the
// queue that keeps a scene asked for by the world during another scene from trampling it.
#include "scene/events/event_runner.h"
#include "scene/events/scene_scripts.h"
#include "core/story_observer.h"
#include "core/game_globals.h"
#include "world/entity.h"
#include "world/entity_list.h"

void ProtectEntitiesForScene() {
  if (!gg.g_Riders) return;
  for (Entity* e : *gg.g_Riders) {
    if (!e) continue;
    e->ClearCommands();
    if (e->isActor) static_cast<Actor*>(e)->noDamage = 1;
  }
}

namespace {

void ReleaseActorsAfterScene() {
  if (!gg.g_Riders) return;
  for (Entity* e : *gg.g_Riders) {
    if (!e) continue;
    e->ClearCommands();
    if (e->isActor) static_cast<Actor*>(e)->noDamage = 0;
  }
}

}  // namespace

bool EventRunner::IsReservedForScene(const Entity* entity) const {
  for (int i = 0; i < queuedCount_; ++i)
    if (queue_[i].argument == entity) return true;
  return false;
}

ResultCode EventRunner::PlayScene(SceneKind kind, Entity* argument) {
  const int32_t argumentId = argument ? argument->id : 0;
  if (sceneDepth_ > 0) {
    // The world stepped by the outer scene asked for this one: resetting the runner now would
    // leave the outer scene waiting on a state that never ends, so it plays afterwards.
    if (queuedCount_ < kSceneQueue)
      queue_[queuedCount_++] = QueuedScene{kind, argument, argumentId, gg.g_AreaGeneration};
    return ResultCode::kNone;
  }
  const ResultCode result = PlayOneScene(kind, argument, argumentId);
  while (queuedCount_ > 0) {
    const QueuedScene next = queue_[0];
    for (int i = 1; i < queuedCount_; ++i) queue_[i - 1] = queue_[i];
    --queuedCount_;
    // The entity belonged to a world that is gone.
    if (next.areaGeneration != gg.g_AreaGeneration) continue;
    PlayOneScene(next.kind, next.argument, next.argumentId);
  }
  return result;
}

ResultCode EventRunner::PlayOneScene(SceneKind kind, Entity* argument, int32_t argumentId) {
  ProtectEntitiesForScene();
  playing_.sceneArgument = argument;
  playing_.sceneKind = kind;
  stepLengthMs_ = 9;
  windows_.shownMessage = nullptr;
  windows_.shownMenu = nullptr;
  staging_.captionShown = 0;
  staging_.worldMode = SceneWorldMode::kRun;
  fade_.active = 0;
  cameraXOffset_ = 0;
  staging_.hudHidden = 0;
  playing_.musicPoll = 0;
  staging_.cameraMode = CameraMode::kStill;
  frameCountdownActive_ = 0;
  blackScreen_ = 0;
  staging_.overlay = SceneOverlay::kNone;
  playing_.skippable = 0;
  letterboxWanted_ = 0;
  staging_.letterboxAmount = 0;
  playing_.waitState = WaitState::kNone;
  for (ActorCommandSlot& slot : playing_.actorCommands) slot.command = ActorCommand::kNone;

  ++sceneDepth_;
  Story().OnSceneStart(static_cast<int32_t>(kind), argumentId);
  const ResultCode result = Dispatch(kind, argumentId);
  Story().OnSceneEnd(static_cast<int32_t>(kind), static_cast<int32_t>(result));
  --sceneDepth_;

  ReleaseActorsAfterScene();
  gg.FlushInputEvents();
  return result;
}

ResultCode EventRunner::Dispatch(SceneKind kind, int32_t argumentId) {
  switch (kind) {
    case SceneKind::kGameOver: return RunGameOverScene();
    case SceneKind::kTimeUp: return RunTimeUpScene();
    case SceneKind::kFadeOut: RunFadeOutScene(); return ResultCode::kNone;
    case SceneKind::kTalk: return Scripts().Talk(*this);
    case SceneKind::kAreaEntry: return Scripts().AreaEntry(*this);
    case SceneKind::kAreaExit: return Scripts().AreaExit(*this);
    case SceneKind::kStageClear: RunStageClearScene(); return ResultCode::kNone;
    case SceneKind::kTitleMenu: return RunTitleMenu();
    case SceneKind::kPrologue: RunPrologueScene(); return ResultCode::kNone;
    case SceneKind::kTouch: return Scripts().Touch(*this, argumentId);
    case SceneKind::kSwitch: return Scripts().Switch(*this);
    case SceneKind::kEnding: Scripts().Ending(*this); return ResultCode::kNone;
    case SceneKind::kNoSaveData: RunNoSaveDataScene(); return ResultCode::kNone;
    default: return ResultCode::kNone;  // kNone, 13 and anything outside the table play nothing
  }
}
