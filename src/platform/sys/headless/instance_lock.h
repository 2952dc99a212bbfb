// The single-instance locks: an exclusive flock on a folder opened as a directory. The lock is
// the folder's inode, which the kernel shares across every namespace (a second run in another
// network or mount namespace, through a link or a bind mount, meets the same lock), it is freed
// when the process ends however it ends, and no file is written. Only someone who may open the
// folder can take it. A child forked from the process does not keep it (SDL draws its message
// boxes from a forked child, which would otherwise hold it past the game): the lock dies with the
// process that took it. Shared by both back ends.
//
// Two are taken through it: the program's own, on a folder of the user's (the window's game: one
// game in a person's session), and the user-data folder's, so that however the folder is reached
// it is one lock. While the user-data folder's is held, the file service writes into that folder
// through a handle on it (files.h, HoldFolder), not by its path.
#pragma once
#include <string>

#include "platform/sys/host.h"

namespace sys {

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock on the folder (the path followed through links). kHeld only when another
  // holder (this process or another) has it; kFailed when it cannot be taken at all (the folder
  // cannot be opened, no descriptor is left, the file system takes no lock), with Error() naming
  // the folder and the cause. Taking a second lets go of the first.
  LockResult Acquire(const std::string& folder);
  void Release();
  bool IsHeld() const { return fd_ >= 0; }
  // The folder's descriptor while held (-1 otherwise).
  int Handle() const { return fd_; }
  const std::string& Error() const { return error_; }

  // The folder the program's own lock is taken on, one per user: $XDG_RUNTIME_DIR when it is a
  // folder of the user's (which no other user may open), else $HOME, else the home folder of the
  // user database; empty when there is none.
  static std::string PerUserFolder();

 private:
  static void CloseAllInChild();

  int fd_ = -1;
  std::string error_;
};

// The user-data folder's lock: while held, the file service reaches the folder through a handle
// of its own on the locked folder, so that the writes go where the lock is.
class UserFolderLock {
 public:
  UserFolderLock() = default;
  ~UserFolderLock() { Release(); }
  UserFolderLock(const UserFolderLock&) = delete;
  UserFolderLock& operator=(const UserFolderLock&) = delete;

  // As InstanceLock::Acquire, the error (when not taken) into error.
  LockResult Acquire(const std::string& folder, std::string& error);
  void Release();

 private:
  InstanceLock lock_;
  std::string folder_;
};

}  // namespace sys
