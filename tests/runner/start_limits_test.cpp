// The real program's first start, every blend table built, under a limit on processes and under
// limits on address space. Helper threads the system will not start leave the work to those that
// did (or to the loading thread alone): the same tables, byte for byte, and the same play. Where
// memory itself runs out the game ends with its message and status 1, never an abort.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "headless_output.h"
#include "platform/sys/text.h"
#include "program_run.h"
#include "temp_folder.h"
#include "texts/fatal.h"
#include "texts/startup.h"

namespace {

namespace fs = std::filesystem;
using program_run::Launch;
using program_run::Step;

// A first start of program in dir, written into dir as state.json and err.txt.
Launch FirstStart(const fs::path& dir, const std::string& program = TESARI_HEADLESS) {
  return {.args = {program, "--user-dir", dir.string(), "--ms", "6000", "--state", (dir / "state.json").string()},
          .err = dir / "err.txt"};
}

// The address sanitizer's leak check left out: at exit it stops the world with a thread of its
// own, which a limit on processes refuses. The other tests check for leaks.
std::vector<std::string> WithoutTheLeakCheck() {
#if defined(__SANITIZE_ADDRESS__)
  const char* given = std::getenv("ASAN_OPTIONS");
  return {"ASAN_OPTIONS=" + std::string(given ? given : "") + ":detect_leaks=0"};
#else
  return {};
#endif
}

// The blend-table caches the start wrote in got are those in want, byte for byte; their number.
int ExpectTheSameCaches(const fs::path& got, const fs::path& want) {
  int caches = 0;
  for (const auto& e : fs::directory_iterator(want)) {
    if (e.path().extension() != ".tmp") continue;
    ++caches;
    EXPECT_EQ(ReadText(got / e.path().filename()), ReadText(e.path())) << e.path().filename();
  }
  for (const auto& e : fs::directory_iterator(got)) {
    if (e.path().extension() != ".tmp") continue;
    EXPECT_TRUE(fs::exists(want / e.path().filename())) << e.path();
  }
  return caches;
}

class StartLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = MakeTempFolder("tesari_start_limits");
    ASSERT_FALSE(work_.empty());
    fs::create_directory(work_ / "free");
    ASSERT_EQ(program_run::Run(FirstStart(work_ / "free")).status, 0) << ReadText(work_ / "free" / "err.txt");
    freeState_ = ReadText(work_ / "free" / "state.json");
    ASSERT_FALSE(freeState_.empty());
  }
  void TearDown() override { fs::remove_all(work_); }

  fs::path work_;
  std::string freeState_;
};

// 1, 2, 4 and 8 processes of the user (16 left room enough before): each thread counts as one,
// so that 1 leaves the loading thread alone.
TEST_F(StartLimits, FewerThreadsBuildTheSameTablesAndPlayTheSame) {
  // Run as nobody, the program is a copy in the test's own folder: the checkout it was built in
  // may lie under folders only their owner can pass through.
  std::string program = TESARI_HEADLESS;
  if (!program_run::LimitBindsUs(RLIMIT_NPROC)) {
    program = program_run::CopyForAnyUser(program, work_);
    ASSERT_FALSE(program.empty()) << "cannot copy " << TESARI_HEADLESS;
  }
  for (rlim_t processes : {1, 2, 4, 8}) {
    SCOPED_TRACE(processes);
    const fs::path dir = work_ / ("nproc" + std::to_string(processes));
    ASSERT_TRUE(program_run::MakeWritableUnderLimit(dir, RLIMIT_NPROC));
    Launch launch = FirstStart(dir, program);
    launch.env = WithoutTheLeakCheck();
    launch.limits = {{RLIMIT_NPROC, processes}};
    launch.user = program_run::UserBoundBy(RLIMIT_NPROC);
    const program_run::Result run = program_run::Run(launch);
    if (run.step == Step::kUser) GTEST_SKIP() << "run as root, and cannot become uid 65534 to be bound by the limit";
    ASSERT_NE(run.step, Step::kExec) << "uid 65534 cannot run " << program << ": " << run.Describe();
    const std::string error = ReadText(dir / "err.txt");
    ASSERT_EQ(run.status, 0) << run.Describe() << "\n" << error;
    EXPECT_EQ(error.find("terminate"), std::string::npos) << error;
    EXPECT_EQ(ExpectTheSameCaches(dir, work_ / "free"), 49);
    EXPECT_EQ(ReadText(dir / "state.json"), freeState_);
  }
}

// From 256 MiB down, 8 MiB at a time, to where the system cannot load the program at all: each
// start plays as the free one did, or ends with status 1 and a message that says why.
TEST_F(StartLimits, UnderAnAddressSpaceLimitTheStartPlaysOrSaysMemoryRanOut) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer's shadow memory needs more address space than any limit here";
#endif
  // The game's own messages for it: memory, or a device it could not make for want of it; the
  // detail says "out of memory" in case the message's own conversion found none either.
  auto firstLine = [](const char* sjis) {
    const std::string text = sys::SjisToUtf8(sjis);
    return text.substr(0, text.find('\n'));
  };
  const std::string outOfMemory = firstLine(texts::fatal::OUT_OF_MEMORY), noDevice = firstLine(texts::startup::DEVICE_FAILED);
  int played = 0, ranOut = 0;
  for (rlim_t mib = 256; mib >= 64; mib -= 8) {
    SCOPED_TRACE(std::to_string(mib) + " MiB");
    const fs::path dir = work_ / ("as" + std::to_string(mib));
    fs::create_directory(dir);
    Launch launch = FirstStart(dir);
    launch.limits = {{RLIMIT_AS, mib << 20}};
    const program_run::Result run = program_run::Run(launch);
    const int status = run.status;
    const std::string error = ReadText(dir / "err.txt");
    if (status == 127 && error.find("error while loading shared libraries") != std::string::npos) break;
    EXPECT_EQ(error.find("terminate"), std::string::npos) << error;
    if (status == 0) {
      ++played;
      EXPECT_EQ(ReadText(dir / "state.json"), freeState_);
      EXPECT_EQ(ExpectTheSameCaches(dir, work_ / "free"), 49);
    } else {
      EXPECT_EQ(status, 1) << run.Describe() << "\n" << error;
      const bool memory = error.find(outOfMemory) != std::string::npos || error.find("out of memory") != std::string::npos;
      EXPECT_TRUE(memory || error.find(noDevice) != std::string::npos) << error;
      ranOut += memory;
    }
    if (mib >= 160) {
      EXPECT_EQ(status, 0) << "the start needs about 100 MiB: " << error;
    }
  }
  EXPECT_GT(played, 0);
  EXPECT_GT(ranOut, 0) << "no limit ran memory out before the program could not load: the case tests nothing";
}

}  // namespace
