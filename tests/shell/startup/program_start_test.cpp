#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "file_fault_run.h"
#include "platform/sys/headless/instance_lock.h"
#include "platform/sys/keycodes.h"
#include "shell/asset_loader.h"
#include "shell/launcher.h"
#include "shell/program_start.h"
#include "startup_fixture.h"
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
  EXPECT_EQ(startup::UnwritableFolderText(tried), std::string(texts::startup::CANNOT_WRITE) + "\n" + tried);
  EXPECT_FALSE(startup::ChooseUserDataFolder({}, chosen, tried));
  EXPECT_EQ(tried, texts::startup::UNKNOWN_PATH);
}

TEST_F(UserFolderTest, PathThatDoesNotFitCountsAsUnwritable) {
  std::string deep = folder;
  while (deep.size() <= startup::kMaxUserDataPath) {
    deep += "dddddddddddddddddddddddddddddd/";
    std::filesystem::create_directory(deep);
  }
  std::string chosen, tried;
  EXPECT_FALSE(startup::ChooseUserDataFolder({deep}, chosen, tried));
  EXPECT_EQ(tried, deep);
}

TEST_F(UserFolderTest, AnyFailedStepOfTheWriteTestRefusesTheFolderAndRemovesTheTestFile) {
  fault_run::Writer w;
  w.folder = folder;
  w.file = "test.tmp";
  w.leftover = "test.tmp";  // a killed test leaves it; nothing reads it and the next test truncates it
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

class ProgramStartTest : public StartupTest {
 protected:
  startup::StartOptions Options() {
    startup::StartOptions o;
    o.userFolders = {folder};
    o.launcher = startup::RunLauncher;
    return o;
  }
};

TEST_F(ProgramStartTest, SecondInstanceShowsTheMessageAndEnds) {
  sys::InstanceLock first;
  // What another process running on the same folder holds.
  ASSERT_TRUE(first.Acquire(std::string(startup::kInstanceLockName) + "@" + folder));
  EXPECT_EQ(startup::RunProgram(*host, Options()), 0);
  ASSERT_EQ(host->MessageBoxes().size(), 1u);
  EXPECT_EQ(host->MessageBoxes()[0].textSjis, texts::startup::ALREADY_RUNNING);
  EXPECT_EQ(host->MessageBoxes()[0].captionSjis, gg.g_ProgramTitle);
  EXPECT_TRUE(first.IsHeld());
  EXPECT_FALSE(host->GetWindow().IsOpen());
}

TEST_F(ProgramStartTest, UnwritableFolderIsRefusedWithStatusOne) {
  startup::StartOptions o = Options();
  o.userFolders = {folder + "missing/"};
  EXPECT_EQ(startup::RunProgram(*host, o), 1);
  ASSERT_EQ(host->MessageBoxes().size(), 1u);
  EXPECT_EQ(host->MessageBoxes()[0].textSjis, startup::UnwritableFolderText(folder + "missing/"));
}

TEST_F(ProgramStartTest, QuitInTheLauncherOpensNoWindow) {
  for (sys::LauncherEvent e : {sys::LauncherEvent{sys::LauncherEvent::KeyDown, sys::key::kEscape},
                               sys::LauncherEvent{sys::LauncherEvent::Close}}) {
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
  EXPECT_EXIT(StartAnswering(*host, Options(), {E{E::KeyDown, sys::key::kReturn}}), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(StartAnswering(*host, Options(), {E{E::KeyDown, sys::key::kTab}, E{E::KeyDown, sys::key::kReturn}}),
              ::testing::ExitedWithCode(0), "");
}

TEST_F(ProgramStartDeathTest, FatalMessageIsShownAtExitWithStatusOne) {
  EXPECT_EXIT(
      {
        g_StartupSeams.runTitleLoop = [](Game&) { gg.SetFatal("boom"); };
        StartAnswering(*host, Options(), {sys::LauncherEvent{sys::LauncherEvent::KeyDown, sys::key::kReturn}});
      },
      ::testing::ExitedWithCode(1), "boom");
}

}  // namespace
