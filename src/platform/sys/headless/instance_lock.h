// The single-instance lock: an abstract-namespace Unix socket bound to the lock's name. The
// kernel frees the name when the process ends however it ends, and no file is written. A child
// forked from the process does not keep it (SDL draws its message boxes from a forked child,
// which would otherwise hold the name past the game): the lock dies with the process that took
// it. Shared by both back ends.
#pragma once
#include <string>

namespace sys {

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False when another holder (this process or another) has the name. Taking a second name
  // lets go of the first.
  bool Acquire(const std::string& name);
  void Release();
  bool IsHeld() const { return fd_ >= 0; }

 private:
  static void CloseAllInChild();

  int fd_ = -1;
};

}  // namespace sys
