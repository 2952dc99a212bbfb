// The inn: standing at the counter, the question accepted, declined and too poor, and the night
// itself through the real frame runner with the heroine walking to bed and back.
#include <algorithm>
#include <cstdlib>

#include "shop_fixture.h"
#include "texts/shop.h"
#include "texts/shoptest.h"

namespace {

// The cases place the heroine or set her hearts and purse, call the keeper's inn, and read the
// result code and the changed state. The position check answers at once, while the question and
// the night advance world steps through the runner. During those steps the fixture records how far
// left she came and whether she ever slept, which cannot be seen once she is back at the counter.
// Menu answers are queued before the call, because the call returns only when it is over.
class InnTest : public ShopTest {
 protected:
  void OnWorldStep() override {
    // The base step runs first, so the position and state read below are those the step left
    // behind.
    ShopTest::OnWorldStep();
    if (heroine) leftmost = std::min(leftmost, heroine->x);
    // Once set, the flag stays set, so a sleep that ends before the call returns is still seen.
    asleep |= heroine && heroine->State() == HeroineState::kSleeping;
  }
  // The start value lies far to the right of the positions used here, so the first step replaces
  // it.
  int32_t leftmost = 1 << 30;
  bool asleep = false;
};

TEST_F(InnTest, TheCounterIsOnTheKeepersFloorWithin24Pixels) {
  struct Case {
    const char* what;
    // Both distances are in tenths of a pixel, so 239 is 23.9 pixels and 10 is one pixel.
    int32_t gap, dy;
    ResultCode expected;
  };
  // The limit itself is outside: 239 is at the counter and 240 is not. A negative gap still counts
  // as near, but a floor one pixel off is refused even with no gap at all.
  const Case cases[] = {
      {"right in front", 0, 0, ResultCode::kAtCounter},
      {"23.9 pixels off", 239, 0, ResultCode::kAtCounter},
      {"24 pixels off", 240, 0, ResultCode::kNotAtCounter},
      {"far away", 3000, 0, ResultCode::kNotAtCounter},
      {"overlapping him", -200, 0, ResultCode::kAtCounter},
      {"one pixel lower", 0, 10, ResultCode::kOtherFloor},
      {"one pixel higher", 0, -10, ResultCode::kOtherFloor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The gap runs from her right edge to the keeper's left edge, so her width is taken off as
    // well.
    heroine->x = keeper->x - heroine->width - c.gap;
    // With dy at zero their bottom edges are level, whatever their heights; a positive dy puts her
    // lower.
    heroine->y = keeper->y + keeper->height - heroine->height + c.dy;
    EXPECT_EQ(KeeperInn().CheckCounterPosition(), c.expected);
  }
  EXPECT_EQ(Inn(*runner, nullptr).CheckCounterPosition(), ResultCode::kNotAtCounter);
}

TEST_F(InnTest, TheQuestionAcceptedDeclinedOrTooPoor) {
  struct Case {
    const char* what;
    int32_t money, answer;
    ResultCode expected;
  };
  // The answer is weighed before the purse: with no money, declining gives kInnDeclined and not
  // kInnTooPoor.
  const Case cases[] = {
      {"exactly the price", 1000, 1, ResultCode::kInnAccepted},
      {"more than enough", 5000, 1, ResultCode::kInnAccepted},
      {"one short", 999, 1, ResultCode::kInnTooPoor},
      {"a damaged purse", -4000, 1, ResultCode::kInnTooPoor},
      {"declined", 5000, 0, ResultCode::kInnDeclined},
      {"declined though poor", 0, 0, ResultCode::kInnDeclined},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gg.g_Progress.money = c.money;
    // Menus pile up over the rows, so without this menus[0] would be the first row's menu.
    menus.clear();
    answers = {c.answer};
    EXPECT_EQ(KeeperInn().AskStay(1000), c.expected);
    EXPECT_EQ(gg.g_Progress.money, c.money) << "the question takes no money";
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].size(), 2u);
    EXPECT_EQ(menus[0][0].text, texts::shop::STAY);
    EXPECT_EQ(menus[0][1].text, texts::shop::DO_NOT_STAY);
    EXPECT_EQ(runner->Windows().shownMenu, nullptr);
    EXPECT_EQ(runner->Windows().menu.top, 240);
  }
}

