// Each boss started by its room fights: in the real program, a heroine who only stands at the
// room's start is reached by the boss's attacks and loses hearts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "temp_folder.h"

namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int Field(const std::string& state, const std::string& key) {
  const size_t at = state.find("\"" + key + "\": ");
  return at == std::string::npos ? -1 : std::atoi(state.c_str() + at + key.size() + 4);
}

class BossRoomPlay : public ::testing::TestWithParam<int> {};

TEST_P(BossRoomPlay, TheBossReachesAHeroineWhoOnlyStands) {
  const int area = GetParam();
  const auto dir = MakeTempFolder(("tesari_boss_fights_" + std::to_string(area)).c_str());
  // The goblin tank's first meeting is a talk: its lines are read through with Return, a key that
  // does nothing in play, and the fight is watched from its end.
  const int talkMs = area == 40601 ? 30000 : 0;
  {
    std::ofstream keys(dir / "none.keys");
    keys << "# she does nothing but read\n";
    for (int ms = 8000; ms < talkMs; ms += 250) keys << ms << " down RETURN\n" << ms + 30 << " up RETURN\n";
  }
  auto heartsAt = [&](int ms, std::string* state) {
    const auto user = dir / ("usr" + std::to_string(ms));
    std::filesystem::create_directories(user);
    const auto out = dir / ("state" + std::to_string(ms) + ".json");
    const std::string command = std::string("\"") + TESARI_HEADLESS + "\" --user-dir \"" + user.string() +
                                "\" --area " + std::to_string(area) + " --keys \"" + (dir / "none.keys").string() +
                                "\" --ms " + std::to_string(ms) + " --state \"" + out.string() + "\"";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    *state = ReadText(out);
    return Field(*state, "hp");
  };
  std::string early, late;
  const int before = heartsAt(talkMs + 9000, &early);  // play has just begun
  const int after = heartsAt(talkMs + 30000, &late);
  EXPECT_GT(before, 0) << early;
  // Either she has fewer hearts, or the boss has beaten her and play has left its room.
  if (Field(late, "area") == area) {
    EXPECT_LT(after, before) << "the boss never reached her: " << late;
  }
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Rooms, BossRoomPlay, ::testing::Values(10301, 20401, 30501, 40601, 50601));

}  // namespace
