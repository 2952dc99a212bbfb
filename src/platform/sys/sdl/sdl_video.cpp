/*
 * Turns the game's palette-indexed picture into 32-bit pixels in the window's streaming texture
 * and puts that on the screen. In full screen the picture is letterboxed; in a window it goes
 * where the caller's rectangle says. Full-screen presents without vsync end in a timed wait, which
 * relies on the time kept from the present before.
 */
#include <algorithm>
#include <cstring>

#include "platform/sys/palette_expand.h"
#include "platform/sys/sdl/sdl_window.h"

namespace sys {

SDL_Rect SdlVideo::Letterbox(int32_t width, int32_t height, int32_t dw, int32_t dh) {
  if (width <= 0 || height <= 0 || dw <= 0 || dh <= 0) return SDL_Rect{0, 0, 0, 0};
  int32_t w, h;
  // Whole-number division gives the scale: 640x480 on 1920x1080 has min(3, 2) = 2, so 1280x960 at
  // (320, 60).
  const int32_t scale = std::min(dw / width, dh / height);
  if (scale >= 1) {
    w = width * scale;
    h = height * scale;
  } else if (static_cast<int64_t>(dw) * height <= static_cast<int64_t>(dh) * width) {
    // The width is the tighter side: 640x480 on 600x480 becomes 600x450 at (0, 15). The products
    // are 64-bit so that large sizes cannot overflow.
    w = dw;
    h = static_cast<int32_t>(static_cast<int64_t>(height) * dw / width);
  } else {
    h = dh;
    w = static_cast<int32_t>(static_cast<int64_t>(width) * dh / height);
  }
  return SDL_Rect{(dw - w) / 2, (dh - h) / 2, w, h};
}

void SdlVideo::Present(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height,
                       const PaletteEntry palette[256], const Rect& dest) {
  SDL_Renderer* renderer = window_.Renderer();
  SDL_Texture* texture = window_.Texture();
  if (!renderer || !texture || !pixels || width <= 0 || height <= 0) return;
  // The texture is made 640x480, so a larger picture is cut to its top left part rather than
  // locked beyond the edge.
  width = std::min(width, 640);
  height = std::min(height, 480);

  uint32_t lut[256];
  MakeColourTable(palette, lut);

  void* target = nullptr;
  int targetPitch = 0;
  const SDL_Rect area{0, 0, width, height};
  // The two pitches are independent and count bytes, so each row's start is worked out from its
  // own.
  if (SDL_LockTexture(texture, &area, &target, &targetPitch) != 0) return;
  for (int32_t y = 0; y < height; ++y)
    ExpandThroughTable(pixels + static_cast<ptrdiff_t>(y) * pitch,
                       reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target) + static_cast<ptrdiff_t>(y) * targetPitch),
                       static_cast<size_t>(width), lut);
  SDL_UnlockTexture(texture);

  SDL_Rect to;
  if (window_.IsFullScreen()) {
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(renderer, &dw, &dh);
    to = Letterbox(width, height, dw, dh);
  } else {
    // The renderer clips what falls outside the client area.
    to = SDL_Rect{dest.left, dest.top, dest.Width(), dest.Height()};
  }
  // The bars beside the picture are cleared to black; a picture that covers the whole target
  // needs no clear under it.
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0 || to.x > 0 || to.y > 0 || to.x + to.w < ow ||
      to.y + to.h < oh) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  SDL_RenderCopy(renderer, texture, &area, &to);
  SDL_RenderPresent(renderer);
  // Software rendering has no vsync to block on, so the wait is made here.
  if (window_.IsFullScreen() && !window_.HasVsync()) PaceToDisplay();
}

void SdlVideo::PaceToDisplay() {
  // Without vsync, wait out the rest of one display period so that a loop that only presents
  // does not spin.
  int refresh = 60;
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(window_.Handle(), &mode) == 0 && mode.refresh_rate > 0)
    refresh = mode.refresh_rate;
  const uint32_t period = static_cast<uint32_t>(1000 / refresh);
  const uint32_t now = SDL_GetTicks();
  // Unsigned subtraction stays right when the tick count wraps. At 60 Hz the period is 16 ms, so 5
  // ms elapsed leaves a delay of 11.
  const uint32_t elapsed = now - lastPresent_;
  if (lastPresent_ != 0 && elapsed < period) SDL_Delay(period - elapsed);
  lastPresent_ = SDL_GetTicks();
}

}  // namespace sys
