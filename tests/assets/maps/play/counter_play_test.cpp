// The keepers' counters in play, in the real program on the default maps. She hops onto every
// shop's and inn's counter and jumps over it to the keeper's side; and each keeper answers her
// where she stands as his conversation has it: across the counter his inn's stay or his shop, on
// top of it the scolding or the lake innkeeper's fish, on his side the way round to the other side,
// the fish or the clerk's joke, the earth spirit's remark on the fish, and the hot-spring shop's
// owner, whom his clerk turns right to answer. Every answer is played by keys from the room's
// start and read from the transcript.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/progress_record.h"
#include "runner/headless_run.h"
#include "scene/events/scene_kinds.h"
#include "default_map_fixture.h"
#include "scripts/examine_reach.h"
#include "shop_counters.h"
#include "stand_by_sprite_cells.h"
#include "temp_folder.h"
#include "texts/gnome_village.h"
#include "texts/hot_spring.h"
#include "texts/lake_village.h"
#include "texts/town_services.h"
#include "world/entity_list.h"

namespace {

using shops::Counter;
using shops::Keeper;

constexpr int32_t kWidth = 280, kHeight = 560;  // the heroine's box
// --at takes her place as the start is given: her box's corner lies this far from it, down and
// right.
constexpr int32_t kAtToFeet = 640, kAtToBox = 180;
// The answers of the inn's counter, as the transcript writes them.
constexpr int32_t kNotAtCounter = ToInt(ResultCode::kNotAtCounter), kAtCounter = ToInt(ResultCode::kAtCounter),
                  kOtherFloor = ToInt(ResultCode::kOtherFloor);
// The speakers the transcript names besides the keepers: the heroine and the earth spirit, whose
// id is its kind.
constexpr int32_t kHeroineId = 0, kEarthSpiritId = core::kEarthSpirit;

// A keeper with the counter she speaks to him across: the solid one right beside him, and the way
// she walks to it from her side, 1 rightwards (he stands right of it) or 0 leftwards.
struct Served {
  Keeper keeper;
  Counter counter{};
  int32_t way = 1;
  int32_t Face() const { return way == 1 ? counter.x0 : counter.x1; }  // the side she walks up to
  int32_t Top() const { return keeper.Feet() - kCellSize; }            // a counter is a cell high
};

// The pieces of the routes, toward the keeper (way) or back toward him from his side.
const char* Toward(int32_t way) { return way == 1 ? "RIGHT" : "LEFT"; }
const char* Away(int32_t way) { return way == 1 ? "LEFT" : "RIGHT"; }
// "heroine.x >= N" on the way there, or its mirror for her box's other edge.
std::string Before(const Served& s, int32_t cells) {
  return s.way == 1 ? "heroine.x >= " + std::to_string(s.Face() - cells * kCellSize)
                    : "heroine.x <= " + std::to_string(s.Face() + cells * kCellSize - kWidth);
}
std::string Arrive(int32_t areaId) {
  return "until area == " + std::to_string(areaId) + " and wait == 0 within 20000\nwait 300\n";
}
// Up to the counter, stopped by it.
std::string WalkUp(const Served& s) {
  return std::string("hold ") + Toward(s.way) + "\nuntil heroine.vx == 0 and " + Before(s, 1) +
         " within 10000\nrelease " + Toward(s.way) + "\nwait 200\n";
}
// A hop from where she stands, on toward him, and the landing waited for.
std::string Hop(const Served& s) {
  return std::string("hold ") + Toward(s.way) + "\nhold C\nwait 250\nrelease " + Toward(s.way) +
         "\nwait 100\nrelease C\nuntil heroine.airborne == 0 within 3000\nwait 300\n";
}
// A full jump at the counter from a few steps before it, walking on, until she comes to rest.
std::string FullJump(const Served& s) {
  return std::string("hold ") + Toward(s.way) + "\nuntil " + Before(s, 3) + " within 10000\nhold C\nwait 420\n" +
         "release C\nuntil heroine.airborne == 0 within 5000\nrelease " + Toward(s.way) +
         "\nuntil heroine.vx == 0 within 3000\n";
}
// On his side, back toward him until he is within the examine key's reach, and stopped.
std::string BackToHim(const Served& s) {
  const Keeper& k = s.keeper;
  const std::string near = s.way == 1 ? "heroine.x <= " + std::to_string(k.x + k.width + 360)
                                      : "heroine.x >= " + std::to_string(k.x - 360 - kWidth);
  return std::string("hold ") + Away(s.way) + "\nuntil heroine.facing == " + std::to_string(1 - s.way) + " and " +
         near + " within 3000\nrelease " + Away(s.way) + "\nuntil heroine.vx == 0 within 3000\n";
}
// On his side, to a place from which she faces somebody further in (at x), turned toward him.
std::string FacingFurtherIn(const Served& s, int32_t x) {
  const std::string near = s.way == 1 ? "heroine.x <= " + std::to_string(x - 400)
                                      : "heroine.x >= " + std::to_string(x + 400);
  return std::string("hold ") + Away(s.way) + "\nuntil heroine.facing == " + std::to_string(1 - s.way) + " and " +
         near + " within 3000\nrelease " + Away(s.way) + "\nuntil heroine.vx == 0 within 3000\nhold " +
         Toward(s.way) + "\nuntil heroine.facing == " + std::to_string(s.way) + " within 1000\nrelease " +
         Toward(s.way) + "\nuntil heroine.vx == 0 within 3000\n";
}
constexpr const char* kTalk = "tap X\nwait 100\nuntil wait == 0 within 60000\n";

// A page as the transcript writes its text: "#n" a line break, in UTF-8, JSON-quoted.
std::string Quoted(const char* sjis) {
  std::string plain;
  for (const char* c = sjis; *c; ++c) {
    if (c[0] == '#' && c[1] == 'n') {
      plain += '\n';
      ++c;
    } else {
      plain += *c;
    }
  }
  std::string quoted;
  for (char ch : sys::SjisToUtf8(plain)) {
    if (ch == '\n') quoted += "\\u000a";
    else if (ch == '"' || ch == '\\') quoted += std::string("\\") + ch;
    else quoted += ch;
  }
  return quoted;
}

// A page said: by whom (0 the heroine) and, where it matters, which way the speaker faces.
struct Said {
  int32_t speaker;
  const char* text;
  int32_t facing = -1;
};
bool SaysIt(const std::string& line, const Said& s) {
  const std::string page = "\"say\": \"" + Quoted(s.text) + "\", \"speaker\": " + std::to_string(s.speaker) + ",";
  return line.find(page) != std::string::npos &&
         (s.facing < 0 || line.find("\"facing\": " + std::to_string(s.facing) + ",") != std::string::npos);
}

// Why the transcript does not say the pages in that order; "" when it does.
std::string InOrder(const std::string& transcript, const std::vector<Said>& pages) {
  std::istringstream lines(transcript);
  size_t next = 0;
  for (std::string line; next < pages.size() && std::getline(lines, line);)
    if (SaysIt(line, pages[next])) ++next;
  if (next == pages.size()) return "";
  return "page " + std::to_string(next) + " (speaker " + std::to_string(pages[next].speaker) + ") is not said";
}
bool SaysAnywhere(const std::string& transcript, const char* text) {
  return transcript.find("\"say\": \"" + Quoted(text) + "\"") != std::string::npos;
}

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

