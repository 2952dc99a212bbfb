// The keyboard and the first game controller, in DirectInput's numbering.
#pragma once
#include <cstdint>

#include "platform/sys/types.h"

namespace sys {

// Result of a buffered read.
struct EventRead {
  uint32_t count = 0;     // events copied out
  bool overflowed = false;  // the buffer was full: the newest events were dropped
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Events kept between reads; the platform layer asks for 32.
  virtual void SetBufferSize(uint32_t events) = 0;
  // 256 bytes indexed by key code (set-1 scan codes, extended keys + 0x80); 0x80 when down.
  virtual void GetState(uint8_t keys[256]) = 0;
  // Moves up to capacity buffered events {code, 0x80 down / 0 up, time, sequence} into out.
  // No auto-repeat events; events arrive only while the window has focus.
  virtual EventRead ReadEvents(InputEvent* out, uint32_t capacity) = 0;
};

class Controller {
 public:
  virtual ~Controller() = default;
  // True while a controller is plugged in (the first one found; the next one after an unplug).
  virtual bool IsConnected() const = 0;
  virtual void SetBufferSize(uint32_t events) = 0;
  // Axes -1000..1000 with a 10 % dead zone, buttons from byte 48 (0x80 down).
  virtual void GetState(JoyState& state) = 0;
  // Code 0 X axis and 4 Y axis (data the new position), 48 + n button n (0x80 press, 0 release).
  virtual EventRead ReadEvents(InputEvent* out, uint32_t capacity) = 0;
};

}  // namespace sys
