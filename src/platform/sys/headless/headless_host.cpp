/*
 * Runs the window, video, launcher and host on one virtual clock, so that a run follows its script
 * and not real time. PumpEvents drives it: it moves the clock, applies the due inputs to the
 * keyboard, controller or window, then gives the window's timer and the hook their turn. The
 * window calls back into the host, to pass focus changes to both input models and to pump when a
 * wait finds no message and no timer.
 */
#include "platform/sys/headless/headless_host.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/sys/text.h"

namespace sys {

// ---- window ----

bool HeadlessWindow::Open(const std::string& /*captionSjis*/, bool fullScreen) {
  fullScreen_ = fullScreen;
  open_ = true;
  return true;
}

void HeadlessWindow::Show(bool shown) {
  shown_ = shown && open_;
  // Shown counts as activated at once, as a desktop gives the new window the focus.
  if (shown_ && !active_) SetActive(true);
}

void HeadlessWindow::SetActive(bool active) {
  // Repeats stop here, so a script that activates twice queues one message, and both input models
  // keep the same focus as the window.
  if (active == active_) return;
  active_ = active;
  queue_.Push(Msg{active ? MsgType::kActivate : MsgType::kDeactivate, 0, 0});
  host_.HKeyboard().SetFocused(active);
  host_.HController().SetFocused(active);
}

void HeadlessWindow::Destroy() {
  if (!open_) return;
  open_ = shown_ = false;
  PostQuit();
}

void HeadlessWindow::SetTimer(uint32_t periodMs) {
  // A period of 0 turns the timer off, as OnClock and WaitMessage both test for it.
  timerPeriod_ = periodMs;
  timerDue_ = host_.GetClock().TickMs() + periodMs;
}

void HeadlessWindow::OnClock(uint32_t now) {
  if (timerPeriod_ == 0) return;
  // The signed difference survives the wrap of the 32-bit clock: due at 0xFFFFFFFE and now 4 gives
  // 6, so the tick is due.
  if (static_cast<int32_t>(now - timerDue_) >= 0) {
    queue_.PushTimer();
    // Missed periods are not made up: one tick, then the next period from now.
    timerDue_ = now + timerPeriod_;
  }
}

void HeadlessWindow::WaitMessage(uint32_t) {
  if (!queue_.Empty()) return;
  // Nothing on the virtual clock can arrive by waiting. With the timer running, its tick is the
  // next thing to come: queue it. Otherwise let time move on as a pump pass would, which also
  // delivers scripted input (such as a re-activation) and the runner's deadline.
  if (timerPeriod_ > 0) {
    queue_.PushTimer();
    // The clock has not moved, so the due time is set afresh; otherwise a later pump pass could
    // queue the same tick again.
    timerDue_ = host_.GetClock().TickMs() + timerPeriod_;
  } else {
    // One pass may queue nothing, so a caller can return from the wait with the queue still empty.
    host_.PumpEvents();
  }
}

void HeadlessWindow::ClientSize(int32_t& width, int32_t& height) const {
  width = 640;
  height = 480;
}

// ---- video ----

void HeadlessVideo::Present(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height,
                            const PaletteEntry palette[256], const Rect& dest) {
  if (!pixels || width <= 0 || height <= 0 || pitch < width) return;
  // Time and count advance even when no copy is kept; the older picture then stays in pixels_
  // while HasPicture turns false.
  time_ = clock_.TickMs();
  ++presents_;
  lastKept_ = pictureKept_;
  if (!pictureKept_) return;
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (pixels_.size() != size) pixels_.resize(size);  // only when the picture size changes
  // Rows are copied singly because the source may be padded: at width 640 and pitch 704, 64 bytes
  // a row are left out and the kept picture is packed.
  for (int32_t y = 0; y < height; ++y)
    std::memcpy(&pixels_[static_cast<size_t>(y) * width], pixels + static_cast<ptrdiff_t>(y) * pitch,
                static_cast<size_t>(width));
  std::memcpy(palette_, palette, sizeof palette_);
  width_ = width;
  height_ = height;
  dest_ = dest;
}

// ---- launcher ----

namespace {

class HeadlessLauncher : public LauncherWindow {
 public:
  explicit HeadlessLauncher(std::vector<LauncherEvent>& events) : events_(events) {}
  void Present(const uint32_t*, int32_t, int32_t) override {}
  LauncherEvent WaitEvent(uint32_t) override {
    if (events_.empty()) return LauncherEvent{LauncherEvent::Kind::kClose};
    LauncherEvent e = events_.front();
    events_.erase(events_.begin());
    return e;
  }

