// Every built-in demonstration replayed by the headless runner to its end must reach the end
// state stored beside this test, so that a change to the world that breaks one fails here.
//
// To refresh the stored states on purpose (after a deliberate change of the world or of a
// demonstration), run this test with TESARI_REFRESH_DEMO_ENDS=1 in the environment and commit
// the files it rewrites under tests/shell/play/demo_ends/.
#include <gtest/gtest.h>

#include "runner/program_run.h"
#include "temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The play part of the state file: from "area" to the end of "transition".
std::string PlayKeys(const std::string& state) {
  const size_t from = state.find("\"area\"");
  const size_t key = state.find("\"transition\"", from);
  const size_t to = key == std::string::npos ? key : state.find(']', key);
  if (from == std::string::npos || to == std::string::npos) return {};
  return state.substr(from, to + 1 - from);
}

class DemoReplay : public ::testing::TestWithParam<int> {};

TEST_P(DemoReplay, EndsInItsStoredState) {
  const int n = GetParam();
  const auto dir = MakeTempFolder(("tesari_demo_replay_" + std::to_string(n)).c_str());
  const auto state = dir / "state.json";
  // Far longer than any demonstration: the session's end, not the run time, stops it.
  const program_run::Result run =
      program_run::Run({.args = {TESARI_HEADLESS, "--demo", std::to_string(n), "--ms", "600000", "--state", state.string()}});
  ASSERT_EQ(run.status, 0) << run.Describe();
  const std::string got = PlayKeys(ReadText(state));
  std::filesystem::remove_all(dir);
  ASSERT_FALSE(got.empty());

  const std::filesystem::path stored =
      std::filesystem::path(DEMO_ENDS_DIR) / ("demo_" + std::to_string(n) + ".txt");
  if (std::getenv("TESARI_REFRESH_DEMO_ENDS")) {
    std::ofstream(stored, std::ios::binary) << got << "\n";
    GTEST_SKIP() << "rewrote " << stored;
  }
  ASSERT_TRUE(std::filesystem::exists(stored)) << stored << " is missing";
  std::string want = ReadText(stored);
  while (!want.empty() && (want.back() == '\n' || want.back() == '\r')) want.pop_back();
  EXPECT_EQ(got, want) << "demonstration " << n;
}

// A run that reads no more pictures skips the drawing, so the drawing must move nothing the game
// keeps: a run that owes a picture to the very end (and so draws every pass) ends in the same
// whole state as one that draws none. The stage tally counting on with each world pass, and the
// high score with it, is the kind of thing this catches.
TEST_P(DemoReplay, EndsInTheSameWholeStateDrawnOrNot) {
  const int n = GetParam();
  const auto dir = MakeTempFolder(("tesari_demo_drawn_" + std::to_string(n)).c_str());
  auto run = [&](const std::string& name, const std::string& extra) {
    const auto state = dir / (name + ".json");
    const program_run::Result played = program_run::Run(
        {.args = program_run::Command({TESARI_HEADLESS, "--demo", std::to_string(n), "--ms", "600000", "--state", state.string()},
                                      extra)});
    EXPECT_EQ(played.status, 0) << played.Describe();
    return ReadText(state);
  };
  const std::string undrawn = run("undrawn", "");
  const std::string drawn = run("drawn", " --frame 599999=\"" + (dir / "last.png").string() + "\"");
  std::filesystem::remove_all(dir);
  ASSERT_FALSE(undrawn.empty());
  EXPECT_EQ(drawn, undrawn) << "demonstration " << n;
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, DemoReplay, ::testing::Values(1, 2, 3, 4));

// Scripted play through the real program: a new game in an area, or from the launcher.
TEST(ScriptedPlay, ExitsTakeTheHeroineIntoTheNextArea) {
  struct Case {
    const char* what;
    const char* args;
    std::string keys;
    const char* areaAfter;
  };
  std::string runRight = "500 down 0xCD\n";
  for (int t = 1000; t < 30000; t += 900)
    runRight += std::to_string(t) + " down 0x2E\n" + std::to_string(t + 400) + " up 0x2E\n";
  // A new game from the title first reads the prologue's four pages and the teacher's opening
  // talk: Enter takes the title's first entry, types a page out and turns it; a few more presses
  // fall into play harmlessly.
  std::string throughPrologue;
  for (int t = 9600; t <= 30000; t += 250)
    throughPrologue += std::to_string(t) + " down 0x1C\n" + std::to_string(t + 100) + " up 0x1C\n";
  const Case cases[] = {
      // Put on the area's last stretch of flat ground: the whole level is its route's to play.
      {"running right across the end of 10100 into its touch exit", "--area 10100 --at 44800,3520 --ms 40000",
       runRight, "\"area\": 10101,"},
      {"the home town's right door by the examine key", "--ms 36000",
       throughPrologue + "31000 down 0xCD\n32900 up 0xCD\n33900 down 0x2D\n34000 up 0x2D\n", "\"area\": 900108,"},
  };
  const auto dir = MakeTempFolder("tesari_scripted_play");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(dir / "keys.txt", std::ios::binary) << c.keys;
    const program_run::Result run = program_run::Run(
        {.args = program_run::Command({TESARI_HEADLESS}, std::string(c.args) + " --keys \"" + (dir / "keys.txt").string() +
                                                             "\" --state \"" + (dir / "state.json").string() + "\"")});
    ASSERT_EQ(run.status, 0) << run.Describe();
    const std::string state = ReadText(dir / "state.json");
    EXPECT_NE(state.find(c.areaAfter), std::string::npos) << state;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
