// The frame runner: whole game passes, each running the logic steps that are due and drawing
// once, until the condition of the current wait state holds.
#include <algorithm>

#include "render/palette_modes.h"
#include "actors/player.h"
#include "platform/input_device.h"
#include "scene/events/event_runner.h"
#include "scene/overlays/staff_roll.h"
#include "core/story_observer.h"
#include "scene/events/scene_screen.h"
#include "core/frame_pump.h"
#include "core/step_input.h"
#include "render/game.h"
#include "core/game_globals.h"
#include "scene/events/world_step.h"
#include "core/play_loop_hooks.h"
#include "world/camera.h"
#include "world/entity_pools.h"

namespace {

// The first key-down among F2, F8, F9 and Pause in this step's keyboard events; else the bound
// pause button counts as Pause; 0 when none.
uint32_t FirstSystemKey() {
  if (const KeyboardDevice* kb = gg.g_Keyboard) {
    // The count is held to the size of the buffer, so a larger one cannot lead the loop past its
    // end.
    const uint32_t n = std::min<uint32_t>(kb->eventCount, static_cast<uint32_t>(kb->events.size()));
    for (uint32_t i = 0; i < n; ++i) {
      const uint32_t c = kb->events[i].code;
      if ((kb->events[i].data & 0x80) &&
          (c == input::kKeyF2 || c == input::kKeyF8 || c == input::kKeyF9 || c == input::kKeyPause))
        return c;
    }
  }
  // Asked only when no system key went down, so F9 pressed together with the pause button counts
  // as F9.
  if (input::ButtonPressed(gg.g_KeySlots[input::kPadPause])) return input::kKeyPause;
  return 0;
}

}  // namespace

int32_t EventRunner::IsAdvancePressed(int32_t includeHeldSkip) const {
  using namespace input;
  if (KeyPressed(static_cast<int32_t>(kKeyEnter)) || KeyPressed(static_cast<int32_t>(kKeySpace)) ||
      KeyPressed(gg.g_KeySlots[kKeyMagic]) || ButtonPressed(gg.g_KeySlots[kPadMagic]))
    return 1;
  if (includeHeldSkip) {
    // A held key sends no new press, so the skip key is read from the devices' present state and
    // not from the step's events.
    uint8_t keys[256];
    PollDevices(keys);
    if (IsCommandHeld(gg.g_KeySlots[kKeySkip], gg.g_KeySlots[kPadSkip], keys)) return 1;
  }
  return 0;
}

void EventRunner::RunFrames() {
  // Takes in the events from before the wait; the first step reads its own, so the press that led
  // here does not also answer the wait.
  input::ReadStepEvents();
  // Once a skip is requested, each later wait of the scene ends here without a step or a picture,
  // and the script runs straight on to its end.
  if (!(playing_.skippable && playing_.skipRequested)) {
    for (;;) {
      PumpMessagesAndWaitFrame();
      const uint32_t steps = LogicStepsDue(static_cast<uint32_t>(stepLengthMs_ > 0 ? stepLengthMs_ : 9));
      if (steps == 0) continue;
      bool ended = false;
      // Steps still due are dropped once the wait ends, and that pass is not drawn.
      for (uint32_t i = 0; i < steps && !ended; ++i) ended = RunOneStep();
      if (ended) break;
      DrawPass();
    }
  }
  gg.g_InputCooldown = 60;
  playing_.waitState = WaitState::kNone;
}

bool EventRunner::StepFade() {
  // Steps 0 to steps are all shown, so the full target colour is on screen before the fade counts
  // as over. The fade stays active afterwards, and a kFade wait begun later ends at once.
  if (fade_.step > fade_.steps) return playing_.waitState == WaitState::kFade;
  PALETTEENTRY* screen = gg.g_Game ? gg.g_Game->pendingPalette : nullptr;
  if (screen && fade_.source && fade_.target) {
    // A fade of 0 steps gives n = k = 1, the target colour straight away. Otherwise, from red 200
    // to 100 in 4 steps, step 1 gives 200 * 3 / 4 + 100 * 1 / 4 = 175.
    const int32_t n = fade_.steps > 0 ? fade_.steps : 1;
    const int32_t k = fade_.steps > 0 ? fade_.step : 1;
    for (int i = 0; i < 256; ++i) {
      if (i >= fade_.first && i <= fade_.last) {
        const PALETTEENTRY& s = fade_.source[i];
        const PALETTEENTRY& t = fade_.target[i];
        screen[i].red = static_cast<uint8_t>(s.red * (n - k) / n + t.red * k / n);
        screen[i].green = static_cast<uint8_t>(s.green * (n - k) / n + t.green * k / n);
        screen[i].blue = static_cast<uint8_t>(s.blue * (n - k) / n + t.blue * k / n);
      } else {
        screen[i] = g_WorkPalette[i];
      }
    }
    gg.g_Game->paletteDirty = 1;
  }
  ++fade_.step;
  return false;
}

