// The Salamander's fight as the real program plays it: group 3-5's route (the stage's way, the
// meeting in his room and the fight to his defeat) with --boss-track, which keeps where he is at
// every step of the meeting and of the fight, how many cells drawn as rock his box overlaps in the
// view ("rock"), her box and hearts, and where what he drops lies.
// The route keeps her in the middle of her shelf between his moves. It is played again with her
// kept at either end of the shelf instead (its walk back to the middle turned into a walk to that
// end, the ends found from the room's map), each on normal and on hard. Wherever she stands, his
// flight as they meet, his dives, his rises and his swims pass through open lava or air wherever
// the player sees them: no step shows his box over rock in the view. And she comes through each
// of these fights, to his defeat.
// What he drops as he weakens (the boss's triggers: hearts and refills falling from high in the
// room) comes to rest on ground she reaches from the shelf by walking and jumping, out of the lava.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "area_maps.h"
#include "core/map_cell.h"
#include "headless_run.h"
#include "run_search.h"
#include "temp_folder.h"

namespace {

constexpr int32_t kRoom = 30501;
constexpr int32_t kCell = kCellSize;
constexpr int32_t kDive = 29;  // his action while he dives and comes back
constexpr int32_t kHeart = 2040;
constexpr int kRestSteps = 20;  // a drop whose box keeps still this many steps lies where it came to rest
constexpr int32_t kHeroineWidth = 280;
// How near an end of the shelf she is kept: her box's left edge this far in from the left end, its
// right edge this far in from the right end.
constexpr int32_t kLeftEndIn = 40, kRightEndIn = 30;

struct Box {
  int32_t x = 0, y = 0, w = 0, h = 0;
};

struct Drop {
  int32_t kind = 0;
  Box box;
};

struct Step {
  long long step = 0;
  int scene = 0;
  int32_t area = 0, action = 0, hp = 0, rock = 0;
  Box view, box, heroine;
  std::vector<Drop> drops;
};

// The numbers after "key": in a track line.
const char* After(const std::string& line, const char* key) {
  const size_t at = line.find(std::string("\"") + key + "\": ");
  return at == std::string::npos ? nullptr : line.c_str() + at + std::strlen(key) + 4;
}
bool ReadBox(const std::string& line, const char* key, Box& b) {
  const char* p = After(line, key);
  return p && std::sscanf(p, "[%d, %d, %d, %d]", &b.x, &b.y, &b.w, &b.h) == 4;
}
bool ReadInt(const std::string& line, const char* key, int32_t& v) {
  const char* p = After(line, key);
  return p && std::sscanf(p, "%d", &v) == 1;
}

bool ReadStep(const std::string& line, Step& s) {
  const char* step = After(line, "step");
  int32_t scene = 0;
  if (!step || std::sscanf(step, "%lld", &s.step) != 1 || !ReadInt(line, "scene", scene) ||
      !ReadInt(line, "area", s.area) || !ReadInt(line, "action", s.action) || !ReadInt(line, "hp", s.hp) ||
      !ReadInt(line, "rock", s.rock) || !ReadBox(line, "view", s.view) || !ReadBox(line, "box", s.box) ||
      !ReadBox(line, "heroine", s.heroine))
    return false;
  s.scene = scene;
  const char* p = After(line, "drops");
  if (!p || *p != '[') return false;
  for (++p; *p == '[';) {
    Drop d;
    int used = 0;
    if (std::sscanf(p, "[%d, %d, %d, %d, %d]%n", &d.kind, &d.box.x, &d.box.y, &d.box.w, &d.box.h, &used) != 5)
      return false;
    s.drops.push_back(d);
    p += used;
    if (*p == ',') p += 2;
  }
  return *p == ']';
}

// The cell a world coordinate lies in (left of or above the map too).
int32_t CellOf(int32_t v) { return v >= 0 ? v / kCell : -((-v + kCell - 1) / kCell); }

const fmt::MapResource& Room() {
  static const fmt::MapResource room = [] {
    const auto maps = LoadAreaMaps();
    const auto it = maps.find(kRoom);
    return it == maps.end() ? fmt::MapResource{} : it->second;
  }();
  return room;
}

// Her shelf: the floor she starts on, as far as it runs level either way, in world units (its
// left end, and its right end past its last cell).
struct Shelf {
  int32_t left = 0, right = 0, top = 0;
};
Shelf FindShelf(const fmt::MapResource& m) {
  const run::Place start = run::StartPlace(m);
  int first = start.first, last = start.first;
  while (first > 0 && run::Standable(m, first - 1, start.second, nullptr) && run::Free(m, first - 1, start.second - 1))
    --first;
  while (last + 1 < static_cast<int>(m.cols) && run::Standable(m, last + 1, start.second, nullptr) &&
         run::Free(m, last + 1, start.second - 1))
    ++last;
  return {first * kCell, (last + 1) * kCell, start.second * kCell};
}

// Where she stands between his moves.
enum class Stand {
  kMiddle,    // the route as it is: back to the middle of the shelf
  kLeftEnd,   // back to the shelf's left end
  kRightEnd,  // back to the shelf's right end
};
const char* Name(Stand s) { return s == Stand::kMiddle ? "middle" : s == Stand::kLeftEnd ? "left end" : "right end"; }
const char* CaseName(Stand s) { return s == Stand::kMiddle ? "Middle" : s == Stand::kLeftEnd ? "LeftEnd" : "RightEnd"; }
// For GoogleTest's list of the cases' parameters.
void PrintTo(Stand s, std::ostream* os) { *os << Name(s); }

// The group's route's command line (its "# run:" line), on the given difficulty.
std::string RunLine(int difficulty) {
  std::ifstream in(std::string(TESARI_ROUTES_DIR) + "/3-5.route");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("# run: ", 0) == 0) {
      std::string run = line.substr(7);
      const size_t at = run.find("--difficulty ");
      if (at == std::string::npos) return {};
      run[at + 13] = static_cast<char>('0' + difficulty);
      return run;
    }
  return {};
}

