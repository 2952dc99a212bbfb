// The choice menu drawn into a headless display: the window where its rows put it, only the
// growing frame while it opens, the star by the selected row, the glow beside it, the other rows
// plain and disabled rows in light grey. With TESARI_CHOICE_SHOT=<file.ppm> the last picture is written out.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "choice_fixture.h"
#include "scene/window_display.h"
#include "texts/choicetest.h"

namespace {

namespace t = texts::choicetest;

class ChoiceDrawTest : public WithWindowDisplay<ChoiceTest> {
 protected:
  void Draw() {
    Back().Clear();
    Menu().Draw(gg.g_Display);
  }
  void Open() {
    for (int i = 0; i < ChoiceMenu::kOpenFrames + 1; ++i) Menu().Step(*runner);
  }
  void Shot() { WithWindowDisplay::Shot("TESARI_CHOICE_SHOT"); }
};

TEST_F(ChoiceDrawTest, YesNoWindowStandsWhereItsRowsPutIt) {
  Menu().Init(240);
  Menu().AddChoice(ToInt(ResultCode::kYes), t::YES);
  Menu().AddChoice(ToInt(ResultCode::kNo), t::NO);
  Open();
  Draw();
  // 144 x 112 from (248, 240).
  EXPECT_NE(At(248 + 72, 240 + 56), 0) << "inside the frame";
  EXPECT_NE(At(250, 242), 0) << "the frame's top-left corner";
  EXPECT_EQ(At(244, 240 + 56), 0) << "left of the frame";
  EXPECT_EQ(At(248 + 148, 240 + 56), 0) << "right of the frame";
  EXPECT_EQ(At(248 + 72, 240 + 116), 0) << "below the frame";
  // The rows' text from (312, 272) and 32 pixels lower.
  EXPECT_GT(CountColour(312, 272, 40, 16, ChoiceMenu::kTextColour), 0) << "the first row";
  EXPECT_GT(CountColour(312, 304, 56, 16, ChoiceMenu::kTextColour), 0) << "the second row";
  EXPECT_EQ(CountColour(248, 272, 60, 16, ChoiceMenu::kTextColour), 0) << "nothing left of the rows";
  // The star sits at (272, 260) by the selected row and follows the cursor.
  const auto starArea = [&](int32_t y) {
    std::vector<uint8_t> v;
    for (int32_t j = y; j < y + 32; ++j)
      for (int32_t i = 272; i < 304; ++i) v.push_back(At(i, j));
    return v;
  };
  const std::vector<uint8_t> row0 = starArea(260), row1 = starArea(292);
  Menu().cursor = 1;
  Draw();
  EXPECT_NE(starArea(260), row0) << "the star left the first row";
  EXPECT_NE(starArea(292), row1) << "and came to the second";
  Menu().cursor = 0;
  Menu().pulse = 700;
  Draw();
  Shot();
}

TEST_F(ChoiceDrawTest, WhileOpeningOnlyTheGrowingFrameIsDrawn) {
  Menu().Init(240);
  Menu().AddChoice(ToInt(ResultCode::kYes), t::YES);
  Menu().AddChoice(ToInt(ResultCode::kNo), t::NO);
  Draw();  // elapsed 0: 64 x 64 about the full window's centre (320, 296)
  EXPECT_NE(At(320, 296), 0);
  EXPECT_EQ(At(320 - 40, 296), 0);
  EXPECT_EQ(At(320, 296 - 40), 0);
  EXPECT_EQ(CountColour(248, 240, 144, 112, ChoiceMenu::kTextColour), 0) << "no rows yet";
  for (int i = 0; i < 10; ++i) Menu().Step(*runner);
  Draw();  // half way: 104 x 88
  EXPECT_NE(At(320 - 48, 296), 0);
  EXPECT_EQ(At(320 - 56, 296), 0);
  EXPECT_EQ(CountColour(248, 240, 144, 112, ChoiceMenu::kTextColour), 0);
}

TEST_F(ChoiceDrawTest, SelectedRowGlowsAndADisabledRowIsLightGrey) {
  Menu().Init(128);
  Menu().AddItem(1, t::BUY, "", 1);
  Menu().AddItem(2, t::SELL, "", 0);
  Menu().AddItem(3, t::LEAVE, "", 1);
  Open();
  const int32_t left = Menu().Left() + 64;
  // The glow one pixel right of the selected row: white at full, the row's own grey at its
  // lowest (a bold row), half way between at half.
  Menu().pulse = 1000;
  Draw();
  EXPECT_GT(CountColour(left, 160, 60, 16, ChoiceMenu::kGlowColour), 0) << "the glow at full";
  EXPECT_GT(CountColour(left, 160, 60, 16, ChoiceMenu::kTextColour), 0) << "the row over its glow";
  EXPECT_GT(CountColour(left, 192, 60, 16, ChoiceMenu::kDisabledColour), 0);
  EXPECT_EQ(CountColour(left, 192, 60, 16, ChoiceMenu::kTextColour), 0);
  const int32_t plainRow = CountColour(left, 224, 60, 16, ChoiceMenu::kTextColour);
  EXPECT_GT(plainRow, 0) << "another enabled row";
  EXPECT_EQ(CountColour(left, 224, 60, 16, ChoiceMenu::kGlowColour), 0) << "no glow on other rows";
  Menu().pulse = 0;
  Draw();
  EXPECT_EQ(CountColour(left, 160, 60, 16, ChoiceMenu::kGlowColour), 0) << "the glow at its lowest";
  Menu().cursor = 2;
  Draw();
  EXPECT_GT(CountColour(left, 224, 60, 16, ChoiceMenu::kTextColour), plainRow) << "is the row drawn bold";
  // A disabled row under the cursor stays light grey and does not glow.
  Menu().cursor = 1;
  Menu().pulse = 1000;
  Draw();
  EXPECT_EQ(CountColour(left, 192, 60, 16, ChoiceMenu::kGlowColour), 0);
  EXPECT_GT(CountColour(left, 192, 60, 16, ChoiceMenu::kDisabledColour), 0);
}

}  // namespace
