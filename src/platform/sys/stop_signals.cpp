#include "platform/sys/stop_signals.h"

#include <signal.h>
#include <time.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace sys {

namespace {

volatile sig_atomic_t g_received = 0;
volatile sig_atomic_t g_passTo = 0;

// The end after a stop: the timer, its span, and whether it is set up.
timer_t g_deadline{};
timespec g_grace{};
volatile sig_atomic_t g_deadlineSet = 0;
// The files being written, and whether the deadline passed while one was.
std::atomic<int> g_writing{0};
std::atomic<bool> g_endAfterWrite{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "read and written by a signal handler");

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Async-signal-safe: one store into a flag the loop polls, the signal passed on to the child
// being waited for, if any, and at the first signal the deadline started.
void Note(int signal) {
  const bool first = g_received == 0;
  if (first) g_received = signal;
  const int saved = errno;
  if (const pid_t child = g_passTo; child > 0) kill(child, signal);
  if (first && g_deadlineSet) {
    itimerspec when{};
    when.it_value = g_grace;
    timer_settime(g_deadline, 0, &when, nullptr);
  }
  errno = saved;
}

// SIGALRM: the deadline passed (or someone else's alarm rang, which keeps its default action).
void DeadlinePassed(int) {
  itimerspec left{};
  const bool ours = g_received != 0 && g_deadlineSet && timer_gettime(g_deadline, &left) == 0 &&
                    left.it_value.tv_sec == 0 && left.it_value.tv_nsec == 0;
  if (!ours) DieBySignal(SIGALRM);
  // Whichever of this and the last writer's end comes second sees the other's mark.
  g_endAfterWrite.store(true);
  if (g_writing.load() > 0) return;
  DieBySignal(g_received);
}

}  // namespace

void EndWithinAfterStop(uint32_t ms) {
  if (ms == 0) {
    g_deadlineSet = 0;
    return;
  }
  g_grace.tv_sec = static_cast<time_t>(ms / 1000);
  g_grace.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
  if (g_deadlineSet) return;
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGALRM;
  if (timer_create(CLOCK_MONOTONIC, &event, &g_deadline) != 0) return;
  struct sigaction action {};
  action.sa_handler = DeadlinePassed;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGALRM, &action, nullptr);
  g_deadlineSet = 1;
}

void NoteWriteBegun() { g_writing.fetch_add(1); }

void NoteWriteEnded() {
  if (g_writing.fetch_sub(1) == 1 && g_endAfterWrite.load()) DieBySignal(g_received);
}

void InstallStopSignals() {
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kStopSignals) {
    // A signal the starter chose to ignore (nohup, a background job's SIGINT) stays ignored.
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

int StopSignalReceived() { return g_received; }

void PassStopSignalsTo(int child) { g_passTo = child > 0 ? child : 0; }

void ResetStopSignalsInChild() {
  g_passTo = 0;
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  for (int signal : kStopSignals) {
    struct sigaction now {};
    if (sigaction(signal, nullptr, &now) == 0 && now.sa_handler == Note) sigaction(signal, &standard, nullptr);
  }
}

void DieBySignal(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
  std::_Exit(128 + signal);  // only if the default action did not end the process
}

}  // namespace sys
