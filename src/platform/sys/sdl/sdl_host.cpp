#include "platform/sys/sdl/sdl_host.h"

#include <algorithm>
#include <cstdio>

#include "platform/sys/child_tie.h"
#include "platform/sys/sdl/sdl_host_impl.h"
#include "platform/sys/stop_signals.h"
#include "platform/sys/text.h"

namespace sys {

SdlHost::SdlHost()
    : keyboard_(&sequence_), controller_(&sequence_), window_(*this), video_(window_) {
  // Before SDL takes descriptors of its own: a message shown when none is left must still read.
  PrepareTextConversion();
  SDL_SetMainReady();
  // The stop signals are the host's own (SDL's handler would know nothing of SIGHUP and close
  // only a window that is there): noted, and turned into a close by the event loop.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  InstallStopSignals();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    videoOk_ = true;
  } else {
    std::fprintf(stderr, "video: no display (%s)\n", SDL_GetError());
  }
  // Whether input counts is the host's own focus rule (the input models ignore it while the
  // window is inactive), so SDL must not drop controller input on its own notion of focus:
  // some video drivers never hand a window the keyboard focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // Controllers are optional: the game runs with the keyboard alone.
  controllersOk_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (controllersOk_) OpenFirstController();
}

SdlHost::~SdlHost() {
  if (HasHost() && &GetHost() == this) SetHost(nullptr);
  audio_.Close();
  CloseController();
  if (controllersOk_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// One game a user: another user's game on the same machine does not keep this one from starting.
LockResult SdlHost::AcquireInstanceLock(std::string& error) { return lock_.Acquire(error); }

void SdlHost::OnWindowOpened() {
  if (!audio_.IsOpen()) audio_.Open(mixer_);
}

void SdlHost::MessageBox(const std::string& textSjis, const std::string& captionSjis, MsgBoxIcon icon,
                         const std::string& detailUtf8) {
  const std::string text = MessageBoxText(textSjis, detailUtf8), caption = SjisToUtf8(captionSjis);
  // After a stop signal the game is on its way out: the message goes to standard error instead.
  if (videoOk_ && !StopSignalReceived()) {
    Uint32 flags = icon == MsgBoxIcon::kError     ? SDL_MESSAGEBOX_ERROR
                   : icon == MsgBoxIcon::kWarning ? SDL_MESSAGEBOX_WARNING
                                                 : SDL_MESSAGEBOX_INFORMATION;
    // SDL's X11 back end draws the box in a forked child and waits for it: tied, a stop signal
    // closes the box as its button does (the message then goes to standard error too), and the
    // box goes with the game when the game is killed.
    const ChildTie tie;
    if (SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), window_.Handle()) == 0) return;
  }
  std::string line = caption + ": " + text;
  std::replace(line.begin(), line.end(), '\n', ' ');
  std::fprintf(stderr, "%s\n", line.c_str());
}

void SdlHost::OpenFirstController() {
  if (!controllersOk_ || pad_) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    if (SDL_GameController* pad = SDL_GameControllerOpen(i)) {
      pad_ = pad;
      padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
      controller_.Connect();
      return;
    }
  }
}

void SdlHost::CloseController() {
  if (!pad_) return;
  controller_.Disconnect(clock_.TickMs());
  SDL_GameControllerClose(pad_);
  pad_ = nullptr;
  padId_ = -1;
}

bool SdlHost::HandleDeviceEvent(const SDL_Event& e) {
  const uint32_t now = clock_.TickMs();
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      OpenFirstController();
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (pad_ && e.cdevice.which == padId_) {
        CloseController();
        OpenFirstController();  // the next one still plugged in, if any
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (!pad_ || e.caxis.which != padId_) return true;
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: controller_.OnStick(ControllerModel::kAxisX, e.caxis.value, now); break;
        case SDL_CONTROLLER_AXIS_LEFTY: controller_.OnStick(ControllerModel::kAxisY, e.caxis.value, now); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: controller_.OnTrigger(false, e.caxis.value, now); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: controller_.OnTrigger(true, e.caxis.value, now); break;
        default: break;
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      if (!pad_ || e.cbutton.which != padId_) return true;
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      int button = -1;
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_X: button = 0; break;
        case SDL_CONTROLLER_BUTTON_A: button = 1; break;
        case SDL_CONTROLLER_BUTTON_B: button = 2; break;
        case SDL_CONTROLLER_BUTTON_Y: button = 3; break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: button = 4; break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: button = 5; break;
        case SDL_CONTROLLER_BUTTON_BACK: button = 8; break;
        case SDL_CONTROLLER_BUTTON_START: button = 9; break;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: button = 10; break;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: button = 11; break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: controller_.OnDpad(ControllerModel::kDpadUp, down, now); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: controller_.OnDpad(ControllerModel::kDpadDown, down, now); break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: controller_.OnDpad(ControllerModel::kDpadLeft, down, now); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: controller_.OnDpad(ControllerModel::kDpadRight, down, now); break;
        default: break;
      }
      if (button >= 0) controller_.OnButton(button, down, now);
      return true;
    }
    default:
      return false;
  }
}

std::unique_ptr<Host> CreateSdlHost() {
  auto host = std::make_unique<SdlHost>();
  SetHost(host.get());
  return host;
}

}  // namespace sys
