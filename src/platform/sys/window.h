// The main window, its message queue, message boxes, the single-instance lock and the launcher
// window: what the game takes from the windowing system.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sys/types.h"

namespace sys {

enum class MsgType : uint8_t {
  kActivate,    // the window became active (also once when it is first shown)
  kDeactivate,  // focus lost
  kKeyDown,     // param: the key code (DirectInput numbering); only Escape is queued as a message
  kClose,       // the user asked to close the window
  kQuit,        // the quit message: the pump ends the program
  kPaint,       // the window needs its picture again
  kMove,        // the window moved
  kSize,        // the drawable size changed: param = width, param2 = height (pixels)
  kTimer,       // one tick of the window timer
};

struct Msg {
  MsgType type = MsgType::kActivate;
  uint32_t param = 0;
  uint32_t param2 = 0;
};

enum class MsgBoxIcon : uint8_t { kNone, kInfo, kWarning, kError };

class Window {
 public:
  virtual ~Window() = default;
  // Opens the main window with a 640 x 480 client area, or the desktop full screen.
  // The caption is CP932 text. Returns false (with the reason on standard error) on failure.
  virtual bool Open(const std::string& captionSjis, bool fullScreen) = 0;
  // Why the last Open failed, in English (empty when it did not, or when the back end cannot tell).
  virtual std::string OpenError() const { return {}; }
  virtual bool IsOpen() const = 0;
  virtual bool IsFullScreen() const = 0;
  virtual void Show(bool shown) = 0;
  // Destroys the window: a Quit message follows.
  virtual void Destroy() = 0;
  // Posts the quit message (PostQuitMessage).
  virtual void PostQuit() = 0;
  // Takes the next queued message without waiting; false when the queue is empty.
  virtual bool PeekMessage(Msg& out) = 0;
  // Starts (period > 0) or stops (0) the window timer, which queues Timer messages.
  virtual void SetTimer(uint32_t periodMs) = 0;
  // Waits until a message is queued (a timer tick counts) or timeoutMs passes.
  // Never blocks on the virtual clock: there it advances the clock to the next tick instead.
  virtual void WaitMessage(uint32_t timeoutMs) = 0;
  // The drawable size in pixels (the client area).
  virtual void ClientSize(int32_t& width, int32_t& height) const = 0;
  virtual void ShowCursor(bool shown) = 0;
};

// A true-colour window of any size, used only by the launcher before the main window exists.
struct LauncherEvent {
  enum class Kind : uint8_t { kNone, kKeyDown, kMouseDown, kClose } kind = Kind::kNone;
  uint32_t key = 0;      // DirectInput key code for kKeyDown
  int32_t x = 0, y = 0;  // client position for kMouseDown
};

class LauncherWindow {
 public:
  virtual ~LauncherWindow() = default;
  // 0x00RRGGBB pixels, width x height, row 0 at the top.
  virtual void Present(const uint32_t* pixels, int32_t width, int32_t height) = 0;
  // Waits up to timeoutMs for the next event; kind None when none came.
  virtual LauncherEvent WaitEvent(uint32_t timeoutMs) = 0;
};

}  // namespace sys
