#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/music_slots.h"
#include "file_fault_run.h"
#include "platform/sys/instance_lock.h"
#include "platform/sys/keycodes.h"
#include "platform/sys/text.h"
#include "shell/asset_loader.h"
#include "shell/launcher.h"
#include "shell/program_start.h"
#include "startup_fixture.h"
#include "texts/fatal.h"
#include "texts/startup.h"

namespace {

TEST(VersionText, Rule) {
  struct Case {
    const char* fileVersion;
    const char* text;
  } cases[] = {
      {"2, 10, 0, 0", "2.1"}, {"2, 1, 0, 0", "2.1"}, {"1, 0, 2, 0", "1.02"}, {"1, 2, 0, 0", "1.2"},
      {"1, 0, 0, 0", "1.0"},  {"1,0,0,0", "1.0"},    {"10, 0, 0, 0", "10.0"}, {"3, 0, 0, 5", "3.005"},
      {"", ""},               {"7", "7"},
  };
  for (const Case& c : cases) EXPECT_EQ(startup::BuildVersionText(c.fileVersion), c.text) << c.fileVersion;
}

TEST(VersionText, ReadVersionInfoFillsTheCaption) {
  startup::ReadVersionInfo();
  EXPECT_FALSE(gg.g_ProgramTitle.empty());
  EXPECT_EQ(gg.g_VersionText, startup::BuildVersionText(gg.g_FileVersion));
  EXPECT_EQ(startup::MainWindowCaption(), gg.g_ProgramTitle + " Ver" + gg.g_VersionText);
}

using UserFolderTest = StartupTest;

TEST_F(UserFolderTest, FirstWritableCandidateWinsAndLeavesNoTestFile) {
  std::string chosen, tried;
  ASSERT_TRUE(startup::ChooseUserDataFolder({folder + "missing/", folder}, chosen, tried));
  EXPECT_EQ(chosen, folder);
  EXPECT_FALSE(std::filesystem::exists(folder + "test.tmp"));
}

TEST_F(UserFolderTest, RefusalNamesTheLastFolderTried) {
  std::string chosen, tried;
  EXPECT_FALSE(startup::ChooseUserDataFolder({folder + "a/", folder + "b/"}, chosen, tried));
  EXPECT_EQ(tried, folder + "b/");
  EXPECT_FALSE(startup::ChooseUserDataFolder({}, chosen, tried));
  EXPECT_EQ(tried, texts::startup::UNKNOWN_PATH);
}

// Any path the system takes is taken (the old 256-byte buffers refused a writable folder past
// 231 bytes); one too long for the game's files in it is refused as too long, not unwritable.
TEST_F(UserFolderTest, ALongPathIsTakenAndOneTooLongIsSaidToBe) {
  std::string deep = folder;
  while (deep.size() <= 600) {
    deep += "dddddddddddddddddddddddddddddd/";
    ASSERT_TRUE(std::filesystem::create_directory(deep));
  }
  std::string chosen, tried;
  startup::FolderRefusal why;
  ASSERT_TRUE(startup::ChooseUserDataFolder({deep}, chosen, tried, why));
  EXPECT_EQ(chosen, deep);
  EXPECT_EQ(why, startup::FolderRefusal::kNone);

  const std::string tooLong = folder + std::string(sys::fs::kMaxPathLength, 'x') + "/";
  EXPECT_FALSE(startup::ChooseUserDataFolder({tooLong}, chosen, tried, why));
  EXPECT_EQ(tried, tooLong);
  EXPECT_EQ(why, startup::FolderRefusal::kTooLong);
  // The last folder tried gives the reason; one that is not there is passed over.
  std::ofstream(folder + "plain") << "a file where the folder should be";
  EXPECT_FALSE(startup::ChooseUserDataFolder({tooLong, folder + "plain/"}, chosen, tried, why));
  EXPECT_EQ(tried, folder + "plain/");
  EXPECT_EQ(why, startup::FolderRefusal::kUnwritable);
  EXPECT_FALSE(startup::ChooseUserDataFolder({tooLong, folder + "missing/"}, chosen, tried, why));
  EXPECT_EQ(tried, tooLong);
  EXPECT_EQ(why, startup::FolderRefusal::kTooLong);
}

// A single folder name longer than the file system takes (255 bytes) is said to be too long,
// wherever it stands in the path; a name of 255 bytes is taken.
TEST_F(UserFolderTest, ANameTooLongIsSaidToBe) {
  const std::string longest = folder + std::string(255, 'n') + "/";
  ASSERT_TRUE(std::filesystem::create_directory(longest));
  std::string chosen, tried;
  startup::FolderRefusal why;
  ASSERT_TRUE(startup::ChooseUserDataFolder({longest}, chosen, tried, why));
  EXPECT_EQ(chosen, longest);
  for (const std::string& tooLong : {folder + std::string(256, 'n') + "/", folder + std::string(300, 'n') + "/usr/",
                                     longest + std::string(256, 'n') + "/"}) {
    SCOPED_TRACE(tooLong.size());
    EXPECT_FALSE(startup::ChooseUserDataFolder({tooLong}, chosen, tried, why));
    EXPECT_EQ(tried, tooLong);
    EXPECT_EQ(why, startup::FolderRefusal::kNameTooLong);
  }
}

// "usr/" where the game was started refuses the write (a read-only folder) and there is no
// "usr/" beside the program: the message names the folder the game could not write in, not the
// missing one, and names it in full.
TEST_F(UserFolderTest, ARefusedFolderIsNamedRatherThanAMissingOneAfterIt) {
  ASSERT_TRUE(std::filesystem::create_directory(folder + "usr"));
  sys::fs::FileFaultPlan readOnly({{"test.tmp", sys::fs::FileOp::kCreate, 1}});
  sys::fs::SetFileFaultHook(&readOnly);
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  std::string chosen, tried;
  startup::FolderRefusal why;
  const bool took = startup::ChooseUserDataFolder({"usr/", folder + "program/usr/"}, chosen, tried, why);
  std::filesystem::current_path(was);
  sys::fs::SetFileFaultHook(nullptr);
  EXPECT_FALSE(took);
  EXPECT_EQ(tried, folder + "usr/");
  EXPECT_EQ(why, startup::FolderRefusal::kUnwritable);
  // With neither there, the last one is named, as before.
  EXPECT_FALSE(startup::ChooseUserDataFolder({folder + "a/", folder + "program/usr/"}, chosen, tried, why));
  EXPECT_EQ(tried, folder + "program/usr/");
}

// With every descriptor taken, no folder can be tested: a candidate that fails so says nothing of
// its folder and does not take the name from the one before it, which is named with its own
// cause (no descriptor, or a path too long for the game's files). In a child, which may use up
// its descriptors.
[[noreturn]] void ChooseWithNoDescriptorLeft(const std::string& folder) {
  const std::string tooLong = folder + std::string(sys::fs::kMaxPathLength, 'x') + "/";
  const rlimit few{64, 64};
  if (setrlimit(RLIMIT_NOFILE, &few) != 0) std::_Exit(2);
  while (dup(0) >= 0) {
  }
  std::string chosen, tried;
  startup::FolderRefusal why;
  int error = 0;
  bool held = !startup::ChooseUserDataFolder({folder + "usr/", folder + "program/usr/"}, chosen, tried, why, &error);
  held = held && tried == folder + "usr/" && why == startup::FolderRefusal::kUnwritable && error == EMFILE;
  held = held && !startup::ChooseUserDataFolder({tooLong, folder + "usr/"}, chosen, tried, why, &error);
  held = held && tried == tooLong && why == startup::FolderRefusal::kTooLong && error == 0;
  std::_Exit(held ? 0 : 3);
}

TEST_F(UserFolderTest, AFolderThatCouldNotBeTestedLeavesTheOneBeforeItNamed) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers' checks take descriptors of their own (a pipe to probe memory): with none left
  // the child fails inside the sanitizer.
  GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own";
#endif
  ASSERT_TRUE(std::filesystem::create_directory(folder + "usr"));
  EXPECT_EXIT(ChooseWithNoDescriptorLeft(folder), ::testing::ExitedWithCode(0), "");
}

