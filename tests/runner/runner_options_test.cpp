// What the runner refuses before it plays, and what it says when a run cannot give what was
// asked: the key-script reader on its own, then the real program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless_output.h"
#include "platform/sys/instance_lock.h"
#include "platform/sys/keycodes.h"
#include "platform/sys/text.h"
#include "runner/key_script.h"
#include "runner/program_run.h"
#include "shell/program_start.h"
#include "temp_folder.h"
#include "texts/startup.h"

namespace runner {
namespace {

TEST(KeyScript, ACommentMayFollowALine) {
  std::vector<sys::ScriptedInput> in;
  std::string error;
  ASSERT_TRUE(ParseKeyScript("# heading\n100 down Z # jump\n200 up Z\t#\n  # indented\n300 button 2 down #x y z\n",
                             "k.txt", 1000, in, error))
      << error;
  ASSERT_EQ(in.size(), 3u);
  EXPECT_EQ(in[0].ms, 1100u);
  EXPECT_EQ(in[0].code, static_cast<uint32_t>(sys::key::CodeFromScriptName("Z")));
  EXPECT_TRUE(in[0].down);
  EXPECT_FALSE(in[1].down);
  EXPECT_EQ(in[2].kind, sys::ScriptedInput::Kind::kButton);
}

TEST(KeyScript, RefusalsNameTheLineAndShowOnlyAnExcerpt) {
  const std::string huge(1'000'000, 'Q');
  struct Case {
    std::string text, error;
  };
  const Case cases[] = {
      {"4294967295 down Z\n", "k.txt:1: time 4294967295 beyond the run's range (0..2000000000)"},
      {"2000000001 down Z\n", "k.txt:1: time 2000000001 beyond the run's range (0..2000000000)"},
      {"\n100 down " + huge + "\n", "k.txt:2: unknown key name '" + std::string(40, 'Q') + "... (1000000 bytes)'"},
      {huge + " down Z\n", "k.txt:1: bad time '" + std::string(40, 'Q') + "... (1000000 bytes)'"},
      {"100 down Z#x\n", "k.txt:1: unknown key name 'Z#x'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    std::vector<sys::ScriptedInput> in;
    std::string error;
    EXPECT_FALSE(ParseKeyScript(c.text, "k.txt", 1000, in, error));
    EXPECT_EQ(error, c.error);
  }
  std::vector<sys::ScriptedInput> in;
  std::string error;
  EXPECT_TRUE(ParseKeyScript("2000000000 down Z\n", "k.txt", 1000, in, error)) << error;
}

// The bytes this process has read so far (the kernel's count, /proc/self/io); -1 where there is
// no such count.
long long BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  for (std::string word; io >> word;)
    if (word == "rchar:") {
      long long n = -1;
      io >> n;
      return n;
    }
  return -1;
}

// A key script holds at most what a route may: one larger is refused by its size, before a byte
// is read (a sparse file of 5 GiB costs nothing to make and would end a reader that read it in
// an allocation failure). One of exactly that size is taken.
TEST(KeyScript, AFileOverTheMostIsRefusedBeforeItIsRead) {
  const std::filesystem::path dir = MakeTempFolder("tesari_key_size");
  ASSERT_FALSE(dir.empty());
  auto sparse = [&](const char* name, uintmax_t size) {
    std::ofstream(dir / name) << "";
    std::filesystem::resize_file(dir / name, size);
    return (dir / name).string();
  };
  // Comment lines up to the most, one key line among them.
  std::string whole = "100 down Z\n";
  while (whole.size() + 64 <= kMaxScriptBytes) whole += "#" + std::string(62, '-') + "\n";
  whole += "#" + std::string(kMaxScriptBytes - whole.size() - 1, '-');
  ASSERT_EQ(whole.size(), kMaxScriptBytes);
  std::ofstream(dir / "whole.keys", std::ios::binary) << whole;
  std::ofstream(dir / "bad.keys") << "100 down NOSUCHKEY\n";
  ASSERT_EQ(mkfifo((dir / "fifo.keys").c_str(), 0644), 0);
  const std::string most = std::to_string(kMaxScriptBytes);
  struct Case {
    std::string path;
    KeyScriptRefusal refusal;
    std::string error;
  };
  const Case cases[] = {
      {sparse("over.keys", kMaxScriptBytes + 1), KeyScriptRefusal::kTooLarge,
       "the key script " + (dir / "over.keys").string() + " holds more than " + most + " bytes"},
      {sparse("huge.keys", uintmax_t{5} << 30), KeyScriptRefusal::kTooLarge, "holds more than " + most + " bytes"},
      {(dir / "whole.keys").string(), KeyScriptRefusal::kNone, ""},
      {(dir / "bad.keys").string(), KeyScriptRefusal::kMalformed, "bad.keys:1: unknown key name 'NOSUCHKEY'"},
      {(dir / "missing.keys").string(), KeyScriptRefusal::kUnreadable, "cannot read the key script"},
      {(dir / "fifo.keys").string(), KeyScriptRefusal::kUnreadable, "cannot read the key script"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::vector<sys::ScriptedInput> in;
    std::string error;
    const long long before = BytesReadSoFar();
    EXPECT_EQ(ReadKeyScript(c.path, 1000, in, error), c.refusal);
    const long long read = BytesReadSoFar() - before;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(in.size(), c.refusal == KeyScriptRefusal::kNone ? 1u : 0u);
    if (c.refusal == KeyScriptRefusal::kTooLarge && before >= 0) {
      EXPECT_LT(read, 4096) << "it was read";
    }
  }
  std::filesystem::remove_all(dir);
}

class RunnerOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempFolder("tesari_runner_options");
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // The program's status, with what it said on standard error.
  int Run(const std::string& args, std::string& said, const std::string& user = "usr") {
    const auto err = dir_ / "err.txt";
    std::filesystem::create_directories(dir_ / user);
    // A run that hangs is cut off and fails, instead of holding the whole suite.
    const program_run::Result run =
        program_run::Run({.args = program_run::Command({TESARI_HEADLESS, "--user-dir", (dir_ / user).string()}, args),
                          .err = err,
                          .timeout = std::chrono::minutes(2)});
    said = ReadText(err);
    return run.status;
  }
  std::filesystem::path dir_;
};

TEST_F(RunnerOptions, NonsenseIsRefusedBeforeTheRun) {
  std::ofstream(dir_ / "late.txt") << "4294967295 down Z\n";
  std::ofstream(dir_ / "garbage.txt") << "100 down \xff\xfe\n";
  std::ofstream(dir_ / "huge.txt") << "";
  std::filesystem::resize_file(dir_ / "huge.txt", uintmax_t{5} << 30);  // sparse: nothing on the disk
  // 4294967397 is 101 past 2^32: taken as 32 bits it would be the title's new game.
  std::ofstream(dir_ / "wide.route") << "advance on\nchoose 4294967397\n";
  const std::string huge(100'000, '7');
  const std::string cut = std::string(40, '7') + "... (100000 bytes)";
  struct Case {
    std::string args;
    int status;
    std::string said;
  };
  const Case cases[] = {
      {"--area 1", 2, "no area 1"},
      {"--area 999999", 2, "no area 999999"},
      {"--frame 4294967295=" + (dir_ / "f.png").string(), 2, "--frame time 4294967295 beyond the run's range"},
      {"--ms 4294967295", 2, "bad --ms 4294967295"},
      {"--keys " + (dir_ / "late.txt").string(), 1, "late.txt:1: time 4294967295 beyond the run's range"},
      {"--keys " + (dir_ / "garbage.txt").string(), 1, "garbage.txt:1: unknown key name '\\xFF\\xFE'"},
      {"--keys " + (dir_ / "huge.txt").string(), 2, "huge.txt holds more than 4194304 bytes (the most a key script may hold)"},
      {"--route " + (dir_ / "wide.route").string(), 2, "wide.route:2: choose takes a menu row's value"},
      // Her place and the camera's around it are sums of such numbers: they would wrap.
      {"--area 10100 --at 2147483647,3520", 2, "bad --at '2147483647,3520' (X,Y or X,Y,FACING with X and Y 0..102400"},
      {"--area 10100 --at 3200,-2147483648,1", 2, "bad --at '3200,-2147483648,1'"},
      {"--area 10100 --at 102401,3520", 2, "bad --at '102401,3520'"},
      {"--area 900105 --examine 1052@3000000000", 2, "bad --examine '1052@3000000000' (ID or ID@MS, ID not 0, MS at most 2000000000)"},
      {"--area 10200 --demo 1", 2, "--area, --demo and --record-demo each start their own session"},
      {"--demo 1 --record-demo 2 " + (dir_ / "d.demo").string(), 2, "each start their own session"},
      // A long value is cut as --ms cuts it.
      {"--seed " + huge, 2, "bad --seed " + cut},
      {"--difficulty " + huge, 2, "bad --difficulty " + cut + " (1, 2 or 3)"},
      {"--demo " + huge, 2, "bad demonstration " + cut},
      {"--soak " + huge, 2, "bad number of rounds " + cut},
      {"--launcher " + huge, 2, "bad --launcher " + cut},
      {"--fail-io " + huge, 2, "bad file fault " + cut},
      {"--area 10100 --money " + huge, 2, "bad --money '" + cut + "'"},
      {"--" + huge, 2, "unknown option --" + std::string(38, '7') + "... (100002 bytes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.substr(0, 100));
    std::string said;
    EXPECT_EQ(Run(c.args, said), c.status);
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_LT(said.size(), 300u);
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "f.png"));
}

TEST_F(RunnerOptions, ARecordingThatCannotBeMadeIsSaid) {
  struct Case {
    std::string file, ms;
    const char* said;
  };
  const Case cases[] = {
      // Over before the title loop hands over to the demonstration's session.
      {(dir_ / "short.demo").string(), "10", "the run ended before demonstration 1's session started"},
      {(dir_ / "no-folder" / "x.demo").string(), "20000", "cannot create"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string said;
    EXPECT_EQ(Run("--record-demo 1 \"" + c.file + "\" --ms " + c.ms, said), 1);
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(c.file));
  }
  std::string said;
  EXPECT_EQ(Run("--record-demo 1 \"" + (dir_ / "whole.demo").string() + "\" --ms 20000", said), 0) << said;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "whole.demo"));
}

// A gallery into something that is no folder (a device, a FIFO, a file) or under a folder that is
// not there is refused before any area is played: status 1 and one line naming it and why.
TEST_F(RunnerOptions, AGalleryWhereNoFolderCanBeIsRefusedAtOnce) {
  ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0644), 0);
  std::ofstream(dir_ / "file") << "not a folder";
  struct Case {
    std::string dir;
    int cause;
  };
  std::vector<Case> cases = {{(dir_ / "fifo").string(), ENOTDIR},
                             {(dir_ / "file").string(), ENOTDIR},
                             {(dir_ / "no-folder" / "gallery").string(), ENOENT}};
  if (std::filesystem::exists("/dev/full")) cases.push_back({"/dev/full", ENOTDIR});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    std::string said;
    EXPECT_EQ(Run("--gallery \"" + c.dir + "\"", said), 1);
    EXPECT_EQ(said, "tesari-headless: cannot make " + c.dir + ": " + std::strerror(c.cause) + "\n");
  }
  EXPECT_EQ(ReadText(dir_ / "file"), "not a folder");
}

