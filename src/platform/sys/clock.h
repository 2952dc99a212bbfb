// The millisecond clock every part of the game reads (pump, input time stamps, voices, music).
#pragma once
#include <cstdint>

namespace sys {

class Clock {
 public:
  virtual ~Clock() = default;
  // A wrapping 32-bit millisecond tick. The headless clock starts at 1000 (0 means "not started").
  virtual uint32_t TickMs() = 0;
  // Sleeps (real clock) or advances (virtual clock) by at least ms.
  virtual void SleepMs(uint32_t ms) = 0;
};

}  // namespace sys