TEST_F(UserFolderTest, AnyFailedStepOfTheWriteTestRefusesTheFolderAndRemovesTheTestFile) {
  fault_run::Writer w;
  w.folder = folder;
  w.file = "test.tmp";  // the name the fault hook knows the test by; a killed one leaves a temporary
  w.run = [this] {
    std::string chosen, tried;
    std::exit(startup::ChooseUserDataFolder({folder}, chosen, tried) ? 0 : 1);
  };
  w.expectFailure = [](const fault_run::End& end) { EXPECT_EQ(end.status, 1); };
  w.readBack = [this] {
    std::string chosen, tried;
    return std::string(startup::ChooseUserDataFolder({folder}, chosen, tried) ? "writable" : "refused");
  };
  fault_run::ExpectWholeOrNothing(w);
}

// Whatever already stands in the folder under the old fixed name is left as it is, and none of it
// keeps a writable folder from being chosen.
TEST_F(UserFolderTest, TheWriteTestTouchesNothingThatIsThere) {
  const std::string outside = folder + "outside/";
  std::filesystem::create_directory(outside);
  std::ofstream(outside + "precious") << "keep me";
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"a link to a file outside",
       [&](const std::string& p) { std::filesystem::create_symlink(outside + "precious", p); }},
      {"a user's own file", [](const std::string& p) { std::ofstream(p) << "mine"; }},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
      {"a dangling link", [&](const std::string& p) { std::filesystem::create_symlink(outside + "gone", p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string probe = folder + "test.tmp";
    c.make(probe);
    std::string chosen, tried;
    EXPECT_TRUE(startup::ChooseUserDataFolder({folder}, chosen, tried));
    EXPECT_EQ(chosen, folder);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(probe)));
    EXPECT_FALSE(std::filesystem::exists(outside + "gone"));
    std::filesystem::remove_all(probe);
  }
  std::ifstream in(outside + "precious");
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "keep me");
  std::filesystem::remove_all(outside);
}

