#include "platform/sys/sdl/sdl_renderer.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/sys/sdl/x_errors.h"

namespace sys {
namespace {

bool g_gpuFailed = false;  // the GPU's renderer failed once: not tried again
bool g_toldWhy = false;    // why the window is drawn in software was said once

// A renderer of that kind, or null with why: an X error on the way counts as a failure (the
// connection's requests answered first, so that none comes in after the trap).
SDL_Renderer* TryRenderer(SDL_Window* window, Uint32 flags, std::string& why) {
  XErrorTrap trap;
  SDL_ClearError();
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  trap.Sync(window);
  if (const std::string caught = trap.Caught(); !caught.empty()) {
    if (renderer) SDL_DestroyRenderer(renderer);
    why = "X error: " + caught;
    return nullptr;
  }
  if (!renderer) why = SDL_GetError();
  return renderer;
}

}  // namespace

uint64_t GlDriverThreads() {
  if (const char* chosen = std::getenv("LP_NUM_THREADS"); chosen && *chosen) {
    char* end = nullptr;
    const unsigned long long n = std::strtoull(chosen, &end, 10);
    if (*end == '\0') return n;
  }
  const long cores = sysconf(_SC_NPROCESSORS_ONLN);
  return cores > 0 ? static_cast<uint64_t>(cores) : 1;
}

bool GlFitsIn(const ProcessRoom& room, uint64_t driverThreads, std::string& why) {
  const uint64_t threads = kGlThreadPools * driverThreads;
  if (room.threads && *room.threads < threads + kThreadsBesideTheDriver) {
    why = "the limit on processes leaves " + std::to_string(*room.threads) + " threads, and the GL driver may start " +
          std::to_string(threads);
    return false;
  }
  const uint64_t bytes = kGlDriverBytes + threads * room.threadStack + kPlayBytes;
  if (room.addressSpace && *room.addressSpace < bytes) {
    why = "the limit on address space leaves " + InMiB(*room.addressSpace) +
          ", and the GL driver and the game take about " + InMiB(bytes);
    return false;
  }
  return true;
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync, std::string& error) {
  // The offscreen driver (tests, benchmarks) has no GPU: going straight to software spares
  // loading and unloading the GL drivers, whose start-up leaks, for nothing.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool offscreen = driver && std::string_view(driver) == "offscreen";
  SDL_Renderer* renderer = nullptr;
  if (!offscreen && !g_gpuFailed) {
    // A GL driver refused a thread or a mapping may wait for good or crash: it is not loaded
    // where it would not fit.
    std::string why;
    if (GlFitsIn(MeasureProcessRoom(), GlDriverThreads(), why)) {
      renderer = TryRenderer(window, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0), why);
      g_gpuFailed = renderer == nullptr;
    }
    if (!renderer && !g_toldWhy) {
      std::fprintf(stderr, "video: drawn in software: %s\n", why.c_str());
      g_toldWhy = true;
    }
  }
  if (renderer) return renderer;
  // The software renderer draws into the window's surface, which SDL would otherwise make a GL
  // texture of, loading the driver after all.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  renderer = TryRenderer(window, SDL_RENDERER_SOFTWARE, error);
  return renderer;
}

}  // namespace sys
