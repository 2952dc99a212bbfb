// A bounded window-message queue. Shared by both back ends.
#pragma once
#include <array>
#include <cstdint>

#include "platform/sys/window.h"

namespace sys {

class MsgQueue {
 public:
  static constexpr uint32_t kCapacity = 256;

  // When full, the new message is dropped, except Quit, which replaces the newest one: losing
  // the quit message would leave the program running without a window.
  void Push(const Msg& msg) {
    if (count_ == kCapacity) {
      if (msg.type != MsgType::kQuit) return;
      --count_;
    }
    ring_[(head_ + count_++) % kCapacity] = msg;
  }
  // At most one timer message waits, so that a slow pass cannot pile them up.
  void PushTimer() {
    if (!HasTimer()) Push(Msg{MsgType::kTimer, 0, 0});
  }
  bool Pop(Msg& out) {
    if (count_ == 0) return false;
    out = ring_[head_];
    head_ = (head_ + 1) % kCapacity;
    --count_;
    return true;
  }
  bool Empty() const { return count_ == 0; }
  bool HasTimer() const {
    for (uint32_t i = 0; i < count_; ++i)
      if (ring_[(head_ + i) % kCapacity].type == MsgType::kTimer) return true;
    return false;
  }
  void Clear() { head_ = count_ = 0; }

 private:
  std::array<Msg, kCapacity> ring_{};
  uint32_t head_ = 0, count_ = 0;
};

}  // namespace sys
