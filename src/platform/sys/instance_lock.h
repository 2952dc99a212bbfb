// The single-instance locks, which both programs take at the start (shell/program_start.cpp):
//
// - the user-data folder's (both programs), so that the window's game and every headless run
//   keep each other off one folder however each reaches it. It is an exclusive flock on the
//   folder opened as a directory: the folder's inode, which the kernel shares across every
//   namespace (a second run in another network or mount namespace, through a link or a bind
//   mount, meets the same lock), and only someone who may open the folder can take it. Where the
//   file system takes no flock on a folder (NFS without local_lock, some FUSE and 9p mounts) it
//   is a name keyed by the folder's device and inode instead, which every run on the machine
//   meets but one in another network namespace does not. While it is held the file service
//   writes into the folder through a handle on it (files.h, HoldFolder), not by its path.
// - the program's own (the window's game only): one game a user of the machine, a name carrying
//   the user's id, whatever the environment says and whether or not the user has a folder of
//   their own. A game of the same user in another network namespace does not meet it.
//
// Each is freed when the process that took it ends, however it ends, and none is kept by a
// forked child (name_lock.h). No file is written.
#pragma once
#include <cstdint>
#include <string>

#include "platform/sys/host.h"
#include "platform/sys/name_lock.h"

namespace sys {

// One folder's lock.
class FolderLock {
 public:
  // Takes the lock on the folder (the path followed through links). kHeld only when another
  // holder (this process or another) has it; kFailed when it cannot be taken at all (the folder
  // cannot be opened, no descriptor is left), with Error() naming the folder and the cause.
  // Taking a second lets go of the first.
  LockResult Acquire(const std::string& folder);
  void Release();
  bool IsHeld() const { return folder_.Get() >= 0; }
  // Whether it is held by the folder's name rather than by a flock on the folder.
  bool ByName() const { return byName_.IsHeld(); }
  // The folder's descriptor while held (-1 otherwise).
  int Handle() const { return folder_.Get(); }
  const std::string& Error() const { return error_; }

  // The name standing in for the lock of the folder with that device and inode.
  static std::string NameOf(uint64_t device, uint64_t inode);

 private:
  LockDescriptor folder_;
  NameLock byName_;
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

  // As FolderLock::Acquire, the error (when not taken) into error.
  LockResult Acquire(const std::string& folder, std::string& error);
  void Release();

 private:
  FolderLock lock_;
  std::string folder_;
};

// The program's own lock, one a user of the machine (by the user id the process runs with).
class PerUserLock {
 public:
  // kHeld when another game of the user holds it; kFailed with error naming the cause.
  LockResult Acquire(std::string& error);
  void Release() { name_.Release(); }

  static std::string NameOf(uint32_t uid);

 private:
  NameLock name_;
};

}  // namespace sys