void WriteFile(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// The routes with her walk back to the middle of the shelf made a walk to one of its ends: she
// goes there from wherever she is (down off a step beside it too) and stays, as a player may.
void KeepAtEnd(const std::filesystem::path& routes, Stand stand, const Shelf& shelf) {
  const auto parts = routes / "parts";
  const bool left = stand == Stand::kLeftEnd;
  const int32_t end = left ? shelf.left + kLeftEndIn : shelf.right - kHeroineWidth - kRightEndIn;
  const std::string toward = left ? "LEFT" : "RIGHT", back = left ? "RIGHT" : "LEFT";
  const std::string past = left ? "heroine.x <= " : "heroine.x >= ";
  const std::string off = left ? "heroine.x < " + std::to_string(shelf.left)
                               : "heroine.x > " + std::to_string(shelf.right - kHeroineWidth);
  WriteFile(parts / "3-5_to_the_middle.route",
            "play 3-5_off_his_back_if.route\n"
            "if heroine.airborne == 0 and " + off + " play 3-5_end_back.route\n"
            "if heroine.airborne == 0 and " + std::string(left ? "heroine.x > " : "heroine.x < ") +
                std::to_string(end) + " play 3-5_end_walk.route\n");
  WriteFile(parts / "3-5_end_walk.route", "hold " + toward + "\nwait 100\nuntil " + past + std::to_string(end) +
                                              " or heroine.vx == 0 or boss.toward == 1 and boss.far <= 1600 within 6000\n"
                                              "release " + toward + "\n");
  WriteFile(parts / "3-5_end_back.route",
            "hold " + back + "\nwait 100\nuntil " + (left ? "heroine.x >= " + std::to_string(shelf.left)
                                                          : "heroine.x <= " + std::to_string(shelf.right - kHeroineWidth)) +
                " or heroine.vx == 0 or boss.toward == 1 and boss.far <= 1600 within 6000\nrelease " + back +
                "\nuntil heroine.airborne == 0 within 3000\n");
}

// One fight played: its track's steps in the room, or the failure.
struct Played {
  std::string failure;
  std::vector<Step> steps;
};
const Played& Fight(Stand stand, int difficulty) {
  static std::map<std::pair<Stand, int>, Played> played;
  const auto key = std::make_pair(stand, difficulty);
  if (const auto it = played.find(key); it != played.end()) return it->second;
  Played& out = played[key];
  const std::string run = RunLine(difficulty);
  if (run.empty()) {
    out.failure = "3-5.route has no run line with a difficulty";
    return out;
  }
  const auto dir = MakeTempFolder("tesari_boss_path");
  std::filesystem::path routes = TESARI_ROUTES_DIR;
  if (stand != Stand::kMiddle) {
    routes = dir / "routes";
    std::filesystem::copy(TESARI_ROUTES_DIR, routes, std::filesystem::copy_options::recursive);
    KeepAtEnd(routes, stand, FindShelf(Room()));
  }
  const auto track = dir / "track.jsonl";
  const HeadlessRun r = RunHeadlessIn(dir, dir, "run",
                                      run + " --route \"" + (routes / "3-5.route").string() + "\" --boss-track \"" +
                                          track.string() + "\"");
  if (r.status != 0) out.failure = r.error.substr(0, r.error.find('\n'));
  std::istringstream lines(ReadText(track));
  std::string line;
  while (out.failure.empty() && std::getline(lines, line)) {
    Step s;
    if (!ReadStep(line, s)) out.failure = "unreadable track line: " + line;
    else if (s.area == kRoom) out.steps.push_back(std::move(s));
  }
  std::filesystem::remove_all(dir);
  return out;
}

class SalamanderPath : public ::testing::TestWithParam<std::pair<Stand, int>> {};

TEST_P(SalamanderPath, NoRockInViewAndSheComesThrough) {
  const auto [stand, difficulty] = GetParam();
  SCOPED_TRACE(std::string("kept at the ") + Name(stand) + " of the shelf, difficulty " + std::to_string(difficulty));
  const Played& fight = Fight(stand, difficulty);
  ASSERT_EQ(fight.failure, "");
  const Shelf shelf = FindShelf(Room());
  int dives = 0, meeting = 0, crossings = 0, onShelf = 0, atEnd = 0;
  int32_t last = 0;
  for (const Step& s : fight.steps) {
    if (!s.scene && s.heroine.y + s.heroine.h == shelf.top) {
      ++onShelf;
      atEnd += stand == Stand::kLeftEnd    ? s.heroine.x < shelf.left + kCell
               : stand == Stand::kRightEnd ? s.heroine.x + s.heroine.w > shelf.right - kCell
                                           : 0;
    }
    if (s.scene) ++meeting;
    else if (s.action == kDive && last != kDive) ++dives;
    if (!s.scene) last = s.action;
    if (s.rock != 0 && ++crossings <= 10)
      ADD_FAILURE() << "step " << s.step << (s.scene ? " (the meeting)" : s.action == kDive ? " (a dive)" : "")
                    << ": his box at " << s.box.x << "," << s.box.y << " overlaps " << s.rock << " rock cells in view";
    EXPECT_GT(s.hp, 0) << "step " << s.step << ": she has lost every heart";
    if (s.hp <= 0) break;
  }
  EXPECT_EQ(crossings, 0) << "steps at which his box overlapped rock in view";
  // The fight had its dives, not only its swims, and the meeting was played: the check held
  // something.
  EXPECT_GE(dives, 4);
  EXPECT_GT(meeting, 0);
  // Kept at an end, she stood there for most of the fight.
  if (stand != Stand::kMiddle) {
    EXPECT_GT(atEnd * 10, onShelf * 6) << atEnd << " of " << onShelf << " steps on the shelf";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStand, SalamanderPath,
                         ::testing::Values(std::make_pair(Stand::kMiddle, 2), std::make_pair(Stand::kMiddle, 3),
                                           std::make_pair(Stand::kLeftEnd, 2), std::make_pair(Stand::kLeftEnd, 3),
                                           std::make_pair(Stand::kRightEnd, 2), std::make_pair(Stand::kRightEnd, 3)),
                         [](const ::testing::TestParamInfo<std::pair<Stand, int>>& fight) {
                           return std::string(CaseName(fight.param.first)) +
                                  (fight.param.second == 3 ? "OnHard" : "OnNormal");
                         });

TEST(SalamanderDrops, EachComesToRestOnGroundSheReachesFromTheShelf) {
  const fmt::MapResource& m = Room();
  ASSERT_GT(m.cols, 0u);
  const Played& fight = Fight(Stand::kMiddle, 3);
  ASSERT_EQ(fight.failure, "");
  // Each drop by its kind and place across (it falls straight down): where it lay, and how many
  // steps running it had lain there.
  struct Seen {
    Box box;
    int still = 0, rest = 0;
    Box rested;
  };
  std::map<std::pair<int32_t, int32_t>, Seen> drops;
  for (const Step& s : fight.steps)
    for (const Drop& d : s.drops) {
      Seen& seen = drops[{d.kind, d.box.x}];
      seen.still = seen.box.y == d.box.y && seen.box.h == d.box.h ? seen.still + 1 : 0;
      seen.box = d.box;
      if (seen.still >= kRestSteps) seen.rest = seen.still, seen.rested = d.box;
    }
  const run::Reached reached = run::Search(m, run::StartPlace(m));
  ASSERT_TRUE(reached.Has(run::StartPlace(m)));
  bool heart = false;
  for (const auto& [key, seen] : drops) {
    const auto [kind, x] = key;
    heart = heart || kind == kHeart;
    SCOPED_TRACE("item " + std::to_string(kind) + " dropped at " + std::to_string(x));
    ASSERT_GT(seen.rest, 0) << "it never came to rest (last at " << seen.box.x << "," << seen.box.y << ")";
    const Box& b = seen.rested;
    const int32_t floor = (b.y + b.h) / kCell;
    bool onGround = false, reachable = false;
    for (int32_t c = CellOf(b.x); c <= CellOf(b.x + b.w - 1); ++c) {
      for (int32_t r = CellOf(b.y); r <= CellOf(b.y + b.h - 1); ++r)
        EXPECT_EQ(run::LiquidAt(m, c, r), 0) << "it lies in the liquid of cell " << c << "," << r;
      if (!run::Standable(m, c, floor, nullptr)) continue;
      onGround = true;
      reachable = reachable || reached.Has({c, floor});
    }
    EXPECT_TRUE(onGround) << "nothing under it at " << b.x << "," << b.y;
    EXPECT_TRUE(reachable) << "it lies at " << b.x << "," << b.y << ", on no floor she reaches from the shelf";
  }
  // All of them fell (the fight brought him low enough), the heart among them.
  EXPECT_GE(drops.size(), 4u);
  EXPECT_TRUE(heart);
}

}  // namespace