void EventRunner::StepCamera() {
  Camera* cam = gg.g_Camera;
  if (!cam) return;
  switch (staging_.cameraMode) {
    case CameraMode::kToTarget: cam->Update(); break;
    case CameraMode::kFollowHeroine:
      // While she falls into a pit her own camera update is left out, but the camera still steps
      // towards the target it has.
      if (Player* heroine = GetPlayer(); heroine && heroine->State() != HeroineState::kFallingInPit)
        heroine->UpdateCamera();
      cam->Update();
      break;
    case CameraMode::kGlideToActor:
    case CameraMode::kSnapToActor:
      if (cameraActor_) {
        // Puts the actor's x at the middle of the view, and below it the lower edge of its box. A
        // positive offset moves the view left, so the actor stands right of the middle.
        const int32_t tx = cameraActor_->x - cam->viewWidth / 2 - cameraXOffset_;
        const int32_t ty = cameraActor_->y + cameraActor_->height - cam->viewHeight / 2;
        if (staging_.cameraMode == CameraMode::kGlideToActor) {
          cam->SetTarget(tx, ty, 5, 5, 1);
          cam->Update();
        } else {
          cam->SetTarget(tx, ty, 0, 0, 1);
          // Copied from the camera's target and not from tx and ty, so that whatever SetTarget
          // made of them holds.
          cam->viewX = cam->targetX;
          cam->viewY = cam->targetY;
        }
      }
      break;
    default: break;  // still: the camera is left alone
  }
}

// The advance input counts the rest of the bonus at once and sends the panel away; then one
// step of the tally. A world without a tally has nothing to count.
bool EventRunner::StepTally() {
  Game* game = gg.g_Game;
  if (game && IsAdvancePressed(0)) {
    if (game->tallyCounting && game->tallyBonus > 0) {
      if (Player* heroine = GetPlayer()) heroine->AddScore(game->tallyBonus);
      // Cleared once added, so a second press cannot score it again.
      game->tallyBonus = 0;
      game->UpdateScoreTexts();
    }
    for (ScreenTextSlot& slot : game->textSlots) slot.Finish();
  }
  return !game || Hooks().StepTally(*this);
}

