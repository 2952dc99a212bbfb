// The stage-clear tally: the bonus tables, and the scene on the real play loop counting the
// bonus into the score on its own or at once on the advance input.
#include <cstring>

#include "actors/player.h"
#include "render/stage_tally.h"
#include "scene/builtin/stage_bonus.h"
#include "shell/play_loop.h"
#include "core/hook_table.h"
#include "shell/play/play_world_fixture.h"
#include "world/area.h"

namespace {

// Checks the arithmetic alone, with no play loop. The percent is taken * 100 / total and, with the
// difficulty, picks the value of a coin; the coin bonus is the coins taken times that value, so 9
// of 10 at difficulty 2 gives 9 * 70 = 630. Each full 100 steps left count as one second, and the
// rest is dropped.
TEST(StageBonusTest, CoinRankAndTimeByDifficulty) {
  struct Case {
    const char* what;
    int32_t taken, total, timerOn, stepsLeft, difficulty;
    int32_t percent, coinValue, coinBonus, secondValue, timeBonus;
  };
  const Case cases[] = {
      {"all coins at difficulty 1 are worth 60 each", 10, 10, 0, 0, 1, 100, 60, 600, 0, 0},
      {"59 % at difficulty 3 are worth 50 each", 59, 100, 0, 0, 3, 59, 50, 2950, 0, 0},
      {"90 % at difficulty 2", 9, 10, 0, 0, 2, 90, 70, 630, 0, 0},
      {"just under 80 % falls to the 70 % row", 79, 100, 0, 0, 2, 79, 50, 3950, 0, 0},
      {"no coins in the group give nothing for coins", 0, 0, 1, 500, 2, 0, 0, 0, 30, 150},
      {"12345 steps left count 123 seconds", 0, 4, 1, 12345, 2, 0, 30, 0, 30, 3690},
      {"an untimed stage gives no time bonus", 4, 4, 0, 12345, 3, 100, 100, 400, 0, 0},
      {"a difficulty outside 1 and 2 counts as 3", 4, 4, 1, 100, 7, 100, 100, 400, 50, 50},
      {"difficulty 0 too", 3, 5, 1, 1000, 0, 60, 60, 180, 50, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StageBonus b = ComputeStageBonus(c.taken, c.total, c.timerOn, c.stepsLeft, c.difficulty);
    EXPECT_EQ(b.percent, c.percent);
    EXPECT_EQ(b.coinValue, c.coinValue);
    EXPECT_EQ(b.coinBonus, c.coinBonus);
    EXPECT_EQ(b.secondValue, c.secondValue);
    EXPECT_EQ(b.timeBonus, c.timeBonus);
    // The total has no column of its own: it must be the plain sum of both parts.
    EXPECT_EQ(b.totalBonus, c.coinBonus + c.timeBonus);
  }
}

class StageClearTest : public PlayWorldTest {
 protected:
  void SetUp() override {
    PlayWorldTest::SetUp();
    // Only a result of 1 is passed on as true. The null checks come first because the call
    // dereferences both the game and the heroine.
    TestHooks().stepTally = [](EventRunner&) {
      Player* heroine = GetPlayer();
      return gg.g_Game && heroine && TallyStageBonus(*gg.g_Game, gg.g_Game->textSlots, *heroine) == 1;
    };
    Timed();
    std::strcpy(group.name, "1-1");
    // Four silver coins in the first area of the group, three of them taken: 75 %.
    Area& a = *FindArea(10100);
    // The count has to cover the fifth entry, or leaving it out would go untested: counted, it
    // would make 4 of 5 instead of 3 / 4.
    a.itemCount = 5;
    for (int i = 0; i < 4; ++i) a.items[i] = ItemPlacement{2020, 0, 0, 0, i < 3 ? 1 : 0, 0, 0, 0, 0, 0};
    a.items[4] = ItemPlacement{2020, 0, 0, 0, 1, 1, 0, 0, 0, 0};  // only at difficulty 1: not counted
  }
  void TearDown() override {
    // The area is looked up, not owned by the test, so a count of zero takes the placed items out
    // of use; the entries stay in the array.
    FindArea(10100)->itemCount = 0;
    PlayWorldTest::TearDown();
  }
};

TEST_F(StageClearTest, TheTallyCountsTheBonusIntoTheScore) {
  struct Case {
    const char* what;
    bool enter;  // the advance input early in the tally
  };
  // Milliseconds of host time taken by the run without a key. That run must come first in the
  // list, since the second is measured against it.
  int32_t stepsWithoutKey = 0;
  for (const Case& c : {Case{"counted to the end", false}, Case{"the advance input counts the rest at once", true}}) {
    SCOPED_TRACE(c.what);
    NextCase();
    gg.g_Difficulty = 2;
    // Starting above zero shows that the bonus is added to the score and does not replace it.
    gg.g_Progress.score = 1000;
    gg.g_Progress.areaId = 10100;
    int32_t exitStep = 0;
    onPlayStep = [&](const PlayStep& s) {
      if (s.step != 5) return;
      exitStep = s.step;
      gg.g_StageTimer.on = 1;
      gg.g_StageTimer.stepsLeft = 12346;  // 12345 after this step
      gg.RequestTransition(0, 10200, 0, core::TransitionKind::kClearStage);
    };
    if (c.enter) {
      std::vector<sys::ScriptedInput> in;
      Tap(in, 3500, sys::key::kReturn);  // the score line is up by then
      Script(in);
    }
    const uint32_t t0 = host->Time().TickMs();
    EXPECT_EQ(play::RunAreaPlay(game), 2);
    const int32_t elapsed = static_cast<int32_t>(host->Time().TickMs() - t0);
    // Still 0 if play ended before step 5, when no stage clear would have been requested.
    EXPECT_NE(exitStep, 0);
    // 3 of 4 coins (75 %) at difficulty 2 are worth 50 each; 123 seconds at 30.
    EXPECT_EQ(gg.g_Progress.score, 1000 + 150 + 3690);
    EXPECT_STREQ(game.textSlots[0].text, "STAGE 1-1 CLEAR>>");
    EXPECT_STREQ(game.textSlots[2].text, "3 / 4 ... 75@");
    EXPECT_STREQ(game.textSlots[3].text, "COIN BONUS <50");
    EXPECT_STREQ(game.textSlots[4].text, "     150");
    // 123 seconds are 2 * 60 + 3.
    EXPECT_STREQ(game.textSlots[6].text, "02:03");
    EXPECT_STREQ(game.textSlots[7].text, "TIME BONUS <30");
    EXPECT_STREQ(game.textSlots[8].text, "    3690");
    // Amounts are right-aligned in eight columns; this one is 150 + 3690.
    EXPECT_STREQ(game.textSlots[10].text, "    3840");
    // Counted singly or at once, the whole bonus must have moved into the score, with nothing left
    // to add.
    EXPECT_EQ(game.tallyBonus, 0);
    EXPECT_EQ(Count("score file"), 1);
    ASSERT_NE(GetPlayer(), nullptr);
    EXPECT_EQ(GetPlayer()->State(), HeroineState::kStageClearPose) << "held still for the tally";
    if (!c.enter) stepsWithoutKey = elapsed;
    else EXPECT_LT(elapsed, stepsWithoutKey - 3000) << "the panel went away early";
  }
}

}  // namespace