// The memory report is an output like the others: one that cannot be written fails the run
// with status 1 and says why, instead of the soak passing with its figures lost.
TEST_F(RunnerOptions, AMemoryReportThatCannotBeWrittenFailsTheSoak) {
  std::filesystem::create_directories(dir_ / "a-folder");
  std::vector<std::string> targets = {(dir_ / "a-folder").string(), (dir_ / "no-folder" / "m.jsonl").string()};
  if (std::filesystem::exists("/dev/full")) targets.push_back("/dev/full");
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    std::string said;
    EXPECT_EQ(Run("--soak 1 --memory-report \"" + target + "\"", said), 1);
    EXPECT_NE(said.find("cannot write the memory report " + target), std::string::npos) << said;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir_ / "a-folder"));
}

// A run the program start refuses (another run holds the folder, or it cannot be written) says
// so and ends with status 1, and writes none of its outputs: an earlier run's frame, state and
// transcript under the same names stay as that run left them.
TEST_F(RunnerOptions, ARefusedStartEndsWithStatusOneAndWritesNothing) {
  std::filesystem::create_directories(dir_ / "usr");
  std::filesystem::create_directories(dir_ / "out");
  const auto frame = dir_ / "out" / "f.png", state = dir_ / "out" / "s.json", transcript = dir_ / "out" / "t.jsonl";
  const std::string outputs = "--ms 9000 --frame 100=\"" + frame.string() + "\" --state \"" + state.string() +
                              "\" --transcript \"" + transcript.string() + "\"";
  std::string said;
  ASSERT_EQ(Run(outputs, said), 0) << said;
  const std::string earlier[] = {ReadText(frame), ReadText(state), ReadText(transcript)};
  ASSERT_FALSE(earlier[0].empty());
  ASSERT_FALSE(earlier[2].empty());

  sys::FolderLock first;
  ASSERT_EQ(first.Acquire((dir_ / "usr").string()), sys::LockResult::kTaken);
  struct Case {
    const char* what;
    std::string user, said;
  };
  const Case cases[] = {
      {"held by another run", "usr", sys::SjisToUtf8(texts::startup::ALREADY_RUNNING)},
      {"a folder that cannot be written", "usr/file/below", (dir_ / "usr/file/below/").string()},
  };
  std::ofstream(dir_ / "usr" / "file") << "a file, not a folder";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Run(outputs + " --user-dir \"" + (dir_ / c.user).string() + "\"", said), 1);
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_EQ(ReadText(frame), earlier[0]);
    EXPECT_EQ(ReadText(state), earlier[1]);
    EXPECT_EQ(ReadText(transcript), earlier[2]);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "out"), {}), 3);
  }
  // Nor a recording or a memory report, with nothing more said than the refusal.
  for (const std::string& args : {"--record-demo 1 \"" + (dir_ / "out" / "d.demo").string() + "\"",
                                  "--soak 1 --memory-report \"" + (dir_ / "out" / "m.jsonl").string() + "\""}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(Run(args, said), 1);
    EXPECT_EQ(said.find("tesari-headless"), std::string::npos) << said;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "out"), {}), 3);
  }
  first.Release();
}

