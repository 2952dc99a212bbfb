// The SDL host's parts, for the files of the SDL back end.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sys/audio.h"
#include "platform/sys/headless/input_models.h"
#include "platform/sys/instance_lock.h"
#include "platform/sys/host.h"
#include "platform/sys/sdl/sdl_audio.h"
#include "platform/sys/sdl/sdl_window.h"

namespace sys {

// GetTickCount-like: milliseconds, wrapping at 32 bits, and never 0 at the start (0 means
// "not started" to the game).
class SdlClock : public Clock {
 public:
  // The cast keeps the low 32 bits, so the first value is about 1000 and the count passes through
  // 0 when it wraps, some 49.7 days on.
  uint32_t TickMs() override { return static_cast<uint32_t>(SDL_GetTicks64() + 1000); }
  void SleepMs(uint32_t ms) override { SDL_Delay(ms); }
};

class SdlHost : public Host {
 public:
  SdlHost();
  ~SdlHost() override;

  Clock& GetClock() override { return clock_; }
  Window& GetWindow() override { return window_; }
  Video& GetVideo() override { return video_; }
  Keyboard& GetKeyboard() override { return keyboard_; }
  Controller& GetController() override { return controller_; }
  AudioMixer& GetMixer() override { return mixer_; }
  void MessageBox(const std::string& textSjis, const std::string& captionSjis, MsgBoxIcon icon,
                  const std::string& detailUtf8) override;
  LockResult AcquireInstanceLock(std::string& error) override;
  LockResult AcquireFolderLock(const std::string& folder, std::string& error) override {
    return folderLock_.Acquire(folder, error);
  }
  std::unique_ptr<LauncherWindow> OpenLauncher(const std::string& captionSjis, int32_t width,
                                               int32_t height) override;
  void PumpEvents() override { window_.PollAll(); }

  bool HasVideo() const { return videoOk_; }
  KeyboardModel& Keys() { return keyboard_; }
  ControllerModel& Pad() { return controller_; }
  // Device events (controllers plugged in and out, their buttons and axes).
  bool HandleDeviceEvent(const SDL_Event& event);
  // Opens the sound device unless it is open already, so a further call leaves a running device
  // alone and tries again after a failed one.
  void OnWindowOpened();

 private:
  // Does nothing while a controller is held, so one plugged in later does not replace it.
  void OpenFirstController();
  void CloseController();

  SdlClock clock_;
  // Shared by the keyboard and controller models, which both get its address in the constructor.
  uint32_t sequence_ = 0;
  KeyboardModel keyboard_;
  ControllerModel controller_;
  AudioMixer mixer_;
  // Declared after mixer_ and so destroyed before it: the device's callback renders from the
  // mixer.
  SdlAudioOutput audio_;
  PerUserLock lock_;
  UserFolderLock folderLock_;
  SdlWindow window_;
  // Built from window_, so it must stay declared after it.
  SdlVideo video_;
  bool videoOk_ = false, controllersOk_ = false;
  SDL_GameController* pad_ = nullptr;
  // Events whose instance id differs from this one are ignored; -1 while no controller is held.
  SDL_JoystickID padId_ = -1;
};

}  // namespace sys