  // The keeper of that area and id where the map stands him, with the counter beside him.
  Served MapKeeper(int32_t areaId, int32_t id) {
    Load(areaId);
    StandByTheirSpriteCells(*area);
    const Entity* e = FindEntityById(id);
    if (!e) return {};
    return At({areaId, id, e->x, e->y, e->width, e->height});
  }
  // The keeper with the solid counter right beside him (less than a cell from his box) on
  // either side, in the loaded area; way 1 for a counter left of him. No counter: width 0.
  Served At(const Keeper& k) {
    Served s{k};
    const catalogue::AreaRow* row = catalogue::FindArea(k.areaId);
    if (!row) return s;
    int32_t best = kCellSize;
    for (const Counter& c : shops::CountersOn(*row, k.Feet())) {
      if (!c.solid) continue;
      if (c.x1 <= k.x && k.x - c.x1 < best) best = k.x - c.x1, s.counter = c, s.way = 1;
      if (c.x0 >= k.x + k.width && c.x0 - (k.x + k.width) < best) best = c.x0 - (k.x + k.width), s.counter = c, s.way = 0;
    }
    return s;
  }

  // One run of the real program in the area with the route; its transcript and state.
  HeadlessRun Play(int32_t areaId, const std::string& route, const std::string& extra = "") {
    const std::string name = std::to_string(areaId) + "_" + std::to_string(runs_++);
    const auto routeFile = dir_ / (name + ".route"), user = dir_ / name;
    std::filesystem::create_directories(user);
    std::ofstream(routeFile) << route;
    return RunHeadlessIn(user, dir_, name,
                         "--area " + std::to_string(areaId) + " " + extra + " --route \"" + routeFile.string() + "\"");
  }

