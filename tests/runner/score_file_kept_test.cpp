// The high-score code file that the start-up cannot read, end to end: the real program clears a
// stage, which writes the code, and leaves what stands under the file's name as it was, says so
// on standard error and plays on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "headless_output.h"
#include "stage_clear_run.h"
#include "temp_folder.h"

namespace {

TEST(ScoreFileKept, AStageClearWritesNoCodeOverAFileTheStartUpCouldNotRead) {
  const auto dir = MakeTempFolder("tesari_score_kept");
  ASSERT_FALSE(dir.empty());
  ASSERT_TRUE(std::filesystem::create_directory(dir / "password.txt"));
  EXPECT_EQ(RunAStageClear(dir, ""), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "saves.tdx")) << "the stage was cleared and saved";
  EXPECT_TRUE(std::filesystem::is_directory(dir / "password.txt"));
  const std::string error = ReadText(dir / "err.txt");
  EXPECT_NE(error.find("password.txt"), std::string::npos) << error;
  EXPECT_NE(error.find("kept"), std::string::npos) << error;

  // Without it in the way, the same clear writes the code.
  std::filesystem::remove(dir / "password.txt");
  std::filesystem::remove(dir / "saves.tdx");
  EXPECT_EQ(RunAStageClear(dir, ""), 0);
  EXPECT_EQ(std::filesystem::file_size(dir / "password.txt"), 36u);
  EXPECT_EQ(ReadText(dir / "err.txt").find("password.txt"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
