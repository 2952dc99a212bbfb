// A write the game cannot make ends the run with its fatal message and status 1, whatever the
// run was still to do: an --at, --examine or --choose (or a route's choose) the run never came
// to is not named beside it, and the run does not end with status 3 as one whose time ran out
// with an answer left. Each case is the real program with the write made to fail (a file-size
// limit, a full disk, a folder or a FIFO in the file's place); its twin, the same run with the
// fault taken away, shows that the answer would otherwise have been left and named.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless_output.h"
#include "platform/sys/text.h"
#include "program_run.h"
#include "stage_clear_run.h"
#include "temp_folder.h"
#include "texts/score.h"
#include "texts/startup.h"

namespace {

namespace fs = std::filesystem;

// How the write is made to fail.
enum class Fault : uint8_t {
  kFileSizeLimit,  // 8 KiB: the save does not fit
  kFullDisk,       // --fail-io NAME:write:1 stands for the full disk
  kFolder,         // a folder of the file's name
  kFifo,           // a FIFO of the file's name
};

// The run that makes the write.
enum class Play : uint8_t {
  kStageClear,       // the first stage's first part walked out of by a key script: saves.tdx
  kRouteStageClear,  // the same walk by a route whose first line is a choose
  kDiary,            // the diary desk of the heroine's room, its first page written: save01.tdx
  kTuneFile,         // music through the file sequencer: the first tune's file, written at start
};

struct Case {
  const char* name;
  Play play;
  Fault fault;
  const char* file;    // the file that cannot be written
  const char* answer;  // what the twin names as never carried out
  const char* cause;   // after the message, the file and the cause
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

constexpr char kRoute[] = "choose 5\nhold RIGHT\nwait 30000\n";
// The settings file with music 2 (the file sequencer) and every other value its default.
void WriteFileSequencerSettings(const fs::path& dir) {
  const int32_t words[18] = {100, 64, 2, 2, 2, 1, 2, 2, 2, 2};
  std::ofstream(dir / "system.dat", std::ios::binary).write(reinterpret_cast<const char*>(words), sizeof words);
}

// The run in dir, its standard error into dir/err.txt; no arguments when the stage has no way
// out to stand by.
program_run::Launch LaunchOf(const Case& c, const fs::path& dir, bool faulty) {
  std::string extra = faulty && c.fault == Fault::kFullDisk ? std::string(" --fail-io ") + c.file + ":write:1" : "";
  const std::vector<std::string> program = {TESARI_HEADLESS, "--user-dir", dir.string()};
  const fs::path err = dir / "err.txt";
  switch (c.play) {
    case Play::kStageClear: return StageClear(dir, "--choose 5 --examine 1@30000" + extra);
    case Play::kRouteStageClear: {
      const std::string at = BeforeTheWayOut(dir, 10101);
      if (at.empty()) return {};
      std::ofstream(dir / "walk.route") << kRoute;
      return {.args = program_run::Command(program, "--area 10101 --at " + at + " --route \"" +
                                                        (dir / "walk.route").string() + "\" --ms 40000" + extra),
              .err = err};
    }
    case Play::kDiary:
      // The first page; its overwrite question, when a file of its name is there, answered yes.
      return {.args = program_run::Command(program, "--area 900105 --examine 8081 --auto-advance --choose 1 --choose 108 "
                                                    "--choose 5 --examine 8001@60000 --ms 40000" + extra),
              .err = err};
    case Play::kTuneFile:
      WriteFileSequencerSettings(dir);
      return {.args = program_run::Command(program, "--area 10101 --at 53320,4800,1 --choose 5 --ms 3000" + extra),
              .err = err};
  }
  return {};
}

// The fault put in place (or, for the twin, a plain file of the name where the fault is one in
// the file's place, so that the diary's overwrite question is asked there too).
bool PutInPlace(const Case& c, const fs::path& dir, bool faulty) {
  const fs::path file = dir / c.file;
  if (!faulty) {
    if (c.fault == Fault::kFolder || c.fault == Fault::kFifo) std::ofstream(file) << "an older file";
    return true;
  }
  switch (c.fault) {
    case Fault::kFolder: return fs::create_directory(file);
    case Fault::kFifo: return mkfifo(file.c_str(), 0644) == 0;
    default: return true;
  }
}

int RunCase(const Case& c, const fs::path& dir, bool faulty, std::string& how) {
  if (!PutInPlace(c, dir, faulty)) return -1;
  program_run::Launch launch = LaunchOf(c, dir, faulty);
  if (launch.args.empty()) return -1;
  if (faulty && c.fault == Fault::kFileSizeLimit) launch.limits = {{RLIMIT_FSIZE, 8 * 1024}};
  const program_run::Result run = program_run::Run(launch);
  how = run.Describe();
  return run.status;
}

std::string MessageOf(const Case& c) {
  std::string message = sys::SjisToUtf8(c.play == Play::kTuneFile ? texts::startup::TUNE_FILE_FAILED : texts::score::CANNOT_WRITE);
  for (char& ch : message)
    if (ch == '\n') ch = ' ';
  return message;
}

class WriteFailure : public ::testing::TestWithParam<Case> {};

TEST_P(WriteFailure, EndsTheRunWithItsMessageAloneAndStatusOne) {
  const Case& c = GetParam();
  const fs::path work = MakeTempFolder("tesari_write_failure");
  ASSERT_FALSE(work.empty());
  for (bool faulty : {false, true}) {
    SCOPED_TRACE(faulty ? "with the fault" : "the twin without it");
    const fs::path dir = work / (faulty ? "faulty" : "twin");
    fs::create_directory(dir);
    std::string how;
    const int status = RunCase(c, dir, faulty, how);
    const std::string error = ReadText(dir / "err.txt");
    if (!faulty) {
      EXPECT_EQ(status, 3) << how << "\n" << error;
      EXPECT_NE(error.find(c.answer), std::string::npos) << error;
      EXPECT_NE(error.find("never carried out"), std::string::npos) << error;
      continue;
    }
    EXPECT_EQ(status, 1) << how << "\n" << error;
    const size_t message = error.find(MessageOf(c));
    ASSERT_NE(message, std::string::npos) << error;
    EXPECT_NE(error.find(c.cause, message), std::string::npos) << error;
    // The runner adds nothing of its own: no answer left, no route still running.
    EXPECT_EQ(error.find("tesari-headless:"), std::string::npos) << error;
  }
  fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, WriteFailure,
    ::testing::Values(
        Case{"ASaveOverTheFileSizeLimit", Play::kStageClear, Fault::kFileSizeLimit, "saves.tdx",
             "--examine 1@30000, --choose 5 were never carried out", "saves.tdx: File too large"},
        Case{"ASaveOnAFullDisk", Play::kStageClear, Fault::kFullDisk, "saves.tdx", "--choose 5",
             "saves.tdx: No space left on device"},
        Case{"ASaveWhereAFolderIs", Play::kStageClear, Fault::kFolder, "saves.tdx", "--choose 5",
             "saves.tdx: not a regular file"},
        Case{"ARoutesSaveWhereAFifoIs", Play::kRouteStageClear, Fault::kFifo, "saves.tdx",
             "walk.route:1: 'choose 5' was never carried out", "saves.tdx: not a regular file"},
        Case{"ARoutesSaveOnAFullDisk", Play::kRouteStageClear, Fault::kFullDisk, "saves.tdx", "'choose 5'",
             "saves.tdx: No space left on device"},
        Case{"ADiaryWhereAFolderIs", Play::kDiary, Fault::kFolder, "save01.tdx", "--choose 5",
             "save01.tdx: not a regular file"},
        Case{"ADiaryWhereAFifoIs", Play::kDiary, Fault::kFifo, "save01.tdx", "--choose 5",
             "save01.tdx: not a regular file"},
        Case{"ADiaryOnAFullDisk", Play::kDiary, Fault::kFullDisk, "save01.tdx", "--choose 5",
             "save01.tdx: No space left on device"},
        // Written before the session's area is entered: the place --at names is never taken.
        Case{"ATuneFileWhereAFifoIs", Play::kTuneFile, Fault::kFifo, "tsm3401.mid", "--choose 5",
             "tsm3401.mid: not a regular file"},
        Case{"ATuneFileOnAFullDisk", Play::kTuneFile, Fault::kFullDisk, "tsm3401.mid", "--choose 5",
             "tsm3401.mid: No space left on device"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
