// The launcher's window: a true-colour picture of any size, before the main window exists.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sys/keycodes.h"
#include "platform/sys/sdl/sdl_host_impl.h"
#include "platform/sys/sdl/x_errors.h"
#include "platform/sys/stop_signals.h"
#include "platform/sys/text.h"

namespace sys {
namespace {

// Owns the window, renderer and texture it is given. The texture keeps the last picture presented,
// so the window can be redrawn without asking the launcher for it again.
class SdlLauncher : public LauncherWindow {
 public:
  SdlLauncher(SdlHost& host, SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture,
              int32_t width, int32_t height)
      : host_(host), window_(window), renderer_(renderer), texture_(texture), width_(width),
        height_(height) {}
  ~SdlLauncher() override {
    // Texture, renderer, window: each goes before the one it was made from.
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
  }

  void Present(const uint32_t* pixels, int32_t width, int32_t height) override {
    // The texture's size is fixed when the launcher opens; a picture of another size is dropped
    // and the last one stays.
    if (!pixels || width != width_ || height != height_) return;
    // The pitch is in bytes, four to a pixel: 640 pixels make 2560.
    SDL_UpdateTexture(texture_, nullptr, pixels, width * 4);
    Redraw();
  }

  // Waits in short slices until an event concerns the launcher or the time is up, when a default
  // event is returned. Other events are handled or dropped on the way and do not extend the wait.
  LauncherEvent WaitEvent(uint32_t timeoutMs) override {
    const uint32_t start = SDL_GetTicks();
    const uint32_t id = SDL_GetWindowID(window_);
    for (;;) {
      // A stop signal answers the launcher as its close button does.
      if (StopSignalReceived()) return {LauncherEvent::Kind::kClose};
      // Unsigned subtraction, so the result holds when the tick count wraps during the wait.
      const uint32_t waited = SDL_GetTicks() - start;
      if (waited > timeoutMs) return {};
      SDL_Event e;
      // With a timeout of 100 and 40 waited the slice is 61 ms, or kSignalPollMs if that is less,
      // so a stop signal is noticed in between. The sum is 64-bit because the largest timeout plus
      // 1 would wrap to 0 in 32 bits.
      const uint64_t slice = std::min<uint64_t>(uint64_t{timeoutMs} - waited + 1, kSignalPollMs);
      if (!SDL_WaitEventTimeout(&e, static_cast<int>(slice))) continue;
      switch (e.type) {
        case SDL_QUIT:
          return {LauncherEvent::Kind::kClose};
        case SDL_KEYDOWN:
          // Auto-repeat is skipped, so a key held down answers once.
          if (e.key.windowID == id && !e.key.repeat) {
            LauncherEvent out{LauncherEvent::Kind::kKeyDown};
            // SDL numbers its scancodes by the USB keyboard usages, so the value passes straight
            // through.
            out.key = key::CodeFromUsbUsage(static_cast<uint32_t>(e.key.keysym.scancode));
            return out;
          }
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.windowID == id && e.button.button == SDL_BUTTON_LEFT) {
            LauncherEvent out{LauncherEvent::Kind::kMouseDown};
            out.x = e.button.x;
            out.y = e.button.y;
            return out;
          }
          break;
        case SDL_WINDOWEVENT:
          if (e.window.windowID != id) break;
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) return {LauncherEvent::Kind::kClose};
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED) Redraw();
          break;
        default:
          // Controllers plugged in meanwhile must not be missed by the game afterwards.
          host_.HandleDeviceEvent(e);
          break;
      }
    }
  }

 private:
  void Redraw() {
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  SdlHost& host_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  int32_t width_, height_;
};

}  // namespace

// Returns null on any failure, after undoing what was made so far; on success the launcher owns
// all three SDL objects and keeps a reference to this host, which must outlive it.
std::unique_ptr<LauncherWindow> SdlHost::OpenLauncher(const std::string& captionSjis, int32_t width,
                                                      int32_t height) {
  if (!videoOk_ || width <= 0 || height <= 0) return nullptr;
  const std::string caption = SjisToUtf8(captionSjis);
  std::string error;
  SDL_Window* window =
      CreateWindowNotingXErrors(caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0, error);
  if (!window) {
    // Without a launcher the game starts in a window; only an X error is worth a line.
    if (error.rfind("X error", 0) == 0) std::fprintf(stderr, "video: cannot open the launcher (%s)\n", error.c_str());
    return nullptr;
  }
  SDL_Renderer* renderer = CreateRenderer(window, false, error);
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                                      SDL_TEXTUREACCESS_STATIC, width, height)
                                  : nullptr;
  // Also reached when the renderer could not be made, as the texture is then null too.
  if (!texture) {
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_RaiseWindow(window);
  return std::make_unique<SdlLauncher>(*this, window, renderer, texture, width, height);
}

}  // namespace sys
