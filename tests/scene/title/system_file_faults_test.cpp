// "system.dat" written whole or not at all: every file operation of the write made to fail in
// turn (the title then ends the program), and the write killed after every operation.
#include <gtest/gtest.h>

#include "file_fault_run.h"
#include "temp_folder.h"

#include "platform/sys/files.h"
#include "scene/title/system_file.h"
#include "core/game_globals.h"
#include "core/system_settings.h"

namespace {

using F = core::SystemSettings;

TEST(SystemFileFaults, AFailedWriteIsReportedAndKeepsTheOldFileOrNone) {
  const std::filesystem::path dir = MakeTempFolder("tesari_system_file");
  ASSERT_FALSE(dir.empty());
  // The trailing slash is needed because the file name is appended to this path as plain text.
  gg.g_UserDataPath = dir.string() + "/";
  for (bool oldFile : {true, false}) {
    SCOPED_TRACE(oldFile ? "over an old file" : "with none");
    // The first pass leaves a file behind, and the second has to start with none.
    std::filesystem::remove(dir / "system.dat");
    core::ApplySettingDefaults(gg.g_SystemSettings);
    // Written before the difficulty changes, so the old file holds the default value and the later
    // write carries 3.
    if (oldFile) { ASSERT_TRUE(WriteSystemFile()); }
    gg.g_SystemSettings[F::kDifficulty] = 3;
    fault_run::Writer w;
    w.folder = dir;
    w.file = "system.dat";
    // std::exit never returns, so the outcome leaves as the process status: 0 for a write reported
    // as done, 6 for one reported as failed.
    w.run = [] { std::exit(WriteSystemFile() ? 0 : 6); };
    w.expectFailure = [](const fault_run::End& end) { EXPECT_EQ(end.status, 6); };
    // Boils the file down to its difficulty as text, "3" after the new write, or "none" when it
    // cannot be read.
    w.readBack = [] {
      const auto bytes = sys::fs::ReadAll(gg.g_UserDataPath + "system.dat");
      return bytes ? std::to_string(core::ParseSystemSettings(*bytes)[F::kDifficulty]) : "none";
    };
    fault_run::ExpectWholeOrNothing(w);
  }
  std::filesystem::remove_all(dir);
}

TEST(SystemFileFaults, AFolderOfTheFilesNameIsAFailedWrite) {
  const std::filesystem::path dir = MakeTempFolder("tesari_system_file_dir");
  ASSERT_FALSE(dir.empty());
  gg.g_UserDataPath = dir.string() + "/";
  // A directory holding the name makes the write fail with no fault planted, and it must still be
  // there afterwards.
  ASSERT_TRUE(std::filesystem::create_directory(dir / "system.dat"));
  EXPECT_FALSE(WriteSystemFile());
  EXPECT_TRUE(std::filesystem::is_directory(dir / "system.dat"));
  std::filesystem::remove_all(dir);
}

}  // namespace