TEST_F(InnTest, ANightRestoresTheHeartsAndTakesThePrice) {
  // She stands at the counter; her bed is by the left wall.
  heroine->x = keeper->x - heroine->width - 100;
  const int32_t homeX = heroine->x;
  gg.g_Progress.hp = 1;
  gg.g_Progress.money = 3000;
  EXPECT_EQ(KeeperInn().RunNight(1000, 2400), 0);
  // The bed is at 2400 + 400 = 2800. She gets there on foot, so up to 20 pixels of difference are
  // allowed.
  EXPECT_LT(std::abs(leftmost - 2800), 200) << "she walked to her bed at x + 400";
  EXPECT_TRUE(asleep);
  EXPECT_EQ(gg.g_Progress.hp, gg.g_Progress.hpMax);
  EXPECT_EQ(gg.g_Progress.money, 2000);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 9), 1) << "the jingle in the dark";
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].speaker, heroine);
  EXPECT_EQ(said[0].text, Unbroken(texts::shop::GOOD_MORNING));
  // Back at the counter, facing the keeper, who faces her.
  EXPECT_LT(std::abs(heroine->x - homeX), 200);
  // The keeper stands to her right, so 1 faces right for her and 0 faces left for him.
  EXPECT_EQ(heroine->facing, 1);
  EXPECT_EQ(keeper->facing, 0);
  EXPECT_EQ(runner->Staging().hudHidden, 0);
  EXPECT_EQ(heroine->State(), HeroineState::kNormal);
}

// A counter two cells high stands between her and her bed: she cannot walk there, but the night
// comes all the same, with her put in her bed and back at the counter afterwards.
TEST_F(InnTest, AWalkBlockedOnTheWayToBedDoesNotHoldTheNightForEver) {
  // Cells are 320 units wide, so column 15 covers x 4800 to 5119, between the bed at 2800 and the
  // counter.
  constexpr int32_t kCounterColumn = 15;
  for (int32_t row : {kFloorRow - 2, kFloorRow - 1}) gg.g_MapGrid[kCounterColumn][row][0].block = 1;
  // A night that never ends would never return to the test, so after 120 seconds on the host's
  // clock the failure is noted and the process ended at once.
  host->SetPassHook([this](uint32_t now) {
    if (now < start + 120000) return;
    ADD_FAILURE() << "the night did not end";
    std::_Exit(1);
  });
  heroine->x = keeper->x - heroine->width - 100;
  const int32_t homeX = heroine->x;
  // She has to start right of the column's edge at 16 x 320 = 5120, or nothing would block her
  // way.
  ASSERT_GT(homeX, (kCounterColumn + 1) * 320);
  gg.g_Progress.hp = 1;
  gg.g_Progress.money = 3000;
  EXPECT_EQ(KeeperInn().RunNight(1000, 2400), 0);
  // The hook holds `this`, so it is removed before the fixture can go away.
  host->SetPassHook(nullptr);
  // The match is exact because she is placed here, not walked; the same goes for homeX below.
  EXPECT_EQ(leftmost, 2800) << "put in her bed at x + 400";
  EXPECT_TRUE(asleep);
  EXPECT_EQ(gg.g_Progress.hp, gg.g_Progress.hpMax);
  EXPECT_EQ(gg.g_Progress.money, 2000);
  EXPECT_EQ(heroine->x, homeX) << "and put back at the counter, the way back being blocked too";
  EXPECT_EQ(heroine->y + heroine->height, keeper->y + keeper->height);
  EXPECT_EQ(heroine->facing, 1);
}

// RunNight does not turn her away: 300 less 1000 stops at zero, and the hearts are restored all
// the same.
TEST_F(InnTest, ANightNobodyPaidForLeavesThePurseEmptyNotNegative) {
  gg.g_Progress.hp = 2;
  gg.g_Progress.money = 300;
  EXPECT_EQ(KeeperInn().RunNight(1000, 2400), 0);
  EXPECT_EQ(gg.g_Progress.money, 0);
  EXPECT_EQ(gg.g_Progress.hp, gg.g_Progress.hpMax);
}

}  // namespace
