#include "platform/sys/sdl/sdl_window.h"

#include <algorithm>
#include <cstdio>

#include "platform/sys/keycodes.h"
#include "platform/sys/sdl/sdl_host_impl.h"
#include "platform/sys/sdl/x_errors.h"
#include "platform/sys/stop_signals.h"
#include "platform/sys/text.h"

namespace sys {

SdlWindow::~SdlWindow() { Destroy(); }

bool SdlWindow::Open(const std::string& captionSjis, bool fullScreen) {
  if (window_) return true;
  openError_.clear();
  if (!host_.HasVideo()) {
    openError_ = "no display";
    std::fprintf(stderr, "video: cannot open the window: no display\n");
    return false;
  }
  // Nearest-neighbour stretching: the picture is pixel art in palette colours.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  const std::string caption = SjisToUtf8(captionSjis);
  Uint32 flags = SDL_WINDOW_HIDDEN;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = 640, h = 480;
  SDL_Rect screen;
  if (fullScreen && SDL_GetDisplayBounds(0, &screen) == 0) {
    // Desktop full screen is a request to the window manager. Without one (a bare X server) the
    // window keeps the size it was made with while SDL reports the screen's, and the picture
    // letterboxed for the screen lands cut off in a corner: so the window is made borderless
    // and covering the screen already.
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
    x = screen.x, y = screen.y, w = screen.w, h = screen.h;
  } else if (fullScreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  window_ = CreateWindowNotingXErrors(caption, x, y, w, h, flags, openError_);
  if (!window_) {
    std::fprintf(stderr, "video: cannot open the window (%s)\n", openError_.c_str());
    return false;
  }
  // Full screen paces itself on the display; in a window the game's 10 ms timer does.
  renderer_ = CreateRenderer(window_, fullScreen, openError_);
  // 0xFFRRGGBB pixels read the same as ARGB and as XRGB: the texture takes the window's own one
  // of the two, so that the software renderer copies it without a conversion.
  const uint32_t windowFormat = SDL_GetWindowPixelFormat(window_);
  const uint32_t format = windowFormat == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  if (renderer_) texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, 640, 480);
  // The picture is opaque: copied as it is, never blended over what was there.
  if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  if (!texture_) {
    if (renderer_ || openError_.empty()) openError_ = SDL_GetError();
    std::fprintf(stderr, "video: cannot make the renderer (%s)\n", openError_.c_str());
    Destroy();
    queue_.Clear();
    return false;
  }
  SDL_RendererInfo info{};
  vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  windowId_ = SDL_GetWindowID(window_);
  fullScreen_ = fullScreen;
  host_.OnWindowOpened();
  return true;
}

void SdlWindow::Show(bool shown) {
  if (!window_) return;
  if (!shown) {
    SDL_HideWindow(window_);
    return;
  }
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);
  // The window counts as active as soon as it is shown; the focus events that follow only
  // report later changes.
  SetActive(true);
}

void SdlWindow::Destroy() {
  if (!window_) return;
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  windowId_ = 0;
  PostQuit();
}

void SdlWindow::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  queue_.Push(Msg{active ? MsgType::kActivate : MsgType::kDeactivate, 0, 0});
  host_.Keys().SetFocused(active);
  host_.Pad().SetFocused(active);
}

void SdlWindow::SetTimer(uint32_t periodMs) {
  timerPeriod_ = periodMs;
  timerDue_ = host_.GetClock().TickMs() + periodMs;
}

void SdlWindow::CheckTimer() {
  if (timerPeriod_ == 0) return;
  const uint32_t now = host_.GetClock().TickMs();
  if (static_cast<int32_t>(now - timerDue_) >= 0) {
    queue_.PushTimer();
    timerDue_ = now + timerPeriod_;
  }
}

void SdlWindow::PollAll() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  // A stop signal closes the window as its close button does, once there is a window.
  if (!stopPosted_ && window_ && StopSignalReceived()) {
    stopPosted_ = true;
    queue_.Push(Msg{MsgType::kClose, 0, 0});
  }
  CheckTimer();
}

bool SdlWindow::PeekMessage(Msg& out) {
  if (queue_.Empty()) PollAll();
  return queue_.Pop(out);
}

void SdlWindow::WaitMessage(uint32_t timeoutMs) {
  const uint32_t start = host_.GetClock().TickMs();
  while (queue_.Empty()) {
    PollAll();
    if (!queue_.Empty()) return;
    const uint32_t now = host_.GetClock().TickMs();
    const uint32_t waited = now - start;
    if (waited >= timeoutMs) return;
    uint32_t wait = timeoutMs - waited;
    if (timerPeriod_ > 0) {
      const int32_t untilTick = static_cast<int32_t>(timerDue_ - now);
      wait = untilTick <= 0 ? 0 : std::min<uint32_t>(wait, static_cast<uint32_t>(untilTick));
    }
    // In slices, so that a stop signal is seen within one.
    wait = std::min<uint32_t>(wait, kSignalPollMs);
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(wait == 0 ? 1 : wait))) HandleEvent(e);
  }
}

void SdlWindow::ClientSize(int32_t& width, int32_t& height) const {
  width = 640;
  height = 480;
  if (renderer_) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) width = w, height = h;
  }
}

void SdlWindow::ShowCursor(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

void SdlWindow::HandleEvent(const SDL_Event& e) {
  if (host_.HandleDeviceEvent(e)) return;
  switch (e.type) {
    case SDL_QUIT:
      if (window_) queue_.Push(Msg{MsgType::kClose, 0, 0});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.windowID != windowId_ || e.key.repeat) break;
      const uint8_t code = key::CodeFromUsbUsage(static_cast<uint32_t>(e.key.keysym.scancode));
      const bool down = e.type == SDL_KEYDOWN;
      host_.Keys().OnKey(code, down, host_.GetClock().TickMs());
      if (down && code == key::kEscape) queue_.Push(Msg{MsgType::kKeyDown, code, 0});
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.windowID != windowId_) break;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_EXPOSED: queue_.Push(Msg{MsgType::kPaint, 0, 0}); break;
        case SDL_WINDOWEVENT_MOVED: queue_.Push(Msg{MsgType::kMove, 0, 0}); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          int32_t w, h;
          ClientSize(w, h);
          queue_.Push(Msg{MsgType::kSize, static_cast<uint32_t>(w), static_cast<uint32_t>(h)});
          break;
        }
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetActive(false); break;
        case SDL_WINDOWEVENT_CLOSE: queue_.Push(Msg{MsgType::kClose, 0, 0}); break;
        default: break;
      }
      break;
    default:
      break;
  }
}

}  // namespace sys
