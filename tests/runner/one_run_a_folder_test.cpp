// The two real programs on one user-data folder: the window's game (on SDL's offscreen driver,
// its folder "usr/" where it is started) and tesari-headless, each reaching the folder by a path
// of its own. Whichever starts first keeps the other out, which says 「すでに実行中です。」 and
// ends with status 1.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "headless_output.h"
#include "platform/sys/headless/instance_lock.h"
#include "platform/sys/text.h"
#include "shell/program_start.h"
#include "temp_folder.h"
#include "texts/startup.h"

namespace {

// The program started in `cwd` with its standard error into `err`, on no display and no sound
// card: the game opens its launcher offscreen and waits in it.
pid_t Start(const std::vector<std::string>& args, const std::filesystem::path& cwd, const std::filesystem::path& err) {
  const pid_t child = fork();
  if (child != 0) return child;
  if (chdir(cwd.c_str()) != 0) _exit(126);
  const int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || dup2(fd, 2) < 0) _exit(126);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

// Waits until the program holds the folder's lock; false when it ended first or took a minute
// without it (a bound, so that a start that never comes fails the case instead of hanging it).
bool AwaitTheFolderHeld(pid_t program, const std::filesystem::path& folder) {
  for (int tries = 0; tries < 6000; ++tries) {
    sys::InstanceLock probe;
    if (!probe.Acquire(sys::InstanceLock::FolderName(startup::kInstanceLockName, folder.string()))) return true;
    probe.Release();
    int status = 0;
    if (waitpid(program, &status, WNOHANG) == program) return false;
    usleep(10'000);
  }
  return false;
}

// The program's exit status; -1 when a signal ended it, or when it was still running after a
// minute (then it is killed: a second start that was let in would wait in its launcher for good).
int AwaitTheEnd(pid_t program) {
  int status = 0;
  for (int tries = 0; tries < 6000; ++tries) {
    if (waitpid(program, &status, WNOHANG) == program) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    usleep(10'000);
  }
  kill(program, SIGKILL);
  waitpid(program, &status, 0);
  return -1;
}

// The exit status once a stop signal asked the program to end.
int StopAndWait(pid_t program) {
  kill(program, SIGTERM);
  return AwaitTheEnd(program);
}

struct Program {
  const char* name;
  std::vector<std::string> args;  // the headless run's folder is the link to usr/
};

class OneRunAFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = MakeTempFolder("tesari_one_run");
    ASSERT_FALSE(work_.empty());
    std::filesystem::create_directory(work_ / "usr");
    std::filesystem::create_directory_symlink(work_ / "usr", work_ / "link");
  }
  void TearDown() override { std::filesystem::remove_all(work_); }

  // `first` runs and holds the folder; `second` is refused and says so.
  void SecondIsRefused(const Program& first, const Program& second) {
    const pid_t running = Start(first.args, work_, work_ / "first.err");
    ASSERT_GT(running, 0);
    const bool held = AwaitTheFolderHeld(running, work_ / "usr");
    if (held) {
      const pid_t refused = Start(second.args, work_, work_ / "second.err");
      ASSERT_GT(refused, 0);
      EXPECT_EQ(AwaitTheEnd(refused), 1) << second.name << " was not refused";
      const std::string said = ReadText(work_ / "second.err");
      EXPECT_NE(said.find(sys::SjisToUtf8(texts::startup::ALREADY_RUNNING)), std::string::npos) << said;
    }
    const int ended = StopAndWait(running);
    ASSERT_TRUE(held) << first.name << " never held the folder: " << ReadText(work_ / "first.err");
    EXPECT_NE(ended, 1) << first.name << " failed: " << ReadText(work_ / "first.err");
  }

  std::filesystem::path work_;
};

TEST_F(OneRunAFolder, TheWindowsGameAndAHeadlessRunNeverShareIt) {
  const Program game{"the window's game", {TESARI_GAME}};
  const Program headless{"the headless run", {TESARI_HEADLESS, "--user-dir", (work_ / "link").string(), "--ms", "2000000000"}};
  {
    SCOPED_TRACE("the game first");
    SecondIsRefused(game, headless);
  }
  {
    SCOPED_TRACE("the headless run first");
    SecondIsRefused(headless, game);
  }
}

}  // namespace
