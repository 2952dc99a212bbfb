#include "platform/sys/process_room.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace sys {
namespace {

// Where the whole system's threads leave this many under the user's limit, the user's own need
// not be counted one by one.
constexpr uint64_t kRoomWithoutCounting = 4096;
// The capabilities that lift the limit on processes (linux/capability.h).
constexpr int kCapSysAdmin = 21, kCapSysResource = 24;

// The first bytes of a small file under /proc (at most size - 1), zero-ended; false when it
// cannot be read.
bool ReadSmall(int dir, const char* path, char* buffer, size_t size) {
  const int fd = openat(dir, path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  size_t got = 0;
  for (ssize_t n; got + 1 < size && (n = read(fd, buffer + got, size - 1 - got)) > 0;) got += static_cast<size_t>(n);
  close(fd);
  buffer[got] = '\0';
  return got > 0;
}

// The number after "\nNAME:" in a /proc status text, read in that base; nullopt without one.
std::optional<uint64_t> Field(const char* text, const char* name, int base = 10) {
  const char* at = std::strstr(text, name);
  if (!at) return std::nullopt;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(at + std::strlen(name), &end, base);
  if (end == at + std::strlen(name)) return std::nullopt;
  return value;
}

bool ExemptFromTheProcessLimit() {
  if (getuid() == 0) return true;
  char status[4096];
  if (!ReadSmall(AT_FDCWD, "/proc/self/status", status, sizeof status)) return false;
  const std::optional<uint64_t> caps = Field(status, "\nCapEff:", 16);
  return caps && ((*caps >> kCapSysAdmin) & 1 || (*caps >> kCapSysResource) & 1);
}

// Every thread of the system, from /proc/loadavg's "running/all" field.
std::optional<uint64_t> ThreadsOfTheSystem() {
  char text[256];
  if (!ReadSmall(AT_FDCWD, "/proc/loadavg", text, sizeof text)) return std::nullopt;
  const char* slash = std::strchr(text, '/');
  if (!slash) return std::nullopt;
  char* end = nullptr;
  const unsigned long long all = std::strtoull(slash + 1, &end, 10);
  if (end == slash + 1) return std::nullopt;
  return all;
}

std::optional<uint64_t> ThreadRoom() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NPROC, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || ExemptFromTheProcessLimit())
    return std::nullopt;
  const uint64_t most = limit.rlim_cur;
  const std::optional<uint64_t> all = ThreadsOfTheSystem();
  if (all && *all < most && most - *all >= kRoomWithoutCounting) return most - *all;
  const std::optional<uint64_t> mine = CountThreadsOfUser(static_cast<uint32_t>(getuid()));
  if (!mine) return 0;
  return *mine < most ? most - *mine : 0;
}

std::optional<uint64_t> AddressSpaceRoom() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  char statm[256];
  uint64_t mapped = 0;
  if (ReadSmall(AT_FDCWD, "/proc/self/statm", statm, sizeof statm))
    mapped = std::strtoull(statm, nullptr, 10) * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  return mapped < limit.rlim_cur ? limit.rlim_cur - mapped : 0;
}

uint64_t DefaultThreadStack() {
  pthread_attr_t attr;
  size_t bytes = 0;
  if (pthread_getattr_default_np(&attr) == 0) {
    pthread_attr_getstacksize(&attr, &bytes);
    pthread_attr_destroy(&attr);
  }
  return bytes;
}

}  // namespace

std::optional<uint64_t> CountThreadsOfUser(uint32_t uid) {
  DIR* proc = opendir("/proc");
  if (!proc) return std::nullopt;
  uint64_t threads = 0;
  char status[4096];
  while (const dirent* entry = readdir(proc)) {
    if (entry->d_name[0] < '1' || entry->d_name[0] > '9') continue;
    const std::string path = std::string(entry->d_name) + "/status";
    // A process gone meanwhile is no longer counted by the limit either.
    if (!ReadSmall(dirfd(proc), path.c_str(), status, sizeof status)) continue;
    const std::optional<uint64_t> real = Field(status, "\nUid:");
    if (!real || *real != uid) continue;
    threads += Field(status, "\nThreads:").value_or(1);
  }
  closedir(proc);
  return threads;
}

ProcessRoom MeasureProcessRoom() {
  ProcessRoom room;
  room.threads = ThreadRoom();
  room.addressSpace = AddressSpaceRoom();
  room.threadStack = DefaultThreadStack();
  return room;
}

std::string InMiB(uint64_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

}  // namespace sys
