// The real programs started with few file descriptors and nothing else running, at every limit
// from the least they load with up to one they play with: each either gets as far as its
// launcher or ends with status 1 and a message that reads (the title and the message in
// Japanese, the system's cause in English), and none says that it is already running.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "headless_output.h"
#include "own_network.h"
#include "platform/sys/text.h"
#include "program_run.h"
#include "temp_folder.h"
#include "texts/fatal.h"
#include "texts/startup.h"

namespace {

using program_run::Launch;
using program_run::ProgramRun;

struct Program {
  const char* name;
  std::vector<std::string> args;
};

class FewDescriptors : public ::testing::Test {
 protected:
  void SetUp() override {
    own_network::Enter();  // the window's game meets no other test's
    work_ = MakeTempFolder("tesari_few_fds");
    ASSERT_FALSE(work_.empty());
    std::filesystem::create_directory(work_ / "usr");
  }
  void TearDown() override { std::filesystem::remove_all(work_); }

  // The lines of standard error that are the program's messages (they start with its title), and
  // whether any line at all looks like one that was not converted ("???" where the title is).
  static std::vector<std::string> Messages(const std::string& said, bool& garbled) {
    const std::string title = sys::SjisToUtf8(texts::startup::PROGRAM_TITLE);
    std::vector<std::string> messages;
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) {
      if (line.compare(0, title.size(), title) == 0) messages.push_back(line);
      if (line.compare(0, 3, "???") == 0) garbled = true;
    }
    return messages;
  }

  std::filesystem::path work_;
};

TEST_F(FewDescriptors, AProgramThatCannotStartSaysWhyInWordsThatRead) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers' own checks take descriptors (a pipe to probe memory, files they report to):
  // a program run short of them fails inside the sanitizer before it can say anything itself.
  GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own";
#endif
  const Program programs[] = {
      {"the window's game", {TESARI_GAME}},
      {"the headless run", {TESARI_HEADLESS, "--user-dir", (work_ / "usr").string(), "--ms", "100"}},
  };
  const std::string running = sys::SjisToUtf8(texts::startup::ALREADY_RUNNING);
  for (const Program& program : programs) {
    int told = 0, launched = 0;
    for (rlim_t limit = 4; limit <= 16; ++limit) {
      SCOPED_TRACE(std::string(program.name) + " with " + std::to_string(limit) + " descriptors");
      Launch launch;
      launch.args = program.args;
      launch.cwd = work_;
      launch.err = work_ / "err.txt";
      launch.limits = {{RLIMIT_NOFILE, limit}};
      launch.pauseAt = "ipafont";  // the launcher's font: as far as a start goes
      launch.timeout = std::chrono::minutes(1);
      ProgramRun run(launch);
      ASSERT_TRUE(run.Started());
      const bool reachedTheLauncher = !run.AwaitPause().empty();
      const int status = reachedTheLauncher ? (run.Stop(), 0) : run.AwaitEnd();
      const std::string said = ReadText(work_ / "err.txt");
      bool garbled = false;
      const std::vector<std::string> messages = Messages(said, garbled);
      EXPECT_FALSE(garbled) << said;
      EXPECT_EQ(said.find(running), std::string::npos) << said;
      if (reachedTheLauncher) {
        ++launched;
        continue;
      }
      // The dynamic loader may find no descriptor for a library: that is before the program.
      if (status == 127 && said.find("error while loading shared libraries") != std::string::npos) continue;
      EXPECT_EQ(status, 1) << said;
      ASSERT_FALSE(messages.empty()) << said;
      for (const std::string& message : messages) {
        EXPECT_EQ(message.find('?'), std::string::npos) << message;
        EXPECT_NE(message.find(std::strerror(EMFILE)), std::string::npos) << message;
      }
      ++told;
    }
    EXPECT_GT(told, 0) << program.name << " never ran short of descriptors";
    EXPECT_GT(launched, 0) << program.name << " never started";
  }
}

// The window's game tries "usr/" where it was started and then "usr/" beside the program. Short
// of descriptors, the test of the first fails for want of one, and so does the second's, which
// says nothing of that folder (it is not even there): the message names the first.
TEST_F(FewDescriptors, TheFolderNamedIsTheOneThereNotTheNextCandidate) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own";
#endif
  const std::string refusal = SaidOnOneLine(texts::fatal::CANNOT_WRITE);
  const std::string named = refusal + " " + (work_ / "usr").string() + "/: " + std::strerror(EMFILE);
  int refused = 0;
  for (rlim_t limit = 4; limit <= 16; ++limit) {
    SCOPED_TRACE(std::to_string(limit) + " descriptors");
    Launch launch;
    launch.args = {TESARI_GAME};
    launch.cwd = work_;
    launch.err = work_ / "err.txt";
    launch.limits = {{RLIMIT_NOFILE, limit}};
    launch.pauseAt = "ipafont";
    launch.timeout = std::chrono::minutes(1);
    ProgramRun run(launch);
    ASSERT_TRUE(run.Started());
    if (!run.AwaitPause().empty()) {
      run.Stop();
      continue;
    }
    run.AwaitEnd();
    const std::string said = ReadText(work_ / "err.txt");
    if (said.find(refusal) == std::string::npos) continue;
    ++refused;
    EXPECT_NE(said.find(named), std::string::npos) << said;
  }
  EXPECT_GT(refused, 0) << "no limit left the folder's test without a descriptor";
}

}  // namespace
