#include "platform/sys/child_tie.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "platform/sys/stop_signals.h"

namespace sys {
namespace {

// The fork handlers run in the forking thread (and the child's one thread is a copy of it), so
// the state of one fork is the thread's own.
thread_local bool t_tying = false;
thread_local int t_pipe[2] = {-1, -1};
thread_local pid_t t_parent = 0;
thread_local pid_t t_last = 0;

void ClosePipe() {
  for (int& fd : t_pipe) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

void BeforeFork() {
  if (!t_tying) return;
  t_parent = getpid();
  if (pipe2(t_pipe, O_CLOEXEC) != 0) t_pipe[0] = t_pipe[1] = -1;
}

// Also run when the fork failed: the write end is then closed by no one but us, and the read
// returns at once.
void InParent() {
  if (!t_tying || t_pipe[0] < 0) return;
  close(t_pipe[1]);
  t_pipe[1] = -1;
  pid_t child = 0;
  ssize_t n;
  do {
    n = read(t_pipe[0], &child, sizeof child);
  } while (n < 0 && errno == EINTR);
  ClosePipe();
  if (n != static_cast<ssize_t>(sizeof child) || child <= 0) return;
  t_last = child;
  PassStopSignalsTo(child);
  // A stop signal that came before the child's id was known.
  if (const int signal = StopSignalReceived()) kill(child, signal);
}

// Only async-signal-safe calls: the program may have had other threads at the fork.
void InChild() {
  if (!t_tying) return;
  t_tying = false;
  ResetStopSignalsInChild();
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // A parent gone before the line above was drawn sends nothing.
  const bool orphaned = getppid() != t_parent;
  if (t_pipe[1] >= 0) {
    const pid_t self = getpid();
    (void)!write(t_pipe[1], &self, sizeof self);
  }
  ClosePipe();
  if (orphaned || StopSignalReceived()) raise(SIGKILL);
}

}  // namespace

ChildTie::ChildTie() {
  static std::once_flag registered;
  std::call_once(registered, [] { pthread_atfork(BeforeFork, InParent, InChild); });
  t_last = 0;
  t_tying = true;
}

ChildTie::~ChildTie() {
  t_tying = false;
  PassStopSignalsTo(0);
}

int ChildTie::LastChild() const { return t_last; }

}  // namespace sys
