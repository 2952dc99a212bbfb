// Entering a boss room in the real program: the boss is there with its bar on the head-up
// display, and it fights back when the heroine walks into it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "png_rgb.h"
#include "runner/program_run.h"
#include "temp_folder.h"

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int HeroineHp(const std::string& state) {
  const size_t at = state.find("\"hp\": ");
  return at == std::string::npos ? -1 : std::atoi(state.c_str() + at + 6);
}

TEST(BossRoomPlay, TheKingSlimeIsThereWithItsBarAndHurtsOnContact) {
  const auto dir = MakeTempFolder("tesari_boss_room_play");
  const auto user = dir / "usr";
  std::filesystem::create_directories(user);
  const std::string keys = (dir / "walk.keys").string();
  // The message-skip key held races through the slime's first meeting; play starts near
  // 10200 ms and she walks right into the slime.
  std::ofstream(keys) << "0 down TAB\n11000 down RIGHT\n13300 up RIGHT\n";
  const std::string shot = (dir / "fight.png").string(), state = (dir / "state.json").string();
  const program_run::Result run =
      program_run::Run({.args = {TESARI_HEADLESS, "--user-dir", user.string(), "--area", "10301", "--keys", keys,
                                 "--frame", "11100=" + shot, "--state", state, "--ms", "14500"}});
  ASSERT_EQ(run.status, 0) << run.Describe();

  const std::string s = ReadText(state);
  EXPECT_NE(s.find("\"area\": 10301"), std::string::npos) << s;
  EXPECT_EQ(HeroineHp(s), 4) << "one contact with the boss costs one heart: " << s;

  const RgbPicture picture = ReadRgb(shot);
  ASSERT_EQ(picture.width, 640u);
  ASSERT_EQ(picture.height, 480u);
  const uint32_t w = picture.width;
  const std::vector<uint8_t>& rgb = picture.rgb;
  // The boss bar's red fill at the bottom of the screen, right of the ENEMY label.
  int red = 0;
  for (uint32_t y = 456; y < 472; ++y)
    for (uint32_t x = 266; x < 366; ++x) {
      const uint8_t* p = &rgb[(y * w + x) * 3];
      red += p[0] > 150 && p[1] < 90 && p[2] < 90;
    }
  EXPECT_GT(red, 200) << "no boss bar";
  std::filesystem::remove_all(dir);
}

}  // namespace