  std::filesystem::path dir_;
  int runs_ = 0;
};

// Her box at the end of a run: its corner and her feet.
struct Rest {
  int32_t x = 0, feet = 0;
};
Rest HerRest(const HeadlessRun& run) {
  const size_t at = run.state.find("\"heroine\": ");
  if (at == std::string::npos) return {};
  const std::string heroine = run.state.substr(at);
  return {Field(heroine, "x"), Field(heroine, "y") + kHeight};
}

// From six cells before each keeper's counter on his floor (or as far as that floor reaches, two at
// the least), a hop at the counter puts her on its top and a full jump at it over it onto his side.
// The goblins' hall is left out: its counters stand across the stage's own way.
TEST_F(CounterPlay, SheHopsOntoEveryCounterAndJumpsOverItToTheKeepersSide) {
  constexpr int32_t kGoblinsHall = 50502;
  const std::vector<Keeper> keepers = shops::FindKeepers(dir_);
  ASSERT_FALSE(keepers.empty()) << "no keeper found";
  for (const Keeper& k : keepers) {
    if (k.areaId == kGoblinsHall) continue;
    SCOPED_TRACE("keeper " + std::to_string(k.id) + " in " + std::to_string(k.areaId));
    Load(k.areaId);
    const Served s = At(k);
    ASSERT_GT(s.counter.x1, s.counter.x0) << "no counter beside him";
    int32_t from = -1;
    for (int32_t cells = 2; cells <= 6; ++cells) {
      const int32_t x = s.way == 1 ? s.Face() - cells * kCellSize : s.Face() + cells * kCellSize - kWidth;
      if (!examine::Stands({x, k.Feet(), kWidth, kHeight})) break;
      from = x;
    }
    ASSERT_GE(from, 0) << "nowhere to stand before the counter";
    const std::string at = "--at " + std::to_string(from - kAtToBox) + "," + std::to_string(k.Feet() - kAtToFeet) +
                           "," + std::to_string(s.way);

    const HeadlessRun hop = Play(k.areaId, Arrive(k.areaId) + WalkUp(s) + Hop(s), at);
    EXPECT_EQ(hop.status, 0) << hop.error;
    const Rest onTop = HerRest(hop);
    EXPECT_EQ(onTop.feet, s.Top()) << "the hop left her at x " << onTop.x << ", not on the counter";
    EXPECT_TRUE(onTop.x < s.counter.x1 && s.counter.x0 < onTop.x + kWidth) << "she stands at x " << onTop.x;

    const HeadlessRun jump = Play(k.areaId, Arrive(k.areaId) + FullJump(s), at);
    EXPECT_EQ(jump.status, 0) << jump.error;
    const Rest over = HerRest(jump);
    EXPECT_EQ(over.feet, k.Feet()) << "the jump left her at x " << over.x << " off his floor";
    if (s.way == 1) EXPECT_GE(over.x, s.counter.x1) << "she is not past the counter";
    else EXPECT_LE(over.x + kWidth, s.counter.x0) << "she is not past the counter";
  }
}

