// The system layer's entry point: one Host per run, made by a back end (SDL for the game,
// headless for tests, benchmarks and the runner). The platform layer reaches every service
// through sys::GetHost().
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/sys/clock.h"
#include "platform/sys/input.h"
#include "platform/sys/video.h"
#include "platform/sys/window.h"

namespace sys {

class AudioMixer;

// What taking a single-instance lock came to.
enum class LockResult : int32_t {
  kTaken = 0,   // this process holds it now
  kHeld = 1,    // another process (or another holder in this one) has it
  kFailed = 2,  // it could not be taken at all; the error says why
};

class Host {
 public:
  virtual ~Host() = default;
  virtual Clock& GetClock() = 0;
  virtual Window& GetWindow() = 0;
  virtual Video& GetVideo() = 0;
  virtual Keyboard& GetKeyboard() = 0;
  virtual Controller& GetController() = 0;
  // The software mixer that sound and music play through; always present (silent when the
  // back end has no audio device).
  virtual AudioMixer& GetMixer() = 0;
  // Shows a message box: the CP932 text, then the detail (UTF-8, a path or a system error; empty
  // for none) on a line of its own. Without a display: one UTF-8 line "caption: text" on stderr.
  virtual void MessageBox(const std::string& textSjis, const std::string& captionSjis, MsgBoxIcon icon,
                          const std::string& detailUtf8) = 0;
  // Takes the program's own single-instance lock for the rest of the run, one per user of the
  // machine (PerUserLock, instance_lock.h); kHeld when another process holds it, kFailed with
  // error naming the cause when it cannot be taken. The headless back end takes none (its runs go
  // side by side, each kept from the others by its folder's lock) and says kTaken.
  virtual LockResult AcquireInstanceLock(std::string& error) = 0;
  // Takes the lock on the user-data folder for the rest of the run, one for the folder however it
  // is reached, and from then on writes into the folder through the lock's handle on it; kHeld
  // when another process holds it, kFailed with error naming the cause. Both back ends take it,
  // so that the window's game and a headless run never share a folder.
  virtual LockResult AcquireFolderLock(const std::string& folder, std::string& error) = 0;
  // A launcher window of that size (null when none can be made).
  virtual std::unique_ptr<LauncherWindow> OpenLauncher(const std::string& captionSjis, int32_t width,
                                                       int32_t height) = 0;
  // Called by the message pump once per pass: lets the back end gather window and device events.
  virtual void PumpEvents() = 0;
};

// The current host; set once at start-up by the back end's factory.
Host& GetHost();
bool HasHost();
void SetHost(Host* host);

}  // namespace sys
