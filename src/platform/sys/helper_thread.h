// A thread with a stack of the size it is started with. The system's default stack (the stack
// limit, 8 MiB as usually set) is address space each thread takes while it runs, and the C
// library keeps some of those stacks mapped after the threads end; a computation's helper needs
// a small fraction of it, and the rest, under a limit on address space, is what the game itself
// would have had.
#pragma once
#include <pthread.h>

#include <cstddef>
#include <functional>

namespace sys {

class HelperThread {
 public:
  HelperThread() = default;
  // Starts work on a new thread with that much stack (rounded up to the system's least);
  // throws std::system_error when the system has no thread for it (a process limit, no room
  // for the stack), as std::thread does.
  HelperThread(std::function<void()> work, size_t stackBytes);
  // Waits for the work to end.
  ~HelperThread() { Join(); }
  HelperThread(HelperThread&& other) noexcept;
  HelperThread& operator=(HelperThread&& other) noexcept;
  HelperThread(const HelperThread&) = delete;
  HelperThread& operator=(const HelperThread&) = delete;

  // Waits for the work to end (at once for a thread never started or already joined).
  void Join();

 private:
  pthread_t thread_{};
  bool running_ = false;
};

}  // namespace sys
