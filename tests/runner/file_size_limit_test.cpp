// The real program under a file-size limit (ulimit -f): a write past the limit fails as a full
// disk's write does and takes the writer's own failure path, instead of the kernel ending the
// program in the middle of the write with no word and a temporary left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "headless_output.h"
#include "platform/sys/text.h"
#include "program_run.h"
#include "stage_clear_run.h"
#include "temp_folder.h"
#include "texts/score.h"

namespace {

void ExpectNoTemporary(const std::filesystem::path& dir) {
  for (const auto& e : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

// 8 KiB: the automatic save of a stage clear does not fit (nor do the larger blend caches). The
// save's fatal message names the file and the cause, the run ends with status 1, and the save
// already there is kept.
TEST(FileSizeLimit, ASaveThatDoesNotFitEndsWithTheMessageAndKeepsTheOldSave) {
  const auto dir = MakeTempFolder("tesari_fsize");
  ASSERT_FALSE(dir.empty());
  const std::string old = "an older save, kept whole";
  std::ofstream(dir / "saves.tdx", std::ios::binary) << old;
  program_run::Launch launch = StageClear(dir, "");
  ASSERT_FALSE(launch.args.empty());
  launch.limits = {{RLIMIT_FSIZE, 8 * 1024}};
  const program_run::Result run = program_run::Run(launch);
  EXPECT_EQ(run.status, 1) << run.Describe();
  const std::string error = ReadText(dir / "err.txt");
  std::string message = sys::SjisToUtf8(texts::score::CANNOT_WRITE);
  for (char& ch : message)
    if (ch == '\n') ch = ' ';
  const size_t at = error.find(message);
  ASSERT_NE(at, std::string::npos) << error;
  EXPECT_NE(error.find("cannot write " + (dir / "saves.tdx").string() + ": File too large", at), std::string::npos)
      << error;
  EXPECT_EQ(ReadText(dir / "saves.tdx"), old);
  ExpectNoTemporary(dir);
  std::filesystem::remove_all(dir);
}

// 64 KiB: the first blend-table cache does not fit. A cache is only a saving of time, so the
// start goes on without it and plays as a start with every cache written does.
TEST(FileSizeLimit, ACacheThatDoesNotFitIsLeftOutAndTheGameStarts) {
  const auto work = MakeTempFolder("tesari_fsize");
  ASSERT_FALSE(work.empty());
  constexpr rlim_t kLimit = 64 * 1024;
  auto start = [&](const char* name) {
    std::filesystem::create_directory(work / name);
    const std::string folder = (work / name).string();
    return program_run::Launch{.args = {TESARI_HEADLESS, "--user-dir", folder, "--ms", "6000", "--state", folder + ".json"},
                               .err = folder + ".err"};
  };
  program_run::Launch underTheLimit = start("limited");
  underTheLimit.limits = {{RLIMIT_FSIZE, kLimit}};
  const program_run::Result run = program_run::Run(underTheLimit);
  EXPECT_EQ(run.status, 0) << run.Describe() << ReadText(work / "limited.err");
  ASSERT_EQ(program_run::Run(start("free")).status, 0) << ReadText(work / "free.err");
  const std::string limited = ReadText(work / "limited.json");
  ASSERT_FALSE(limited.empty());
  EXPECT_EQ(limited, ReadText(work / "free.json"));
  bool leftOut = false;
  for (const auto& e : std::filesystem::directory_iterator(work / "free"))
    if (e.path().extension() == ".tmp" && e.file_size() > kLimit)
      leftOut = leftOut || !std::filesystem::exists(work / "limited" / e.path().filename());
  EXPECT_TRUE(leftOut) << "no cache was larger than the limit: the case tests nothing";
  for (const auto& e : std::filesystem::directory_iterator(work / "limited")) EXPECT_LE(e.file_size(), kLimit) << e.path();
  ExpectNoTemporary(work / "limited");
  std::filesystem::remove_all(work);
}

}  // namespace
