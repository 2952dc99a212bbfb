// The shop drawn into a headless display while a real visit waits on its list: the list at the
// top of the screen with its rows 22 pixels apart, the description window below it, and the way
// out as the last row. With TESARI_SHOP_SHOT=<file.ppm> the picture is written out to be looked
// at.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "scene/window_display.h"
#include "shop_fixture.h"
#include "texts/shoptest.h"

namespace {

namespace t = texts::shoptest;

class ShopDrawTest : public WithWindowDisplay<ShopTest> {
 protected:
  void SetUp() override {
    WithWindowDisplay::SetUp();
    gg.g_SystemSettings[shell::SystemSettings::kRuby] = 1;
  }

  // Waits on the list until the lead shoes are under the cursor and their description is typed
  // out, draws the picture, then leaves the shop.
  void OnWorldStep() override {
    EventRunner& r = *runner;
    if (!drawn && r.waitState == WaitState::kChoice && r.activeChoiceMenu && r.activeChoiceMenu->shown &&
        Elapsed() >= busyUntil) {
      MessageWindow& w = r.messageWindow;
      if (r.activeChoiceMenu->GetSelectedValue() != 1101) {
        Tap(input::kKeyDown);
      } else if (w.typedIndex >= w.text.count && w.openDelay.elapsed >= w.openDelay.length) {
        Back().Clear();
        w.Draw(gg.g_Display, 6400);
        r.activeChoiceMenu->Draw(gg.g_Display);
        picture.assign(Back().Pixels(), Back().Pixels() + Back().width * Back().height);
        drawn = true;
        answers = {0};
      }
      return;
    }
    WithWindowDisplay::OnWorldStep();
  }

  // The picture as it was drawn, kept before the visit went on.
  uint8_t At(int32_t x, int32_t y) override { return picture[y * Back().width + x]; }
  void Shot() { WithWindowDisplay::Shot("TESARI_SHOP_SHOT"); }

  bool drawn = false;
  std::vector<uint8_t> picture;
};

TEST_F(ShopDrawTest, TheListAboveAndTheDescriptionBelow) {
  gg.g_Progress.money = 0;
  EXPECT_EQ(VisitShop(1), 0);
  ASSERT_TRUE(drawn);
  const ChoiceMenu& m = runner->choiceMenu;
  // Eleven rows of 22 pixels from y 16: the window ends at 16 + 11 x 22 + 48 = 306.
  ASSERT_EQ(m.count, 11);
  const int32_t left = m.Left();
  EXPECT_EQ(m.FullWidth(), static_cast<int32_t>(m.widest) * 8 + 96);
  EXPECT_NE(At(320, 16 + 4), 0) << "the list's frame at its top";
  EXPECT_EQ(At(320, 8), 0) << "nothing above it";
  for (int i = 0; i < m.count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(CountColour(left + 64, 16 + 32 + i * 22, 96, 14, ChoiceMenu::kTextColour), 0) << "row text";
  }
  // The description window: 496 wide from x 72, its text from (104, 312) in the window's grey.
  EXPECT_GT(CountColour(104, 312, 300, 20, 0x606060), 0) << "the description's first line";
  EXPECT_NE(At(72 + 248, 280 + 140), 0) << "inside the description window";
  Shot();
}

}  // namespace
