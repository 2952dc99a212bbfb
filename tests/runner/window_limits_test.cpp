// The window's game in an X window of its own (Xvfb, SDL's X11 driver) under limits that a GL
// driver does not survive: few processes (its thread pool waits for threads the system refused)
// and little address space (its context refused with an X error, or a crash inside it). At every
// limit the game shows its launcher or ends with status 1 and its own message, and a stop signal
// ends it within two seconds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "headless_output.h"
#include "other_user.h"
#include "own_network.h"
#include "platform/sys/text.h"
#include "program_run.h"
#include "temp_folder.h"
#include "texts/startup.h"
#include "x_server.h"

namespace {

namespace fs = std::filesystem;
using program_run::Launch;
using program_run::ProgramRun;

// How long a stop signal may take to end the game, wherever it waits.
constexpr int kStopWithinMs = 2000;
constexpr int kPollMs = 20;

// The lines of standard error that are the program's own messages (they start with its title).
std::vector<std::string> Messages(const std::string& said) {
  const std::string title = sys::SjisToUtf8(texts::startup::PROGRAM_TITLE);
  std::vector<std::string> messages;
  std::istringstream lines(said);
  for (std::string line; std::getline(lines, line);)
    if (line.compare(0, title.size(), title) == 0) messages.push_back(line);
  return messages;
}

// A bounded wait for the end after a stop signal: a correctness check, not a measure of speed.
bool EndsWithin(ProgramRun& run, int ms) {
  for (int waited = 0; waited <= ms; waited += kPollMs) {
    if (!run.Running()) return true;
    usleep(kPollMs * 1000);
  }
  return false;
}

class WindowLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    own_network::Enter();  // the window's game meets no other test's
    work_ = MakeTempFolder("tesari_window_limits");
    ASSERT_FALSE(work_.empty());
  }
  void TearDown() override { fs::remove_all(work_); }

  // The game as far as it goes under the limit set by inChild, then a stop signal: it showed its
  // launcher and ended by the signal's close (status 0), or ended with status 1 and its own
  // message; never still there two seconds after the signal.
  void StartAndStop(const std::string& program, const fs::path& folder, const std::vector<std::string>& env,
                    std::function<bool()> inChild, int& launched, int& told) {
    Launch launch;
    launch.args = {program};
    launch.cwd = folder;
    launch.err = folder / "err.txt";
    launch.env = env;
    launch.env.push_back("DISPLAY=" + x_.Display());
    launch.env.push_back("SDL_VIDEODRIVER=x11");
    launch.pauseAt = "ipafont";  // the launcher's font: drawn once its window and renderer are made
    launch.inChild = std::move(inChild);
    launch.timeout = std::chrono::minutes(1);
    ProgramRun run(launch);
    if (run.Outcome().step == program_run::Step::kInChild) GTEST_SKIP() << ReadText(folder / "err.txt");
    ASSERT_TRUE(run.Started()) << run.Outcome().Describe();
    const std::string pausedAt = run.AwaitPause();
    const bool launcher = !pausedAt.empty();
    run.Resume();
    run.Signal(SIGTERM);
    if (!EndsWithin(run, kStopWithinMs)) {
      ADD_FAILURE() << "still running " << kStopWithinMs << " ms after SIGTERM"
                    << (launcher ? ", after it opened " + pausedAt : ", and it never showed its launcher");
      return;  // killed as the run goes
    }
    const int status = run.AwaitEnd();
    const std::string said = ReadText(folder / "err.txt");
    // The dynamic loader may find no room for a library: that is before the program.
    if (status == 127 && said.find("error while loading shared libraries") != std::string::npos) return;
    EXPECT_EQ(said.find("X Error of failed request"), std::string::npos) << said;
    if (launcher) {
      EXPECT_EQ(status, 0) << said;
      ++launched;
    } else {
      EXPECT_EQ(status, 1) << said;
      EXPECT_FALSE(Messages(said).empty()) << said;
      ++told;
    }
  }

  fs::path work_;
  XServer x_;
};

