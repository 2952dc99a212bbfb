// Independent chains of steps run on the machine's cores. Each chain's steps run in order, on
// one thread at a time; different chains run side by side. The caller waits for the step it
// wants next (to hand results over in a fixed order, say); a chain no thread has taken yet is
// then run on the caller's own thread up to that step, so that with one core (where no thread
// is started) every step runs on the caller's thread in the order it asks for them. Helpers the
// system refuses to start (a process limit, no address space for a stack) are simply not there:
// the chains run on those that started, or on the caller's thread alone.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/sys/helper_thread.h"

namespace sys {

class ParallelChains {
 public:
  using Step = std::function<void(int32_t chain, int32_t step)>;
  // Starts one helper running work; throws std::system_error when the system has no thread for
  // it, as HelperThread does.
  using Starter = std::function<HelperThread(std::function<void()> work)>;
  // The stack a helper's steps run on: the steps of the computations run here keep a few KiB
  // on it (tables and palettes are the caller's, on the heap).
  static constexpr size_t kHelperStackBytes = 512 * 1024;
  // Starts up to threads helpers (at most one per chain; threads <= 1 starts none), stopping at
  // the first the starter cannot start.
  ParallelChains(int32_t chains, int32_t steps, Step step, int32_t threads = Cores(), const Starter& start = StartThread);
  // Every step that has not run yet runs before the helpers are joined (none after a step threw).
  ~ParallelChains();
  ParallelChains(const ParallelChains&) = delete;
  ParallelChains& operator=(const ParallelChains&) = delete;

  // Returns once the step of the chain has run (at once for one outside the chains). A step
  // that threw, on whichever thread, stops every chain at its next step, and this rethrows its
  // exception (the first one) to the caller.
  void WaitFor(int32_t chain, int32_t step);
  // The helpers that started.
  int32_t Helpers() const { return static_cast<int32_t>(helpers_.size()); }
  // The processor cores the system reports, at least 1.
  static int32_t Cores();
  // The starter used unless another is given: a helper with kHelperStackBytes of stack.
  static HelperThread StartThread(std::function<void()> work);

 private:
  void Work();
  // Runs the chain's steps up to and including last; the chain is the caller's (lock held on
  // entry and exit, released while a step runs). A step's exception is kept, not thrown.
  void RunUpTo(int32_t chain, int32_t last, std::unique_lock<std::mutex>& lock);

  const int32_t chains_, steps_;
  const Step step_;
  std::mutex mutex_;
  std::condition_variable stepDone_;
  std::vector<int32_t> done_;    // steps finished, per chain
  enum class Owner : uint8_t {
    kNobody,  // no step run or running yet
    kHelper,  // a helper thread runs all its steps
    kCaller,  // the waiting thread runs its steps as it asks for them
  };
  std::vector<Owner> owner_;
  std::exception_ptr failure_;  // the first step's exception; no step starts after it
  std::vector<HelperThread> helpers_;
};

}  // namespace sys
