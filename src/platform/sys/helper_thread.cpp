/*
 * Runs a callable on a pthread with a chosen stack size. The callable crosses over on the heap,
 * and running_ records whether thread_ still has to be joined; a join or a move away clears it.
 */
#include "platform/sys/helper_thread.h"

#include <limits.h>

#include <algorithm>
#include <memory>
#include <system_error>
#include <utility>

namespace sys {
namespace {

void* RunWork(void* arg) {
  const std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(arg));
  (*work)();
  return nullptr;
}

}  // namespace

HelperThread::HelperThread(std::function<void()> work, size_t stackBytes) {
  pthread_attr_t attr;
  if (int e = pthread_attr_init(&attr); e != 0) throw std::system_error(e, std::generic_category(), "pthread_attr_init");
  pthread_attr_setstacksize(&attr, std::max<size_t>(stackBytes, PTHREAD_STACK_MIN));
  auto owned = std::make_unique<std::function<void()>>(std::move(work));
  const int e = pthread_create(&thread_, &attr, RunWork, owned.get());
  pthread_attr_destroy(&attr);
  // When no thread started, owned still frees the callable. The destructor does not run for an
  // object whose constructor throws, so nothing joins the unset thread_.
  if (e != 0) throw std::system_error(e, std::generic_category(), "pthread_create");
  owned.release();  // the thread's own now
  running_ = true;
}

HelperThread::HelperThread(HelperThread&& other) noexcept
    : thread_(other.thread_), running_(std::exchange(other.running_, false)) {}

HelperThread& HelperThread::operator=(HelperThread&& other) noexcept {
  if (this != &other) {
    // The thread already held is waited for first: overwriting its handle would leave it unjoined.
    Join();
    thread_ = other.thread_;
    running_ = std::exchange(other.running_, false);
  }
  return *this;
}

void HelperThread::Join() {
  if (!running_) return;
  pthread_join(thread_, nullptr);
  running_ = false;
}

}  // namespace sys
