// A stair inside a room is open steps against the wall: the real program plays her walking along
// the floor in front of it, past its top, and hopping up it from tread to tread to the floor it
// leads to. Every such stair of the default maps, found by its drawn steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/catalogue_table.h"
#include "core/game_globals.h"
#include "core/map_cell.h"
#include "runner/headless_run.h"
#include "default_map_fixture.h"
#include "temp_folder.h"
#include "tile_layout.h"
#include "world/background_sheets.h"

namespace {

namespace room = art::tiles::room;

constexpr int32_t kHeight = 560;  // her box is 560 high
// --at takes her place as the start is given: her feet lie this far below it.
constexpr int32_t kAtToFeet = 640;

// One hop up and on to the right, onto the next tread, and the landing waited for.
constexpr const char* kStepRoute =
    "hold RIGHT\nhold C\nwait 250\nrelease RIGHT\nwait 100\nrelease C\n"
    "until heroine.airborne == 0 within 3000\nwait 100\n";

// A stair as the grid has it: its lowest step's cell, its top step's and the floor it leads to.
struct Stair {
  int32_t areaId = 0;
  int32_t lowCol = 0, lowRow = 0, topCol = 0, topRow = 0;
  int32_t floorFeet = 0, landingFeet = 0;
};

bool IsStep(const MapCell& cell) {
  if (cell.kind != 168) return false;
  if (cell.frame == room::kStairStep || cell.frame == room::kStairStepLowest) return true;
  return cell.frame >= room::kTintedFirst && (cell.frame - room::kTintedFirst) % room::kTintStride == room::kTintedStairStep;
}

class RoomStairPlay : public DefaultMapTest {
 protected:
  // Every stair of the rooms: from each lowest step up the steps one column and one row at a time.
  std::vector<Stair> Stairs() {
    std::vector<Stair> stairs;
    for (const catalogue::AreaRow& row : catalogue::kAreas) {
      if (row.backgroundKind != area_sheets::kHouseRooms) continue;
      Load(row.areaId);
      for (int32_t c = 0; c < area->cols; ++c)
        for (int32_t r = 1; r < area->rows; ++r) {
          if (gg.g_MapGrid[c][r][0].kind != 168 || gg.g_MapGrid[c][r][0].frame != room::kStairStepLowest) continue;
          Stair s{row.areaId, c, r, c, r, (r + 1) * kCellSize, 0};
          while (s.topCol + 1 < area->cols && IsStep(gg.g_MapGrid[s.topCol + 1][s.topRow - 1][0])) ++s.topCol, --s.topRow;
          s.landingFeet = (s.topRow - 1) * kCellSize;
          stairs.push_back(s);
        }
    }
    return stairs;
  }
};

TEST_F(RoomStairPlay, SheWalksInFrontOfTheStepsAndHopsUpThem) {
  const std::vector<Stair> stairs = Stairs();
  ASSERT_FALSE(stairs.empty()) << "no room has a stair";
  const auto dir = MakeTempFolder("tesari_room_stairs");
  ASSERT_FALSE(dir.empty());
  std::ofstream(dir / "step.route") << kStepRoute;
  for (const Stair& s : stairs) {
    SCOPED_TRACE(s.areaId);
    ASSERT_GT(s.topCol, s.lowCol) << "a stair of one step";
    const std::string at = "--area " + std::to_string(s.areaId) + " --at " + std::to_string((s.lowCol - 2) * kCellSize) + "," +
                           std::to_string(s.floorFeet - kAtToFeet) + ",1";
    const std::string name = std::to_string(s.areaId);
    const auto user = dir / ("usr" + name);
    std::filesystem::create_directories(user);

    // Along the floor, Right held: past the top step's column, her feet still on the floor.
    std::ofstream(dir / (name + ".keys")) << "9000 down RIGHT\n10500 up RIGHT\n";
    const HeadlessRun walk =
        RunHeadlessIn(user, dir, "walk" + name, at + " --ms 11500 --keys \"" + (dir / (name + ".keys")).string() + "\"");
    EXPECT_EQ(walk.status, 0) << walk.error;
    const size_t mine = std::min(walk.state.find("\"heroine\""), walk.state.size());
    const std::string walker = walk.state.substr(mine, walk.state.find('}', mine) - mine + 1);  // her object
    EXPECT_EQ(Field(walker, "y") + kHeight, s.floorFeet) << "she was lifted off the floor: " << walker;
    EXPECT_GT(Field(walker, "x"), (s.topCol + 1) * kCellSize) << "she did not get past the stair: " << walker;

    // Up it by hops, one tread after another, to the floor it leads to.
    std::ofstream(dir / (name + ".route"))
        << "until area == " << s.areaId << " and wait == 0 within 20000\nwait 300\n"
        << "while heroine.y > " << s.landingFeet - kHeight << " within 20000 play step.route\n"
        << "expect heroine.y == " << s.landingFeet - kHeight << "\n";
    const HeadlessRun climb = RunHeadlessIn(user, dir, "climb" + name, at + " --route \"" + (dir / (name + ".route")).string() + "\"");
    EXPECT_EQ(climb.status, 0) << climb.error;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
