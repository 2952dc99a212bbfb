// The keyboard and the controller as the game sees them, fed with key, axis and button changes by
// a back end (SDL's events, or the runner's scripts). Shared by both back ends, so that the rules
// (no repeats, focus, dead zone, unplugging) are the same everywhere.
#pragma once
#include <array>
#include <cstdint>

#include "platform/sys/headless/event_buffer.h"
#include "platform/sys/input.h"

namespace sys {

class KeyboardModel : public Keyboard {
 public:
  explicit KeyboardModel(uint32_t* sequence = nullptr) : events_(sequence) {}

  void SetBufferSize(uint32_t events) override { events_.SetCapacity(events); }
  void GetState(uint8_t keys[256]) override;
  EventRead ReadEvents(InputEvent* out, uint32_t capacity) override;

  // A key went down or up. Repeats (a down while down) and changes while unfocused give no event.
  void OnKey(uint8_t code, bool down, uint32_t time);
  // Losing the focus lets go of every key without events, so none stays stuck; events arrive
  // again once the focus is back.
  void SetFocused(bool focused);

 private:
  std::array<uint8_t, 256> keys_{};
  EventBuffer events_;
  bool focused_ = true;
};

class ControllerModel : public Controller {
 public:
  static constexpr int kButtons = 12;
  // The indexes of the stick's axes and of the pad's four directions.
  static constexpr int kAxisX = 0, kAxisY = 1;
  static constexpr int kDpadUp = 0, kDpadDown = 1, kDpadLeft = 2, kDpadRight = 3;

  explicit ControllerModel(uint32_t* sequence = nullptr) : events_(sequence) {}

  bool IsConnected() const override { return connected_; }
  void SetBufferSize(uint32_t events) override { events_.SetCapacity(events); }
  void GetState(JoyState& state) override;
  EventRead ReadEvents(InputEvent* out, uint32_t capacity) override;

  void Connect();
  // Lets go of every button and centres the axes, with their events, then reports no controller.
  void Disconnect(uint32_t time);
  // A stick axis as the device reports it, -32768..32767; the 10 % dead zone is applied here and
  // the rest of the travel scaled to 0..1000.
  void OnStick(int axis, int32_t raw, uint32_t time);
  // A stick axis already in the game's units (-1000..1000, clamped): the runner's scripts.
  void SetStickPosition(int axis, int32_t position, uint32_t time);
  // A trigger, 0..32767, counts as its button (6 left, 7 right) past half travel.
  void OnTrigger(bool right, int32_t raw, uint32_t time);
  void OnButton(int button, bool down, uint32_t time);
  // The D-pad drives the axes at full travel while held.
  void OnDpad(int direction, bool down, uint32_t time);
  void SetFocused(bool focused) { focused_ = focused; }

  static int32_t ApplyDeadZone(int32_t raw);

 private:
  int32_t Reported(int axis) const;
  void Update(uint32_t time);
  void Push(uint32_t code, uint32_t data, uint32_t time);

  EventBuffer events_;
  bool connected_ = false, focused_ = true;
  int32_t stick_[2] = {0, 0};
  int32_t reported_[2] = {0, 0};
  bool dpad_[4] = {};
  bool buttons_[kButtons] = {};
};

}  // namespace sys
