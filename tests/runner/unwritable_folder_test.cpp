// The real programs refusing a user-data folder they cannot write in: the message, the folder and
// the system's cause, as every failed write is named, and status 1.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "headless_output.h"
#include "own_network.h"
#include "program_run.h"
#include "temp_folder.h"
#include "texts/fatal.h"

namespace {

using program_run::Launch;
using program_run::ProgramRun;

class UnwritableFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    own_network::Enter();  // the window's game meets no other test's
    work_ = MakeTempFolder("tesari_unwritable");
    ASSERT_FALSE(work_.empty());
  }
  void TearDown() override { std::filesystem::remove_all(work_); }

  Launch LaunchOf(std::vector<std::string> args) const {
    Launch launch;
    launch.args = std::move(args);
    launch.cwd = work_;
    launch.err = work_ / "err.txt";
    launch.timeout = std::chrono::minutes(1);
    return launch;
  }

  // The run ends with status 1 and the refusal: the message, then the folder and the cause.
  void ExpectRefused(const Launch& launch, const std::string& folder, int cause) {
    ProgramRun run(launch);
    const int status = run.AwaitEnd();
    const std::string said = ReadText(work_ / "err.txt");
    if (run.Outcome().step == program_run::Step::kInChild) GTEST_SKIP() << "cannot be set up here: " << said;
    ASSERT_EQ(run.Outcome().step, program_run::Step::kNone) << run.Outcome().Describe();
    EXPECT_EQ(status, 1) << said;
    const std::string refusal = SaidOnOneLine(texts::fatal::CANNOT_WRITE) + " " + folder + ": " + std::strerror(cause);
    EXPECT_NE(said.find(refusal), std::string::npos) << said;
  }

  std::filesystem::path work_;
};

// A folder that is a loop of links, for both programs ("usr/" where the window's game starts).
TEST_F(UnwritableFolder, ALoopOfLinksIsNamedWithItsCause) {
  std::filesystem::create_directory_symlink(work_ / "usr", work_ / "usr");
  const std::string folder = (work_ / "usr").string() + "/";
  ExpectRefused(LaunchOf({TESARI_HEADLESS, "--user-dir", folder, "--ms", "100"}), folder, ELOOP);
  ExpectRefused(LaunchOf({TESARI_GAME}), folder, ELOOP);
}

// A file system with no inode left (a tiny tmpfs, mounted in a mount namespace of the run's own:
// as root, or in a user namespace of its own where that may be made).
TEST_F(UnwritableFolder, AFileSystemWithNoInodeLeftIsNamedWithItsCause) {
  const std::filesystem::path small = work_ / "small";
  std::filesystem::create_directory(small);
  const std::string folder = (small / "usr").string() + "/";
  Launch launch = LaunchOf({TESARI_HEADLESS, "--user-dir", folder, "--ms", "100"});
  const std::string uidMap = "0 " + std::to_string(getuid()) + " 1", gidMap = "0 " + std::to_string(getgid()) + " 1";
  launch.inChild = [small, uidMap, gidMap] {
    const auto say = [](const char* what) {
      (void)!write(2, what, std::strlen(what));
      return false;
    };
    const auto put = [](const char* file, std::string_view text) {
      const int fd = open(file, O_WRONLY | O_CLOEXEC);
      const bool done = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
      if (fd >= 0) close(fd);
      return done;
    };
    if (unshare(CLONE_NEWNS) != 0) {
      if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return say("no mount namespace can be made\n");
      if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", uidMap) ||
          !put("/proc/self/gid_map", gidMap))
        return say("no user namespace of its own\n");
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return say("mounts cannot be made private\n");
    // One inode for the root, one for usr/: none left for a file.
    if (mount("tesari-full", small.c_str(), "tmpfs", 0, "nr_inodes=2,size=64k") != 0) return say("no tmpfs mount\n");
    if (mkdir((small / "usr").c_str(), 0755) != 0) return say("no usr/ on the tmpfs\n");
    return true;
  };
  ExpectRefused(launch, folder, ENOSPC);
}

}  // namespace
