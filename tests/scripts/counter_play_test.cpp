// She never stands on a shop's or an inn's counter, nor on its keeper: in every room with a
// keeper the real program plays her walking up to the counter and hopping, from the room's start
// toward the keepers, and a full jump at each counter from in front of it; where she comes to rest is held against
// the counters and the keepers of the default map. A customer stops at the counter and speaks
// across it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "headless_output.h"
#include "runner/program_run.h"
#include "scripts/default_map_fixture.h"
#include "scripts/shop_counters.h"
#include "scripts/stand_by_sprite_cells.h"
#include "temp_folder.h"
#include "world/entity_list.h"

namespace {

using shops::Counter;
using shops::kCell;
using shops::kKeepers;

constexpr int32_t kWidth = 280, kHeight = 560;  // the heroine's box

// Walking up to the counter from the room's start and hopping at it, the way to the keepers.
std::string HopFromTheStart(const char* way) {
  return std::string("8700 down ") + way + "\n11000 down C\n11300 up C\n11500 up " + way + "\n";
}
constexpr int32_t kHopRunMs = 14000;
// From a few steps in front of the counter, a full jump at it while walking on.
std::string FullJumpAtIt(const char* way) {
  return std::string("9000 down ") + way + "\n9100 down C\n9700 up C\n10500 up " + way + "\n";
}
constexpr int32_t kJumpRunMs = 13000;
// --at takes her place as the start is given: her box's corner lies this far from it, down and
// right.
constexpr int32_t kAtToFeet = 640, kAtToBox = 180;

// Where she came to rest: her box and whether she still flies.
struct Rest {
  int32_t x = 0, feet = 0;
  bool airborne = true;
};

// A keeper as the room stands him, and the counters across his floor.
struct Served {
  int32_t id = 0, x0 = 0, x1 = 0, feet = 0;
  std::vector<Counter> counters;
};

class CounterPlay : public DefaultMapTest {
 protected:
  void SetUp() override {
    DefaultMapTest::SetUp();
    dir_ = MakeTempFolder("tesari_counter_play");
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    DefaultMapTest::TearDown();
  }

  // The keepers of the area, each with the counters on his floor.
  std::vector<Served> KeepersOf(int32_t areaId) {
    std::vector<Served> served;
    const catalogue::AreaRow* row = catalogue::FindArea(areaId);
    if (!row) return served;
    Load(areaId);
    StandByTheirSpriteCells(*area);
    for (const shops::Keeper& k : kKeepers) {
      if (k.areaId != areaId) continue;
      Entity* keeper = FindEntityById(k.id);
      if (!keeper) continue;
      if (k.x >= 0) keeper->Relocate(k.x, k.feet - keeper->height, keeper->facing, 0);
      const int32_t feet = keeper->y + keeper->height;
      served.push_back({k.id, keeper->x, keeper->x + keeper->width, feet, shops::CountersOn(*row, feet)});
    }
    return served;
  }

  // One run of the real program in the area with the keys; where she is at its end.
  Rest Play(int32_t areaId, const std::string& keys, int32_t ms, const std::string& extra = "") {
    const std::string name = std::to_string(areaId) + "_" + std::to_string(runs_++);
    const auto keyFile = dir_ / (name + ".keys"), state = dir_ / (name + ".json"), user = dir_ / name;
    std::filesystem::create_directories(user);
    std::ofstream(keyFile) << keys;
    const program_run::Result run = program_run::Run(
        {.args = program_run::Command({TESARI_HEADLESS, "--user-dir", user.string(), "--area", std::to_string(areaId)},
                                      extra + " --keys \"" + keyFile.string() + "\" --ms " + std::to_string(ms) +
                                          " --state \"" + state.string() + "\""),
         .out = "/dev/null",
         .err = "/dev/null"});
    EXPECT_EQ(run.status, 0) << run.Describe();
    const std::string text = ReadText(state);
    const size_t at = text.find("\"heroine\": ");
    EXPECT_NE(at, std::string::npos) << text;
    if (at == std::string::npos) return {};
    const std::string heroine = text.substr(at);
    return {Field(heroine, "x"), Field(heroine, "y") + kHeight, Field(heroine, "airborne") != 0};
  }