TEST(OwnUserFiles, TheGamesOwnNamesAndNoOthers) {
  for (const char* own : {"system.dat", "keyconf1.dat", "keyconf2.dat", "saves.tdx", "save01.tdx", "save08.tdx",
                          "savef1.tdx", "password.txt", "test", "tsm3001.mid", "tsm3904.mid", "cdt_nml_sb1.tmp",
                          "w_cdt_dblue_fir.tmp"})
    EXPECT_TRUE(startup::IsOwnUserFile(own)) << own;
  for (const char* other : {"", "system.da", "save1.tdx", "save123.tdx", "savef.tdx", "notes.txt", "test.tmp",
                            "tsm.mid", "cdt_.tmp", "cdt_nml.tmp", "x_cdt_nml_sb1.tmp", "cdt_nml_SB1.tmp", "usr"})
    EXPECT_FALSE(startup::IsOwnUserFile(other)) << other;
  // The tune files are those of the game's own tunes, named as the music names them.
  for (uint16_t midi : core::kMusicSlotMidi)
    EXPECT_TRUE(startup::IsOwnTuneFile("tsm" + std::to_string(midi) + ".mid")) << midi;
  for (const char* other : {"tsm3005.mid", "tsm03001.mid", "tsm3001.MID", "tsm3001.mid~", "xtsm3001.mid", "tsm3001",
                            "tsm-3001.mid", "tsm 3001.mid", "tsm3001.mid.mid"})
    EXPECT_FALSE(startup::IsOwnTuneFile(other)) << other;
}

// What the tests' own start (tests/game_start.cpp) gives every test before its fixture: a folder
// of the process's own, empty, and never the folder the tests are run from.
TEST(TestUserFolder, EveryTestStartsInAnEmptyFolderOfItsOwn) {
  ASSERT_FALSE(gg.g_UserDataPath.empty());
  EXPECT_EQ(gg.g_UserDataPath.back(), '/');
  const std::filesystem::path folder = gg.g_UserDataPath;
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_NE(std::filesystem::canonical(folder), std::filesystem::current_path());
}

class ProgramStartTest : public StartupTest {
 protected:
  startup::StartOptions Options() {
    startup::StartOptions o;
    o.userFolders = {folder};
    o.launcher = startup::RunLauncher;
    return o;
  }
};

