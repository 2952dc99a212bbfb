// The Salamander's fight as the real program plays it: group 3-5's route (the stage's way, the
// meeting in his room and the fight to his defeat, on hard) with --boss-track, which keeps where he
// is at every step of the meeting and of the fight, and where what he drops lies.
// His rises and dives, and his flight as they meet, pass through open lava or air wherever the
// player sees them: against the room's map, his box overlaps no drawn rock cell lying in the view
// while he dives (down into the lava, out of the room and back), nor afterwards while he comes up
// out of the lava until he is at her height (his box's bottom at most a quarter of a cell below her
// feet), nor in the meeting's scene.
// What he drops as he weakens (the boss's triggers: hearts and refills falling from high in the
// room) comes to rest on ground she reaches from the shelf by walking and jumping, out of the lava.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "area_maps.h"
#include "cell_blocks.h"
#include "headless_run.h"
#include "run_search.h"
#include "temp_folder.h"

namespace {

constexpr int32_t kRoom = 30501;
constexpr int32_t kCell = 320;
constexpr int32_t kDive = 29;  // his action while he dives and comes back
constexpr int32_t kLevel = kCell / 4;
constexpr int32_t kHeart = 2040;
constexpr int kRestSteps = 20;  // a drop whose box keeps still this many steps lies where it came to rest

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
  int32_t area = 0, action = 0;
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

bool ReadStep(const std::string& line, Step& s) {
  const char* step = After(line, "step");
  const char* scene = After(line, "scene");
  const char* area = After(line, "area");
  const char* action = After(line, "action");
  if (!step || !scene || !area || !action || std::sscanf(step, "%lld", &s.step) != 1 ||
      std::sscanf(scene, "%d", &s.scene) != 1 || std::sscanf(area, "%d", &s.area) != 1 ||
      std::sscanf(action, "%d", &s.action) != 1 || !ReadBox(line, "view", s.view) || !ReadBox(line, "box", s.box) ||
      !ReadBox(line, "heroine", s.heroine))
    return false;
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

// A cell drawn as rock: solid ground of either layer, not an unseen wall.
bool DrawnRock(const fmt::MapResource& m, int32_t c, int32_t r) {
  if (c < 0 || r < 0 || c >= static_cast<int32_t>(m.cols) || r >= static_cast<int32_t>(m.rows)) return false;
  for (uint32_t layer = 0; layer < 2; ++layer) {
    const uint32_t kind = m.Cell(static_cast<uint32_t>(c), static_cast<uint32_t>(r), layer).kind;
    if (Block(kind) == 1 && kind != 120) return true;
  }
  return false;
}

// The group's route's command line (its "# run:" line).
std::string RunLine() {
  std::ifstream in(std::string(TESARI_ROUTES_DIR) + "/3-5.route");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("# run: ", 0) == 0) return line.substr(7);
  return {};
}

// The route played once for the whole program: its track's steps in the room, or the failure.
struct Played {
  std::string failure;
  std::vector<Step> steps;
};
const Played& Fight() {
  static const Played played = [] {
    Played out;
    const std::string run = RunLine();
    if (run.empty()) {
      out.failure = "3-5.route has no run line";
      return out;
    }
    const auto dir = MakeTempFolder("tesari_boss_path");
    const auto track = dir / "track.jsonl";
    const HeadlessRun r = RunHeadlessIn(dir, dir, "run",
                                        run + " --route \"" + TESARI_ROUTES_DIR + "/3-5.route\" --boss-track \"" +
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
  }();
  return played;
}

const fmt::MapResource& Room() {
  static const fmt::MapResource room = [] {
    const auto maps = LoadAreaMaps();
    const auto it = maps.find(kRoom);
    return it == maps.end() ? fmt::MapResource{} : it->second;
  }();
  return room;
}

TEST(SalamanderPath, HisRisesAndDivesCrossNoRockInView) {
  const fmt::MapResource& m = Room();
  ASSERT_GT(m.cols, 0u);
  const Played& fight = Fight();
  ASSERT_EQ(fight.failure, "");
  int dives = 0, rises = 0, meeting = 0, crossings = 0;
  bool rising = false;
  int32_t last = 0;
  for (const Step& s : fight.steps) {
    if (s.scene) {
      ++meeting;
    } else {
      if (s.action == kDive && last != kDive) ++dives;
      if (s.action != kDive && last == kDive) {
        rising = true;
        ++rises;
      }
      last = s.action;
      if (rising && s.action != kDive && s.box.y + s.box.h <= s.heroine.y + s.heroine.h + kLevel) rising = false;
      if (s.action != kDive && !rising) continue;
    }
    for (int32_t r = CellOf(s.box.y); r <= CellOf(s.box.y + s.box.h - 1); ++r)
      for (int32_t c = CellOf(s.box.x); c <= CellOf(s.box.x + s.box.w - 1); ++c) {
        if (!DrawnRock(m, c, r)) continue;
        const bool inView = c * kCell < s.view.x + s.view.w && (c + 1) * kCell > s.view.x &&
                            r * kCell < s.view.y + s.view.h && (r + 1) * kCell > s.view.y;
        if (inView && ++crossings <= 10)
          ADD_FAILURE() << "step " << s.step
                        << (s.scene ? " (the meeting)" : s.action == kDive ? " (a dive)" : " (coming up)")
                        << ": his box at " << s.box.x << "," << s.box.y << " overlaps the rock of cell " << c << ","
                        << r;
      }
  }
  EXPECT_EQ(crossings, 0) << "rock cells in view that his box overlapped, step by step";
  // The fight has its dives and its rises, not only its swims, and the meeting was played: the
  // check held something.
  EXPECT_GE(dives, 8);
  EXPECT_GE(rises, 8);
  EXPECT_GT(meeting, 0);
}

TEST(SalamanderDrops, EachComesToRestOnGroundSheReachesFromTheShelf) {
  const fmt::MapResource& m = Room();
  ASSERT_GT(m.cols, 0u);
  const Played& fight = Fight();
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