  std::filesystem::path dir_;
  int runs_ = 0;
};

// Why where she rests is on a counter or on a keeper; "" when it is on neither.
std::string OnACounterOrAKeeper(const Rest& rest, const std::vector<Served>& keepers) {
  if (rest.airborne) return "she is still in the air";
  const int32_t x0 = rest.x, x1 = rest.x + kWidth;
  for (const Served& k : keepers) {
    for (const Counter& c : k.counters)
      if (c.x0 < x1 && x0 < c.x1 && rest.feet < k.feet && rest.feet >= k.feet - 2 * kCell)
        return "she stands on the counter at x " + std::to_string(c.x0) + " by keeper " + std::to_string(k.id);
    if (k.x0 < x1 && x0 < k.x1 && rest.feet <= k.feet && rest.feet >= k.feet - 2 * kCell)
      return "she stands on keeper " + std::to_string(k.id);
  }
  return "";
}

// The counter that stops her in front of the keeper: the nearest solid one on her side of him,
// left of him (facing 1) or right of him (facing 0).
const Counter* NearCounter(const Served& k, int32_t facing) {
  const Counter* near = nullptr;
  for (const Counter& c : k.counters) {
    if (!c.solid) continue;
    if (facing == 1 && c.x1 <= k.x0 && (!near || c.x1 > near->x1)) near = &c;
    if (facing == 0 && c.x0 >= k.x1 && (!near || c.x0 < near->x0)) near = &c;
  }
  return near;
}

// The way from the room's start to a keeper: 1 right, 0 left.
int32_t WayTo(const Area& area, const Served& k) { return k.x0 >= area.startX ? 1 : 0; }
const char* Key(int32_t facing) { return facing == 1 ? "RIGHT" : "LEFT"; }

TEST_F(CounterPlay, HoppingAtTheCounterFromTheRoomsStartLeavesHerOnTheFloor) {
  std::set<int32_t> rooms;
  for (const shops::Keeper& k : kKeepers) rooms.insert(k.areaId);
  for (int32_t areaId : rooms) {
    SCOPED_TRACE(areaId);
    const std::vector<Served> keepers = KeepersOf(areaId);
    ASSERT_FALSE(keepers.empty());
    const Rest rest = Play(areaId, HopFromTheStart(Key(WayTo(*area, keepers.front()))), kHopRunMs);
    EXPECT_EQ(OnACounterOrAKeeper(rest, keepers), "") << "she rests at " << rest.x << " with her feet at " << rest.feet;
  }
}

// Stopped at the counter on her side of it, on his floor, whatever height she jumps at it. The
// goblins' hall is left out: their counters stand across the stage's own way, which runs over
// them to the hall's far end.
TEST_F(CounterPlay, AFullJumpAtTheCounterStopsHerInFrontOfIt) {
  constexpr int32_t kGoblinsHall = 50502;
  for (const shops::Keeper& k : kKeepers) {
    if (k.areaId == kGoblinsHall) continue;
    SCOPED_TRACE(k.id);
    std::vector<Served> keepers = KeepersOf(k.areaId);
    const Served* keeper = nullptr;
    for (const Served& s : keepers)
      if (s.id == k.id) keeper = &s;
    ASSERT_NE(keeper, nullptr);
    const int32_t facing = WayTo(*area, *keeper);
    const Counter* near = NearCounter(*keeper, facing);
    ASSERT_NE(near, nullptr) << "no counter stops her before keeper " << k.id;
    // Her box as far in front of the counter either way (50 pixels), on her side of it.
    const int32_t from = facing == 1 ? near->x0 - 3 * kCell : near->x1 + 3 * kCell - kWidth - 2 * kAtToBox;
    const std::string at = "--at " + std::to_string(from) + "," + std::to_string(keeper->feet - kAtToFeet) + "," +
                           std::to_string(facing);
    const Rest rest = Play(k.areaId, FullJumpAtIt(Key(facing)), kJumpRunMs, at);
    EXPECT_EQ(OnACounterOrAKeeper(rest, keepers), "") << "she rests at " << rest.x << " with her feet at " << rest.feet;
    EXPECT_EQ(rest.feet, keeper->feet) << "she is not on his floor";
    if (facing == 1) EXPECT_LE(rest.x + kWidth, near->x0) << "she is past the counter at x " << near->x0;
    else EXPECT_GE(rest.x, near->x1) << "she is past the counter at x " << near->x0;
  }
}

}  // namespace
