// The card a timed stage opens with, watched from outside through the real program: its nine
// lines in the state's text slots and on the picture while it is up, nothing once it has gone,
// "DEMONSTRATION" in a demonstration, and no second card after a move to the stage's next area.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "headless_output.h"
#include "png_rgb.h"
#include "runner/headless_run.h"
#include "temp_folder.h"

namespace {

constexpr uint32_t kGlyphOutline = 0x060610;  // the dark edge of every card glyph

// One line of the card as the state lists it.
std::string Slot(int slot, int state, int x, int y, const std::string& text) {
  return "{\"slot\": " + std::to_string(slot) + ", \"state\": " + std::to_string(state) + ", \"x\": " +
         std::to_string(x) + ", \"y\": " + std::to_string(y) + ", \"text\": \"" + text + "\"}";
}

std::string Texts(const std::string& state) {
  const size_t from = state.find("\"texts\": [");
  const size_t to = state.find(']', from);
  return from == std::string::npos || to == std::string::npos ? std::string() : state.substr(from, to + 1 - from);
}

class StageCard : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = MakeTempFolder("tesari_stage_card");
    std::filesystem::create_directories(dir / "usr");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  HeadlessRun Run(const std::string& name, const std::string& args) {
    return RunHeadlessIn(dir / "usr", dir, name, args);
  }
  std::filesystem::path dir;
};

TEST_F(StageCard, ItsNineLinesComeUpOverPlayAndGoAgain) {
  const std::string shot = (dir / "up.png").string();
  const HeadlessRun up = Run("up", "--area 10100 --ms 11500 --frame 11500=\"" + shot + "\"");
  ASSERT_EQ(up.status, 0) << up.error;
  // The card counts in play steps from the stage's entry, as the timer does: lines are all
  // shown from step 290 (the call to go revealed) to 420 (the first lines start to hide).
  const int shownFor = Field(up.state, "limit") - Field(up.state, "stepsLeft");
  ASSERT_GT(shownFor, 290) << "the run's time no longer falls while the whole card is up";
  ASSERT_LT(shownFor, 420) << "the run's time no longer falls while the whole card is up";
  EXPECT_EQ(Field(up.state, "textPanel"), 1);

  const std::string texts = Texts(up.state);
  const std::string lines[] = {
      Slot(0, 2, 224, 128, "STAGE 1-1"), Slot(1, 2, 224, 160, "COINS"),      Slot(4, 2, 224, 224, "TIME LIMIT"),
      Slot(6, 2, 224, 256, "HIGH SCORE"), Slot(7, 2, 368, 256, "10000"),     Slot(8, 2, 224, 288, "LET;S GO >>"),
  };
  for (const std::string& line : lines) EXPECT_NE(texts.find(line), std::string::npos) << line << "\n" << texts;
  // The figures: the group's coins, their worth in gold with two decimals, the time limit.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(texts, m, std::regex(R"re("slot": 2, "state": 2, "x": 368, "y": 160, "text": "(\d+)")re")))
      << texts;
  EXPECT_GT(std::stoi(m[1]), 0);
  EXPECT_TRUE(std::regex_search(
      texts, std::regex(R"re("slot": 3, "state": 2, "x": 368, "y": 184, "text": "\d+\.\d\d GOLD POINTS")re")))
      << texts;
  const int limit = Field(up.state, "limit");
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d", limit / 6000, limit % 6000 / 100);
  EXPECT_NE(texts.find(Slot(5, 2, 368, 224, time)), std::string::npos) << time << "\n" << texts;
  EXPECT_EQ(texts.find("\"slot\": 9"), std::string::npos) << "nine lines only";

  // On the picture: each line's glyphs where the card puts them.
  const RgbPicture picture = ReadRgb(shot);
  ASSERT_EQ(picture.width, 640u);
  struct Box {
    int x0, y0, x1;
  };
  for (const Box& b : {Box{224, 128, 360}, Box{224, 160, 300}, Box{368, 160, 420}, Box{368, 184, 600},
                       Box{224, 224, 360}, Box{368, 224, 450}, Box{224, 256, 360}, Box{368, 256, 450},
                       Box{224, 288, 380}}) {
    EXPECT_GT(picture.Count(b.x0, b.y0, b.x1, b.y0 + 32, kGlyphOutline), 40) << "the line at " << b.x0 << ", " << b.y0;
  }

  // Some 530 steps after it began the card is gone, and the picture is the plain stage.
  const std::string goneShot = (dir / "gone.png").string();
  const HeadlessRun gone = Run("gone", "--area 10100 --ms 14500 --frame 14500=\"" + goneShot + "\"");
  ASSERT_EQ(gone.status, 0) << gone.error;
  ASSERT_GT(Field(gone.state, "limit") - Field(gone.state, "stepsLeft"), 530);
  EXPECT_EQ(Field(gone.state, "textPanel"), 0);
  EXPECT_EQ(Texts(gone.state), "\"texts\": []");
  EXPECT_EQ(ReadRgb(goneShot).Count(224, 128, 600, 320, kGlyphOutline), 0);
}

TEST_F(StageCard, ADemonstrationShowsItsCardUnderThatName) {
  const HeadlessRun demo = Run("demo", "--demo 1 --ms 11000");
  ASSERT_EQ(demo.status, 0) << demo.error;
  const std::string texts = Texts(demo.state);
  EXPECT_NE(texts.find("\"slot\": 0, \"state\": 2, \"x\": 224, \"y\": 128, \"text\": \"DEMONSTRATION\""),
            std::string::npos)
      << texts;
  EXPECT_EQ(texts.find("STAGE"), std::string::npos) << texts;
}

TEST_F(StageCard, NoSecondCardAfterAMoveToTheStagesNextArea) {
  // She waits out the card by the end of 10100 (past its last pit, on the ground of row 21),
  // then walks into its exit to 10101.
  const auto route = dir / "move.route";
  std::ofstream(route) << "until area == 10100 and steps > 0 within 20000\n"
                          "expect textPanel == 1\n"
                          "wait 5500\n"
                          "expect textPanel == 0\n"
                          "hold RIGHT\n"
                          "until area == 10101 within 20000\n"
                          "wait 1500\n"
                          "expect textPanel == 0\n";
  const HeadlessRun move = Run("move", "--area 10100 --at 50400,6400 --route \"" + route.string() + "\"");
  ASSERT_EQ(move.status, 0) << move.error;
  EXPECT_EQ(Field(move.state, "area"), 10101);
  EXPECT_EQ(Texts(move.state), "\"texts\": []");
}

}  // namespace
