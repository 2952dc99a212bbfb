// The keyboard and the controller: an immediate state and the buffered events of the last read.
// A device can lose its input when the window loses the foreground (the message pump signals
// that); a read of a lost device that is still marked acquired acquires it again once and retries.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/dx_node.h"
#include "platform/win_types.h"

namespace sys {
class Keyboard;
class Controller;
}  // namespace sys

class InputDevice : public DxNode {
 public:
  void SetBufferSize(uint32_t n);
  int32_t Acquire();
  void Unacquire();
  // 1, except 0 when the retry after a re-acquire fails. A failed read reports no events.
  int32_t ReadBuffered();
  void Release() override;
  // The window went to the background: the next read finds the input lost.
  void SignalInputLost() { lost = 1; }

  int32_t device = 0;  // 1 once set up on the system layer's device
  int32_t acquired = 0;
  int32_t lost = 0;
  uint32_t eventCapacity = 0;
  std::vector<DIDEVICEOBJECTDATA> events;
  uint32_t eventCount = 0;

 protected:
  enum class ReadResult { kOk, kInputLost, kFailed };
  // What the device says to a read before any data moves.
  ReadResult Check() const;
  virtual uint32_t ReadEvents() = 0;
  // Reads through the re-acquire rule; false when the read failed.
  template <typename F>
  bool ReadWithRetry(F read, bool* retryFailed = nullptr);
};

class KeyboardDevice : public InputDevice {
 public:
  int32_t Init(HWND window, void* directInput, uint32_t bufferSize);
  int32_t ReadState(uint8_t keys[256]);

 protected:
  uint32_t ReadEvents() override;
};

class JoystickDevice : public InputDevice {
 public:
  int32_t Init(HWND window, void* directInput, const void* instance);
  int32_t ReadState(DIJOYSTATE* state);

 protected:
  uint32_t ReadEvents() override;

 private:
  // What the game was told last; an unplugged controller lets go of all of it.
  bool held_[32] = {};
  int32_t axis_[2] = {0, 0};
  uint32_t sequence_ = 0;
};
