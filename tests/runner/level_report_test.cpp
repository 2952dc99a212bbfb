// The level report as the real program writes it: a row per timed group with its areas and
// figures, the route's timer used, time and money read from a state file named after the group,
// and a picture link per area.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "headless_output.h"
#include "core/catalogue_table.h"
#include "program_run.h"
#include "temp_folder.h"

namespace {

TEST(LevelReport, RowPerTimedGroupWithItsRoute) {
  const auto dir = MakeTempFolder("tesari_level_report");
  std::filesystem::create_directories(dir / "states");
  // 1000 steps of 9 ms and 250 copper coins, of which an hourglass gave back 200 to the timer
  // (it left the group with 17200 of 18000); a state that is not JSON reads as no route.
  std::ofstream(dir / "states" / "1-1.json")
      << "{\"steps\": 1000, \"money\": 250, \"heroine\": {\"x\": 1}, \"groups\": {\"1-1\": {\"limit\": 18000, "
         "\"left\": 17200}}}\n";
  std::ofstream(dir / "states" / "1-2.json") << "{\"steps\": \n";
  const auto report = dir / "levels.md";
  const program_run::Result run = program_run::Run(
      {.args = {TESARI_HEADLESS, "--level-report", report.string(), "--route-states", (dir / "states").string()}});
  ASSERT_EQ(run.status, 0) << run.Describe();
  const std::string text = ReadText(report);
  std::filesystem::remove_all(dir);

  int rows = 0, timed = 0;
  const std::string groups = text.substr(0, text.find("\n## Stages"));
  for (size_t at = groups.find("\n| "); at != std::string::npos; at = groups.find("\n| ", at + 1)) ++rows;
  for (const auto& g : catalogue::kGroups) timed += g.timed;
  EXPECT_EQ(rows, timed + 1) << "a header and a row per timed group\n" << text;  // the separator starts "|-"
  // A row a stage after the groups': 16 timed areas on the hill, and its penned enemies out of
  // those standing on a floor.
  EXPECT_NE(text.find("\n| 1 | 16 | "), std::string::npos) << text;
  EXPECT_NE(text.find("\n| 5 | "), std::string::npos) << text;
  EXPECT_NE(text.find("| 1-1 | 10100: "), std::string::npos) << text;
  EXPECT_NE(text.find("(2/2/2)"), std::string::npos) << "the slime's hit points";
  EXPECT_NE(text.find("| 162.0 s | 7.2 s (4 %) | 9.0 s, 250 copper |"), std::string::npos) << text;
  EXPECT_NE(text.find("| 162.0 s | no route | no route |"), std::string::npos) << text;
  EXPECT_NE(text.find("![10301](levels/area_10301.png)"), std::string::npos);
  EXPECT_EQ(text.find("area_900100"), std::string::npos) << "the town is not timed";
}

}  // namespace
