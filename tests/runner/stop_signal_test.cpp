// A run stopped by SIGTERM, SIGINT or SIGHUP: tesari-headless writes the state and the transcript
// of what it played, removes its temporary user-data folder and ends by the signal.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "headless_output.h"
#include "program_run.h"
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
    // Every stop signal at its default, as a shell starts it, whatever the test runner set.
    program_run::ProgramRun run({.args = {TESARI_HEADLESS, "--ms", "2000000000", "--state", state, "--transcript", transcript},
                                 .env = {"TMPDIR=" + tmp.string()},
                                 .timeout = std::chrono::seconds(30)});
    ASSERT_TRUE(run.Started()) << run.Outcome().Describe();
    // Into the title loop (the user folder written), then well into the run.
    for (int i = 0; i < 600 && !RunHasStarted(tmp); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(RunHasStarted(tmp));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    run.Signal(sig);
    run.AwaitEnd();
    const program_run::Result& end = run.Outcome();
    if (end.end == program_run::End::kTimedOut) ADD_FAILURE() << "the run did not stop";
    ASSERT_EQ(end.end, program_run::End::kSignalled) << end.Describe();
    EXPECT_EQ(end.signal, sig);
    EXPECT_GT(Field(ReadText(state), "steps"), 0) << ReadText(state).substr(0, 200);
    EXPECT_TRUE(std::filesystem::exists(transcript));
    EXPECT_TRUE(IsEmpty(tmp)) << "the temporary user-data folder was left behind";
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
