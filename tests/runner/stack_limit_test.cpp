// Both programs started with a stack limit of 32 KiB, less than FreeType takes to draw a line of
// text: where the hard limit lets the program raise it, it plays; where it may not (a user's
// hard limit), it ends at once with status 1 and its message, never a crash.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "headless_output.h"
#include "other_user.h"
#include "own_network.h"
#include "platform/sys/text.h"
#include "program_run.h"
#include "temp_folder.h"
#include "texts/fatal.h"

namespace {

namespace fs = std::filesystem;
using program_run::Launch;
using program_run::ProgramRun;

struct StackCase {
  const char* name;
  bool window;     // the window's game (to its launcher) or a headless run that draws
  rlim_t kib;      // the soft limit
  bool hardToo;    // the hard limit the same, for a user who may not raise it; else unlimited
};

// 32 KiB: FreeType ran out drawing the launcher's or the play screen's text. Much below it the
// system's loader itself may run out before the program starts (at 16 KiB with a few KiB of
// environment), which no program can answer.
constexpr StackCase kCases[] = {
    {"the headless run, 32 KiB it may raise", false, 32, false},
    {"the headless run, 32 KiB for good", false, 32, true},
    {"the window's game, 32 KiB it may raise", true, 32, false},
    {"the window's game, 32 KiB for good", true, 32, true},
};

TEST(StackLimit, ATinyLimitIsRaisedOrRefusedWithTheMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's runtime needs more stack of its own than these limits leave";
#endif
  own_network::Enter();  // the window's game meets no other test's
  const fs::path work = MakeTempFolder("tesari_stack_limit");
  ASSERT_FALSE(work.empty());
  const uid_t uid = other_user::OwnUid();
  const std::string window = program_run::CopyForAnyUser(TESARI_GAME, work);
  const std::string headless = program_run::CopyForAnyUser(TESARI_HEADLESS, work);
  ASSERT_FALSE(window.empty() || headless.empty());
  const std::string text = sys::SjisToUtf8(texts::fatal::STACK_TOO_SMALL);
  const std::string refusal = text.substr(0, text.find('\n'));
  for (const StackCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = work / (std::string(c.window ? "window" : "headless") + std::to_string(c.kib) +
                                    (c.hardToo ? "hard" : "soft"));
    for (const char* own : {"", "usr", "runtime"}) {
      if (c.hardToo) {
        ASSERT_TRUE(program_run::GiveFolderTo(folder / own, uid));
      } else {
        fs::create_directories(folder / own);
      }
    }
    Launch launch;
    launch.cwd = folder;
    launch.err = folder / "err.txt";
    launch.env = {"XDG_RUNTIME_DIR=" + (folder / "runtime").string()};
    if (c.window) {
      launch.args = {window};
      launch.pauseAt = "ipafont";  // the launcher's font, drawn as soon as the launcher is open
    } else {
      launch.args = {headless, "--user-dir", (folder / "usr").string(), "--ms", "2000", "--frame",
                     "1900=" + (folder / "frame.png").string()};
    }
    const rlim_t soft = c.kib << 10, hard = c.hardToo ? soft : RLIM_INFINITY;
    // A hard limit binds only a user without the privilege to raise it: such a run is the test's
    // own user; the limit it may raise binds anyone.
    if (c.hardToo) {
      launch.inChild = [=] { return other_user::BecomeWithLimit(uid, RLIMIT_STACK, soft, hard); };
    } else {
      launch.inChild = [=] {
        const rlimit limit{soft, hard};
        return setrlimit(RLIMIT_STACK, &limit) == 0;
      };
    }
    launch.timeout = std::chrono::minutes(1);
    ProgramRun run(launch);
    if (run.Outcome().step == program_run::Step::kInChild) GTEST_SKIP() << ReadText(folder / "err.txt");
    ASSERT_TRUE(run.Started()) << run.Outcome().Describe();
    int status;
    if (c.window && !run.AwaitPause().empty()) {
      // Drawn, then closed by a stop signal as by its button.
      run.Resume();
      usleep(300'000);
      status = run.Stop();
      EXPECT_FALSE(c.hardToo) << "the launcher showed under a limit too small for it";
    } else {
      status = run.AwaitEnd();
    }
    const std::string said = ReadText(folder / "err.txt");
    if (c.hardToo) {
      EXPECT_EQ(status, 1) << said;
      EXPECT_NE(said.find(refusal), std::string::npos) << said;
      EXPECT_NE(said.find(std::to_string(c.kib) + " KiB"), std::string::npos) << said;
    } else {
      EXPECT_EQ(status, 0) << said;
      EXPECT_EQ(said.find(refusal), std::string::npos) << said;
      if (!c.window) {
        EXPECT_TRUE(fs::exists(folder / "frame.png")) << said;
      }
    }
  }
  fs::remove_all(work);
}

}  // namespace
