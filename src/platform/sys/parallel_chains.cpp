/*
 * Runs the steps of several independent chains across helper threads and the caller's thread, with
 * one mutex guarding who owns each chain, how many of its steps are done and the first exception.
 * Helpers claim free chains and run them to their end, while a waiting caller claims a free chain
 * itself or sleeps until the helper that has it gets far enough. The destructor finishes what is
 * left, then joins.
 */
#include "platform/sys/parallel_chains.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <thread>

namespace sys {

ParallelChains::ParallelChains(int32_t chains, int32_t steps, Step step, int32_t threads, const Starter& start)
    : chains_(std::max(chains, 0)),
      steps_(std::max(steps, 0)),
      step_(std::move(step)),
      done_(static_cast<size_t>(chains_), 0),
      owner_(static_cast<size_t>(chains_), Owner::kNobody) {
  // With 8 threads asked for and 3 chains this gives 3 helpers.
  const int32_t helpers = threads <= 1 ? 0 : std::min(threads, chains_);
  helpers_.reserve(static_cast<size_t>(helpers));
  for (int32_t i = 0; i < helpers; ++i) {
    try {
      helpers_.push_back(start([this] { Work(); }));
    } catch (const std::system_error&) {
      // No more threads to be had: the chains no helper takes run on the caller's thread.
      break;
    } catch (const std::bad_alloc&) {
      break;  // nor memory for one's start
    }
  }
}

ParallelChains::~ParallelChains() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    for (int32_t c = 0; c < chains_; ++c) {
      if (owner_[c] == Owner::kHelper) continue;
      owner_[c] = Owner::kCaller;
      RunUpTo(c, steps_ - 1, lock);
    }
  }
  for (HelperThread& t : helpers_) t.Join();
}

int32_t ParallelChains::Cores() { return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency())); }

HelperThread ParallelChains::StartThread(std::function<void()> work) {
  return HelperThread(std::move(work), kHelperStackBytes);
}

void ParallelChains::RunUpTo(int32_t chain, int32_t last, std::unique_lock<std::mutex>& lock) {
  // done_ is both the count finished and the index of the next step: with 2 done and last 4, steps
  // 2, 3 and 4 run.
  while (!failure_ && done_[chain] <= last && done_[chain] < steps_) {
    const int32_t s = done_[chain];
    lock.unlock();
    std::exception_ptr thrown;
    try {
      step_(chain, s);
    } catch (...) {
      thrown = std::current_exception();
    }
    lock.lock();
    if (thrown) {
      if (!failure_) failure_ = thrown;
    } else {
      done_[chain] = s + 1;
    }
    // Also after a failure, or a caller waiting on this chain would sleep on.
    stepDone_.notify_all();
  }
}

void ParallelChains::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (int32_t c = 0; c < chains_ && !failure_; ++c) {
    // Looked up and claimed under the same lock, so no two threads take one chain.
    if (owner_[c] != Owner::kNobody) continue;
    owner_[c] = Owner::kHelper;
    RunUpTo(c, steps_ - 1, lock);
  }
}

void ParallelChains::WaitFor(int32_t chain, int32_t step) {
  if (chain < 0 || chain >= chains_ || step < 0 || step >= steps_) return;
  std::unique_lock<std::mutex> lock(mutex_);
  if (owner_[chain] == Owner::kNobody) owner_[chain] = Owner::kCaller;
  if (owner_[chain] == Owner::kCaller) RunUpTo(chain, step, lock);
  stepDone_.wait(lock, [&] { return done_[chain] > step || failure_; });
  if (failure_) std::rethrow_exception(failure_);
}

}  // namespace sys
