// --fail-io end to end: the real program clearing a stage with the automatic save's write made
// to fail ends with the fatal message and status 1, and the save already in the folder is kept
// byte for byte.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "headless_output.h"
#include "platform/sys/text.h"
#include "temp_folder.h"
#include "texts/score.h"

namespace {

// The place just left of the area's way out to the next group (exit 99, kind 2), read from the
// runner's own dump of the map, so that a level's edits move the run with it.
std::string BeforeTheWayOut(const std::filesystem::path& dir, int32_t area) {
  const auto dump = dir / "placements.txt";
  const std::string command = std::string("\"") + TESARI_HEADLESS + "\" --placements " + std::to_string(area) +
                              " > \"" + dump.string() + "\"";
  if (std::system(command.c_str()) != 0) return {};
  std::istringstream lines(ReadText(dump));
  for (std::string line; std::getline(lines, line);) {
    if (line.find(" exit 99 ") == std::string::npos || line.substr(line.size() - 2) != " 2") continue;
    // "kind 3011 id 1 x X y Y ...": the words after "x" and "y".
    std::istringstream words(line);
    int x = -1, y = -1;
    for (std::string w; words >> w;) {
      if (w == "x") words >> x;
      else if (w == "y") words >> y;
    }
    return std::to_string(x - 600) + "," + std::to_string(y) + ",1";
  }
  return {};
}

struct Case {
  const char* fault;
  int status;
  bool oldSaveKept;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.fault; }

class FailIo : public ::testing::TestWithParam<Case> {};

TEST_P(FailIo, AStageClearWhoseSaveFailsEndsWithTheMessageAndKeepsTheOldSave) {
  const Case& c = GetParam();
  const auto dir = MakeTempFolder("tesari_fail_io");
  ASSERT_FALSE(dir.empty());
  const std::string old = "an older save, kept whole";
  std::ofstream(dir / "saves.tdx", std::ios::binary) << old;
  std::ofstream(dir / "right.keys") << "100 down RIGHT\n";
  // Just before the stage's way out, walking right into it: the stage ends and is saved.
  const std::string at = BeforeTheWayOut(dir, 10101);
  ASSERT_FALSE(at.empty()) << "10101 has a way out to the next group";
  const std::string command = std::string("\"") + TESARI_HEADLESS + "\" --user-dir \"" + dir.string() +
                              "\" --area 10101 --at " + at + " --keys \"" + (dir / "right.keys").string() +
                              "\" --ms 20000 --fail-io " + c.fault + " 2> \"" + (dir / "err.txt").string() + "\"";
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), c.status);
  const std::string error = ReadText(dir / "err.txt");
  std::string message = sys::SjisToUtf8(texts::score::CANNOT_WRITE);
  for (char& ch : message)
    if (ch == '\n') ch = ' ';
  EXPECT_EQ(error.find(message) != std::string::npos, c.status == 1) << error;
  EXPECT_EQ(ReadText(dir / "saves.tdx") == old, c.oldSaveKept);
  for (const auto& e : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailIo,
                         ::testing::Values(Case{"saves.tdx:write:1", 1, true}, Case{"saves.tdx:short:1", 1, true},
                                           Case{"saves.tdx:rename:1", 1, true},
                                           // the stage is saved once: a second write never comes
                                           Case{"saves.tdx:write:2", 0, false},
                                           // the high-score code is written first, and ends it
                                           Case{"password.txt:short:1", 1, true}),
                         [](const auto& info) {
                           std::string name = info.param.fault;
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
