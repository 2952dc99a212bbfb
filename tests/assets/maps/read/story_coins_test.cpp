// Every coin a group's clear screen counts lies where the story can take her: in an area reached
// from the group's first area through the exits of its maps as the area-exit scene lets them
// through (played for each exit, with the spirits the story has given her by then), or, out of a
// boss room, through the way its fight's end names.
#include "area_maps.h"
#include "scripts/area_exit/area_exit_fixture.h"

#include <map>
#include <set>
#include <vector>

#include "core/catalogue_table.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"

namespace {

using namespace area_exit_test;
using catalogue::AreaRow;

constexpr int32_t kEarth = core::kEarthSpirit;

// The spirits she owns while she runs a stage's timed groups: the wind child's from the wind
// hill's boss on, the water spirit's from the lake's, the fire spirit's from the volcano's, the
// earth spirit's from the gnomes' sealed pit. (The scripts ask only after the spirit that joins
// in the stage, so each stage is given what it ends with.)
std::vector<int32_t> SpiritsInStage(int32_t stage) {
  switch (stage) {
    case 1: return {kWind};
    case 2: return {kWind, kWater};
    case 3: return {kWind, kWater, kFire};
    default: return {kWind, kWater, kFire, kEarth};
  }
}

bool IsCoin(const fmt::MapPlacement& p) { return p.kind == 2010 || p.kind == 2020 || p.kind == 2030; }

fmt::MapResource MapOf(const AreaRow& a) {
  sys::ResourceView v;
  fmt::MapResource m;
  EXPECT_TRUE(sys::FindResource("DATA", static_cast<uint32_t>(a.mapId), v) && fmt::ReadMap({v.data, v.size}, m))
      << a.areaId;
  return m;
}

class StoryCoinsTest : public AreaExitTest {
 protected:
  void SetUp() override {
    AreaExitTest::SetUp();
    gg.g_GameMode = kGameModeDemo;  // messages end and questions take "はい" at once, as in a demonstration
  }
  // The areas of a group the story enters, from its first area on.
  std::set<int32_t> Entered(int32_t groupId) {
    const AreaRow* first = catalogue::FirstAreaOfGroup(groupId);
    const std::vector<int32_t> spirits = SpiritsInStage(catalogue::kGroups[static_cast<size_t>(groupId)].stage);
    std::set<int32_t> seen = {first->areaId};
    std::vector<const AreaRow*> todo = {first};
    while (!todo.empty()) {
      const AreaRow* at = todo.back();
      todo.pop_back();
      std::vector<Request> ways;
      if (kBossRooms.count(at->areaId)) ways.push_back({0, 0, 0, 2});  // the fight's end
      for (const fmt::MapPlacement& p : MapOf(*at).placements)
        if (IsExit(p)) ways.push_back({p.exitEntrance, p.exitArea, p.exitExtra, p.exitKind});
      for (const Request& way : ways) {
        Leave(at->areaId, way, {}, spirits);
        const AreaRow* to = catalogue::FindArea(gg.g_TransitionRequest.areaId);
        if (to && to->group == groupId && seen.insert(to->areaId).second) todo.push_back(to);
      }
    }
    return seen;
  }
};

TEST_F(StoryCoinsTest, EveryCoinOfATimedGroupLiesInAnAreaTheStoryEnters) {
  std::set<int32_t> neverEntered;
  for (int32_t g = 0; g < static_cast<int32_t>(catalogue::kGroups.size()); ++g) {
    if (!catalogue::kGroups[static_cast<size_t>(g)].timed) continue;
    const std::set<int32_t> entered = Entered(g);
    for (const AreaRow& a : catalogue::kAreas) {
      if (a.group != g || entered.count(a.areaId)) continue;
      neverEntered.insert(a.areaId);
      int coins = 0;
      for (const fmt::MapPlacement& p : MapOf(a).placements) coins += IsCoin(p);
      EXPECT_EQ(coins, 0) << a.areaId << ": coins where the story never goes";
    }
  }
  // The areas past the chapters' ends: the wind hill's after its top, the lake's after the altar.
  EXPECT_EQ(neverEntered, (std::set<int32_t>{10503, 10504, 20504, 20505}));
}

}  // namespace