// A check that ends the wait returns at once, and what comes after it does not step: when a
// message is read, the world, the actors and the camera stay where they were. The countdown, fade,
// windows and actor orders step whatever the wait state is; the state decides which of them may
// end the wait.
bool EventRunner::RunOneStep() {
  Story().OnSceneStep(*this);
  input::ReadStepEvents();
  const uint32_t key = FirstSystemKey();
  if (key == input::kKeyF9 && playing_.skippable) {
    playing_.skipRequested = 1;
    return true;
  }
  if (key == input::kKeyF2 && staging_.overlay == SceneOverlay::kTitlePicture) {
    staging_.titlePicture.EndIdle();
    return true;
  }
  // WaitFrames(2) counts 2 to 1 in the first step, which runs on through the world, and 1 to 0 in
  // the second, which ends here. During another kind of wait the countdown simply runs out.
  if (frameCountdownActive_) {
    --frameCountdown_;
    if (frameCountdown_ < 1) {
      frameCountdownActive_ = 0;
      if (playing_.waitState == WaitState::kFrames) return true;
    }
  }
  // The signed difference stays right when the clock wraps: with the deadline at 0x10 and the time
  // at 0xFFFFFFF0 it is 32, so the wait goes on.
  if (playing_.waitState == WaitState::kDeadline && static_cast<int32_t>(playing_.deadline - gg.g_FrameTime) < 0)
    return true;
  // A start wait needs both the tune under way and the deadline passed. With no tune at all, both
  // music waits end at once, since nothing could end them later.
  if (playing_.musicPoll) {
    MidiTrack* tune = gg.g_CurrentBgm;
    if (tune) {
      Hooks().PollTune(tune);
      if (playing_.waitState == WaitState::kMusicEnd && world_step::TuneEnded(tune)) return true;
      if (playing_.waitState == WaitState::kMusicStart && world_step::TuneStarted(tune) &&
          static_cast<int32_t>(playing_.deadline - gg.g_FrameTime) < 0)
        return true;
    } else if (playing_.waitState == WaitState::kMusicEnd || playing_.waitState == WaitState::kMusicStart) {
      return true;
    }
  }
  if (fade_.active && StepFade()) return true;
  if (playing_.waitState == WaitState::kScreen) {
    // The screen is its own wait: without one there is nothing to wait for.
    if (!windows_.screen || windows_.screen->Step()) return true;
  }
  // Windows, menus and the shown screen step with the dialogue code (seams there).
  if (Hooks().StepSceneWindows(*this)) return true;
  // A message window and a menu may be active together: the menu steps first.
  if (windows_.shownMenu && windows_.shownMenu->Step(*this) && playing_.waitState == WaitState::kChoice) return true;
  // Step comes before the test of the wait state, so the window also goes on during other waits;
  // the other way round it would stand still in them.
  if (windows_.shownMessage && windows_.shownMessage->Step(*this) && playing_.waitState == WaitState::kMessage)
    return true;
  if (gg.g_Camera && gg.g_Camera->shakeSwings > 0) {
    gg.g_Camera->StepShake();
    if (gg.g_Camera->shakeSwings <= 0 && playing_.waitState == WaitState::kShake) return true;
  }
  if (staging_.overlay == SceneOverlay::kTitlePicture ? staging_.titlePicture.Step()
                                                : staging_.overlay != SceneOverlay::kNone && Hooks().StepOverlay(*this))
    return true;
  if (staging_.worldMode == SceneWorldMode::kRun) {
    world_step::StepWorld();
    world_step::AnimateTexts();
  } else if (staging_.worldMode == SceneWorldMode::kTextsOnly) {
    world_step::AnimateTexts();
  }
  // The bars take 200 steps to come in (0 to 1000 by 5) and 100 to go out (by 10), about 1.8 and
  // 0.9 seconds at 9 ms a step. The wait ends in the step after the limit is reached.
  if (letterboxWanted_) {
    if (staging_.letterboxAmount >= 1000) {
      if (playing_.waitState == WaitState::kLetterboxShown) return true;
    } else {
      staging_.letterboxAmount += 5;
    }
  } else {
    if (staging_.letterboxAmount <= 0) {
      if (playing_.waitState == WaitState::kLetterboxHidden) return true;
    } else {
      staging_.letterboxAmount -= 10;
    }
  }
  bool anyBusy = false;
  for (ActorCommandSlot& slot : playing_.actorCommands) {
    if (slot.command == ActorCommand::kNone) continue;
    // Set before the order is stepped, so the step that finishes the last order still counts as
    // busy. The wait ends one step later, after the world has had the chance to run with the
    // cleared commands.
    anyBusy = true;
    StepActorCommand(&slot);
  }
  if (!anyBusy && playing_.waitState == WaitState::kActors) return true;
  // Comes after the world and the orders, so the camera aims at where the actors are now.
  StepCamera();
  if (playing_.waitState == WaitState::kCamera && gg.g_Camera && gg.g_Camera->viewX == gg.g_Camera->targetX &&
      gg.g_Camera->viewY == gg.g_Camera->targetY)
    return true;
  // Here the wait state is tested first: outside a tally wait, the advance input must not count
  // the bonus or send the panel away.
  if (playing_.waitState == WaitState::kTally && StepTally()) return true;
  if (staging_.captionShown && staging_.loadingCaption.state != 2) staging_.loadingCaption.Step();
  return false;
}

void EventRunner::DrawPass() {
  PlayLoopHooks& h = Hooks();
  if (!world_step::PictureWanted()) {
    // The windows, menus, screens and overlays only draw; the world pass moves the game on.
    if (blackScreen_) {
      h.ApplyPendingPalette();
    } else {
      h.AdvanceWorldPass();
    }
    return;
  }
  if (blackScreen_) {
    h.ApplyPendingPalette();
    h.ClearScreen();
  } else {
    h.RenderWorld();
  }
  // Drawn from back to front: the title picture, the HUD, the message, the menu, the screen and
  // then the overlays, each over what came before.
  if (staging_.overlay == SceneOverlay::kTitlePicture) staging_.titlePicture.Draw(gg.g_Display);
  if (!staging_.hudHidden) h.DrawHud(0);
  if (windows_.shownMessage) {
    // Clear of the staff roll while it shows.
    const int32_t viewWidth = staging_.overlay == SceneOverlay::kStaffRoll ? kStaffRollLeft * 10
                              : gg.g_Camera                          ? gg.g_Camera->viewWidth
                                                                     : Camera::kViewWidth;
    windows_.shownMessage->Draw(gg.g_Display, viewWidth);
  }
  if (windows_.shownMenu) windows_.shownMenu->Draw(gg.g_Display);
  // Drawn only during its own wait, the same condition under which RunOneStep steps it.
  if (windows_.screen && playing_.waitState == WaitState::kScreen) windows_.screen->Draw(gg.g_Display);
  h.DrawSceneOverlays(*this);
  h.Present();
}
