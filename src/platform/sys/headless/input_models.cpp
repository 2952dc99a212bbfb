/*
 * Turns key, stick, D-pad and button changes into a stored state and buffered events, with an
 * event only when a value really changes. Stick and D-pad are stored apart; Reported merges them,
 * and Update compares the result with the last one reported and pushes what differs. Without focus
 * the keyboard ignores keys altogether, while the controller still tracks its state but pushes no
 * events.
 */
#include "platform/sys/headless/input_models.h"

#include <algorithm>
#include <cstring>

namespace sys {

void KeyboardModel::GetState(uint8_t keys[256]) { std::memcpy(keys, keys_.data(), 256); }

EventRead KeyboardModel::ReadEvents(InputEvent* out, uint32_t capacity) {
  return events_.Read(out, capacity);
}

void KeyboardModel::OnKey(uint8_t code, bool down, uint32_t time) {
  if (code == 0 || !focused_) return;
  const uint8_t value = down ? 0x80 : 0;
  if (keys_[code] == value) return;  // auto-repeat, or a release we never saw pressed
  keys_[code] = value;
  events_.Push(code, value, time);
}

void KeyboardModel::SetFocused(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  // A key released after this finds its state already 0, so OnKey drops that release even if the
  // focus is back.
  if (!focused) keys_.fill(0);
}

void ControllerModel::GetState(JoyState& state) {
  state = JoyState{};
  if (!connected_) return;
  state.x = reported_[kAxisX];
  state.y = reported_[kAxisY];
  for (int b = 0; b < kButtons; ++b) state.buttons[b] = buttons_[b] ? 0x80 : 0;
}

EventRead ControllerModel::ReadEvents(InputEvent* out, uint32_t capacity) {
  return events_.Read(out, capacity);
}

void ControllerModel::Connect() {
  connected_ = true;
  std::fill(std::begin(stick_), std::end(stick_), 0);
  std::fill(std::begin(reported_), std::end(reported_), 0);
  std::fill(std::begin(dpad_), std::end(dpad_), false);
  std::fill(std::begin(buttons_), std::end(buttons_), false);
}

void ControllerModel::Disconnect(uint32_t time) {
  if (!connected_) return;
  // OnButton and Update do nothing once connected_ is false, so the releases and the centring must
  // come before it is cleared.
  for (int b = 0; b < kButtons; ++b) OnButton(b, false, time);
  std::fill(std::begin(stick_), std::end(stick_), 0);
  std::fill(std::begin(dpad_), std::end(dpad_), false);
  Update(time);
  connected_ = false;
}

int32_t ControllerModel::ApplyDeadZone(int32_t raw) {
  constexpr int32_t kFull = 32767;
  constexpr int32_t kDead = kFull / 10;
  // Widened before negating, so the lowest 32-bit value cannot overflow; the cap makes -32768 end
  // at -1000.
  const int64_t a = std::min<int64_t>(raw < 0 ? -static_cast<int64_t>(raw) : raw, kFull);
  if (a <= kDead) return 0;
  // Travel counts from the edge of the dead zone, 3276: raw 16384 gives 13108 * 1000 / 29491 =
  // 444, and 32767 gives 1000.
  const int32_t v = static_cast<int32_t>((a - kDead) * 1000 / (kFull - kDead));
  return raw < 0 ? -v : v;
}

void ControllerModel::OnStick(int axis, int32_t raw, uint32_t time) {
  stick_[axis] = ApplyDeadZone(raw);
  Update(time);
}

void ControllerModel::SetStickPosition(int axis, int32_t position, uint32_t time) {
  stick_[axis] = std::clamp(position, -1000, 1000);
  Update(time);
}

void ControllerModel::OnTrigger(bool right, int32_t raw, uint32_t time) {
  OnButton(right ? 7 : 6, raw > 16384, time);
}

void ControllerModel::OnButton(int button, bool down, uint32_t time) {
  if (button < 0 || button >= kButtons || !connected_) return;
  if (buttons_[button] == down) return;
  buttons_[button] = down;
  Push(48 + static_cast<uint32_t>(button), down ? 0x80 : 0, time);
}

void ControllerModel::OnDpad(int direction, bool down, uint32_t time) {
  dpad_[direction] = down;
  Update(time);
}

int32_t ControllerModel::Reported(int axis) const {
  const bool minus = dpad_[axis == kAxisX ? kDpadLeft : kDpadUp];
  const bool plus = dpad_[axis == kAxisX ? kDpadRight : kDpadDown];
  // Opposite directions held together cancel out, and the stick's own position shows again.
  if (minus != plus) return minus ? -1000 : 1000;
  return stick_[axis];
}

void ControllerModel::Update(uint32_t time) {
  if (!connected_) return;
  for (int axis : {kAxisX, kAxisY}) {
    int32_t now = Reported(axis);
    if (now == reported_[axis]) continue;
    reported_[axis] = now;
    // A negative position travels as its two's complement: -1000 is pushed as 0xFFFFFC18.
    Push(axis == kAxisX ? 0u : 4u, static_cast<uint32_t>(now), time);
  }
}

void ControllerModel::Push(uint32_t code, uint32_t data, uint32_t time) {
  // The state was updated before this call, so a change made without focus is not sent later,
  // though GetState shows it.
  if (focused_) events_.Push(code, data, time);
}

}  // namespace sys