// The game's own quit path (Escape at the title) ends the run before a --choose was given: the
// run fails with status 3 and names it, as when the run time ends first.
TEST_F(RunnerOptions, AnAnswerLeftWhenTheGameQuitsFailsTheRun) {
  std::ofstream(dir_ / "escape.keys") << "3000 down ESCAPE\n";
  const auto state = dir_ / "s.json";
  std::string said;
  EXPECT_EQ(Run("--choose 77 --keys \"" + (dir_ / "escape.keys").string() + "\" --ms 20000 --state \"" + state.string() + "\"",
                said),
            3);
  EXPECT_NE(said.find("tesari-headless: --choose 77 was never carried out: the run ended first"), std::string::npos) << said;
  EXPECT_LT(Field(ReadText(state), "ms"), 20000) << "the game did not quit first";
}

// A user-data folder where every file the start-up reads is a FIFO, and the write test's old
// name a link to a file outside: the game starts on its defaults and touches nothing outside.
TEST_F(RunnerOptions, AFolderOfSpecialFilesStartsOnTheDefaults) {
  const auto usr = dir_ / "usr";
  std::filesystem::create_directories(usr);
  for (const char* name : {"system.dat", "keyconf1.dat", "keyconf2.dat", "saves.tdx", "password.txt"})
    ASSERT_EQ(mkfifo((usr / name).c_str(), 0644), 0) << name;
  std::ofstream(dir_ / "outside.txt") << "keep me";
  std::filesystem::create_symlink(dir_ / "outside.txt", usr / "test.tmp");
  std::string said;
  EXPECT_EQ(Run("--ms 3000", said), 0) << said;
  EXPECT_EQ(ReadText(dir_ / "outside.txt"), "keep me");
}

// A back-slash is part of a name on this system: the folder given is the one written into.
TEST_F(RunnerOptions, AUserFolderWithABackslashIsUsedAsGiven) {
  std::filesystem::create_directories(dir_ / "a");
  std::string said;
  EXPECT_EQ(Run("--ms 3000", said, "a\\b"), 0) << said;
  EXPECT_FALSE(std::filesystem::is_empty(dir_ / "a\\b"));
  EXPECT_TRUE(std::filesystem::is_empty(dir_ / "a"));
}

}  // namespace
}  // namespace runner
