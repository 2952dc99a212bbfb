// The two real programs on one user-data folder: the window's game (on SDL's offscreen driver,
// its folder "usr/" where it is started) and tesari-headless, each reaching the folder by a path
// of its own, and the second started in the first one's network namespace or in another, on a
// file system that takes a flock on a folder or on one that takes none. Whichever starts first
// keeps the other out, which says 「すでに実行中です。」 and ends with status 1; two of the user's
// games on one folder are one too many wherever the second starts.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "headless_output.h"
#include "no_flock.h"
#include "own_network.h"
#include "platform/sys/text.h"
#include "program_run.h"
#include "stage_clear_run.h"
#include "temp_folder.h"
#include "texts/startup.h"

namespace {

using program_run::Launch;
using program_run::ProgramRun;

struct Program {
  const char* name;
  std::vector<std::string> args;  // the headless run's folder is the link to usr/
};

class OneRunAFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    own_network::Enter();  // another test's game is none of this one's business
    work_ = MakeTempFolder("tesari_one_run");
    ASSERT_FALSE(work_.empty());
    std::filesystem::create_directory(work_ / "usr");
    std::filesystem::create_directory_symlink(work_ / "usr", work_ / "link");
  }
  void TearDown() override { std::filesystem::remove_all(work_); }

  // Started where usr/ is, with env_ in its environment.
  Launch LaunchOf(std::vector<std::string> args, const char* err) const {
    Launch launch;
    launch.args = std::move(args);
    launch.cwd = work_;
    launch.err = work_ / err;
    launch.env = env_;
    launch.timeout = std::chrono::minutes(1);  // a start that was let in would wait in its launcher
    return launch;
  }

  // `first` runs and holds the folder (held still as it opens its launcher's font, long after its
  // locks are taken); `second`, started behind `through`, is refused and says so.
  void SecondIsRefused(const Program& first, const Program& second, const std::vector<std::string>& through) {
    SCOPED_TRACE(std::string(first.name) + " first, then " + second.name);
    Launch held = LaunchOf(first.args, "first.err");
    held.pauseAt = "ipafont";
    ProgramRun running(held);
    ASSERT_TRUE(running.Started());
    const bool holds = !running.AwaitPause().empty();
    if (holds) {
      std::vector<std::string> args = through;
      args.insert(args.end(), second.args.begin(), second.args.end());
      ProgramRun refused(LaunchOf(args, "second.err"));
      EXPECT_EQ(refused.AwaitEnd(), 1) << second.name << " was not refused: " << ReadText(work_ / "second.err");
      const std::string said = ReadText(work_ / "second.err");
      EXPECT_NE(said.find(sys::SjisToUtf8(texts::startup::ALREADY_RUNNING)), std::string::npos) << said;
    }
    const int ended = running.Stop();
    ASSERT_TRUE(holds) << first.name << " never held the folder: " << ReadText(work_ / "first.err");
    EXPECT_NE(ended, 1) << first.name << " failed: " << ReadText(work_ / "first.err");
  }

  void EveryPair(const std::vector<std::string>& through) {
    const Program game{"the window's game", {TESARI_GAME}};
    const Program headless{"the headless run",
                           {TESARI_HEADLESS, "--user-dir", (work_ / "link").string(), "--ms", "2000000000"}};
    SecondIsRefused(game, headless, through);
    SecondIsRefused(headless, game, through);
    SecondIsRefused(headless, headless, through);
    SecondIsRefused(game, game, through);  // the user's second game, by the program's own lock
  }

  std::filesystem::path work_;
  std::vector<std::string> env_;
};

TEST_F(OneRunAFolder, TheWindowsGameAndAHeadlessRunNeverShareIt) { EveryPair({}); }

// On a file system that takes no flock on a folder (NFS without local_lock: ENOLCK), both
// programs start, and the folder is still one run's: its lock is then a name every run on the
// machine meets.
TEST_F(OneRunAFolder, AFolderThatTakesNoFlockIsStillOneRunAtATime) {
  std::filesystem::create_directory(work_ / "runtime");
  env_ = no_flock::Environment(work_, ENOLCK);
  // The user's runtime folder is on it too, where the window's game once took its own lock.
  env_.push_back("XDG_RUNTIME_DIR=" + (work_ / "runtime").string());
  EveryPair({});
}

// A second start in a network namespace of its own (a sandbox or a container without a network
// that shares the folder) meets the same locks: they are on the folders, not on names.
TEST_F(OneRunAFolder, NorDoesASecondInAnotherNetworkNamespace) {
  std::string why;
  const std::vector<std::string> through = program_run::OtherNetworkNamespace(why);
  if (through.empty()) GTEST_SKIP() << why;
  EveryPair(through);
}

// The first run held just before its stage-clear save's flush, its temporary written: a second
// start from another network namespace is refused before it can clear away that temporary as one
// a killed run left, and the first then saves as it would have.
TEST_F(OneRunAFolder, ARunFromAnotherNetworkNamespaceLeavesTheFirstOnesSaveAlone) {
  std::string why;
  const std::vector<std::string> through = program_run::OtherNetworkNamespace(why);
  if (through.empty()) GTEST_SKIP() << why;
  const std::filesystem::path folder = work_ / "A";
  std::filesystem::create_directory(folder);
  const std::string at = BeforeTheWayOut(work_, 10101);
  ASSERT_FALSE(at.empty());
  std::ofstream(work_ / "right.keys") << "100 down RIGHT\n";
  Launch saving = LaunchOf({TESARI_HEADLESS, "--user-dir", folder.string(), "--area", "10101", "--at", at, "--keys",
                            (work_ / "right.keys").string(), "--ms", "20000"},
                           "first.err");
  saving.pauseCall = "fsync";
  saving.pauseAt = "saves.tdx.tmp-";
  ProgramRun first(saving);
  ASSERT_TRUE(first.Started());
  ASSERT_FALSE(first.AwaitPause().empty()) << "no save was flushed: " << ReadText(work_ / "first.err");

  std::vector<std::string> args = through;
  for (const char* a : {TESARI_HEADLESS, "--user-dir"}) args.emplace_back(a);
  args.insert(args.end(), {folder.string(), "--ms", "100"});
  ProgramRun second(LaunchOf(args, "second.err"));
  EXPECT_EQ(second.AwaitEnd(), 1) << "the second run was let in: " << ReadText(work_ / "second.err");
  EXPECT_NE(ReadText(work_ / "second.err").find(sys::SjisToUtf8(texts::startup::ALREADY_RUNNING)), std::string::npos);

  first.Resume();
  EXPECT_EQ(first.AwaitEnd(), 0) << ReadText(work_ / "first.err");
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "saves.tdx"));
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

}  // namespace
