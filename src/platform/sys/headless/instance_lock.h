// The single-instance lock: an abstract-namespace Unix socket bound to the lock's name. The
// kernel frees the name when the process ends however it ends, and no file is written. A child
// forked from the process does not keep it (SDL draws its message boxes from a forked child,
// which would otherwise hold the name past the game): the lock dies with the process that took
// it. Shared by both back ends.
//
// Two kinds of name are taken through it: the program's own, one per user of the machine (the
// window's game: one game in a person's session), and a user-data folder's, keyed on the folder
// itself, so that however it is reached (another spelling, a link, a bind mount) it is one lock.
#pragma once
#include <cstdint>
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

  // The program's own lock of that name for the user with that id: each user has a name of
  // their own, so one user's game never stands in another's way.
  static std::string PerUserName(const std::string& name, uint32_t uid);
  // The lock of that name on a folder: keyed on its device and inode (the path followed through
  // links), so every path to one folder gives one name. A folder that cannot be looked at is
  // keyed on its path as given.
  static std::string FolderName(const std::string& name, const std::string& folder);

 private:
  static void CloseAllInChild();

  int fd_ = -1;
};

}  // namespace sys
