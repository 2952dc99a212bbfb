// The SDL2 back end: the game's window, clock, video, keyboard, controller and sound.
#pragma once
#include <memory>

#include "platform/sys/host.h"

namespace sys {

// Makes the SDL host and makes it the current one (sys::GetHost()). It is made even when no
// display can be opened: Window::Open then fails with the reason and message boxes go to
// standard error.
std::unique_ptr<Host> CreateSdlHost();

}  // namespace sys