// Another process playing on the folder, however it named the folder (a link to it, another
// spelling of its path) or however this start names it: the second start says so and ends.
TEST_F(ProgramStartTest, SecondInstanceShowsTheMessageAndEnds) {
  const std::string link = folder.substr(0, folder.size() - 1) + "-link/";
  std::filesystem::create_directory_symlink(folder, link.substr(0, link.size() - 1));
  const std::string spelled = folder + ".//";
  struct Case {
    std::string held, started;
  };
  for (const Case& c : {Case{folder, folder}, Case{link, folder}, Case{folder, link}, Case{spelled, link}}) {
    SCOPED_TRACE(c.held + " held, " + c.started + " started");
    sys::FolderLock first;
    // What another process running on the folder holds.
    ASSERT_EQ(first.Acquire(c.held), sys::LockResult::kTaken);
    startup::StartOptions o = Options();
    o.userFolders = {c.started};
    const size_t boxes = host->MessageBoxes().size();
    EXPECT_EQ(startup::RunProgram(*host, o), 1);
    EXPECT_FALSE(startup::TookUserFolder());
    ASSERT_EQ(host->MessageBoxes().size(), boxes + 1);
    EXPECT_EQ(host->MessageBoxes().back().textSjis, texts::startup::ALREADY_RUNNING);
    EXPECT_EQ(host->MessageBoxes().back().captionSjis, gg.g_ProgramTitle);
    EXPECT_TRUE(first.IsHeld());
    EXPECT_FALSE(host->GetWindow().IsOpen());
  }
  std::filesystem::remove(link.substr(0, link.size() - 1));
}

// The program start itself holds the folder for the rest of the run, on either back end: a start
// that got past the launcher keeps every other start off that folder.
TEST_F(ProgramStartTest, AStartedRunKeepsTheFolderFromAnother) {
  host->QueueLauncherEvents({sys::LauncherEvent{sys::LauncherEvent::Kind::kClose}});
  ASSERT_EQ(startup::RunProgram(*host, Options()), 0);
  ASSERT_TRUE(startup::TookUserFolder());
  auto second = std::make_unique<sys::HeadlessHost>();  // another process's, as far as the lock goes
  const std::string link = folder.substr(0, folder.size() - 1) + "-link";
  std::filesystem::create_directory_symlink(folder, link);
  startup::StartOptions o = Options();
  o.userFolders = {link + "/"};
  EXPECT_EQ(startup::RunProgram(*second, o), 1);
  ASSERT_EQ(second->MessageBoxes().size(), 1u);
  EXPECT_EQ(second->MessageBoxes()[0].textSjis, texts::startup::ALREADY_RUNNING);
  sys::FolderLock probe;
  EXPECT_EQ(probe.Acquire(folder), sys::LockResult::kHeld);
  std::filesystem::remove(link);
}

// The folder refused is named with the system's reason, as every failed write is: a folder that
// is not there, one that is a loop of links, one in place of which stands a file.
TEST_F(ProgramStartTest, AnUnwritableFolderIsRefusedWithItsCause) {
  std::filesystem::create_directory_symlink(folder + "loop", folder + "loop");
  std::ofstream(folder + "plain") << "a file where the folder should be";
  struct Case {
    std::string path;
    int error;
  };
  for (const Case& c :
       {Case{folder + "missing/", ENOENT}, Case{folder + "loop/", ELOOP}, Case{folder + "plain/", ENOTDIR}}) {
    SCOPED_TRACE(c.path);
    startup::StartOptions o = Options();
    o.userFolders = {c.path};
    const size_t boxes = host->MessageBoxes().size();
    EXPECT_EQ(startup::RunProgram(*host, o), 1);
    EXPECT_FALSE(startup::TookUserFolder());
    ASSERT_EQ(host->MessageBoxes().size(), boxes + 1);
    EXPECT_EQ(host->MessageBoxes().back().textSjis, texts::fatal::CANNOT_WRITE);
    EXPECT_EQ(host->MessageBoxes().back().detailUtf8, c.path + ": " + std::strerror(c.error));
  }
  // With no folder to try, the unknown path alone.
  startup::StartOptions o = Options();
  o.userFolders = {};
  EXPECT_EQ(startup::RunProgram(*host, o), 1);
  EXPECT_EQ(host->MessageBoxes().back().detailUtf8, texts::startup::UNKNOWN_PATH);
}

