// The SDL main window, its message queue and its video output.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/sys/headless/msg_queue.h"
#include "platform/sys/sdl/sdl_renderer.h"
#include "platform/sys/video.h"
#include "platform/sys/window.h"

namespace sys {

class SdlHost;

class SdlWindow : public Window {
 public:
  explicit SdlWindow(SdlHost& host) : host_(host) {}
  ~SdlWindow() override;

  bool Open(const std::string& captionSjis, bool fullScreen) override;
  std::string OpenError() const override { return openError_; }
  bool IsOpen() const override { return window_ != nullptr; }
  bool IsFullScreen() const override { return fullScreen_; }
  void Show(bool shown) override;
  void Destroy() override;
  void PostQuit() override { queue_.Push(Msg{MsgType::kQuit, 0, 0}); }
  bool PeekMessage(Msg& out) override;
  void SetTimer(uint32_t periodMs) override;
  void WaitMessage(uint32_t timeoutMs) override;
  void ClientSize(int32_t& width, int32_t& height) const override;
  void ShowCursor(bool shown) override;

  // One SDL event that concerns the main window or the devices.
  void HandleEvent(const SDL_Event& event);
  void PollAll();
  SDL_Window* Handle() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  SDL_Texture* Texture() const { return texture_; }
  bool HasVsync() const { return vsync_; }

 private:
  void SetActive(bool active);
  void CheckTimer();

  SdlHost& host_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  uint32_t windowId_ = 0;
  bool fullScreen_ = false, active_ = false, vsync_ = false;
  MsgQueue queue_;
  uint32_t timerPeriod_ = 0, timerDue_ = 0;
  bool stopPosted_ = false;  // a stop signal's close is queued
  std::string openError_;
};

// The longest a wait for events goes without looking for a stop signal.
inline constexpr uint32_t kSignalPollMs = 50;

class SdlVideo : public Video {
 public:
  explicit SdlVideo(SdlWindow& window) : window_(window) {}
  void Present(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height,
               const PaletteEntry palette[256], const Rect& dest) override;

  // Where a width x height picture goes on a drawable of dw x dh in full screen: centred, at the
  // largest whole scale that fits, or scaled down keeping its shape when even 1 does not fit.
  static SDL_Rect Letterbox(int32_t width, int32_t height, int32_t dw, int32_t dh);

 private:
  void PaceToDisplay();
  SdlWindow& window_;
  uint32_t lastPresent_ = 0;
};

}  // namespace sys
