#include "platform/sys/stack_room.h"

#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>

#include "platform/sys/process_room.h"

namespace sys {
namespace {

std::string InKiB(rlim_t bytes) {
  return bytes == RLIM_INFINITY ? "unlimited" : std::to_string(bytes / 1024) + " KiB";
}

// New threads get at least that much stack unless they ask for their own size: the C library
// took the stack limit of the start as their default.
void GiveThreadsAtLeast(size_t bytes) {
  pthread_attr_t attr;
  if (pthread_getattr_default_np(&attr) != 0) return;
  size_t now = 0;
  if (pthread_attr_getstacksize(&attr, &now) == 0 && now < bytes && pthread_attr_setstacksize(&attr, bytes) == 0)
    pthread_setattr_default_np(&attr);
  pthread_attr_destroy(&attr);
}

// Touches the stack down to that depth below this frame, from the top, a page at a time.
__attribute__((noinline)) void GrowStackBy(size_t bytes, size_t page) {
  volatile char* bottom = static_cast<volatile char*>(__builtin_alloca(bytes));
  for (size_t at = bytes; at >= page; at -= page) bottom[at - page] = 0;
}

// How far the main thread's stack reaches already: from the top of its mapping (its
// environment and arguments included, which the limit counts) down to here; 0 when unknown.
size_t StackInUse() {
  FILE* maps = std::fopen("/proc/self/maps", "r");
  if (!maps) return 0;
  uintptr_t top = 0;
  char line[512];
  while (std::fgets(line, sizeof line, maps))
    if (std::strstr(line, "[stack]")) {
      const char* dash = std::strchr(line, '-');
      if (dash) top = static_cast<uintptr_t>(std::strtoull(dash + 1, nullptr, 16));
      break;
    }
  std::fclose(maps);
  const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  return top > here ? top - here : 0;
}

// Under a limit on address space, the main thread's stack is grown to the least the program
// needs now (or as far as the stack limit lets, less a margin for the frames above), where the
// limit on address space leaves that and a margin for the start.
void GrowStackUnderAnAddressSpaceLimit(rlim_t stackLimit) {
  constexpr size_t kMargin = 16 * 1024 * 1024, kFramesAbove = 64 * 1024;
  const std::optional<uint64_t> room = MeasureProcessRoom().addressSpace;
  if (!room || *room < kLeastStackBytes + kMargin) return;
  const size_t inUse = StackInUse();
  if (inUse == 0 || stackLimit < inUse + kFramesAbove) return;
  const size_t bytes = std::min<size_t>(kLeastStackBytes, stackLimit - inUse - kFramesAbove);
  GrowStackBy(bytes, static_cast<size_t>(std::max(sysconf(_SC_PAGESIZE), 4096L)));
}

const std::function<int()>* g_work = nullptr;
int g_result = 0;

void RunWork() {
  try {
    g_result = (*g_work)();
  } catch (...) {
    std::terminate();  // no frame below this one to unwind into
  }
}

}  // namespace

bool EnsureStackRoom(std::string& detail) {
  rlimit limit{};
  if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= kLeastStackBytes) {
    GrowStackUnderAnAddressSpaceLimit(limit.rlim_cur);
    return true;
  }
  // Raised to the usual size, the hard limit with it where it is lower (which a privileged
  // process may do); else as far as the hard limit lets.
  const rlim_t hard = limit.rlim_max == RLIM_INFINITY ? RLIM_INFINITY : std::max<rlim_t>(limit.rlim_max, kUsualStackBytes);
  rlimit raised{kUsualStackBytes, hard};
  if (setrlimit(RLIMIT_STACK, &raised) != 0) {
    raised = {limit.rlim_max, limit.rlim_max};
    if (raised.rlim_cur < kLeastStackBytes || setrlimit(RLIMIT_STACK, &raised) != 0) raised.rlim_cur = 0;
  }
  if (raised.rlim_cur >= kLeastStackBytes) {
    GiveThreadsAtLeast(raised.rlim_cur);
    GrowStackUnderAnAddressSpaceLimit(raised.rlim_cur);
    return true;
  }
  // Refused: the little the program still does runs on a stack of its own, and so may any
  // thread a library starts for it meanwhile.
  GiveThreadsAtLeast(kUsualStackBytes);
  detail = "the stack limit is " + InKiB(limit.rlim_cur) + " and may not be raised (" + InKiB(limit.rlim_max) +
           " at most); the program needs " + InKiB(kLeastStackBytes);
  return false;
}

int RunOnStackOfItsOwn(const std::function<int()>& work) {
  const size_t page = static_cast<size_t>(std::max(sysconf(_SC_PAGESIZE), 4096L));
  const size_t bytes = kUsualStackBytes + page;
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (memory == MAP_FAILED) return work();  // as far as the stack there is goes
  // The lowest page is a guard: running off the end is a fault, not another mapping's bytes.
  mprotect(memory, page, PROT_NONE);
  ucontext_t back{}, there{};
  getcontext(&there);
  there.uc_stack.ss_sp = static_cast<char*>(memory) + page;
  there.uc_stack.ss_size = kUsualStackBytes;
  there.uc_link = &back;
  makecontext(&there, RunWork, 0);
  g_work = &work;
  swapcontext(&back, &there);
  g_work = nullptr;
  munmap(memory, bytes);
  return g_result;
}

}  // namespace sys