// As a user the limit binds, with 1 to 8 processes: the GL driver would start a pool of threads
// per core and wait for good on the first one refused.
TEST_F(WindowLimits, UnderAThreadLimitTheLauncherShowsAndAStopEndsIt) {
  if (!x_.Running()) GTEST_SKIP() << "no X server: " << x_.Why();
  const uid_t uid = other_user::OwnUid();
  const std::string program = program_run::CopyForAnyUser(TESARI_GAME, work_);
  ASSERT_FALSE(program.empty());
  int launched = 0, told = 0;
  for (rlim_t processes : {1, 2, 4, 8}) {
    SCOPED_TRACE(std::to_string(processes) + " processes");
    const fs::path folder = work_ / ("nproc" + std::to_string(processes));
    for (const char* own : {"", "usr", "runtime"}) ASSERT_TRUE(program_run::GiveFolderTo(folder / own, uid));
    std::vector<std::string> env = {"XDG_RUNTIME_DIR=" + (folder / "runtime").string(),
                                    "HOME=" + (folder / "runtime").string()};
#if defined(__SANITIZE_ADDRESS__)
    // The leak check stops the world with a thread of its own at exit, which the limit refuses.
    const char* given = std::getenv("ASAN_OPTIONS");
    env.push_back("ASAN_OPTIONS=" + std::string(given ? given : "") + ":detect_leaks=0");
#endif
    StartAndStop(program, folder, env, [=] { return other_user::BecomeWithLimit(uid, RLIMIT_NPROC, processes, processes); },
                 launched, told);
    if (HasFatalFailure() || IsSkipped()) return;
  }
  EXPECT_EQ(launched, 4) << "the launcher did not show under every limit";
}

// From 96 MiB to 544 MiB of address space, 32 MiB at a time.
TEST_F(WindowLimits, UnderAnAddressSpaceLimitTheLauncherShowsOrTheGameSaysWhy) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory needs more address space than any limit here";
#endif
  if (!x_.Running()) GTEST_SKIP() << "no X server: " << x_.Why();
  int launched = 0, told = 0;
  for (rlim_t mib = 96; mib <= 544; mib += 32) {
    SCOPED_TRACE(std::to_string(mib) + " MiB");
    const fs::path folder = work_ / ("as" + std::to_string(mib));
    fs::create_directories(folder / "usr");
    fs::create_directories(folder / "runtime");
    const rlim_t bytes = mib << 20;
    StartAndStop(TESARI_GAME, folder, {"XDG_RUNTIME_DIR=" + (folder / "runtime").string()},
                 [bytes] {
                   const rlimit limit{bytes, bytes};
                   return setrlimit(RLIMIT_AS, &limit) == 0;
                 },
                 launched, told);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(launched, 0);
}

// Wherever the game waits when the signal comes, a driver's call that never returns included, it
// ends by the signal within two seconds. (On the offscreen driver, with the renderer's set-up a
// preloaded wait of the kind.)
TEST(StopInADriver, EndsTheGameWithinTwoSeconds) {
  own_network::Enter();
  const fs::path work = MakeTempFolder("tesari_stop_in_a_driver");
  ASSERT_FALSE(work.empty());
  fs::create_directories(work / "usr");
  fs::create_directories(work / "runtime");
  Launch launch;
  launch.args = {TESARI_GAME};
  launch.cwd = work;
  launch.err = work / "err.txt";
  launch.env = {"XDG_RUNTIME_DIR=" + (work / "runtime").string(), "LD_PRELOAD=" DRIVER_WAIT_SHIM};
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's runtime is loaded after the preloaded library; that order is fine here.
  const char* given = std::getenv("ASAN_OPTIONS");
  launch.env.push_back("ASAN_OPTIONS=" + std::string(given ? given : "") + ":verify_asan_link_order=0");
#endif
  launch.pauseAt = "tesari-driver-wait";
  ProgramRun run(launch);
  ASSERT_TRUE(run.Started());
  ASSERT_FALSE(run.AwaitPause().empty()) << ReadText(work / "err.txt");
  run.Resume();
  usleep(200'000);  // into the wait
  run.Signal(SIGTERM);
  EXPECT_TRUE(EndsWithin(run, kStopWithinMs)) << "still waiting " << kStopWithinMs << " ms after SIGTERM";
  fs::remove_all(work);
}

}  // namespace