// A lock that cannot be taken at all is not another run: the start says it cannot start and why.
TEST_F(ProgramStartTest, ALockThatCannotBeTakenIsNamedNotTakenForAnotherRun) {
  class Unlockable : public sys::HeadlessHost {
   public:
    explicit Unlockable(bool own) : own_(own) {}
    sys::LockResult AcquireInstanceLock(std::string& error) override {
      if (!own_) return sys::LockResult::kTaken;
      error = "cannot lock /home/x: Too many open files";
      return sys::LockResult::kFailed;
    }
    sys::LockResult AcquireFolderLock(const std::string& f, std::string& error) override {
      error = "cannot lock " + f + ": Too many open files";
      return sys::LockResult::kFailed;
    }

   private:
    bool own_;
  };
  for (bool own : {true, false}) {
    SCOPED_TRACE(own ? "the program's own" : "the folder's");
    Unlockable unlockable(own);
    EXPECT_EQ(startup::RunProgram(unlockable, Options()), 1);
    EXPECT_FALSE(startup::TookUserFolder());
    ASSERT_EQ(unlockable.MessageBoxes().size(), 1u);
    EXPECT_EQ(unlockable.MessageBoxes()[0].textSjis, texts::startup::CANNOT_START);
    EXPECT_EQ(unlockable.MessageBoxes()[0].detailUtf8,
              own ? "cannot lock /home/x: Too many open files" : "cannot lock " + folder + ": Too many open files");
  }
}

// The message comes from the CP932 table and the path from the system in UTF-8: each is
// converted from its own encoding, so a folder named in Japanese reads as it is named.
TEST_F(ProgramStartTest, TheRefusalShowsAJapaneseFolderNameAsItIs) {
  const std::string named = folder + sys::SjisToUtf8(texts::startup::PROGRAM_TITLE) + "/usr/";
  const std::string tooLong = folder + std::string(sys::fs::kMaxPathLength, 'x') + "/";
  struct Case {
    std::string path;
    const char* text;
    std::string detail;
  };
  const std::string nameTooLong = folder + std::string(256, 'n') + "/";
  for (const Case& c : {Case{named, texts::fatal::CANNOT_WRITE, named + ": " + std::strerror(ENOENT)},
                        Case{tooLong, texts::startup::PATH_TOO_LONG, tooLong},
                        Case{nameTooLong, texts::startup::NAME_TOO_LONG, nameTooLong}}) {
    SCOPED_TRACE(c.text);
    startup::StartOptions o = Options();
    o.userFolders = {c.path};
    testing::internal::CaptureStderr();
    EXPECT_EQ(startup::RunProgram(*host, o), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(host->MessageBoxes().empty());
    EXPECT_EQ(host->MessageBoxes().back().textSjis, c.text);
    EXPECT_EQ(host->MessageBoxes().back().detailUtf8, c.detail);
    std::string text = sys::SjisToUtf8(c.text);
    std::replace(text.begin(), text.end(), '\n', ' ');
    EXPECT_NE(said.find(text + " " + c.detail), std::string::npos) << said;
  }
  // A name that is not UTF-8 at all is shown with its bad bytes as '?', never passed on raw.
  EXPECT_EQ(sys::MessageBoxText("", "a\xff/usr/"), "\na?/usr/");
}

// What a game killed in a write leaves (temporaries), or while music back end 1 played (whole
// tune files), is cleared at the next start, once the folder is the program's own; anything
// else of that shape or of another kind stays, and a second instance removes nothing.
TEST_F(ProgramStartTest, WhatAKilledGameLeftIsRemovedAtStart) {
  const char* stale[] = {"saves.tdx.tmp-a1B2c3", "system.dat.tmp-000000", "keyconf2.dat.tmp-ZZZZZZ",
                         "save03.tdx.tmp-q9w8e7", "test.tmp-Ab3dE5", "cdt_yuh_ad1.tmp.tmp-x1x2x3",
                         "tsm3001.mid", "tsm3401.mid", "tsm3904.mid", "tsm3002.mid.tmp-a1B2c3"};
  const char* kept[] = {"saves.tdx", "notes.txt.tmp-a1B2c3", "saves.tdx.tmp-short", "saves.tdx.tmp-a1B2c3~",
                        "cdt_yuh_ad1.tmp", "test.tmp", "tsm3005.mid", "tsm03001.mid", "tsm3001.mid~",
                        "tsm3001.MID", "song.mid", "tsm3005.mid.tmp-a1B2c3"};
  for (const char* name : stale) std::ofstream(folder + name) << "x";
  for (const char* name : kept) std::ofstream(folder + name) << "x";
  // A link or a folder under a tune file's name is not the music's.
  std::ofstream(folder + "mine.mid") << "a user's own tune";
  std::filesystem::create_symlink(folder + "mine.mid", folder + "tsm3011.mid");
  std::filesystem::create_directory(folder + "tsm3012.mid");
  {
    sys::FolderLock other;
    ASSERT_EQ(other.Acquire(folder), sys::LockResult::kTaken);
    EXPECT_EQ(startup::RunProgram(*host, Options()), 1);
    for (const char* name : stale) EXPECT_TRUE(std::filesystem::exists(folder + name)) << name;
  }
  host->QueueLauncherEvents({sys::LauncherEvent{sys::LauncherEvent::Kind::kClose}});
  EXPECT_EQ(startup::RunProgram(*host, Options()), 0);
  for (const char* name : stale) EXPECT_FALSE(std::filesystem::exists(folder + name)) << name;
  for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(folder + name)) << name;
  EXPECT_TRUE(std::filesystem::is_symlink(folder + "tsm3011.mid"));
  EXPECT_TRUE(std::filesystem::exists(folder + "mine.mid"));
  EXPECT_TRUE(std::filesystem::is_directory(folder + "tsm3012.mid"));
}

