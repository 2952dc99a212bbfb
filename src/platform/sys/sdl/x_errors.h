// X errors met while the window is set up. Xlib's own handler ends the program at the first
// error ("X Error of failed request", and exit), which a GL driver short of memory meets while it
// makes its context: while a trap is set, an error is noted instead and the set-up goes on to
// the next way of drawing. Only this back end includes Xlib, and only where the build found it
// (without it a trap notes nothing).
#pragma once
#include <SDL.h>

#include <string>

namespace sys {

class XErrorTrap {
 public:
  XErrorTrap();   // the trap's handler in place of the one before
  ~XErrorTrap();  // the one before back
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;

  // Waits until the X server has answered every request sent on the window's connection, so that
  // an error of theirs is noted now rather than met later by Xlib's own handler.
  void Sync(SDL_Window* window);
  // The first error noted since the trap was set ("BadValue (integer parameter out of range for
  // operation), request 152.3"); empty for none.
  std::string Caught() const;
};

// SDL_CreateWindow with its X errors noted: the window, or null with why (SDL's error, or the X
// error the making met, the window then destroyed again).
SDL_Window* CreateWindowNotingXErrors(const std::string& caption, int x, int y, int w, int h, Uint32 flags,
                                      std::string& error);

}  // namespace sys
