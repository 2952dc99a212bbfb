// The headless back end: the whole system layer without a display or a sound card, on a virtual
// clock, for the tests, the benchmarks and the runner. Everything is repeatable: the clock starts
// at 1000 ms and moves only when the message pump calls PumpEvents (to the next 10 ms tick), and
// input comes from scripts at virtual times.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sys/audio.h"
#include "platform/sys/headless/input_models.h"
#include "platform/sys/instance_lock.h"
#include "platform/sys/headless/msg_queue.h"
#include "platform/sys/host.h"

namespace sys {

class VirtualClock : public Clock {
 public:
  static constexpr uint32_t kStartMs = 1000;
  static constexpr uint32_t kTickMs = 10;
  uint32_t TickMs() override { return now_; }
  void SleepMs(uint32_t ms) override { now_ += ms; }
  // To the next multiple of 10 ms.
  void AdvanceToNextTick() { now_ = (now_ / kTickMs + 1) * kTickMs; }

 private:
  uint32_t now_ = kStartMs;
};

class HeadlessHost;

class HeadlessWindow : public Window {
 public:
  explicit HeadlessWindow(HeadlessHost& host) : host_(host) {}
  bool Open(const std::string& captionSjis, bool fullScreen) override;
  bool IsOpen() const override { return open_; }
  bool IsFullScreen() const override { return fullScreen_; }
  void Show(bool shown) override;
  void Destroy() override;
  void PostQuit() override { queue_.Push(Msg{MsgType::kQuit, 0, 0}); }
  bool PeekMessage(Msg& out) override { return queue_.Pop(out); }
  void SetTimer(uint32_t periodMs) override;
  void WaitMessage(uint32_t timeoutMs) override;
  void ClientSize(int32_t& width, int32_t& height) const override;
  void ShowCursor(bool shown) override { cursorShown_ = shown; }

  // The timer's part of a pump pass: queues a tick when one is due.
  void OnClock(uint32_t now);
  void SetActive(bool active);
  bool IsActive() const { return active_; }
  bool IsShown() const { return shown_; }
  bool IsCursorShown() const { return cursorShown_; }
  MsgQueue& Queue() { return queue_; }

 private:
  HeadlessHost& host_;
  MsgQueue queue_;
  bool open_ = false, fullScreen_ = false, shown_ = false, active_ = false, cursorShown_ = true;
  uint32_t timerPeriod_ = 0, timerDue_ = 0;
};

// Keeps the last presented picture and its palette, readable by the runner and the tests.
class HeadlessVideo : public Video {
 public:
  explicit HeadlessVideo(Clock& clock) : clock_(clock) {}
  void Present(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height,
               const PaletteEntry palette[256], const Rect& dest) override;
  bool PictureWanted() const override { return pictureWanted_; }
  // The runner turns pictures off once it will read none: the game then skips its drawing and
  // the last picture presented stays as it was.
  void SetPictureWanted(bool wanted) { pictureWanted_ = wanted; }
  // Whether a present keeps a copy of its picture (the default). Pictures drawn for their own
  // sake (--drawn) with none left to read are only counted: the copy of a whole screen a pass
  // was a sixth of the drawn play's time.
  void SetPictureKept(bool kept) { pictureKept_ = kept; }

  // A picture to read: the last present kept its copy.
  bool HasPicture() const { return presents_ > 0 && lastKept_; }
  uint64_t PresentCount() const { return presents_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  const uint8_t* Pixels() const { return pixels_.data(); }  // width x height, rows top down
  const PaletteEntry* Palette() const { return palette_; }
  const Rect& Dest() const { return dest_; }
  uint32_t PresentTime() const { return time_; }

 private:
  Clock& clock_;
  std::vector<uint8_t> pixels_;
  PaletteEntry palette_[256] = {};
  int32_t width_ = 0, height_ = 0;
  Rect dest_;
  uint32_t time_ = 0;
  uint64_t presents_ = 0;
  bool pictureWanted_ = true;
  bool pictureKept_ = true;
  bool lastKept_ = false;
};

// One scripted input change at a virtual time.
struct ScriptedInput {
  enum class Kind : uint8_t { kKey, kButton, kAxis, kActivate, kDeactivate, kUnplug, kPlug } kind = Kind::kKey;
  uint32_t ms = 0;
  uint32_t code = 0;   // key code, button number, or axis (0 X, 1 Y)
  bool down = false;   // keys and buttons
  int32_t value = 0;   // axis position -1000..1000
};

struct CapturedMessageBox {
  std::string textSjis, captionSjis;
  std::string detailUtf8;
  MsgBoxIcon icon = MsgBoxIcon::kNone;
};

class HeadlessHost : public Host {
 public:
  HeadlessHost();
  ~HeadlessHost() override;

  Clock& GetClock() override { return clock_; }
  Window& GetWindow() override { return window_; }
  Video& GetVideo() override { return video_; }
  Keyboard& GetKeyboard() override { return keyboard_; }
  Controller& GetController() override { return controller_; }
  AudioMixer& GetMixer() override { return mixer_; }
  void MessageBox(const std::string& textSjis, const std::string& captionSjis, MsgBoxIcon icon,
                  const std::string& detailUtf8) override;
  LockResult AcquireInstanceLock(std::string&) override { return LockResult::kTaken; }
  LockResult AcquireFolderLock(const std::string& folder, std::string& error) override;
  std::unique_ptr<LauncherWindow> OpenLauncher(const std::string& captionSjis, int32_t width,
                                               int32_t height) override;
  // Moves the clock to the next 10 ms tick, delivers the scripted input that is due, queues a
  // due timer tick, then runs the pass hook.
  void PumpEvents() override;

  // --- hooks for the tests and the runner ---
  VirtualClock& Time() { return clock_; }
  HeadlessWindow& HWindow() { return window_; }
  HeadlessVideo& HVideo() { return video_; }
  KeyboardModel& HKeyboard() { return keyboard_; }
  ControllerModel& HController() { return controller_; }
  // Input to deliver when the clock reaches each one's time (kept in time order, stable).
  void ScheduleInput(const std::vector<ScriptedInput>& inputs);
  // The scripted controller is plugged in from the start unless this is set before the first pass.
  void SetControllerPresent(bool present);
  // Runs at the top of every pump pass, after the clock moved: the runner's captures and deadline.
  void SetPassHook(std::function<void(uint32_t now)> hook) { passHook_ = std::move(hook); }
  const std::vector<CapturedMessageBox>& MessageBoxes() const { return messageBoxes_; }
  // What the launcher window's WaitEvent returns, in order (then Close).
  void QueueLauncherEvents(const std::vector<LauncherEvent>& events) { launcherEvents_ = events; }
  // Applies a scripted change now.
  void Apply(const ScriptedInput& input);

 private:
  VirtualClock clock_;
  HeadlessWindow window_;
  HeadlessVideo video_;
  uint32_t sequence_ = 0;
  KeyboardModel keyboard_;
  ControllerModel controller_;
  AudioMixer mixer_;
  UserFolderLock folderLock_;
  std::vector<ScriptedInput> inputs_;
  size_t nextInput_ = 0;
  std::function<void(uint32_t)> passHook_;
  std::vector<CapturedMessageBox> messageBoxes_;
  std::vector<LauncherEvent> launcherEvents_;
};

// Makes the headless host and makes it the current one (sys::GetHost()).
std::unique_ptr<HeadlessHost> CreateHeadlessHost();

}  // namespace sys
