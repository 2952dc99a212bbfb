// Children forked under a tie, as SDL forks its message box, and waited for as SDL waits for it:
// a wait that starts again whenever a signal interrupts it. Each case runs in a process of its
// own, since the note of a stop signal stays for the rest of a process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/sys/child_tie.h"
#include "platform/sys/stop_signals.h"
#include "process_end.h"

namespace {

int WaitAsTheLibraryDoes(pid_t child) {
  int status = 0;
  pid_t waited;
  do {
    waited = waitpid(child, &status, 0);
  } while (waited < 0 && errno == EINTR);
  return status;
}

// A box on the screen: it waits for its button and nothing else (for half a minute at most, so
// that a box that outlives its case cannot hold the test's run open for good).
[[noreturn]] void BoxUp() {
  alarm(30);
  for (;;) pause();
}

// The signal comes from outside while the library waits for the box.
void StopDuringTheWait(int sig) {
  alarm(20);  // a wait that never ends fails the case instead of hanging it
  sys::InstallStopSignals();
  sys::ChildTie tie;
  const pid_t box = fork();
  if (box == 0) BoxUp();
  if (tie.LastChild() != box) std::exit(2);
  std::thread outside([sig] {
    usleep(100'000);
    kill(getpid(), sig);
  });
  const int status = WaitAsTheLibraryDoes(box);
  outside.join();
  std::exit(WIFSIGNALED(status) && WTERMSIG(status) == sig && sys::StopSignalReceived() == sig ? 0 : 3);
}

TEST(ChildTieDeathTest, AStopSignalToTheProgramEndsTheTiedChildAndTheWaitForIt) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    EXPECT_EXIT(StopDuringTheWait(sig), ::testing::ExitedWithCode(0), "");
  }
}

// Sent to the child itself (a terminal's Ctrl+C goes to the program and its box alike): the
// child does not keep the program's handler, which would only note it. A signal the program was
// started ignoring stays ignored in the child too.
void SignalToTheChild(int sig, bool ignoredFromTheStart) {
  alarm(20);
  if (ignoredFromTheStart) signal(sig, SIG_IGN);
  sys::InstallStopSignals();
  sys::ChildTie tie;
  const pid_t box = fork();
  if (box == 0) BoxUp();
  kill(box, sig);
  if (ignoredFromTheStart) {
    usleep(100'000);
    if (waitpid(box, nullptr, WNOHANG) != 0) std::exit(4);  // it must still be up
    kill(box, SIGKILL);
    const int status = WaitAsTheLibraryDoes(box);
    std::exit(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? 0 : 5);
  }
  const int status = WaitAsTheLibraryDoes(box);
  std::exit(WIFSIGNALED(status) && WTERMSIG(status) == sig && sys::StopSignalReceived() == 0 ? 0 : 3);
}

TEST(ChildTieDeathTest, AStopSignalSentToTheChildEndsIt) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP})
    for (bool ignored : {false, true}) {
      SCOPED_TRACE(std::string(strsignal(sig)) + (ignored ? ", ignored from the start" : ""));
      EXPECT_EXIT(SignalToTheChild(sig, ignored), ::testing::ExitedWithCode(0), "");
    }
}

// Asked to stop before the box was even forked: the child is killed before it runs, and its
// waiter sees a killed child, not one that answered.
void StopBeforeTheFork() {
  alarm(20);
  sys::InstallStopSignals();
  raise(SIGTERM);
  sys::ChildTie tie;
  const pid_t box = fork();
  if (box == 0) _exit(0);  // what a box that ran and was answered would say
  // Killed by itself or by the signal passed on to it, whichever came first.
  const int status = WaitAsTheLibraryDoes(box);
  std::exit(WIFSIGNALED(status) && (WTERMSIG(status) == SIGKILL || WTERMSIG(status) == SIGTERM) ? 0 : 3);
}

TEST(ChildTieDeathTest, AChildForkedAfterAStopSignalNeverRuns) {
  EXPECT_EXIT(StopBeforeTheFork(), ::testing::ExitedWithCode(0), "");
}

// The program killed with the box up (SIGKILL: nothing of the program runs): the box goes too.
TEST(ChildTie, TheTiedChildDiesWithTheProgram) {
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  std::fflush(nullptr);
  const pid_t program = fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    close(report[0]);
    sys::ChildTie tie;
    const pid_t box = fork();
    if (box == 0) BoxUp();
    (void)!write(report[1], &box, sizeof box);
    raise(SIGKILL);
  }
  close(report[1]);
  pid_t box = 0;
  ASSERT_EQ(read(report[0], &box, sizeof box), static_cast<ssize_t>(sizeof box));
  close(report[0]);
  int status = 0;
  ASSERT_EQ(waitpid(program, &status, 0), program);
  EXPECT_TRUE(WIFSIGNALED(status));
  const bool ended = ProcessEnded(box, 5000);
  EXPECT_TRUE(ended) << "the box outlived the program";
  if (!ended) kill(box, SIGKILL);
}

// A fork outside a tie, or after it ended, is the program's own business: nothing is passed on.
TEST(ChildTie, OnlyForksUnderTheTieAreTied) {
  pid_t before = fork();
  ASSERT_GE(before, 0);
  if (before == 0) _exit(0);
  WaitAsTheLibraryDoes(before);
  sys::ChildTie tie;
  EXPECT_EQ(tie.LastChild(), 0);
  std::thread other([] {
    const pid_t untied = fork();
    if (untied == 0) _exit(0);
    WaitAsTheLibraryDoes(untied);
  });
  other.join();
  EXPECT_EQ(tie.LastChild(), 0);
  const pid_t tied = fork();
  ASSERT_GE(tied, 0);
  if (tied == 0) _exit(0);
  EXPECT_EQ(tie.LastChild(), tied);
  WaitAsTheLibraryDoes(tied);
}

}  // namespace
