// The shop drawn into a headless display while a real visit waits on its list: the list at the
// top of the screen with its rows 22 pixels apart, the description window below it and clear of
// it, and the way out as the last row. With TESARI_SHOP_SHOT=<file.ppm> the picture is written
// out to be looked at.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "scene/shop/equipment.h"
#include "scene/shop/shop_list.h"
#include "scene/window_display.h"
#include "scene/window_text_check.h"
#include "shop_fixture.h"
#include "texts/shoptest.h"

namespace {

namespace t = texts::shoptest;

// A shop on the window display, with the readings on.
class ShopWithReadings : public WithWindowDisplay<ShopTest> {
 protected:
  void SetUp() override {
    WithWindowDisplay::SetUp();
    gg.g_SystemSettings[core::SystemSettings::kRuby] = 1;
  }
};

class ShopDrawTest : public ShopWithReadings {
 protected:

  // Waits on the list until the lead shoes are under the cursor and their description is typed
  // out, draws the picture, then leaves the shop.
  void OnWorldStep() override {
    EventRunner& r = *runner;
    if (!drawn && r.Playing().waitState == WaitState::kChoice && r.Windows().shownMenu &&
        r.Windows().shownMenu->shown && Elapsed() >= busyUntil) {
      MessageWindow& w = r.Windows().message;
      if (r.Windows().shownMenu->GetSelectedValue() != 1101) {
        Tap(input::kKeyDown);
      } else if (w.typedIndex >= w.text.count && w.openDelay.elapsed >= w.openDelay.length) {
        Back().Clear();
        w.Draw(gg.g_Display, 6400);
        r.Windows().shownMenu->Draw(gg.g_Display);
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
  const ChoiceMenu& m = runner->Windows().menu;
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
  // The description window under the list: 496 wide from x 72 and y 308, its text from
  // (104, 340) in the window's grey.
  EXPECT_GT(CountColour(104, 340, 300, 20, 0x606060), 0) << "the description's first line";
  EXPECT_NE(At(72 + 248, 308 + 140), 0) << "inside the description window";
  Shot();
}

// Each shop's list gone through row by row: every description, with the readings over its first
// line, is read whole under the list.
class ShopDescriptionsTest : public ShopWithReadings {
 protected:
  void OnWorldStep() override {
    EventRunner& r = *runner;
    ChoiceMenu* m = r.Windows().shownMenu;
    if (r.Playing().waitState == WaitState::kChoice && m && m->shown && Elapsed() >= busyUntil && answers.empty()) {
      MessageWindow& w = r.Windows().message;
      if (!w.AllTyped() || w.openDelay.elapsed < w.openDelay.length) return;
      if (m->entries[m->cursor].subText[0]) {
        SCOPED_TRACE(RowText(m->entries[m->cursor]));
        ExpectTextReadWhole(*gg.g_Display, w, *m);
        ++checked;
        // TESARI_SHOP_READING_SHOT=<file.ppm>: the first description with a reading on its
        // first line.
        bool reading = false;
        for (int32_t c = 0; c < w.LineCount(0); ++c) reading |= w.Line(0).chars[c].reading[0] != 0;
        if (reading && !shot) WithWindowDisplay::Shot("TESARI_SHOP_READING_SHOT"), shot = true;
      }
      if (m->cursor + 1 < m->count) Tap(input::kKeyDown);
      else answers = {0};
      return;
    }
    WithWindowDisplay::OnWorldStep();
  }
  int32_t checked = 0;
  bool shot = false;
};

TEST_F(ShopDescriptionsTest, EveryDescriptionIsReadWholeUnderTheList) {
  gg.g_Progress.money = 0;
  int32_t offers = 0;
  for (int32_t shop = 0; shop < kShopNumbers; ++shop) {
    SCOPED_TRACE(shop);
    const EquipmentDef* list[ChoiceMenu::kEntries];
    offers += ListShopOffers(shop, list, ChoiceMenu::kEntries - 1);
    EXPECT_EQ(VisitShop(shop), 0);
  }
  EXPECT_GT(offers, 10);
  EXPECT_EQ(checked, offers);
}

}  // namespace
