// The real program clearing a stage, held just before its first write (the high-score code's
// temporary) while its user-data folder is changed under it: the writes go into the folder the
// run locked, wherever that folder now is, and never into another folder that has taken its
// path (held by another run); a folder that is gone takes no write, and the run ends with the
// write's message.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "headless_output.h"
#include "program_run.h"
#include "stage_clear_run.h"
#include "temp_folder.h"
#include "texts/score.h"

namespace {

using program_run::Launch;
using program_run::ProgramRun;

struct Case {
  const char* what;
  std::function<void(const std::filesystem::path& folder)> change;
  bool saved;  // the run saves (into the folder it locked), else it ends with the message
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class FolderChangedUnderARun : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    work_ = MakeTempFolder("tesari_folder_moved");
    ASSERT_FALSE(work_.empty());
    at_ = BeforeTheWayOut(work_, 10101);
    ASSERT_FALSE(at_.empty());
    std::ofstream(work_ / "right.keys") << "100 down RIGHT\n";
  }
  void TearDown() override { std::filesystem::remove_all(work_); }

  Launch StageClear(const std::filesystem::path& folder) const {
    Launch launch;
    launch.args = {TESARI_HEADLESS, "--user-dir", folder.string(), "--area", "10101", "--at", at_, "--keys",
                   (work_ / "right.keys").string(), "--ms", "20000"};
    launch.cwd = work_;
    launch.err = work_ / "first.err";
    launch.pauseCall = "openat";
    launch.pauseAt = "password.txt.tmp-";
    launch.timeout = std::chrono::minutes(1);
    return launch;
  }

  std::filesystem::path work_;
  std::string at_;
};

// Whether the folder holds anything of the stage clear's writes: the save or the high-score code,
// whole or as a temporary (the other run there writes its own files meanwhile).
bool HasTheStageClearsFiles(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("saves.tdx", 0) == 0 || name.rfind("password.txt", 0) == 0) return true;
  }
  return false;
}

TEST_P(FolderChangedUnderARun, TheWritesGoToTheFolderItLockedOrNowhere) {
  const Case& c = GetParam();
  const std::filesystem::path folder = work_ / "A", moved = work_ / "A.moved";
  std::filesystem::create_directory(folder);
  ProgramRun run(StageClear(folder));
  ASSERT_TRUE(run.Started());
  ASSERT_FALSE(run.AwaitPause().empty()) << "no high-score code was written: " << ReadText(work_ / "first.err");
  c.change(folder);
  // Where a new folder took the path, another run holds it, as a second game would.
  std::unique_ptr<ProgramRun> other;
  if (std::filesystem::is_directory(folder)) {
    Launch holding;
    holding.args = {TESARI_HEADLESS, "--user-dir", folder.string(), "--ms", "2000000000"};
    holding.cwd = work_;
    holding.err = work_ / "other.err";
    holding.pauseAt = "ipafont";  // its launcher's font: its locks are taken by then
    holding.timeout = std::chrono::minutes(1);
    other = std::make_unique<ProgramRun>(holding);
    ASSERT_FALSE(other->AwaitPause().empty()) << "the other run did not start: " << ReadText(work_ / "other.err");
    other->Resume();
  }
  const std::string before = std::filesystem::is_regular_file(folder) ? ReadText(folder) : "";

  run.Resume();
  const int status = run.AwaitEnd();
  const std::string said = ReadText(work_ / "first.err");
  if (c.saved) {
    EXPECT_EQ(status, 0) << said;
    EXPECT_TRUE(std::filesystem::is_regular_file(moved / "saves.tdx")) << said;
    EXPECT_TRUE(std::filesystem::is_regular_file(moved / "password.txt")) << said;
  } else {
    EXPECT_EQ(status, 1) << said;
    const size_t message = said.find(SaidOnOneLine(texts::score::CANNOT_WRITE));
    ASSERT_NE(message, std::string::npos) << said;
    EXPECT_NE(said.find("password.txt: ", message), std::string::npos) << said;
  }
  if (std::filesystem::is_directory(folder)) {
    EXPECT_FALSE(HasTheStageClearsFiles(folder)) << "the run wrote into the folder that took its folder's path";
  } else if (std::filesystem::exists(folder)) {
    EXPECT_EQ(ReadText(folder), before) << "the file in the folder's place was changed";
  }
  if (other) {
    EXPECT_NE(other->Stop(), 1) << ReadText(work_ / "other.err");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FolderChangedUnderARun,
    ::testing::Values(
        Case{"renamed, and a new folder made in its place",
             [](const std::filesystem::path& f) {
               std::filesystem::rename(f, f.string() + ".moved");
               std::filesystem::create_directory(f);
             },
             true},
        Case{"renamed", [](const std::filesystem::path& f) { std::filesystem::rename(f, f.string() + ".moved"); }, true},
        Case{"deleted", [](const std::filesystem::path& f) { std::filesystem::remove_all(f); }, false},
        Case{"deleted, and a file put in its place",
             [](const std::filesystem::path& f) {
               std::filesystem::remove_all(f);
               std::ofstream(f) << "a file of the user's";
             },
             false}),
    [](const auto& row) {
      std::string name = row.param.what;
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
