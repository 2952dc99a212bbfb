// The program-wide state's own small rules: the transition request and the picks by difficulty.
#include <gtest/gtest.h>

#include "core/game_globals.h"

namespace {

TEST(GameGlobals, TransitionReplacesAndClears) {
  gg.RequestTransition(1, 10100, 0, core::TransitionKind::kMoveInPlay);
  gg.RequestTransition(7, 20100, 55, core::TransitionKind::kClearStage);
  EXPECT_EQ(gg.g_TransitionRequest.exitNumber, 7);
  EXPECT_EQ(gg.g_TransitionRequest.areaId, 20100);
  EXPECT_EQ(gg.g_TransitionRequest.arrivalId, 55);
  EXPECT_EQ(gg.g_TransitionRequest.Kind(), core::TransitionKind::kClearStage);
  gg.ClearTransition();
  EXPECT_EQ(gg.g_TransitionRequest.Kind(), core::TransitionKind::kNone);
  EXPECT_EQ(gg.g_TransitionRequest.areaId, 0);
}

TEST(GameGlobals, SmallRules) {
  gg.g_HighScore = 0;
  EXPECT_EQ(GetShownHighScore(), 10000);
  gg.g_HighScore = 12345;
  EXPECT_EQ(GetShownHighScore(), 12345);
  for (auto [difficulty, picked] : {std::pair{1, 10}, {2, 20}, {3, 30}, {0, 30}}) {
    gg.g_Difficulty = difficulty;
    EXPECT_EQ(gg.PickByDifficulty(10, 20, 30), picked) << difficulty;
  }
}

}  // namespace
