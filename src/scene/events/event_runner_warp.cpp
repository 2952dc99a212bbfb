// Area changes inside a scene, bringing an area in with its tune, and scene music.
#include "render/palette_modes.h"
#include "actors/player.h"
#include "actors/player_setup.h"
#include "platform/midi_track.h"
#include "platform/music_system.h"
#include "scene/events/event_runner.h"
#include "core/story_observer.h"
#include "core/game_globals.h"
#include "core/play_loop_hooks.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_pools.h"

namespace {

void AimCameraAtHeroine() {
  Camera* cam = gg.g_Camera;
  Player* p = GetPlayer();
  // During a pit fall the view stays where it is.
  if (!cam || !p || p->State() == HeroineState::kFallingInPit) return;
  p->UpdateCamera();
  // Copying the target into the view makes the camera jump there at once, with no glide across the
  // area.
  cam->viewX = cam->targetX;
  cam->viewY = cam->targetY;
}

}  // namespace

void EventRunner::WarpToArea(int32_t areaId, int32_t createHeroine, int32_t entrance) {
  Area* area = FindArea(areaId);
  if (!area) return;  // an id outside the catalogue keeps the area the scene is in
  ForgetActorOrders();
  Hooks().LoadArea(*area);
  Story().OnAreaEntered(areaId);
  if (createHeroine) {
    CreatePlayerInArea(*area, entrance);
    AimCameraAtHeroine();
  }
  // PlayOneScene protected the entities present when the scene began; this repeats it for those
  // that came with the new area and the new heroine.
  ProtectEntitiesForScene();
}

void EventRunner::UnloadCurrentArea() {
  ForgetActorOrders();
  if (gg.g_CurrentArea) Hooks().UnloadArea(*gg.g_CurrentArea);
}

void EventRunner::ForgetActorOrders() {
  // Their actors leave the world with the area: an order left behind would be waited on for ever,
  // or steer whatever takes the actor's pool record next.
  for (ActorCommandSlot& slot : playing_.actorCommands) slot = ActorCommandSlot{};
}

void EventRunner::FadeInArea(int32_t switchMusic) {
  staging_.cameraMode = CameraMode::kFollowHeroine;
  AimCameraAtHeroine();
  // A change of tune is prepared behind a black, frozen screen. If the requested tune is already
  // the current one, the hook is called without that pause.
  if (switchMusic && gg.g_RequestedBgm != gg.g_CurrentBgm) {
    blackScreen_ = 1;
    staging_.worldMode = SceneWorldMode::kFrozen;
    staging_.hudHidden = 1;
    // The black screen holds for at least 1000 ms. The kMusicStart wait below uses this same
    // deadline, already passed by then, so it depends on the tune alone.
    playing_.deadline = gg.g_FrameTime + 1000;
    playing_.waitState = WaitState::kDeadline;
    RunFrames();
    void* started = Hooks().StartRequestedBgm();
    // With nothing started there is no tune to poll, so the caption and its wait are skipped.
    if (started) {
      staging_.loadingCaption.Show({.x = 255, .y = 224, .text = "NOW LOADING ...", .style = 3, .revealWipe = 4,
                                    .hideWipe = 1, .wait = 50, .reveal = 50, .shown = 999, .hide = 50});
      staging_.captionShown = 1;
      playing_.musicPoll = 1;
      playing_.waitState = WaitState::kMusicStart;
      RunFrames();
      playing_.musicPoll = 0;
      staging_.captionShown = 0;
    }
    blackScreen_ = 0;
    staging_.worldMode = SceneWorldMode::kRun;
    staging_.hudHidden = 0;
  } else if (switchMusic) {
    Hooks().StartRequestedBgm();
  }
  // The area appears out of white: entries 1 to 245 move to the work palette in 150 steps, and
  // RunFrames returns once they arrive.
  for (PALETTEENTRY& e : staging_.fadeScratch) e.red = e.green = e.blue = 255;
  StartPaletteFade(staging_.fadeScratch, g_WorkPalette, 150, 1, 245);
  RunFrames();
}

// Only sets the wait for the tune's end; the caller runs the frames. A silent demo is treated as a
// null track, which stops the current tune. A track already current plays on without a restart,
// but its loop flag is still cleared.
void EventRunner::StartSceneMusic(MidiTrack* track, int32_t poll) {
  playing_.musicPoll = poll;
  if (gg.g_GameMode == kGameModeSilentDemo) track = nullptr;
  if (!track) {
    if (gg.g_CurrentBgm) gg.g_CurrentBgm->Stop();
  } else if (track != gg.g_CurrentBgm) {
    // The start is set explicitly because RunBossDefeatedFanfare points the boss tune at 218000.
    if (track->backEnd == 0) track->SetStartPoint(0);
    track->PlayFromStart();
    gg.g_LastUpdateTick = 0;
  }
  gg.g_BgmLoop = 0;
  gg.g_CurrentBgm = track;
  playing_.waitState = WaitState::kMusicEnd;
}

int32_t EventRunner::RunBossDefeatedFanfare(const char* text) {
  staging_.cameraMode = CameraMode::kFollowHeroine;
  playing_.waitState = WaitState::kCamera;
  RunFrames();
  Player* heroine = GetPlayer();
  if (heroine) {
    heroine->SetAction(HeroineState::kBossDefeatedCheer);
  }
  // The jingle is the tail of the boss tune: played once from its fanfare, whether or not the
  // tune was still playing.
  constexpr int32_t kFanfareMusicTime = 218000;
  MidiTrack* jingle = gg.g_MusicSlots[kTuneBoss];
  if (gg.g_GameMode == kGameModeSilentDemo || !jingle) {
    if (gg.g_CurrentBgm) gg.g_CurrentBgm->Stop();
    gg.g_CurrentBgm = nullptr;
  } else {
    // Read before g_CurrentBgm is overwritten below, or the comparison would always hold and the
    // tick would never be reset.
    const bool wasCurrent = jingle == gg.g_CurrentBgm;
    if (!jingle->loaded) jingle->EnsureLoaded();
    if (jingle->backEnd == 0) jingle->SetStartPoint(kFanfareMusicTime);
    jingle->PlayFromStart();
    gg.g_CurrentBgm = jingle;
    if (!wasCurrent) gg.g_LastUpdateTick = 0;
  }
  gg.g_BgmLoop = 0;
  // Blocks until the notice has been read, so the cheer lasts that long. The null call after it
  // removes the window.
  ShowNotice(text);
  ShowMessageWindow(nullptr);
  if (heroine) {
    heroine->SetAction(HeroineState::kNormal);
  }
  staging_.cameraMode = CameraMode::kStill;
  // No frames run after this: the camera wait is left for the caller's next RunFrames.
  playing_.waitState = WaitState::kCamera;
  return 0;
}
