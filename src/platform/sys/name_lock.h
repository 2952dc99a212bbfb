// What the single-instance locks are made of (instance_lock.h): a descriptor that holds a lock
// and dies with the process that took it, and a lock on a name of the kernel's abstract socket
// namespace, which needs no file system at all.
#pragma once
#include <functional>
#include <string>

#include "platform/sys/host.h"

namespace sys {

// A descriptor that holds a lock (a folder locked with flock, a bound name). A child forked from
// the process closes its copy before it goes on (SDL draws its message boxes from a forked
// child, which would otherwise hold the lock past the game); the holder keeps its own.
class LockDescriptor {
 public:
  LockDescriptor() = default;
  ~LockDescriptor() { Close(); }
  LockDescriptor(const LockDescriptor&) = delete;
  LockDescriptor& operator=(const LockDescriptor&) = delete;

  // Keeps the descriptor that open() gives, when it gives one (>= 0); a fork waits meanwhile, so
  // no child gets it unlisted. The descriptor, or -1 with errno as open() left it. Closes the
  // one kept before.
  int Open(const std::function<int()>& open);
  void Close();
  int Get() const { return fd_; }

 private:
  static void CloseAllInChild();

  int fd_ = -1;
};

// A name in the abstract namespace, bound to a socket while held. One holder a name in a network
// namespace; the kernel frees it when the holder ends however it ends, and no file is written.
// Anyone on the machine may bind any name: it keeps runs apart, it keeps no one out.
class NameLock {
 public:
  // kHeld when another holder (this process or another) has the name; kFailed with errno when
  // it cannot be taken at all (no descriptor left, a name too long). Taking a second lets go of
  // the first.
  LockResult Acquire(const std::string& name);
  void Release() { socket_.Close(); }
  bool IsHeld() const { return socket_.Get() >= 0; }

 private:
  LockDescriptor socket_;
};

}  // namespace sys
