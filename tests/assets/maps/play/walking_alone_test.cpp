// Walking alone, as the real program plays it, in the story state of each group's route.
// Holding Right from the start of a timed area never takes her on into the next area: each has
// something she must jump (a pit, a wall to hop, raised ground), in play as in the map checks'
// walking search. An area that sends her on by itself (the walk out after a boss, its stage clear
// played as she comes in) is let off when standing still takes her just as far.
// And the rooms she jumps up into through boards, which the boards keep her from dropping out of,
// she leaves again: walking on to their far end she comes down out of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/catalogue_table.h"
#include "runner/headless_run.h"
#include "temp_folder.h"
#include "timed_group_runs.h"

namespace {

using catalogue::AreaRow;

constexpr int kCell = 320;           // a map cell, in world units
constexpr int kPictureCell = 640;    // the cell her picture fills, which --at places
constexpr int kGameOverScene = 1;    // the retry question after her last heart
constexpr int kWalkMs = 90000;       // the widest area walked across twice over
constexpr int kComeDownMs = 20000;

bool OfStage(const AreaRow& a, int32_t stage) {
  return catalogue::GroupOf(a).timed && catalogue::GroupOf(a).stage == stage;
}

// Whether `to` lies on from `from`: the next area of its group, or out of the group from its last.
bool Onward(const AreaRow& from, int32_t to) {
  const size_t index = static_cast<size_t>(catalogue::AreaIndex(from));
  const AreaRow* next = index + 1 < catalogue::kAreas.size() ? &catalogue::kAreas[index + 1] : nullptr;
  if (next && next->group == from.group) return to == next->areaId;
  const AreaRow* area = catalogue::FindArea(to);
  return area && area->group != from.group;
}

struct Walked {
  bool ran = false;  // the run ended by its route: she left the area, or her time to do so ran out
  int32_t area = -1;
  std::string error;
};

// From the area's start, Right held or no key at all, until she is in another area or has lost
// her last heart (a game over takes her home, which is no way on), or the walk's time is over.
Walked Walk(const std::filesystem::path& dir, const AreaRow& a, int difficulty, bool holdRight) {
  const auto route = dir / "walk.route";
  std::ofstream(route) << "until steps > 0 within 120000\n"
                       << (holdRight ? "hold RIGHT\n" : "") << "until area != " << a.areaId
                       << " or scene == " << kGameOverScene << " within " << kWalkMs << "\n";
  const std::string args = RunLine(a.areaId, difficulty) + " --auto-advance --route \"" + route.string() + "\"";
  const HeadlessRun run = RunHeadlessIn(dir, dir, "walk", args);
  const bool timeOver = run.status == 1 && run.error.find("not met within") != std::string::npos;
  return {.ran = run.status == 0 || timeOver, .area = Field(run.state, "area"), .error = run.error};
}

class WalkingAlone : public ::testing::TestWithParam<StageAndDifficulty> {};

TEST_P(WalkingAlone, HoldingRightTakesHerNoFurtherThanStandingStill) {
  const auto [stage, difficulty] = GetParam();
  // One folder for the stage's runs, so that the blend tables are cached after the first.
  const auto dir = MakeTempFolder("tesari_walking_alone");
  int areas = 0;
  for (const AreaRow& a : catalogue::kAreas) {
    if (!OfStage(a, stage)) continue;
    SCOPED_TRACE("area " + std::to_string(a.areaId) + " on difficulty " + std::to_string(difficulty));
    ASSERT_FALSE(RunLine(a.areaId, difficulty).empty()) << "group " << GroupName(a.areaId) << " has no route";
    ++areas;
    const Walked walked = Walk(dir, a, difficulty, true);
    ASSERT_TRUE(walked.ran) << walked.error.substr(0, walked.error.find('\n'));
    if (!Onward(a, walked.area)) continue;
    const Walked stood = Walk(dir, a, difficulty, false);
    ASSERT_TRUE(stood.ran) << stood.error.substr(0, stood.error.find('\n'));
    EXPECT_EQ(stood.area, walked.area) << "holding Right alone takes her on into " << walked.area;
  }
  EXPECT_GT(areas, 5) << "stage " << stage;
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(TimedAreas, WalkingAlone, EveryStageAndDifficulty(), StageAndDifficultyName);

// The rooms entered by a jump up through a floor of boards, and where she stands in each: her
// feet on its floor, on the row given.
struct BoardedRoom {
  const char* what;
  int32_t area;
  int col, floorRow;
};
constexpr BoardedRoom kBoardedRooms[] = {
    {"the top way's room over the second maze's start, down the gap at its far end", 50401, 50, 6},
    {"the gallery over the climb's top floor, down the shaft at its east end", 50501, 186, 12},
};

TEST(BoardedRooms, WalkingOnSheComesDownOutOfThem) {
  const auto dir = MakeTempFolder("tesari_boarded_rooms");
  const auto route = dir / "on.route";
  for (const BoardedRoom& room : kBoardedRooms)
    for (int difficulty : {1, 2, 3}) {
      SCOPED_TRACE(std::string(room.what) + " on difficulty " + std::to_string(difficulty));
      // Down through the floor: her box's top under its top.
      std::ofstream(route) << "until steps > 0 within 120000\nhold RIGHT\nuntil heroine.y > "
                           << room.floorRow * kCell << " or area != " << room.area << " within " << kComeDownMs
                           << "\n";
      const std::string at = std::to_string(room.col * kCell - kCell / 2) + "," +
                             std::to_string(room.floorRow * kCell - kPictureCell) + ",1";
      const HeadlessRun run = RunHeadlessIn(dir, dir, "on",
                                            RunLine(room.area, difficulty) + " --auto-advance --at " + at +
                                                " --route \"" + route.string() + "\"");
      EXPECT_EQ(run.status, 0) << run.error.substr(0, run.error.find('\n'));
    }
  std::filesystem::remove_all(dir);
}

}  // namespace
