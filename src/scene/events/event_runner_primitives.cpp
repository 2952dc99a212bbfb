// The small script primitives: each sets up a fade, a camera move, a shake or the letterbox and
// names the wait the next RunFrames ends on.
#include "render/palette_modes.h"
#include "scene/events/event_runner.h"
#include "scene/events/scene_screen.h"
#include "core/game_globals.h"
#include "world/camera.h"
#include "world/entity.h"

// Null takes the window off and leaves the wait state as it was. A window is kept by pointer, so
// it must outlive its showing.
void EventRunner::ShowMessageWindow(MessageWindow* window) {
  windows_.shownMessage = window;
  if (window) playing_.waitState = WaitState::kMessage;
}

void EventRunner::ShowChoiceMenu(ChoiceMenu* menu) {
  windows_.shownMenu = menu;
  if (menu) playing_.waitState = WaitState::kChoice;
}

// Nothing runs here: the count starts to matter in the next RunFrames. There is one wait state, so
// another primitive called before then replaces this wait, though the countdown stays active.
void EventRunner::WaitFrames(int32_t steps) {
  frameCountdown_ = steps;
  frameCountdownActive_ = 1;
  playing_.waitState = WaitState::kFrames;
}

// Unlike its neighbours it runs the frames itself and returns after the wait. The pointer is
// cleared then, because the caller's screen may not live on.
void EventRunner::RunScreen(SceneScreen& screen) {
  windows_.screen = &screen;
  playing_.waitState = WaitState::kScreen;
  RunFrames();
  windows_.screen = nullptr;
}

// Both palettes are kept by pointer, so they must stay alive and unchanged until the fade ends.
void EventRunner::StartPaletteFade(const PALETTEENTRY* from, const PALETTEENTRY* to, int16_t steps, uint8_t first,
                                   uint8_t last) {
  fade_.source = from;
  fade_.target = to;
  fade_.steps = steps;
  fade_.first = first;
  fade_.last = last;
  fade_.step = 0;
  fade_.active = 1;
  playing_.waitState = WaitState::kFade;
}

void EventRunner::FadeInFromGrey(uint8_t level, int16_t steps, int32_t wide) {
  // All 256 entries are filled, but the fade covers 1 to 245 when wide and 1 to 223 otherwise;
  // entry 0 stays out. FadeOutToGrey rewrites the same scratch palette, so finish one fade before
  // starting the other.
  for (PALETTEENTRY& e : staging_.fadeScratch) e.red = e.green = e.blue = level;
  StartPaletteFade(staging_.fadeScratch, g_WorkPalette, steps, 1, wide ? 245 : 223);
}

void EventRunner::FadeOutToGrey(uint8_t level, int16_t steps, int32_t wide) {
  for (PALETTEENTRY& e : staging_.fadeScratch) e.red = e.green = e.blue = level;
  StartPaletteFade(g_WorkPalette, staging_.fadeScratch, steps, 1, wide ? 245 : 223);
}

void EventRunner::ScrollCameraTo(int32_t x, int32_t y, int32_t stepX, int32_t stepY, int32_t clamp) {
  if (Camera* cam = gg.g_Camera) cam->SetTarget(x, y, stepX, stepY, clamp);
  staging_.cameraMode = CameraMode::kToTarget;
  playing_.waitState = WaitState::kCamera;
}

void EventRunner::PanCameraToActor(Entity* actor, int32_t xOffset, int32_t snap) {
  // Without an actor the earlier camera mode and wait state both stand.
  if (!actor) return;
  cameraActor_ = actor;
  cameraXOffset_ = xOffset;
  staging_.cameraMode = snap ? CameraMode::kSnapToActor : CameraMode::kGlideToActor;
  playing_.waitState = WaitState::kCamera;
}

void EventRunner::SetCameraMode(CameraMode mode) {
  staging_.cameraMode = mode;
  playing_.waitState = WaitState::kCamera;
}

void EventRunner::ShakeCamera(int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax, int32_t swings,
                              int32_t speedX, int32_t speedY) {
  if (Camera* cam = gg.g_Camera) cam->SetShake(xMin, xMax, yMin, yMax, swings, speedX, speedY);
  playing_.waitState = WaitState::kShake;
}

void EventRunner::ShowLetterbox(int32_t instant) {
  letterboxWanted_ = 1;
  staging_.letterboxAmount = instant ? 1000 : 0;
  playing_.waitState = WaitState::kLetterboxShown;
}

void EventRunner::HideLetterbox(int32_t instant) {
  letterboxWanted_ = 0;
  // A gradual hide keeps the current amount, so bars at 600 leave from 600; ShowLetterbox restarts
  // a gradual show from 0.
  if (instant) staging_.letterboxAmount = 0;
  playing_.waitState = WaitState::kLetterboxHidden;
}
