// Every keeper of a shop or an inn stands behind a counter she speaks to him across. The keepers
// are found by speaking to every person of the default maps in the real program (whoever's
// conversation asks where she stands at his counter, asks her to stay or opens his shop), each
// where the game had him then, so a keeper added to any room is checked without being listed, and
// one with no counter fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "default_map_fixture.h"
#include "scripts/examine_reach.h"
#include "shop_counters.h"
#include "stand_by_sprite_cells.h"
#include "temp_folder.h"
#include "world/entity_list.h"

namespace {

using shops::Counter;

constexpr int32_t kWidth = 280, kHeight = 560;  // the heroine's box

// Why the keeper does not stand behind a counter she speaks to him across; "" when he does. He
// stands behind it: less than a cell past a counter that stops her, so that she talks to him
// across it from her side, and in front of no counter drawn behind him (a counter drawn in front
// of him, over his legs, he may stand at).
std::string NotBehindACounter(const Entity& keeper, const std::vector<Counter>& counters) {
  const int32_t k0 = keeper.x, k1 = keeper.x + keeper.width, feet = keeper.y + keeper.height;
  for (const Counter& c : counters)
    if (!c.inFront && c.x0 < k1 && k0 < c.x1) return "he stands in front of the counter at x " + std::to_string(c.x0);
  for (const examine::Stretch& s : examine::AnsweringStretches(keeper, kWidth, kHeight)) {
    if (s.feet != feet) continue;
    for (int32_t x = s.x0; x <= s.x1; x += examine::kStep)
      for (const Counter& c : counters) {
        if (!c.solid) continue;
        const bool fromLeft = s.facing == 1 && x + kWidth <= c.x0 && c.x1 <= k0 && k0 - c.x1 < kCellSize;
        const bool fromRight = s.facing == 0 && c.x1 <= x && k1 <= c.x0 && c.x0 - k1 < kCellSize;
        if (fromLeft || fromRight) return "";
      }
  }
  return "no counter that stops her stands between them where she speaks to him";
}

// The keepers of the default maps, found once for the tests below (about 130 runs of the program).
const std::vector<shops::Keeper>& Keepers() {
  static const std::vector<shops::Keeper> keepers = [] {
    const auto dir = MakeTempFolder("tesari_keepers");
    if (dir.empty()) return std::vector<shops::Keeper>{};
    std::vector<shops::Keeper> found = shops::FindKeepers(dir);
    std::filesystem::remove_all(dir);
    return found;
  }();
  return keepers;
}

class KeeperCounters : public DefaultMapTest {
 protected:
  // The keeper's area loaded, and the keeper stood where the game had him as he served.
  Entity* Stand(const shops::Keeper& k) {
    Load(k.areaId);
    StandByTheirSpriteCells(*area);
    Entity* keeper = FindEntityById(k.id);
    if (keeper) keeper->Relocate(k.x, k.y, keeper->facing, 0);
    return keeper;
  }
};

TEST_F(KeeperCounters, EveryKeeperStandsBehindACounterSheSpeaksAcross) {
  ASSERT_FALSE(Keepers().empty()) << "no keeper found";
  for (const shops::Keeper& k : Keepers()) {
    SCOPED_TRACE("keeper " + std::to_string(k.id) + " in " + std::to_string(k.areaId));
    const catalogue::AreaRow* row = catalogue::FindArea(k.areaId);
    ASSERT_NE(row, nullptr);
    Entity* keeper = Stand(k);
    ASSERT_NE(keeper, nullptr);
    const std::vector<Counter> counters = shops::CountersOn(*row, k.Feet());
    EXPECT_EQ(NotBehindACounter(*keeper, counters), "") << "at " << k.x << "," << k.y;
  }
}

// A keeper behind a solid piece of furniture (the goblins' plank counters), which she cannot walk
// into but hops onto, answers her from a place before it and from its top, and from nowhere inside
// it.
TEST_F(KeeperCounters, AKeeperBehindASolidPieceAnswersFromBeforeAndOnItNeverInside) {
  int pieces = 0;
  for (const shops::Keeper& k : Keepers()) {
    SCOPED_TRACE("keeper " + std::to_string(k.id) + " in " + std::to_string(k.areaId));
    const catalogue::AreaRow* row = catalogue::FindArea(k.areaId);
    ASSERT_NE(row, nullptr);
    Entity* keeper = Stand(k);
    ASSERT_NE(keeper, nullptr);
    std::optional<Counter> plank;
    for (const Counter& c : shops::CountersOn(*row, k.Feet()))
      if (c.solid && c.x1 <= keeper->x && keeper->x - c.x1 < kCellSize) plank = c;
    const Entity* piece = nullptr;
    for (const Entity* e : *gg.g_EntitiesById)
      if (plank && e && e->active && e->solid == 1 && e->x == plank->x0) piece = e;
    if (!piece) continue;  // a counter of map cells: the checks of the cells hold it
    ++pieces;
    bool before = false, onTop = false;
    for (const examine::Stretch& s : examine::AnsweringStretches(*keeper, kWidth, kHeight)) {
      for (int32_t x = s.x0; x <= s.x1; x += examine::kStep)
        EXPECT_FALSE(x < plank->x1 && plank->x0 < x + kWidth && s.feet > piece->y)
            << "she stands inside the counter at x " << x << ", her feet at " << s.feet;
      before |= s.feet == k.Feet() && s.facing == 1 && s.x1 + kWidth <= plank->x0;
      onTop |= s.feet == piece->y && s.facing == 1;
    }
    EXPECT_TRUE(before) << "from before the counter";
    EXPECT_TRUE(onTop) << "from the counter's top, at " << piece->y;
  }
  EXPECT_GT(pieces, 0) << "no keeper behind a solid piece: the goblins' keepers were not found";
}

}  // namespace
