// The title loop run by the real program: one pass of its own path (the title's idle countdown
// running out, demonstration 1, the title again), and the soak of its demonstration cycle with
// its memory report. In the sanitizer build both run under AddressSanitizer, UndefinedBehavior-
// Sanitizer and the leak check at exit; the soak there runs one round, in the optimised build four.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "headless_output.h"
#include "program_run.h"
#include "temp_folder.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSoakRounds = 1;
#else
constexpr int kSoakRounds = 4;
#endif

struct Outcome {
  int status = -1;
  std::string error;
};

Outcome Headless(const std::filesystem::path& dir, const std::string& args) {
  const program_run::Result run = program_run::Run(
      {.args = program_run::Command({TESARI_HEADLESS, "--user-dir", dir.string()}, args), .err = dir / "err.txt"});
  return {run.status, ReadText(dir / "err.txt")};
}

// Every value of one key in a text, in order.
std::vector<int> Values(const std::string& text, const std::string& key) {
  std::vector<int> values;
  const std::regex pattern("\"" + key + "\": (-?[0-9]+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    values.push_back(std::stoi((*it)[1]));
  return values;
}

TEST(TitleLoop, IdleTitlePlaysTheFirstDemonstrationAndComesBack) {
  const auto dir = MakeTempFolder("tesari_title_loop");
  const Outcome run = Headless(dir, "--ms 120000 --transcript \"" + (dir / "t.jsonl").string() + "\" --state \"" +
                                    (dir / "s.json").string() + "\"");
  ASSERT_EQ(run.status, 0) << run.error;
  std::vector<int> areas = Values(ReadText(dir / "t.jsonl"), "area");
  areas.erase(std::unique(areas.begin(), areas.end()), areas.end());
  // The title around demonstration 1, which starts on the wind hill at 10200 (where its recording
  // takes the heroine depends on the levels, and its replay test holds that).
  ASSERT_GE(areas.size(), 3u);
  EXPECT_EQ(areas.front(), 909900);
  EXPECT_EQ(areas[1], 10200);
  EXPECT_EQ(areas.back(), 909900);
  const std::string state = ReadText(dir / "s.json");
  EXPECT_EQ(Field(state, "area"), 909900);
  EXPECT_EQ(Field(state, "scene"), 9);  // the title menu
  std::filesystem::remove_all(dir);
}

TEST(Soak, NoFigureGrowsFromTheSecondRound) {
  const auto dir = MakeTempFolder("tesari_soak");
  const auto report = dir / "m.jsonl";
  const Outcome run = Headless(dir, "--soak " + std::to_string(kSoakRounds) + " --memory-report \"" + report.string() + "\"");
  EXPECT_EQ(run.status, 0) << run.error;
  const std::string text = ReadText(report);
  const std::vector<int> demos = Values(text, "demo"), rounds = Values(text, "round");
  ASSERT_EQ(demos.size(), static_cast<size_t>(3 * kSoakRounds)) << text;
  for (size_t i = 0; i < demos.size(); ++i) {
    EXPECT_EQ(demos[i], static_cast<int>(i % 3) + 1) << i;  // 1, 2, 3 in turn, never 4
    EXPECT_EQ(rounds[i], static_cast<int>(i / 3) + 1) << i;
  }
  for (const char* key : {"ms", "heapInUse", "blocks", "fds", "surfaces", "sheets", "sounds", "voices", "tracks",
                          "entities"})
    EXPECT_EQ(Values(text, key).size(), demos.size()) << key;
  std::filesystem::remove_all(dir);
}

}  // namespace
