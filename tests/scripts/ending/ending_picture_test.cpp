// The real ending watched through the headless runner: while the closing talk is on screen the
// staff roll rises beside the message window and none of its rows is written over the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "headless_output.h"
#include "png_rgb.h"
#include "runner/headless_run.h"
#include "scene/overlays/staff_roll.h"
#include "temp_folder.h"

namespace {

constexpr uint32_t kWindowFace = 0xEEEADC;  // the message window's paper
constexpr uint32_t kRollFace = 0xE0C0FF;    // the roll's letters (RGB 224, 192, 255)
constexpr int kNearPalette = 10;            // the 8-bit picture's nearest colour to it

// The command line the ending's route names for playing it alone.
std::string AloneArguments() {
  std::ifstream in(ENDING_ROUTE);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("# alone: ", 0) == 0) return line.substr(9);
  return {};
}

TEST(EndingPicture, TheStaffRollKeepsClearOfTheClosingTalksWindow) {
  const std::string alone = AloneArguments();
  ASSERT_FALSE(alone.empty()) << ENDING_ROUTE << " names no command line";
  const auto dir = MakeTempFolder("tesari_ending_picture");
  std::filesystem::create_directories(dir / "usr");
  // Three moments of the closing talk (it runs from about 62 s to 150 s of the run, the ending
  // from about 52 s).
  const int moments[] = {75000, 95000, 115000};
  std::string frames;
  for (int ms : moments) frames += " --frame " + std::to_string(ms) + "=\"" + (dir / (std::to_string(ms) + ".png")).string() + "\"";
  // The final talk read through, then the ending's first two minutes.
  const auto route = dir / "ending.route";
  std::ofstream(route) << "advance on\nuntil area == 900100 within 300000\nwait 70000\n";
  const HeadlessRun run =
      RunHeadlessIn(dir / "usr", dir, "ending", alone + " --route \"" + route.string() + "\"" + frames);
  ASSERT_EQ(run.status, 0) << run.error;
  EXPECT_EQ(Field(run.state, "scene"), 14) << "still in the ending";
  for (int ms : moments) {
    SCOPED_TRACE(ms);
    const RgbPicture picture = ReadRgb((dir / (std::to_string(ms) + ".png")).string());
    ASSERT_EQ(picture.width, 640u);
    EXPECT_GT(picture.Count(0, 0, kStaffRollLeft, 480, kWindowFace), 20000) << "the talk's window is up";
    EXPECT_GT(picture.Count(kStaffRollLeft, 0, 640, 480, kRollFace, kNearPalette), 200) << "the roll is up";
    EXPECT_EQ(picture.Count(0, 0, kStaffRollLeft, 480, kRollFace, kNearPalette), 0)
        << "a row of the roll is written over the window's side of the screen";
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
