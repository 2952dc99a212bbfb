// Keyboard binding files read by the real program's start-up: one of more records than a screen
// has items, whose records of the six bindings give their keys while those of other ids are
// ignored, and one that claims two thousand million records in a sparse file of a few kilobytes,
// taken as it stands without waiting for its holes, and whose read a stop signal ends at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "headless_run.h"
#include "program_run.h"
#include "scene/key_binding_file.h"
#include "temp_folder.h"

namespace {

using keyfile::BindingFile;
using keyfile::Record;

// The thirteen key slots of the run's start-up, in order.
std::vector<int> KeySlots(const std::string& state) {
  std::vector<int> slots;
  const size_t at = state.find("\"keySlots\": [");
  if (at == std::string::npos) return slots;
  const char* p = state.c_str() + at + 13;
  while (*p && *p != ']') {
    char* end = nullptr;
    slots.push_back(static_cast<int>(std::strtol(p, &end, 10)));
    p = end;
    while (*p == ',' || *p == ' ') ++p;
  }
  return slots;
}

TEST(BindingFile, ThirtyThreeRecordsOfWhichSixAreKnownAreTaken) {
  const auto dir = MakeTempFolder("tesari_binding_file");
  ASSERT_FALSE(dir.empty());
  // The six bindings (A, S, D, F, G, H) among 27 records of an id no binding has, one of them on
  // the key the jump would otherwise keep.
  const Record known[] = {{0x1E, BindingId::kJump},   {0x1F, BindingId::kMagicExamine}, {0x20, BindingId::kSpirit},
                          {0x21, BindingId::kLookUp}, {0x22, BindingId::kLookDown},     {0x23, BindingId::kSkipMessage}};
  std::vector<Record> records;
  for (int r = 0; r < 33; ++r)
    records.push_back(r % 5 == 2 && r / 5 < 6 ? known[r / 5] : Record{0x2E, BindingId{4242}});
  ASSERT_EQ(records.size(), 33u);
  const std::vector<uint8_t> file = BindingFile(1000, 33, records);
  std::ofstream(dir / "keyconf1.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));

  const HeadlessRun run = RunHeadlessIn(dir, dir, "run", "--auto-advance --choose 106 --ms 30000");
  EXPECT_EQ(run.status, 0) << run.error;
  const std::vector<int> slots = KeySlots(run.state);
  ASSERT_EQ(slots.size(), 13u) << run.state;
  // Slots 7-12: jump, magic, spirit, look up, look down, skip, each the key of its record.
  EXPECT_EQ(std::vector<int>(slots.begin() + 7, slots.end()), (std::vector<int>{0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23}));
  // The controller's file is missing: its defaults (buttons 1, 2, 0, 9, 5, 4, 3).
  EXPECT_EQ(std::vector<int>(slots.begin(), slots.begin() + 7), (std::vector<int>{1, 2, 0, 9, 5, 4, 3}));
  std::filesystem::remove_all(dir);
}

// A file of 40 MiB of records, every byte of them read: the loading screen comes back while they
// are read, its bar moving across and ending full, and the file's last record is taken.
TEST(BindingFile, ALongReadShowsTheLoadingScreenAgainUntilItIsDone) {
  const auto dir = MakeTempFolder("tesari_long_bindings");
  ASSERT_FALSE(dir.empty());
  std::filesystem::create_directory(dir / "plain");
  const HeadlessRun plain = RunHeadlessIn(dir / "plain", dir, "plain", "--ms 9000");
  ASSERT_EQ(plain.status, 0) << plain.error;

  constexpr uint32_t n = (40u << 20) / 24;
  std::vector<Record> records(n, Record{0x10, BindingId{4242}});
  records.back() = {0x1E, BindingId::kJump};
  const std::vector<uint8_t> file = BindingFile(1000, n, records);
  std::ofstream(dir / "keyconf1.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  const HeadlessRun run = RunHeadlessIn(dir, dir, "run", "--ms 9000");
  EXPECT_EQ(run.status, 0) << run.error;
  // Told at 16 and 32 MiB read (40 and 80 percent), then full.
  EXPECT_EQ(Field(run.state, "loadingScreens"), Field(plain.state, "loadingScreens") + 3) << run.state;
  EXPECT_EQ(Field(run.state, "lastProgress"), 100);
  const std::vector<int> slots = KeySlots(run.state);
  ASSERT_EQ(slots.size(), 13u) << run.state;
  EXPECT_EQ(slots[7], 0x1E);
  std::filesystem::remove_all(dir);
}

// 2^31 records, 40 + 24 x 2^31 bytes (48 GiB), all holes but the header and three blocks of
// records: the six bindings at the start, the magic's again half-way and the jump's in the very
// last record. Four blocks on the disk.
constexpr uint32_t kSparseCount = 1u << 31;

bool WriteSparseBindingFile(const std::filesystem::path& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const std::vector<uint8_t> head = BindingFile(1000, kSparseCount,
                                                {{0x1E, BindingId::kJump},   {0x1F, BindingId::kMagicExamine},
                                                 {0x20, BindingId::kSpirit}, {0x21, BindingId::kLookUp},
                                                 {0x22, BindingId::kLookDown}, {0x23, BindingId::kSkipMessage}});
  const auto put = [&](Record record, uint64_t index) {
    const std::vector<uint8_t> one = BindingFile(1000, 1, {record});
    return pwrite(fd, one.data() + 40, 24, static_cast<off_t>(40 + 24 * index)) == 24;
  };
  const uint64_t size = 40 + uint64_t{24} * kSparseCount;
  const bool ok = pwrite(fd, head.data(), head.size() - 24, 0) == static_cast<ssize_t>(head.size() - 24) &&
                  put({0x24, BindingId::kMagicExamine}, kSparseCount / 2) &&
                  put({0x25, BindingId::kJump}, kSparseCount - 1) && ftruncate(fd, static_cast<off_t>(size)) == 0;
  return close(fd) == 0 && ok;
}

TEST(BindingFile, TwoThousandMillionRecordsInASparseFileAreTakenToTheLast) {
  const auto dir = MakeTempFolder("tesari_sparse_bindings");
  ASSERT_FALSE(dir.empty());
  ASSERT_TRUE(WriteSparseBindingFile(dir / "keyconf1.dat"));
  const HeadlessRun run = RunHeadlessIn(dir, dir, "run", "--ms 9000");
  EXPECT_EQ(run.status, 0) << run.error;
  const std::vector<int> slots = KeySlots(run.state);
  ASSERT_EQ(slots.size(), 13u) << run.state;
  // Jump from the last record, magic from the one half-way, the others from the first block.
  EXPECT_EQ(std::vector<int>(slots.begin() + 7, slots.end()), (std::vector<int>{0x25, 0x24, 0x20, 0x21, 0x22, 0x23}));
  std::filesystem::remove_all(dir);
}

// The start held just as it opens the file, a SIGTERM sent and the start let go on: it reads
// nothing more of the file and ends by the signal at its next pass, the state written.
TEST(BindingFile, AStopSignalWhileTheStartReadsTheFileEndsTheRunAtOnce) {
  // Far more than the run needs to end, far less than a read of every record takes.
  constexpr auto kPromptly = std::chrono::seconds(5);
  const auto dir = MakeTempFolder("tesari_sparse_stop");
  ASSERT_FALSE(dir.empty());
  ASSERT_TRUE(WriteSparseBindingFile(dir / "keyconf1.dat"));
  const std::filesystem::path state = dir / "s.json", pidFile = dir / "pid";
  program_run::Launch launch;
  launch.args = {TESARI_HEADLESS, "--user-dir", dir.string(), "--ms", "2000000000", "--state", state.string()};
  launch.cwd = dir;
  launch.err = dir / "err.txt";
  launch.pauseAt = "keyconf1.dat";
  launch.pauseCall = "openat";
  launch.inChild = [pidFile] {
    const int fd = open(pidFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const std::string pid = std::to_string(getpid());
    const bool ok = fd >= 0 && write(fd, pid.data(), pid.size()) == static_cast<ssize_t>(pid.size());
    return fd >= 0 && close(fd) == 0 && ok;
  };
  program_run::ProgramRun run(launch);
  ASSERT_TRUE(run.Started());
  ASSERT_FALSE(run.AwaitPause().empty()) << ReadText(dir / "err.txt");
  const pid_t pid = static_cast<pid_t>(std::atoi(ReadText(pidFile).c_str()));
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  run.Resume();
  const auto until = std::chrono::steady_clock::now() + kPromptly;
  while (run.Running() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(run.Running()) << "still running " << kPromptly.count() << " s after the stop";
  EXPECT_EQ(run.AwaitEnd(), -1) << "not ended by the signal: " << ReadText(dir / "err.txt");
  EXPECT_NE(ReadText(state).find("\"startup\""), std::string::npos) << ReadText(state).substr(0, 200);
  std::filesystem::remove_all(dir);
}

}  // namespace
