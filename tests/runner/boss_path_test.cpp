// The Salamander's rises and dives pass through open lava or air wherever the player sees them.
// The real program plays group 3-5's route (the stage's way, the meeting in his room and the fight
// to his defeat, on hard) and keeps where he is at every play step of the fight (--boss-track).
// Against the room's map, his box overlaps no drawn rock cell lying in the view while he dives
// (down into the lava, out of the room and back), nor afterwards while he comes up out of the lava
// until he is at her height (his box's bottom at most a quarter of a cell below her feet).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "area_maps.h"
#include "cell_blocks.h"
#include "headless_run.h"
#include "temp_folder.h"

namespace {

constexpr int32_t kRoom = 30501;
constexpr int32_t kCell = 320;
constexpr int32_t kDive = 29;  // his action while he dives and comes back
constexpr int32_t kLevel = kCell / 4;

struct Box {
  int32_t x = 0, y = 0, w = 0, h = 0;
};

struct Step {
  long long step = 0;
  int32_t area = 0, action = 0;
  Box view, box, heroine;
};

bool ReadStep(const std::string& line, Step& s) {
  return std::sscanf(line.c_str(),
                     "{\"step\": %lld, \"area\": %d, \"view\": [%d, %d, %d, %d], \"kind\": %*d, \"action\": %d, "
                     "\"box\": [%d, %d, %d, %d], \"heroine\": [%d, %d, %d, %d]}",
                     &s.step, &s.area, &s.view.x, &s.view.y, &s.view.w, &s.view.h, &s.action, &s.box.x, &s.box.y,
                     &s.box.w, &s.box.h, &s.heroine.x, &s.heroine.y, &s.heroine.w, &s.heroine.h) == 15;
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

TEST(SalamanderPath, HisRisesAndDivesCrossNoRockInView) {
  const auto maps = LoadAreaMaps();
  const auto room = maps.find(kRoom);
  ASSERT_NE(room, maps.end());
  const fmt::MapResource& m = room->second;
  const std::string run = RunLine();
  ASSERT_FALSE(run.empty());
  const auto dir = MakeTempFolder("tesari_boss_path");
  const auto track = dir / "track.jsonl";
  const HeadlessRun played = RunHeadlessIn(dir, dir, "run",
                                           run + " --route \"" + TESARI_ROUTES_DIR + "/3-5.route\" --boss-track \"" +
                                               track.string() + "\"");
  ASSERT_EQ(played.status, 0) << played.error.substr(0, played.error.find('\n'));
  std::istringstream lines(ReadText(track));
  std::string line;
  int dives = 0, rises = 0, crossings = 0;
  bool rising = false;
  int32_t last = 0;
  while (std::getline(lines, line)) {
    Step s;
    ASSERT_TRUE(ReadStep(line, s)) << line;
    if (s.area != kRoom) continue;
    if (s.action == kDive && last != kDive) ++dives;
    if (s.action != kDive && last == kDive) {
      rising = true;
      ++rises;
    }
    last = s.action;
    if (rising && s.action != kDive && s.box.y + s.box.h <= s.heroine.y + s.heroine.h + kLevel) rising = false;
    if (s.action != kDive && !rising) continue;
    for (int32_t r = CellOf(s.box.y); r <= CellOf(s.box.y + s.box.h - 1); ++r)
      for (int32_t c = CellOf(s.box.x); c <= CellOf(s.box.x + s.box.w - 1); ++c) {
        if (!DrawnRock(m, c, r)) continue;
        const bool inView = c * kCell < s.view.x + s.view.w && (c + 1) * kCell > s.view.x &&
                            r * kCell < s.view.y + s.view.h && (r + 1) * kCell > s.view.y;
        if (inView && ++crossings <= 10)
          ADD_FAILURE() << "step " << s.step << (s.action == kDive ? " (a dive)" : " (coming up)") << ": his box at "
                        << s.box.x << "," << s.box.y << " overlaps the rock of cell " << c << "," << r;
      }
  }
  EXPECT_EQ(crossings, 0) << "rock cells in view that his box overlapped, step by step";
  // The fight has its dives and its rises, not only its swims: the check held something.
  EXPECT_GE(dives, 8);
  EXPECT_GE(rises, 8);
  std::filesystem::remove_all(dir);
}

}  // namespace
