#include "platform/sys/name_lock.h"

#include <pthread.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <vector>

namespace sys {
namespace {

// The descriptors held now. The mutex is taken across a fork, so the child's copy of the list is
// whole.
std::mutex g_heldMutex;
std::vector<LockDescriptor*>& Held() {
  static auto* held = new std::vector<LockDescriptor*>;  // never freed: a fork may come at exit
  return *held;
}

}  // namespace

// The child's copies are closed, never unlocked: a flock belongs to the open file the parent
// shares with the child, and an unlock here would free the parent's lock too.
void LockDescriptor::CloseAllInChild() {
  for (LockDescriptor* held : Held()) {
    close(held->fd_);
    held->fd_ = -1;
  }
  Held().clear();
  g_heldMutex.unlock();
}

int LockDescriptor::Open(const std::function<int()>& open) {
  Close();
  static std::once_flag registered;
  std::call_once(registered, [] {
    pthread_atfork([] { g_heldMutex.lock(); }, [] { g_heldMutex.unlock(); }, CloseAllInChild);
  });
  std::lock_guard<std::mutex> hold(g_heldMutex);
  const int fd = open();
  if (fd < 0) return -1;
  fd_ = fd;
  Held().push_back(this);
  return fd;
}

void LockDescriptor::Close() {
  if (fd_ < 0) return;
  std::lock_guard<std::mutex> hold(g_heldMutex);
  close(fd_);
  fd_ = -1;
  std::erase(Held(), this);
}

LockResult NameLock::Acquire(const std::string& name) {
  Release();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The first byte of the path stays zero: the abstract namespace.
  if (name.empty() || name.size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return LockResult::kFailed;
  }
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  const int fd = socket_.Open([] { return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); });
  if (fd < 0) return LockResult::kFailed;
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) return LockResult::kTaken;
  const int error = errno;
  Release();
  errno = error;
  return error == EADDRINUSE ? LockResult::kHeld : LockResult::kFailed;
}

}  // namespace sys
