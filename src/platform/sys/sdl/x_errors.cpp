/*
 * Keeps X protocol errors from ending the program by swapping Xlib's process-wide error handler
 * for one that records the first error as text. Traps share one depth count and one text, and
 * window creation uses a trap around SDL's call. Errors arrive asynchronously, so a caller syncs
 * before it asks what was caught.
 */
#include "platform/sys/sdl/x_errors.h"

#if TESARI_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace sys {

#if TESARI_X11
namespace {

using Handler = int (*)(Display*, XErrorEvent*);

// The set-up runs on one thread: the traps nest on it, the innermost one's handler in place.
Handler g_before = nullptr;
int g_depth = 0;
std::string g_caught;

int Note(Display* display, XErrorEvent* error) {
  if (g_caught.empty()) {
    char text[160] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    g_caught = std::string(text) + ", request " + std::to_string(error->request_code) + "." +
               std::to_string(error->minor_code);
  }
  return 0;
}

}  // namespace

XErrorTrap::XErrorTrap() {
  // Only the outermost trap clears the text and swaps the handler; saving it again in a nested
  // trap would make Note its own predecessor.
  if (g_depth++ == 0) {
    g_caught.clear();
    g_before = XSetErrorHandler(Note);
  }
}

XErrorTrap::~XErrorTrap() {
  if (--g_depth > 0) return;
  // A handler someone set meanwhile (and that may call the one it replaced, this) stays.
  if (const Handler now = XSetErrorHandler(g_before); now != Note) XSetErrorHandler(now);
}

void XErrorTrap::Sync(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version to know which layout of the structure the caller has, so it is filled in
  // before the query.
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display)
    XSync(info.info.x11.display, False);
}

std::string XErrorTrap::Caught() const { return g_caught; }

#else

XErrorTrap::XErrorTrap() = default;
XErrorTrap::~XErrorTrap() = default;
void XErrorTrap::Sync(SDL_Window*) {}
std::string XErrorTrap::Caught() const { return {}; }

#endif

SDL_Window* CreateWindowNotingXErrors(const std::string& caption, int x, int y, int w, int h, Uint32 flags,
                                      std::string& error) {
  XErrorTrap trap;
  SDL_Window* window = SDL_CreateWindow(caption.c_str(), x, y, w, h, flags);
  trap.Sync(window);
  // SDL's error is read before any further SDL call can replace it.
  error = window ? "X error: " + trap.Caught() : SDL_GetError();
  if (window && trap.Caught().empty()) {
    error.clear();
    return window;
  }
  if (window) SDL_DestroyWindow(window);
  if (error.empty()) error = "no window was made";
  return nullptr;
}

}  // namespace sys