TEST_F(ProgramStartTest, QuitInTheLauncherOpensNoWindow) {
  for (sys::LauncherEvent e : {sys::LauncherEvent{sys::LauncherEvent::Kind::kKeyDown, sys::key::kEscape},
                               sys::LauncherEvent{sys::LauncherEvent::Kind::kClose}}) {
    host->QueueLauncherEvents({e});
    EXPECT_EQ(startup::RunProgram(*host, Options()), 0);
    EXPECT_FALSE(host->GetWindow().IsOpen());
    EXPECT_TRUE(host->MessageBoxes().empty());
  }
}

using ProgramStartDeathTest = ProgramStartTest;

// The whole start in both modes: loading, the logo, and (with no title loop yet) a clean exit.
void StartAnswering(sys::HeadlessHost& host, const startup::StartOptions& options, std::vector<sys::LauncherEvent> keys) {
  host.QueueLauncherEvents(keys);
  startup::RunProgram(host, options);
}

TEST_F(ProgramStartDeathTest, GameRunsToTheEndOfTheLogoAndExitsWithZero) {
  using E = sys::LauncherEvent;
  EXPECT_EXIT(StartAnswering(*host, Options(), {E{E::Kind::kKeyDown, sys::key::kReturn}}), ::testing::ExitedWithCode(0),
              "");
  EXPECT_EXIT(
      StartAnswering(*host, Options(), {E{E::Kind::kKeyDown, sys::key::kTab}, E{E::Kind::kKeyDown, sys::key::kReturn}}),
      ::testing::ExitedWithCode(0), "");
}

TEST_F(ProgramStartDeathTest, FatalMessageIsShownAtExitWithStatusOne) {
  EXPECT_EXIT(
      {
        g_StartupSeams.runTitleLoop = [](Game&) { gg.SetFatal("boom"); };
        StartAnswering(*host, Options(), {sys::LauncherEvent{sys::LauncherEvent::Kind::kKeyDown, sys::key::kReturn}});
      },
      ::testing::ExitedWithCode(1), "boom");
}

}  // namespace