// Where she stands as she speaks to the keeper, and who she speaks to.
enum class Where {
  kAcross,      // walked up to the counter, on her side of it
  kOnTop,       // hopped onto the counter
  kHisSide,     // jumped over it, and back toward him
  kFurtherIn,   // jumped over it, and toward somebody behind him
};

struct Answer {
  const char* name;
  int32_t areaId, keeperId;
  Where where;
  std::string args;                // besides the area and the route
  int32_t counter;                 // the counter's answer, -1 where the keeper asks none
  std::vector<Said> said;          // in this order
  std::vector<const char*> unsaid;
  int32_t talkTo = 0;              // somebody further in than the keeper (kFurtherIn)
};
TEST_F(CounterPlay, EachKeeperAnswersWhereSheStands) {
  namespace ts = texts::town_services;
  namespace hs = texts::hot_spring;
  namespace gv = texts::gnome_village;
  namespace lv = texts::lake_village;
  const std::vector<Answer> answers = {
      {"the town's inn across the counter: the stay", 900107, 1071, Where::kAcross, "--chapter 1 --choose 0",
       kNotAtCounter, {{1071, ts::STAY_TONIGHT}, {1071, ts::ONE_GOLD}, {1071, ts::PITY}}, {ts::OTHER_SIDE}},
      {"the town's inn on the counter: the scolding", 900107, 1071, Where::kOnTop, "--chapter 1", kOtherFloor,
       {{1071, ts::OFF_THE_COUNTER}, {kHeroineId, ts::SORRY}}, {ts::STAY_TONIGHT}},
      {"the town's inn on his side: sent round", 900107, 1071, Where::kHisSide, "--chapter 1", kAtCounter,
       {{1071, ts::INN_HELLO}, {1071, ts::OTHER_SIDE}}, {ts::STAY_TONIGHT, ts::OFF_THE_COUNTER}},
      {"the hot spring's inn across the counter: the stay", 30205, 2501, Where::kAcross, "--choose 0", kNotAtCounter,
       {{2501, hs::INN_WELCOME}, {2501, hs::INN_PRICE}, {2501, hs::INN_PITY}}, {hs::INN_ACROSS}},
      {"the hot spring's inn on the counter: sent round", 30205, 2501, Where::kOnTop, "", kOtherFloor,
       {{2501, hs::INN_ACROSS}}, {hs::INN_WELCOME}},
      {"the hot spring's inn on his side: sent round", 30205, 2501, Where::kHisSide, "", kAtCounter,
       {{2501, hs::INN_ACROSS}}, {hs::INN_WELCOME}},
      {"the gnomes' inn across the counter: the stay", 40305, 40307, Where::kAcross, "--choose 0", kNotAtCounter,
       {{40307, gv::INN_WELCOME}, {40307, gv::INN_PRICE}, {40307, gv::INN_PITY}}, {gv::INN_ACROSS}},
      {"the gnomes' inn on the counter: sent round", 40305, 40307, Where::kOnTop, "", kOtherFloor,
       {{40307, gv::INN_WELCOME}, {40307, gv::INN_ACROSS}}, {gv::INN_PRICE}},
      {"the gnomes' inn on his side: sent round", 40305, 40307, Where::kHisSide, "", kAtCounter,
       {{40307, gv::INN_WELCOME}, {40307, gv::INN_ACROSS}}, {gv::INN_PRICE}},
      {"the lake inn across the counter: the stay", 50303, 50333, Where::kAcross, "--choose 0", kNotAtCounter,
       {{50333, lv::INN_WELCOME}, {50333, lv::INN_PRICE}, {50333, lv::INN_PITY}}, {lv::FISH_PLENTY}},
      {"the lake inn on the counter: the fish", 50303, 50333, Where::kOnTop, "", kOtherFloor,
       {{50333, lv::FISH_PLENTY}, {50333, lv::FISH_I_CAUGHT}}, {lv::INN_WELCOME, lv::SPIRIT_GENIUS}},
      {"the lake inn on his side: the fish", 50303, 50333, Where::kHisSide, "", kAtCounter,
       {{50333, lv::FISH_PLENTY}, {50333, lv::FISH_I_CAUGHT}}, {lv::INN_WELCOME, lv::SPIRIT_GENIUS}},
      {"the lake inn on his side with the earth spirit: a genius", 50303, 50333, Where::kHisSide, "--spirits earth",
       kAtCounter,
       {{50333, lv::FISH_I_CAUGHT}, {kEarthSpiritId, lv::SPIRIT_GENIUS}, {50333, lv::SAID_SOMETHING},
        {kHeroineId, lv::NOTHING_AT_ALL}},
       {lv::INN_WELCOME}},
      {"the hot spring's shop across the counter: the shop", 30207, 2702, Where::kAcross, "--choose 0", -1,
       {{2702, hs::CLERK_WELCOME}, {2702, hs::CLERK_THANKS}}, {hs::EYES_ON_MY_BACK}},
      {"the hot spring's shop on her side: eyes on her back", 30207, 2702, Where::kHisSide, "", -1,
       {{2702, hs::EYES_ON_MY_BACK}}, {hs::CLERK_WELCOME}},
      {"the hot spring's shop's owner behind her: she turns right", 30207, 2702, Where::kFurtherIn, "", -1,
       {{2701, hs::CUTE_HELPER}, {2701, hs::MUST_BE_STRICT}, {2702, hs::EXCUSE_ME_BOSS, 1}, {2701, hs::BABY_TALK}},
       {hs::CLERK_WELCOME, hs::EYES_ON_MY_BACK}, 2701},
  };
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.name);
    const Served s = MapKeeper(a.areaId, a.keeperId);
    ASSERT_GT(s.counter.x1, s.counter.x0) << "no counter beside keeper " << a.keeperId;
    std::string route = Arrive(a.areaId);
    switch (a.where) {
      case Where::kAcross: route += WalkUp(s); break;
      case Where::kOnTop: route += WalkUp(s) + Hop(s) + "expect heroine.y == " + std::to_string(s.Top() - kHeight) + "\n"; break;
      case Where::kHisSide: route += FullJump(s) + BackToHim(s); break;
      case Where::kFurtherIn: {
        const Entity* other = FindEntityById(a.talkTo);
        ASSERT_NE(other, nullptr) << a.talkTo;
        route += FullJump(s) + FacingFurtherIn(s, other->x);
        break;
      }
    }
    const HeadlessRun run = Play(a.areaId, route + kTalk, "--auto-advance " + a.args);
    EXPECT_EQ(run.status, 0) << run.error;
    EXPECT_EQ(InOrder(run.transcript, a.said), "") << route << run.transcript << run.state;
    for (const char* text : a.unsaid) EXPECT_FALSE(SaysAnywhere(run.transcript, text)) << Quoted(text);
    if (a.counter >= 0) {
      const std::string asked =
          "\"counter\": " + std::to_string(a.counter) + ", \"keeper\": " + std::to_string(a.keeperId) + ",";
      EXPECT_NE(run.transcript.find(asked), std::string::npos) << "the counter's answer is not " << a.counter;
    }
  }
}

}  // namespace
