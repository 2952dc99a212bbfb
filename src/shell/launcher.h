// The launcher: the game's picture, the version and copyright lines and three buttons, in a
// small true-colour window before the main window exists. The focus starts on the full-screen
// button; Tab and the arrow keys move it, Enter or Space presses it, the mouse clicks a button,
// and Escape or closing the window quits.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/sys/types.h"
#include "platform/sys/window.h"

namespace sys {
class Host;
}

namespace startup {

inline constexpr int32_t kLaunchQuit = 0, kLaunchFullScreen = 1, kLaunchWindow = 2;

class Launcher {
 public:
  static constexpr int32_t kWidth = 520, kHeight = 520;
  static constexpr int32_t kButtons = 3;

  // The button's rectangle; the buttons in order: full screen, window, quit.
  static sys::Rect ButtonRect(int32_t button);
  // The result a button gives.
  static int32_t ResultOf(int32_t button);

  // -1 while the launcher stays open, else the result.
  int32_t Handle(const sys::LauncherEvent& e);
  // 0x00RRGGBB, kWidth x kHeight, rows top down.
  void Render(std::vector<uint32_t>& pixels) const;

  int32_t focus = 0;
};

// Runs the launcher window to its result; a host that cannot open one starts in a window.
int32_t RunLauncher(sys::Host& host);

}  // namespace startup
