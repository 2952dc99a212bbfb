// --fail-io end to end: the real program clearing a stage with the automatic save's write made
// to fail ends with the fatal message, naming the file and the cause, and status 1, and the save
// already in the folder is kept byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "headless_output.h"
#include "stage_clear_run.h"
#include "platform/sys/text.h"
#include "temp_folder.h"
#include "texts/score.h"

namespace {

struct Case {
  const char* fault;
  int status;
  bool oldSaveKept;
  const char* said;  // after the message: the file and the cause
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.fault; }

class FailIo : public ::testing::TestWithParam<Case> {};

TEST_P(FailIo, AStageClearWhoseSaveFailsEndsWithTheMessageAndKeepsTheOldSave) {
  const Case& c = GetParam();
  const auto dir = MakeTempFolder("tesari_fail_io");
  ASSERT_FALSE(dir.empty());
  const std::string old = "an older save, kept whole";
  std::ofstream(dir / "saves.tdx", std::ios::binary) << old;
  // Just before the stage's way out, walking right into it: the stage ends and is saved.
  EXPECT_EQ(RunAStageClear(dir, std::string("--fail-io ") + c.fault), c.status);
  const std::string error = ReadText(dir / "err.txt");
  const size_t message = error.find(SaidOnOneLine(texts::score::CANNOT_WRITE));
  EXPECT_EQ(message != std::string::npos, c.status == 1) << error;
  if (message != std::string::npos) {
    EXPECT_NE(error.find(c.said, message), std::string::npos) << error;
  }
  EXPECT_EQ(ReadText(dir / "saves.tdx") == old, c.oldSaveKept);
  for (const auto& e : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
  std::filesystem::remove_all(dir);
}

// Not injected: a folder where the automatic save goes.
TEST(FailIoUninjected, AFolderInPlaceOfTheSaveIsNamedWithTheCause) {
  const auto dir = MakeTempFolder("tesari_fail_io");
  ASSERT_FALSE(dir.empty());
  std::filesystem::create_directory(dir / "saves.tdx");
  EXPECT_EQ(RunAStageClear(dir, ""), 1);
  const std::string error = ReadText(dir / "err.txt");
  const size_t message = error.find(SaidOnOneLine(texts::score::CANNOT_WRITE));
  ASSERT_NE(message, std::string::npos) << error;
  EXPECT_NE(error.find("saves.tdx: not a regular file", message), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_directory(dir / "saves.tdx"));
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailIo,
                         ::testing::Values(Case{"saves.tdx:write:1", 1, true, "saves.tdx: No space left on device"},
                                           Case{"saves.tdx:short:1", 1, true, "saves.tdx: "},
                                           Case{"saves.tdx:create:1", 1, true, "saves.tdx: Permission denied"},
                                           Case{"saves.tdx:rename:1", 1, true, "saves.tdx: Permission denied"},
                                           // the stage is saved once: a second write never comes
                                           Case{"saves.tdx:write:2", 0, false, ""},
                                           // the high-score code is written first, and ends it
                                           Case{"password.txt:short:1", 1, true, "password.txt: "}),
                         [](const auto& row) {
                           std::string name = row.param.fault;
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
