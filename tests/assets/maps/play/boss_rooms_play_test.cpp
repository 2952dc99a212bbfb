// Each boss started by its room fights: in the real program, a heroine who only stands at the
// room's start is reached by the boss's attacks and loses hearts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "headless_output.h"
#include "runner/program_run.h"
#include "temp_folder.h"

namespace {

class BossRoomPlay : public ::testing::TestWithParam<int> {};

TEST_P(BossRoomPlay, TheBossReachesAHeroineWhoOnlyStands) {
  const int area = GetParam();
  const auto dir = MakeTempFolder(("tesari_boss_fights_" + std::to_string(area)).c_str());
  // She does nothing but hold the message-skip key, which races through a boss's first meeting;
  // the rival witch's meeting also waits for Enter between its parts, and the goblin tank's first
  // meeting is a talk read through with Return before the fight is watched from its end.
  const bool meeting = area == 50601;
  const int talkMs = area == 40601 ? 30000 : 0;
  {
    std::ofstream keys(dir / "none.keys");
    keys << "0 down TAB\n";
    if (meeting)
      for (int t = 8600; t < 40000; t += 200) keys << t << " down 0x1C\n" << t + 60 << " up 0x1C\n";
    for (int ms = 8000; ms < talkMs; ms += 250) keys << ms << " down RETURN\n" << ms + 30 << " up RETURN\n";
  }
  auto heartsAt = [&](int ms, std::string* state) {
    const auto user = dir / ("usr" + std::to_string(ms));
    std::filesystem::create_directories(user);
    const auto out = dir / ("state" + std::to_string(ms) + ".json");
    const program_run::Result run = program_run::Run(
        {.args = {TESARI_HEADLESS, "--user-dir", user.string(), "--area", std::to_string(area), "--keys",
                  (dir / "none.keys").string(), "--ms", std::to_string(ms), "--state", out.string()}});
    EXPECT_EQ(run.status, 0) << run.Describe();
    *state = ReadText(out);
    return Field(*state, "hp");
  };
  std::string early, late;
  const int before = heartsAt(talkMs + 9000, &early);  // play has just begun
  const int after = heartsAt(meeting ? 60000 : talkMs + 30000, &late);
  EXPECT_GT(before, 0) << early;
  // Either she has fewer hearts, or the boss has beaten her and play has left its room.
  if (Field(late, "area") == area) {
    EXPECT_LT(after, before) << "the boss never reached her: " << late;
  }
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Rooms, BossRoomPlay, ::testing::Values(10301, 20401, 30501, 40601, 50601));

}  // namespace