 private:
  // The host's own list: events taken here are gone for a later launcher too, and the host must
  // outlive this window.
  std::vector<LauncherEvent>& events_;
};

}  // namespace

// ---- host ----

HeadlessHost::HeadlessHost()
    : window_(*this), video_(clock_), keyboard_(&sequence_), controller_(&sequence_) {
  // While descriptors are free: a message shown when none is left must still read.
  PrepareTextConversion();
  // The model ignores buttons and axes while unplugged, so it is connected before a script can
  // run.
  controller_.Connect();
}

HeadlessHost::~HeadlessHost() {
  // A host that has become current in the meantime stays registered.
  if (HasHost() && &GetHost() == this) SetHost(nullptr);
}

void HeadlessHost::MessageBox(const std::string& textSjis, const std::string& captionSjis, MsgBoxIcon icon,
                              const std::string& detailUtf8) {
  messageBoxes_.push_back({textSjis, captionSjis, detailUtf8, icon});
  std::string line = SjisToUtf8(captionSjis) + ": " + MessageBoxText(textSjis, detailUtf8);
  std::replace(line.begin(), line.end(), '\n', ' ');
  std::fprintf(stderr, "%s\n", line.c_str());
}

LockResult HeadlessHost::AcquireFolderLock(const std::string& folder, std::string& error) {
  return folderLock_.Acquire(folder, error);
}

std::unique_ptr<LauncherWindow> HeadlessHost::OpenLauncher(const std::string&, int32_t width,
                                                           int32_t height) {
  if (width <= 0 || height <= 0) return nullptr;
  return std::make_unique<HeadlessLauncher>(launcherEvents_);
}

void HeadlessHost::ScheduleInput(const std::vector<ScriptedInput>& inputs) {
  // Delivered inputs go first, so that the sort touches only pending ones and restarting at 0
  // repeats none. A new input whose time has passed is applied on the next pass.
  inputs_.erase(inputs_.begin(), inputs_.begin() + static_cast<ptrdiff_t>(nextInput_));
  nextInput_ = 0;
  inputs_.insert(inputs_.end(), inputs.begin(), inputs.end());
  std::stable_sort(inputs_.begin(), inputs_.end(),
                   [](const ScriptedInput& a, const ScriptedInput& b) { return a.ms < b.ms; });
}

void HeadlessHost::SetControllerPresent(bool present) {
  if (present)
    controller_.Connect();
  else
    controller_.Disconnect(clock_.TickMs());
}

void HeadlessHost::Apply(const ScriptedInput& in) {
  const uint32_t now = clock_.TickMs();
  switch (in.kind) {
    case ScriptedInput::Kind::kKey:
      // Tested before the narrowing cast, which would turn code 0x101 into key 0x01.
      if (in.code < 256) {
        keyboard_.OnKey(static_cast<uint8_t>(in.code), in.down, now);
        // Escape also reaches the window procedure, which ends the program with it.
        if (in.down && in.code == 0x01 && window_.IsActive())
          window_.Queue().Push(Msg{MsgType::kKeyDown, 0x01, 0});
      }
      break;
    case ScriptedInput::Kind::kButton:
      controller_.OnButton(static_cast<int>(in.code), in.down, now);
      break;
    case ScriptedInput::Kind::kAxis:
      controller_.SetStickPosition(in.code == 0 ? ControllerModel::kAxisX : ControllerModel::kAxisY,
                                   in.value, now);
      break;
    case ScriptedInput::Kind::kActivate:
      window_.SetActive(true);
      break;
    case ScriptedInput::Kind::kDeactivate:
      window_.SetActive(false);
      break;
    case ScriptedInput::Kind::kUnplug:
      controller_.Disconnect(now);
      break;
    case ScriptedInput::Kind::kPlug:
      // Connect clears the held buttons and axes without events, so plugging in twice must not
      // reach it.
      if (!controller_.IsConnected()) controller_.Connect();
      break;
  }
}

void HeadlessHost::PumpEvents() {
  // Moves on even from an exact multiple: 1000 becomes 1010, and so does 1003.
  clock_.AdvanceToNextTick();
  const uint32_t now = clock_.TickMs();
  while (nextInput_ < inputs_.size() && inputs_[nextInput_].ms <= now) Apply(inputs_[nextInput_++]);
  window_.OnClock(now);
  if (passHook_) passHook_(now);
}

std::unique_ptr<HeadlessHost> CreateHeadlessHost() {
  auto host = std::make_unique<HeadlessHost>();
  // The caller owns the host; its destructor takes the registration back.
  SetHost(host.get());
  return host;
}

}  // namespace sys
