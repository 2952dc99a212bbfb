#include "platform/sys/headless/instance_lock.h"

#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace sys {
namespace {

// The locks held now. The mutex is taken across a fork, so the child's copy of the list is whole.
std::mutex g_heldMutex;
std::vector<InstanceLock*>& Held() {
  static auto* held = new std::vector<InstanceLock*>;  // never freed: a fork may come at exit
  return *held;
}

}  // namespace

void InstanceLock::CloseAllInChild() {
  for (InstanceLock* lock : Held()) {
    close(lock->fd_);
    lock->fd_ = -1;
  }
  Held().clear();
  g_heldMutex.unlock();
}

std::string InstanceLock::PerUserName(const std::string& name, uint32_t uid) {
  return name + "#uid" + std::to_string(uid);
}

std::string InstanceLock::FolderName(const std::string& name, const std::string& folder) {
  struct stat st {};
  if (stat(folder.c_str(), &st) != 0) return name + "@" + folder;
  char key[48];
  std::snprintf(key, sizeof key, "@dev%llx:ino%llx", static_cast<unsigned long long>(st.st_dev),
                static_cast<unsigned long long>(st.st_ino));
  return name + key;
}

InstanceLock::~InstanceLock() { Release(); }

void InstanceLock::Release() {
  if (fd_ < 0) return;
  std::lock_guard<std::mutex> hold(g_heldMutex);
  close(fd_);
  fd_ = -1;
  std::erase(Held(), this);
}

bool InstanceLock::Acquire(const std::string& name) {
  Release();
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // Byte 0 stays zero: the abstract namespace. A name too long for the address keeps its start
  // and ends in a hash of the whole, so that long folder names still tell runs apart.
  constexpr size_t kRoom = sizeof(addr.sun_path) - 1;
  std::string key = "tesari:" + name;
  if (key.size() > kRoom) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : key) hash = (hash ^ c) * 1099511628211ull;
    char tail[18];
    std::snprintf(tail, sizeof tail, "#%016llx", static_cast<unsigned long long>(hash));
    key = key.substr(0, kRoom - 17) + tail;
  }
  std::memcpy(addr.sun_path + 1, key.data(), key.size());
  static std::once_flag registered;
  std::call_once(registered, [] {
    pthread_atfork([] { g_heldMutex.lock(); }, [] { g_heldMutex.unlock(); }, CloseAllInChild);
  });
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + key.size());
  if (bind(fd, reinterpret_cast<const sockaddr*>(&addr), length) != 0) {
    close(fd);
    return false;
  }
  std::lock_guard<std::mutex> hold(g_heldMutex);
  fd_ = fd;
  Held().push_back(this);
  return true;
}

}  // namespace sys
