// Independent chains of steps run on the machine's cores. Each chain's steps run in order, on
// one thread at a time; different chains run side by side. The caller waits for the step it
// wants next (to hand results over in a fixed order, say); a chain no thread has taken yet is
// then run on the caller's own thread up to that step, so that with one core (where no thread
// is started) every step runs on the caller's thread in the order it asks for them.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sys {

class ParallelChains {
 public:
  using Step = std::function<void(int32_t chain, int32_t step)>;
  // Starts up to threads helpers (at most one per chain; threads <= 1 starts none).
  ParallelChains(int32_t chains, int32_t steps, Step step, int32_t threads = Cores());
  // Every step that has not run yet runs before the helpers are joined.
  ~ParallelChains();
  ParallelChains(const ParallelChains&) = delete;
  ParallelChains& operator=(const ParallelChains&) = delete;

  // Returns once the step of the chain has run (at once for one outside the chains).
  void WaitFor(int32_t chain, int32_t step);
  // The processor cores the system reports, at least 1.
  static int32_t Cores();

 private:
  void Work();
  // Runs the chain's steps up to and including last; the chain is the caller's (lock held on
  // entry and exit, released while a step runs).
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
  std::vector<std::thread> helpers_;
};

}  // namespace sys
