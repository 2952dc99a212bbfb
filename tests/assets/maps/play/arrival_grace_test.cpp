// The first seconds after she comes into a timed area are for looking: standing where she
// appears, with no key, she keeps her hearts through five seconds of play on every difficulty.
// Every place she appears is played by the real program: the start of each group's first area
// and every arrival placement an exit names, in the story state the group's route starts from.
// A boss room gives her three seconds from the fight's first play step, once its opening scene is
// read: on the first meeting and on a retry, which comes back with the meeting played and sets the
// boss up without it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "area_maps.h"
#include "core/catalogue_table.h"
#include "core/progress_record.h"
#include "runner/headless_run.h"
#include "platform/formats/map_format.h"
#include "scripts/story_flags.h"
#include "temp_folder.h"
#include "timed_group_runs.h"

namespace {

using catalogue::AreaRow;

constexpr int kLookingMs = 5000;
constexpr int kFightLookingMs = 3000;
constexpr int kStepMs = 9;

// Each boss room's meeting, by the flag its first meeting sets.
struct BossMeeting {
  int32_t area;
  FlagId met;
};
constexpr BossMeeting kMeetings[] = {
    {10301, flags::kKingSlimeMet}, {20401, flags::kGhostFishMet}, {30501, flags::kSalamanderMet},
    {40601, flags::kTankMet},      {50601, flags::kRivalMet},
};

struct Arrival {
  int32_t area;
  int32_t id;           // the arrival placement, 0 for the area's start
  int lookingMs = kLookingMs;
  std::string story{};  // options beyond the group's route: a boss's meeting already played
};


const std::map<int32_t, fmt::MapResource>& Maps() {
  static const std::map<int32_t, fmt::MapResource> maps = LoadAreaMaps();
  return maps;
}

// A room with no exit of its own is a boss's: the fight's end takes her on.
bool BossRoom(int32_t areaId) {
  const auto it = Maps().find(areaId);
  if (it == Maps().end()) return false;
  for (const fmt::MapPlacement& p : it->second.placements)
    if (IsExit(p)) return false;
  return true;
}

bool OfStage(const AreaRow* a, int32_t stage) {
  return a && catalogue::GroupOf(*a).timed && catalogue::GroupOf(*a).stage == stage;
}

bool Looked(const AreaRow* a, int32_t stage) { return OfStage(a, stage) && !BossRoom(a->areaId); }

const BossMeeting* MeetingOf(int32_t areaId) {
  for (const BossMeeting& m : kMeetings)
    if (m.area == areaId) return &m;
  return nullptr;
}

std::vector<Arrival> ArrivalsOfStage(int32_t stage) {
  std::set<std::pair<int32_t, int32_t>> found;
  for (const AreaRow& a : catalogue::kAreas)
    if (Looked(&a, stage) && catalogue::FirstAreaOfGroup(a.group) == &a) found.insert({a.areaId, 0});
  for (const auto& [areaId, map] : Maps())
    for (const fmt::MapPlacement& p : map.placements)
      if (IsExit(p) && p.exitExtra != 0 && Looked(catalogue::FindArea(p.exitArea), stage))
        found.insert({p.exitArea, p.exitExtra});
  std::vector<Arrival> out;
  for (const auto& [area, id] : found) out.push_back({area, id});
  // A boss room is entered at its start only (every exit into one names no arrival).
  for (const AreaRow& a : catalogue::kAreas) {
    const BossMeeting* meeting = MeetingOf(a.areaId);
    if (!OfStage(&a, stage) || !BossRoom(a.areaId) || !meeting) continue;
    out.push_back({a.areaId, 0, kFightLookingMs});
    out.push_back({a.areaId, 0, kFightLookingMs, "--flag " + std::to_string(FlagNumber(meeting->met)) + "=1"});
  }
  return out;
}

// Every room with no exit of its own in a timed group has its meeting in the table, and every row
// of the table is such a room: a boss room added later is not left out of the check unseen.
TEST(ArrivalGraceBossRooms, EveryBossRoomHasItsMeeting) {
  std::set<int32_t> rooms;
  for (const AreaRow& a : catalogue::kAreas)
    if (catalogue::GroupOf(a).timed && BossRoom(a.areaId)) rooms.insert(a.areaId);
  std::set<int32_t> listed;
  for (const BossMeeting& m : kMeetings) listed.insert(m.area);
  EXPECT_EQ(rooms, listed);
}

class ArrivalGrace : public ::testing::TestWithParam<StageAndDifficulty> {};

TEST_P(ArrivalGrace, SheKeepsHerHeartsWhileSheLooks) {
  const auto [stage, difficulty] = GetParam();
  const std::vector<Arrival> arrivals = ArrivalsOfStage(stage);
  ASSERT_GT(arrivals.size(), 5u) << "stage " << stage;
  const int hearts = core::NewGameProgress(difficulty).hp;
  // One folder for the stage's runs, so that the blend tables are cached after the first.
  const auto dir = MakeTempFolder("tesari_arrival_grace");
  const auto route = dir / "look.route";
  for (const Arrival& a : arrivals) {
    // The play steps count from the first after the entry scene, a boss's opening scene too.
    const int steps = (a.lookingMs + kStepMs - 1) / kStepMs;
    std::ofstream(route) << "until steps >= " << steps << " within 120000\n"
                         << "expect heroine.hp == " << hearts << "\n";
    const std::string run = RunLine(a.area, difficulty);
    ASSERT_FALSE(run.empty()) << "group " << GroupName(a.area) << " has no route to take its story state from";
    // A page said as she comes in is read by itself: reading is no move.
    std::string args = run + " --hp " + std::to_string(hearts) + " --auto-advance";
    if (a.id != 0) args += " --arrival " + std::to_string(a.id);
    if (!a.story.empty()) args += " " + a.story;
    const HeadlessRun played = RunHeadlessIn(dir, dir, "run", args + " --route \"" + route.string() + "\"");
    EXPECT_EQ(played.status, 0) << "area " << a.area << (a.id ? " arrival " + std::to_string(a.id) : " start")
                                << (a.story.empty() ? "" : " with " + a.story) << " on difficulty " << difficulty
                                << ": " << played.error.substr(0, played.error.find('\n'));
  }
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(TimedAreas, ArrivalGrace, EveryStageAndDifficulty(), StageAndDifficultyName);

}  // namespace
