#include "platform/sys/stop_signals.h"

#include <signal.h>

#include <cerrno>
#include <cstdlib>

namespace sys {

namespace {

volatile sig_atomic_t g_received = 0;
volatile sig_atomic_t g_passTo = 0;

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Async-signal-safe: one store into a flag the loop polls, and the signal passed on to the child
// being waited for, if any.
void Note(int signal) {
  if (g_received == 0) g_received = signal;
  if (const pid_t child = g_passTo; child > 0) {
    const int saved = errno;
    kill(child, signal);
    errno = saved;
  }
}

}  // namespace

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
