// How the window is drawn: SDL's GPU renderer where the GL driver fits in what the limits leave
// the process, else (or when it fails) SDL's software renderer, which draws into the window's
// own surface with no driver, no thread and little memory.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/sys/process_room.h"

namespace sys {

// What the GL driver takes beyond the program: measured with Mesa's software driver (llvmpipe,
// the driver of a machine without a GPU), which starts two pools of threads of one thread per
// core each (LP_NUM_THREADS of them instead, where the user set it), each thread on a stack of the
// default size, and maps about 250 MiB of libraries and heaps without them.
inline constexpr uint64_t kGlThreadPools = 2;
inline constexpr uint64_t kGlDriverBytes = uint64_t{320} << 20;
// Beside the driver: the sound's thread, the helpers of the loading that it still leaves room
// for, and the address space the game's own play goes on to take (a first start's peak is about
// 95 MiB).
inline constexpr uint64_t kThreadsBesideTheDriver = 4;
inline constexpr uint64_t kPlayBytes = uint64_t{160} << 20;

// The threads the GL driver starts: driverThreads per pool (LP_NUM_THREADS, else the cores).
uint64_t GlDriverThreads();
// Whether the GL driver fits in the room; why not, when it does not.
bool GlFitsIn(const ProcessRoom& room, uint64_t driverThreads, std::string& why);

// A renderer for the window: the GPU's (with vsync when asked) where the driver fits and works,
// else the software one; null (with error) when neither can be made. X errors on the way are
// noted, never the end of the program; once the GPU's has failed it is not tried again.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync, std::string& error);

}  // namespace sys
