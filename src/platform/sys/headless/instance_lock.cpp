#include "platform/sys/headless/instance_lock.h"

#include <fcntl.h>
#include <pthread.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sys/files.h"

namespace sys {
namespace {

// The locks held now. The mutex is taken across a fork, so the child's copy of the list is whole.
std::mutex g_heldMutex;
std::vector<InstanceLock*>& Held() {
  static auto* held = new std::vector<InstanceLock*>;  // never freed: a fork may come at exit
  return *held;
}

// The variable's value when it is an absolute path.
std::string AbsolutePathIn(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? std::string(value) : std::string();
}

}  // namespace

// The child's copies of the descriptors are closed, never unlocked: a flock belongs to the open
// file the parent shares with the child, and an unlock here would free the parent's lock too.
void InstanceLock::CloseAllInChild() {
  for (InstanceLock* lock : Held()) {
    close(lock->fd_);
    lock->fd_ = -1;
  }
  Held().clear();
  g_heldMutex.unlock();
}

std::string InstanceLock::PerUserFolder() {
  // A runtime folder named but gone, or another user's (the variable kept across su), is passed
  // over for the home folder.
  struct stat st {};
  if (std::string runtime = AbsolutePathIn("XDG_RUNTIME_DIR");
      !runtime.empty() && stat(runtime.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid())
    return runtime;
  if (std::string home = AbsolutePathIn("HOME"); !home.empty()) return home;
  std::vector<char> buffer(16384);
  passwd entry{}, *found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/')
    return found->pw_dir;
  return {};
}

InstanceLock::~InstanceLock() { Release(); }

void InstanceLock::Release() {
  if (fd_ < 0) return;
  std::lock_guard<std::mutex> hold(g_heldMutex);
  close(fd_);
  fd_ = -1;
  std::erase(Held(), this);
}

LockResult InstanceLock::Acquire(const std::string& folder) {
  Release();
  error_.clear();
  static std::once_flag registered;
  std::call_once(registered, [] {
    pthread_atfork([] { g_heldMutex.lock(); }, [] { g_heldMutex.unlock(); }, CloseAllInChild);
  });
  if (folder.empty()) {
    error_ = "cannot lock: the user has no folder of their own";
    return LockResult::kFailed;
  }
  // Held across the open: a fork meanwhile waits, so no child gets the descriptor unlisted.
  std::lock_guard<std::mutex> hold(g_heldMutex);
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const int error = fd < 0 ? errno : flock(fd, LOCK_EX | LOCK_NB) != 0 ? errno : 0;
  if (error != 0) {
    if (fd >= 0) close(fd);
    if (error == EWOULDBLOCK) return LockResult::kHeld;
    error_ = "cannot lock " + folder + ": " + std::strerror(error);
    return LockResult::kFailed;
  }
  fd_ = fd;
  Held().push_back(this);
  return LockResult::kTaken;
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

}  // namespace sys
