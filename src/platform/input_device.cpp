/*
 * Reads keyboard and controller through the host, both as an immediate state and as buffered
 * events. Every read passes through ReadWithRetry, which asks Check whether the device is set up,
 * acquired and not lost before it touches the host. Init sets a device up but does not acquire it,
 * so Acquire must follow before reads deliver anything. ReadBuffered leaves its result in events
 * and eventCount, which hold until the next buffered read.
 */
#include "platform/input_device.h"

#include <algorithm>
#include <cstring>

#include "platform/sys/host.h"
#include "platform/sys/input.h"

namespace {
// Events a device keeps at most: a larger buffer is refused as the property call would be.
constexpr uint32_t kMaxBufferSize = 4096;
}

void InputDevice::SetBufferSize(uint32_t n) {
  n = std::min(n, kMaxBufferSize);
  eventCapacity = n;
  events.assign(n, {});
  // The old events were just overwritten with blanks, so none may still be counted.
  eventCount = 0;
}

int32_t InputDevice::Acquire() {
  if (!device || !sys::HasHost()) return 0;
  acquired = 1;
  // Only here is the lost mark cleared, so a lost device stays lost until it is acquired again.
  lost = 0;
  return 1;
}

void InputDevice::Unacquire() { acquired = 0; }

InputDevice::ReadResult InputDevice::Check() const {
  if (!device || !sys::HasHost()) return ReadResult::kFailed;
  // Tested before acquired, because a lost device keeps its acquired mark and ReadWithRetry needs
  // to see the loss to recover from it.
  if (lost) return ReadResult::kInputLost;
  return acquired ? ReadResult::kOk : ReadResult::kFailed;  // not acquired
}

// Only a lost input is retried, and only once; a device that was never acquired fails at once.
// retryFailed is set only when the second check fails, which lets ReadBuffered tell that case from
// a plain failure.
template <typename F>
bool InputDevice::ReadWithRetry(F read, bool* retryFailed) {
  ReadResult r = Check();
  if (r == ReadResult::kInputLost && acquired) {
    Acquire();
    r = Check();
    if (r != ReadResult::kOk && retryFailed) *retryFailed = true;
  }
  if (r != ReadResult::kOk) return false;
  read();
  return true;
}

int32_t InputDevice::ReadBuffered() {
  bool retryFailed = false;
  // Any failed read reports no events: the last read's events must not be taken again.
  eventCount = 0;
  ReadWithRetry([&] { eventCount = ReadEvents(); }, &retryFailed);
  // Reading a device that is not acquired therefore returns 1 with no events.
  return retryFailed ? 0 : 1;
}

void InputDevice::Release() {
  if (acquired) Unacquire();
  events.clear();
  eventCapacity = eventCount = 0;
  device = 0;
}

int32_t KeyboardDevice::Init(HWND window, void* directInput, uint32_t bufferSize) {
  (void)directInput;
  if (!sys::HasHost()) {
    RecordFailureOn(this, "DirectInput", "DirectInputDeviceCreate");
    return 0;
  }
  device = 1;
  if (!window) {
    RecordFailureOn(this, "DirectInputDevice", "SetCooperativeLevel");
    return 0;
  }
  // SetBufferSize would quietly cut 5000 to 4096; this test makes the set-up fail instead.
  if (bufferSize > kMaxBufferSize) return 0;
  SetBufferSize(bufferSize);
  sys::GetHost().GetKeyboard().SetBufferSize(bufferSize);
  return 1;
}

int32_t KeyboardDevice::ReadState(uint8_t keys[256]) {
  return ReadWithRetry([&] { sys::GetHost().GetKeyboard().GetState(keys); }) ? 1 : 0;
}

uint32_t KeyboardDevice::ReadEvents() {
  // The cap keeps eventCount within the events vector.
  return std::min(sys::GetHost().GetKeyboard().ReadEvents(events.data(), eventCapacity).count, eventCapacity);
}

int32_t JoystickDevice::Init(HWND window, void* directInput, const void* instance) {
  (void)directInput;
  (void)instance;
  if (!sys::HasHost() || !window || !sys::GetHost().GetController().IsConnected()) return 0;
  device = 1;
  SetBufferSize(32);
  sys::GetHost().GetController().SetBufferSize(32);
  return 1;
}

int32_t JoystickDevice::ReadState(DIJOYSTATE* state) {
  if (!state) return 0;
  return ReadWithRetry([&] {
           sys::Controller& pad = sys::GetHost().GetController();
           // An unplugged controller still counts as a successful read, so the caller's state is
           // overwritten and not left stale.
           if (pad.IsConnected()) {
             pad.GetState(*state);
           } else {
             *state = DIJOYSTATE{};  // unplugged: nothing held, axes centred
           }
         })
             ? 1
             : 0;
}

uint32_t JoystickDevice::ReadEvents() {
  sys::Controller& pad = sys::GetHost().GetController();
  uint32_t n = std::min(pad.ReadEvents(events.data(), eventCapacity).count, eventCapacity);
  for (uint32_t i = 0; i < n; ++i) {
    const auto& e = events[i];
    if (e.code == 0) axis_[0] = static_cast<int32_t>(e.data);
    if (e.code == 4) axis_[1] = static_cast<int32_t>(e.data);
    // Codes 48 to 79 are the 32 buttons, and bit 0x80 means pressed: code 50 with data 0x80 sets
    // held_[2].
    if (e.code >= 48 && e.code < 80) held_[e.code - 48] = (e.data & 0x80) != 0;
    // Keeps the highest number seen, so that the releases made up below are numbered after the
    // real events.
    sequence_ = std::max(sequence_, e.sequence);
  }
  if (pad.IsConnected()) return n;
  // A controller pulled out while something was held: let go of it here, so that no button
  // stays down until another controller is plugged in.
  const uint32_t now = sys::GetHost().GetClock().TickMs();
  auto push = [&](uint32_t code, uint32_t data) {
    if (n < eventCapacity) events[n++] = {code, data, now, ++sequence_};
  };
  for (uint32_t axis = 0; axis < 2; ++axis) {
    // axis * 4 gives back the codes 0 and 4 read above. The value is zeroed afterwards, so the
    // next read does not centre the axis again.
    if (axis_[axis] != 0) push(axis * 4, 0);
    axis_[axis] = 0;
  }
  for (uint32_t b = 0; b < 32; ++b) {
    if (held_[b]) push(48 + b, 0);
    held_[b] = false;
  }
  return n;
}
