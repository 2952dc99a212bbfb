// The runner every test starts its programs with, on small programs of the system's own (the
// shell, cat): where it went wrong, the tests built on it would pass without testing anything
// (a signal the test ignores ignored by the program too, a limit not set, a failed step taken for
// the program's status) or run something else than they say.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "headless_output.h"
#include "program_run.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using program_run::End;
using program_run::Launch;
using program_run::ProgramRun;
using program_run::Result;
using program_run::Step;

const std::string kShell = "/bin/sh";

class ProgramRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempFolder("tesari_program_run");
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The shell's script run with the launch's options; what it wrote on standard output.
  std::string Said(const std::string& script, Launch launch = {}) {
    launch.args = {kShell, "-c", script};
    launch.out = dir_ / "out.txt";
    last_ = program_run::Run(launch);
    return ReadText(dir_ / "out.txt");
  }

  fs::path dir_;
  Result last_;
};

TEST(ProgramRunWords, ALineIsSplitAsAShellSplitsItOrRefused) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  const Case split[] = {
      {"", {}},
      {"  --ms   3000 ", {"--ms", "3000"}},
      {"--route \"/tmp/a b/r.route\" --at 3000,3520,1", {"--route", "/tmp/a b/r.route", "--at", "3000,3520,1"}},
      {"--frame 100=\"/tmp/f.png\"", {"--frame", "100=/tmp/f.png"}},
      {"\"\" x", {"", "x"}},
      // Inside quotes a backslash keeps only ", \, $ and `; outside it keeps any character.
      {"\"a\\b\" \"q\\\"q\" a\\ b", {"a\\b", "q\"q", "a b"}},
      {"--examine 1@30000 a#b", {"--examine", "1@30000", "a#b"}},
  };
  for (const Case& c : split) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(program_run::Words(c.line), c.words);
  }
  for (const char* line : {"a > f", "a 2>&1", "a | b", "a; b", "a & b", "'a b'", "$HOME", "\"$HOME\"", "`id`",
                           "\"`id`\"", "*.route", "~/x", "#x", "(a)", "\"open", "a\\"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(program_run::Words(line), std::invalid_argument);
  }
}

// The program's status is its own whatever the number, the runner's steps having none: 125, 126
// and 127, which shells and the earlier runners spent on their own failures, included.
TEST_F(ProgramRunTest, AnExitStatusIsTheProgramsAndAFailedStepIsNone) {
  for (int status : {0, 1, 3, 125, 126, 127, 255}) {
    SCOPED_TRACE(status);
    Said("exit " + std::to_string(status));
    EXPECT_EQ(last_.end, End::kExited) << last_.Describe();
    EXPECT_EQ(last_.status, status);
    EXPECT_EQ(last_.step, Step::kNone);
  }
  struct Failed {
    const char* what;
    Launch launch;
    Step step;
    int error;
  };
  const Failed failed[] = {
      {"no such program", {.args = {(dir_ / "none").string()}}, Step::kExec, ENOENT},
      {"a folder to start in that is not there", {.args = {kShell, "-c", "true"}, .cwd = dir_ / "none"}, Step::kFolder,
       ENOENT},
      {"standard input from nothing", {.args = {kShell, "-c", "true"}, .in = dir_ / "none"}, Step::kInput, ENOENT},
      {"standard error into a folder not there", {.args = {kShell, "-c", "true"}, .err = dir_ / "none" / "e"},
       Step::kError, ENOENT},
      {"the test's own step refused", {.args = {kShell, "-c", "true"}, .inChild = [] { return false; }}, Step::kInChild, 0},
  };
  for (const Failed& f : failed) {
    SCOPED_TRACE(f.what);
    ProgramRun run(f.launch);
    EXPECT_FALSE(run.Started());
    EXPECT_EQ(run.AwaitEnd(), -1);
    EXPECT_EQ(run.Outcome().end, End::kNotStarted);
    EXPECT_EQ(run.Outcome().step, f.step) << run.Outcome().Describe();
    EXPECT_EQ(run.Outcome().error, f.error) << run.Outcome().Describe();
  }
}

// A signal the test ignores or blocks is the program's to take at its default: a program that
// itself ignores SIGXFSZ or handles SIGTERM must show it, not inherit it.
TEST_F(ProgramRunTest, TheProgramStartsWithEverySignalAtItsDefault) {
  struct sigaction ignore {}, before[2] {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &before[0]);
  sigaction(SIGTERM, &ignore, &before[1]);
  sigset_t blocked, was;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &blocked, &was);
  for (int sig : {SIGXFSZ, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    Said("kill -" + std::to_string(sig) + " $$; exit 0");
    EXPECT_EQ(last_.end, End::kSignalled) << last_.Describe();
    EXPECT_EQ(last_.signal, sig);
  }
  pthread_sigmask(SIG_SETMASK, &was, nullptr);
  sigaction(SIGXFSZ, &before[0], nullptr);
  sigaction(SIGTERM, &before[1], nullptr);
}

