/*
 * Keeps input events in a ring of fixed size: Push fills the tail, Read empties the head, oldest
 * first. A stored event takes the next number of a counter that several buffers may share, and a
 * loss is remembered until Read or Clear.
 */
#include "platform/sys/headless/event_buffer.h"

namespace sys {

EventBuffer::EventBuffer(uint32_t* sequence, uint32_t capacity)
    : sequence_(sequence ? sequence : &ownSequence_) {
  SetCapacity(capacity);
}

void EventBuffer::SetCapacity(uint32_t capacity) {
  ring_.assign(capacity, InputEvent{});
  Clear();
}

void EventBuffer::Clear() {
  head_ = 0;
  count_ = 0;
  overflowed_ = false;
}

void EventBuffer::Push(uint32_t code, uint32_t data, uint32_t time) {
  // Also stops a ring of capacity 0 before the modulo below; a dropped event uses up no sequence
  // number.
  if (count_ >= ring_.size()) {
    overflowed_ = true;
    return;
  }
  InputEvent& e = ring_[(head_ + count_) % ring_.size()];
  e.code = code;
  e.data = data;
  e.time = time;
  e.sequence = ++*sequence_;
  ++count_;
}

EventRead EventBuffer::Read(InputEvent* out, uint32_t capacity) {
  EventRead result;
  while (result.count < capacity && count_ > 0) {
    out[result.count++] = ring_[head_];
    head_ = (head_ + 1) % static_cast<uint32_t>(ring_.size());
    --count_;
  }
  result.overflowed = overflowed_;
  overflowed_ = false;
  return result;
}

}  // namespace sys
