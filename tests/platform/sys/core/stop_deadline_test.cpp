// The end after a stop signal (EndWithinAfterStop): a program that waits on where a stop signal
// is only noted (a driver's wait that never returns) still ends by the signal once the grace has
// passed, but never in the middle of a file being written: the write is finished, or its
// temporary removed, first. Each case runs in a process of its own, since the note of a stop
// signal stays for the rest of a process.
#include <gtest/gtest.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sys/files.h"
#include "platform/sys/stop_signals.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kGraceMs = 100;
constexpr const char* kOld = "the save before";
constexpr const char* kNew = "the save being written, in two halves";
// Well past the grace, and far short of what a run waits for a case.
constexpr int kPastTheGraceMs = 500, kLongWaitMs = 10000;

int64_t NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
}

// Waits as a driver's thread pool does: woken by every signal, waiting again, for the time
// given; a case still running after it ends with status 3.
void WaitRegardless(int ms) {
  for (const int64_t end = NowMs() + ms; NowMs() < end;) usleep(10'000);
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int Temporaries(const fs::path& folder) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().find(sys::fs::kTemporaryMark) != std::string::npos) ++n;
  return n;
}

class StopDeadline : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = MakeTempFolder("tesari_stop_deadline");
    ASSERT_FALSE(folder_.empty());
    target_ = folder_ / "saves.tdx";
    std::ofstream(target_) << kOld;
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_, target_;
};

// Stopped where only the signal's note is taken, and waiting on: each stop signal ends it.
[[noreturn]] void StopWhileWaitingOn(int sig) {
  sys::InstallStopSignals();
  sys::EndWithinAfterStop(kGraceMs);
  raise(sig);
  WaitRegardless(kLongWaitMs);
  std::exit(3);
}

TEST_F(StopDeadline, AWaitThatNeverEndsIsEndedByTheStopSignal) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    EXPECT_EXIT(StopWhileWaitingOn(sig), ::testing::KilledBySignal(sig), "");
  }
}

// The grace passes while a save is half written: the rest is written and the file committed (or,
// when the write fails, its temporary removed), and only then does the program end.
[[noreturn]] void StopInTheMiddleOfAWrite(const fs::path& target, bool commit) {
  sys::InstallStopSignals();
  sys::EndWithinAfterStop(kGraceMs);
  sys::fs::File file;
  const std::string bytes = kNew;
  const uint32_t half = static_cast<uint32_t>(bytes.size() / 2);
  if (!file.Create(target.string(), true) || !file.Write(bytes.data(), half)) std::exit(4);
  raise(SIGTERM);
  WaitRegardless(kPastTheGraceMs);
  if (!file.Write(bytes.data() + half, static_cast<uint32_t>(bytes.size()) - half)) std::exit(4);
  if (commit) {
    file.Commit();
  } else {
    file.Close();  // as a failed write ends: the temporary removed
  }
  std::exit(3);  // the end should have come as the write ended
}

TEST_F(StopDeadline, AWriteUnderWayIsFinishedBeforeTheEnd) {
  EXPECT_EXIT(StopInTheMiddleOfAWrite(target_, true), ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_EQ(Read(target_), kNew);
  EXPECT_EQ(Temporaries(folder_), 0);
}

TEST_F(StopDeadline, AWriteThatFailsLeavesNoTemporaryBehindTheEnd) {
  EXPECT_EXIT(StopInTheMiddleOfAWrite(target_, false), ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_EQ(Read(target_), kOld);
  EXPECT_EQ(Temporaries(folder_), 0);
}

// Before any stop signal an alarm of someone else's (a test's own guard) keeps its default action.
[[noreturn]] void AlarmWithoutAStop() {
  sys::InstallStopSignals();
  sys::EndWithinAfterStop(kGraceMs);
  alarm(1);
  WaitRegardless(kLongWaitMs);
  std::exit(3);
}

TEST_F(StopDeadline, AnAlarmOfAnotherKeepsItsOwnEnd) {
  EXPECT_EXIT(AlarmWithoutAStop(), ::testing::KilledBySignal(SIGALRM), "");
}

}  // namespace
