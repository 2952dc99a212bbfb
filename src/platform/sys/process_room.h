// What the limits on processes and address space leave this process just now: what a library
// that starts many threads or maps much memory (a GL driver) is asked about before it is loaded,
// since it may hang or crash where a thread or a mapping is refused.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace sys {

struct ProcessRoom {
  // Threads more the user may start: the soft limit on processes (RLIMIT_NPROC, which counts
  // every thread of the user's processes) less the user's threads now; nullopt where no limit
  // binds (none set, or a process the system exempts: root's, or one with CAP_SYS_RESOURCE or
  // CAP_SYS_ADMIN). 0 where the user's threads cannot be counted.
  std::optional<uint64_t> threads;
  // Address space more the process may map: the soft limit (RLIMIT_AS) less its mappings now;
  // nullopt without a limit.
  std::optional<uint64_t> addressSpace;
  // The stack a new thread takes by default (the C library's, from the stack limit).
  uint64_t threadStack = 0;
};

ProcessRoom MeasureProcessRoom();

// Threads of the processes whose real user is uid, counted under /proc (the tasks the limit on
// processes counts); nullopt when /proc cannot be read.
std::optional<uint64_t> CountThreadsOfUser(uint32_t uid);

// "NNN MiB" for a number of bytes, for messages.
std::string InMiB(uint64_t bytes);

}  // namespace sys
