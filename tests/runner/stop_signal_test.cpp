// A run stopped by SIGTERM, SIGINT or SIGHUP: tesari-headless writes the state and the transcript
// of what it played, removes its temporary user-data folder and ends by the signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "headless_output.h"
#include "temp_folder.h"

namespace {

// The one temporary user-data folder of the run in `tmp`, once the game has written into it.
bool RunHasStarted(const std::filesystem::path& tmp) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(tmp, ec))
    if (entry.is_directory() && std::filesystem::exists(entry.path() / "password.txt")) return true;
  return false;
}

bool IsEmpty(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_empty(folder, ec) && !ec;
}

TEST(StopSignal, TheRunWritesItsResultsRemovesItsFolderAndEndsByTheSignal) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    const auto dir = MakeTempFolder("tesari_stop_signal");
    const auto tmp = dir / "tmp";
    std::filesystem::create_directory(tmp);
    const std::string state = (dir / "s.json").string(), transcript = (dir / "t.jsonl").string();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // As a shell starts it: every stop signal at its default, whatever the test runner set.
      for (int s : {SIGTERM, SIGINT, SIGHUP}) signal(s, SIG_DFL);
      setenv("TMPDIR", tmp.c_str(), 1);
      execl(TESARI_HEADLESS, TESARI_HEADLESS, "--ms", "2000000000", "--state", state.c_str(), "--transcript",
            transcript.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    // Into the title loop (the user folder written), then well into the run.
    for (int i = 0; i < 600 && !RunHasStarted(tmp); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(RunHasStarted(tmp));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(child, sig);
    int raw = 0;
    for (int i = 0; i < 600 && waitpid(child, &raw, WNOHANG) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (waitpid(child, &raw, WNOHANG) == 0) {
      kill(child, SIGKILL);
      waitpid(child, &raw, 0);
      ADD_FAILURE() << "the run did not stop";
    }
    ASSERT_TRUE(WIFSIGNALED(raw)) << "status " << raw;
    EXPECT_EQ(WTERMSIG(raw), sig);
    EXPECT_GT(Field(ReadText(state), "steps"), 0) << ReadText(state).substr(0, 200);
    EXPECT_TRUE(std::filesystem::exists(transcript));
    EXPECT_TRUE(IsEmpty(tmp)) << "the temporary user-data folder was left behind";
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
