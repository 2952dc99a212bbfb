// No two timed areas open on the same screen: the 20 x 15 cells around her start, cells and coins,
// differ from every other timed area's (strewn scenery does not count).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "runner/opening_screens.h"

namespace runner {
namespace {

TEST(OpeningScreens, NoTwoTimedAreasOpenOnTheSameScreen) {
  const Openings openings = TimedOpenings();
  ASSERT_GT(openings.size(), 100u);
  std::map<std::string, std::vector<int32_t>> alike;
  for (const auto& [area, screen] : openings) alike[screen].push_back(area);
  for (const auto& [screen, areas] : alike) {
    if (areas.size() < 2) continue;
    std::string with;
    for (size_t i = 1; i < areas.size(); ++i) with += " " + std::to_string(areas[i]);
    ADD_FAILURE() << areas[0] << " opens on the same screen as" << with;
  }
}

// The check sees through scenery and finds a copy: two maps alike but for strewn pieces match, a
// coin moved does not.
TEST(OpeningScreens, ScenerySeenThroughAndACoinMovedSeen) {
  fmt::MapResource a;
  a.cols = 30;
  a.rows = 15;
  a.cells.assign(static_cast<size_t>(a.cols) * a.rows * fmt::kMapLayers, fmt::MapCell{});
  for (uint32_t c = 0; c < a.cols; ++c) a.Cell(c, 14, 0).kind = 100;
  fmt::MapPlacement coin;
  coin.kind = 2010;
  coin.x = 5 * 32;
  coin.y = 10 * 32;
  a.placements.push_back(coin);
  fmt::MapResource b = a;
  b.Cell(7, 13, 0).kind = 300;
  EXPECT_EQ(OpeningScreen(a), OpeningScreen(b));
  b.placements[0].x += 32;
  EXPECT_NE(OpeningScreen(a), OpeningScreen(b));
}

}  // namespace
}  // namespace runner