// Its limits, its user, its folder, its environment and its files are the launch's, and it holds
// no descriptor of the test's.
TEST_F(ProgramRunTest, TheLaunchsOptionsAreWhatTheProgramGets) {
  EXPECT_EQ(Said("ulimit -n; ulimit -f", {.limits = {{RLIMIT_NOFILE, 9}, {RLIMIT_FSIZE, 512 * 5}}}), "9\n5\n");
  if (geteuid() == 0) {
    EXPECT_EQ(Said("id -u; id -g; id -G", {.user = program_run::kNobody}), "65534\n65534\n65534\n") << last_.Describe();
  }
  EXPECT_EQ(program_run::UserBoundBy(RLIMIT_NPROC).has_value(), geteuid() == 0);
  EXPECT_FALSE(program_run::UserBoundBy(RLIMIT_AS).has_value());
  EXPECT_EQ(Said("pwd", {.cwd = dir_}), dir_.string() + "\n");

  setenv("TESARI_RUN_KEPT", "kept", 1);
  setenv("TESARI_RUN_GONE", "there", 1);
  setenv("DISPLAY", ":99", 1);
  EXPECT_EQ(Said("echo \"$TESARI_RUN_KEPT $TESARI_RUN_NEW ${TESARI_RUN_GONE-gone} ${DISPLAY-none} $SDL_VIDEODRIVER\"",
                 {.env = {"TESARI_RUN_NEW=new", "TESARI_RUN_GONE"}}),
            "kept new gone none offscreen\n");
  EXPECT_EQ(Said("echo \"$SDL_VIDEODRIVER\"", {.env = {"SDL_VIDEODRIVER=x11"}}), "x11\n");
  unsetenv("TESARI_RUN_KEPT");
  unsetenv("TESARI_RUN_GONE");
  unsetenv("DISPLAY");

  std::ofstream(dir_ / "in.txt") << "from the file\n";
  EXPECT_EQ(Said("cat", {.in = dir_ / "in.txt"}), "from the file\n");
  // One path for both: "> f 2>&1", nothing of either lost.
  const Result both = program_run::Run(
      {.args = {kShell, "-c", "echo out; echo err >&2; echo out2"}, .out = dir_ / "both.txt", .err = dir_ / "both.txt"});
  EXPECT_EQ(both.status, 0);
  EXPECT_EQ(ReadText(dir_ / "both.txt"), "out\nerr\nout2\n");

  const int open = ::open(dir_.c_str(), O_RDONLY);  // no O_CLOEXEC: a child of a plain fork keeps it
  ASSERT_GE(open, 0);
  EXPECT_EQ(Said("ls /proc/$$/fd"), "0\n1\n2\n");
  close(open);
}

// Behind another program (what OtherNetworkNamespace gives), its arguments first.
TEST_F(ProgramRunTest, ThroughAnotherProgram) {
  const std::string env = program_run::OnPath("env");
  ASSERT_FALSE(env.empty());
  const Result run = program_run::Run({.args = {kShell, "-c", "echo \"$THROUGH\""},
                                       .through = {env, "THROUGH=it"},
                                       .out = dir_ / "out.txt"});
  EXPECT_EQ(run.status, 0) << run.Describe();
  EXPECT_EQ(ReadText(dir_ / "out.txt"), "it\n");
}

// A program that outlives its timeout is killed and the run says so; one sent a signal ends by
// it; one held at a file operation waits there until it is let go.
TEST_F(ProgramRunTest, TimeoutSignalsAndTheHold) {
  const Result late = program_run::Run({.args = {kShell, "-c", "exec sleep 600"}, .timeout = std::chrono::milliseconds(200)});
  EXPECT_EQ(late.end, End::kTimedOut) << late.Describe();
  EXPECT_EQ(late.status, -1);

  ProgramRun sleeping({.args = {kShell, "-c", "exec sleep 600"}});
  ASSERT_TRUE(sleeping.Started());
  EXPECT_TRUE(sleeping.Running());
  sleeping.Signal(SIGINT);
  EXPECT_EQ(sleeping.AwaitEnd(), -1);
  EXPECT_EQ(sleeping.Outcome().end, End::kSignalled);
  EXPECT_EQ(sleeping.Outcome().signal, SIGINT);

  std::ofstream(dir_ / "held.txt") << "read after the hold\n";
  ProgramRun held({.args = {kShell, "-c", "cat \"$0\"", (dir_ / "held.txt").string()},
                   .out = dir_ / "out.txt",
                   .pauseAt = "held.txt",
                   .timeout = std::chrono::minutes(1)});
  ASSERT_TRUE(held.Started()) << held.Outcome().Describe();
  EXPECT_EQ(held.AwaitPause(), (dir_ / "held.txt").string());
  EXPECT_TRUE(held.Running());
  EXPECT_EQ(ReadText(dir_ / "out.txt"), "");
  held.Resume();
  EXPECT_EQ(held.AwaitEnd(), 0) << held.Outcome().Describe();
  EXPECT_EQ(ReadText(dir_ / "out.txt"), "read after the hold\n");
}

}  // namespace
