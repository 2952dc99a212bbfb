// The bounded queue behind a device's buffered reads. Shared by both back ends.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/sys/input.h"
#include "platform/sys/types.h"

namespace sys {

class EventBuffer {
 public:
  // sequence: the counter the host's devices share, so that events of the keyboard and the
  // controller can be put in order; null gives the buffer a counter of its own.
  explicit EventBuffer(uint32_t* sequence = nullptr, uint32_t capacity = 32);

  // Drops what is buffered; the storage is taken here, never while events arrive.
  void SetCapacity(uint32_t capacity);
  uint32_t Capacity() const { return static_cast<uint32_t>(ring_.size()); }
  uint32_t Count() const { return count_; }
  // A full buffer keeps what it has and drops the new event; the next read reports it.
  void Push(uint32_t code, uint32_t data, uint32_t time);
  EventRead Read(InputEvent* out, uint32_t capacity);
  void Clear();

 private:
  std::vector<InputEvent> ring_;
  uint32_t head_ = 0, count_ = 0;
  bool overflowed_ = false;
  uint32_t ownSequence_ = 0;
  uint32_t* sequence_;
};

}  // namespace sys
