#include "core/frame_pump.h"

#include <cstdlib>

#include "platform/display.h"
#include "platform/input_device.h"
#include "platform/input_system.h"
#include "platform/midi_track.h"
#include "platform/sys/host.h"
#include "platform/sys/keycodes.h"
#include "core/bgm.h"
#include "core/game_globals.h"

namespace {

constexpr uint32_t kEscapeKey = 0x01;

bool WindowModeWithDisplay() { return gg.g_Display && gg.g_WindowMode; }

void PauseMusicAndDevices() {
  if (MidiTrack* t = gg.g_CurrentBgm; t && t->IsPlaying() && !t->paused) {
    PauseBgm();
    gg.g_BgmPaused = 1;
  }
  if (gg.g_Keyboard) gg.g_Keyboard->Unacquire();
  if (gg.g_Joystick) gg.g_Joystick->Unacquire();
}

void ResumeMusicAndDevices() {
  // Only a pause made by deactivation is undone here; the Pause key's own pause stays.
  if (gg.g_CurrentBgm && gg.g_BgmPaused == 1) {
    ResumeBgm();
    gg.g_BgmPaused = 0;
  }
  if (gg.g_Keyboard) gg.g_Keyboard->Acquire();
  if (gg.g_Joystick) gg.g_Joystick->Acquire();
}

void DispatchQueued(sys::Window& window) {
  sys::Msg msg;
  while (window.PeekMessage(msg)) {
    if (msg.type == sys::MsgType::kQuit) std::exit(0);
    MainWindowProc(msg);
  }
}

}  // namespace

void MarkMainWindowShown() { gg.g_AppActive = 1; }

void MainWindowProc(const sys::Msg& msg) {
  sys::Window& window = sys::GetHost().GetWindow();
  switch (msg.type) {
    case sys::MsgType::kMove:
    case sys::MsgType::kSize:
      if (WindowModeWithDisplay()) gg.g_Display->UpdateWindowRect(gg.g_hWnd);
      break;
    case sys::MsgType::kPaint:
      if (WindowModeWithDisplay()) gg.g_Display->OnPaint();
      break;
    case sys::MsgType::kClose:
      window.Destroy();
      break;
    case sys::MsgType::kActivate:
    case sys::MsgType::kDeactivate: {
      const bool active = msg.type == sys::MsgType::kActivate;
      gg.g_AppActive = active ? 1 : 0;
      // Whatever the mode, the devices lose their input with the foreground: in full screen they
      // stay marked acquired, so their first read after the return acquires them again.
      if (!active && gg.g_Input) gg.g_Input->SignalInputLost();
      if (WindowModeWithDisplay()) {
        if (active)
          ResumeMusicAndDevices();
        else
          PauseMusicAndDevices();
      }
      break;
    }
    case sys::MsgType::kKeyDown:
      if (msg.param == kEscapeKey) window.Destroy();
      break;
    case sys::MsgType::kTimer:
      gg.g_WaitTimerTick = 0;
      break;
    case sys::MsgType::kQuit:
      break;
  }
}

void GatherEventsWhileBusy() {
  if (sys::HasHost()) sys::GetHost().PumpEvents();
}

void PumpMessagesAndWaitFrame() {
  sys::Host& host = sys::GetHost();
  sys::Window& window = host.GetWindow();
  host.PumpEvents();
  DispatchQueued(window);
  while (gg.g_AppActive == 0 || gg.g_WaitTimerTick == 1) {
    // On the virtual clock this never blocks: it queues the next timer tick or moves time on.
    window.WaitMessage(kWindowTimerMs);
    // While inactive the back end must keep gathering events (the re-activation among them);
    // on the virtual clock this is also what lets time move on.
    if (gg.g_AppActive == 0) host.PumpEvents();
    DispatchQueued(window);
  }
  const uint32_t now = host.GetClock().TickMs();
  if (gg.g_WindowTimer != 0) {
    // Passes closer together than the timer's period wait for its next tick, so a fine clock
    // cannot make the game spin.
    if (gg.g_LastFrameTick == 0 || now - gg.g_LastFrameTick < kWindowTimerMs) gg.g_WaitTimerTick = 1;
    gg.g_LastFrameTick = now;
  }
  gg.g_FrameTime = now;
}

uint32_t LogicStepsDue(uint32_t frameTime, uint32_t& lastUpdateTick, uint32_t stepMs) {
  if (lastUpdateTick == 0) {
    lastUpdateTick = frameTime;
    return 1;
  }
  const uint32_t n = (frameTime - lastUpdateTick) / stepMs;
  lastUpdateTick += n * stepMs;
  return n < kMaxStepsPerPass ? n : kMaxStepsPerPass;
}

uint32_t LogicStepsDue(uint32_t stepMs) { return LogicStepsDue(gg.g_FrameTime, gg.g_LastUpdateTick, stepMs); }
