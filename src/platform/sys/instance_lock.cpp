#include "platform/sys/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/sys/files.h"

namespace sys {
namespace {

// What a file system says when it takes no flock on a folder opened for reading: NFS without
// local_lock (which makes a flock a write lock on the server, ENOLCK without a lock service, EBADF
// on a descriptor not open for writing), FUSE and 9p mounts that lock nothing. Any other failure
// is no reason to trust a name instead.
bool TakesNoFlock(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == EBADF; }

}  // namespace

std::string FolderLock::NameOf(uint64_t device, uint64_t inode) {
  char name[64];
  std::snprintf(name, sizeof name, "tesari/folder/%" PRIx64 ":%" PRIx64, device, inode);
  return name;
}

void FolderLock::Release() {
  byName_.Release();
  folder_.Close();
}

LockResult FolderLock::Acquire(const std::string& folder) {
  Release();
  error_.clear();
  if (folder.empty()) {
    error_ = "cannot lock: no folder is named";
    return LockResult::kFailed;
  }
  const auto failed = [&](int error) {
    Release();
    if (error == EWOULDBLOCK) return LockResult::kHeld;
    error_ = "cannot lock " + folder + ": " + std::strerror(error);
    return LockResult::kFailed;
  };
  const int fd = folder_.Open([&] { return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return failed(errno);
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return LockResult::kTaken;
  if (!TakesNoFlock(errno)) return failed(errno);
  // The folder's device and inode, from the descriptor just opened: every path to it gives one
  // name, and the handle kept for the writes is the folder the name was made of.
  struct stat st {};
  if (fstat(fd, &st) != 0) return failed(errno);
  const LockResult named = byName_.Acquire(NameOf(st.st_dev, st.st_ino));
  if (named == LockResult::kTaken) return named;
  return failed(named == LockResult::kHeld ? EWOULDBLOCK : errno);
}

LockResult UserFolderLock::Acquire(const std::string& folder, std::string& error) {
  Release();
  const LockResult result = lock_.Acquire(folder);
  error = lock_.Error();
  if (result != LockResult::kTaken) return result;
  if (!fs::HoldFolder(folder, lock_.Handle())) {
    error = "cannot lock " + folder + ": " + std::strerror(errno);
    lock_.Release();
    return LockResult::kFailed;
  }
  folder_ = folder;
  return result;
}

void UserFolderLock::Release() {
  if (!lock_.IsHeld()) return;
  fs::LetGoOfFolder(folder_);
  lock_.Release();
}

std::string PerUserLock::NameOf(uint32_t uid) { return "tesari/user/" + std::to_string(uid); }

LockResult PerUserLock::Acquire(std::string& error) {
  error.clear();
  const uint32_t uid = getuid();
  const LockResult result = name_.Acquire(NameOf(uid));
  if (result == LockResult::kFailed)
    error = "cannot lock the game of user " + std::to_string(uid) + ": " + std::strerror(errno);
  return result;
}

}  // namespace sys
