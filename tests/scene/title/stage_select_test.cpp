// The stage-select menu through the real frame runner with scripted keys: the rows by the
// stages' flags, choosing and leaving, and the town save.
#include "town_fixture.h"

#include <cstdio>

#include "platform/sys/files.h"
#include "scene/saves/save_game.h"
#include "texts/stage_select.h"

namespace {

using input::kKeyDown;
using input::kKeyEnter;
using input::kKeyUp;

class StageSelectTest : public TownTest {
 protected:
  ChoiceMenu& Menu() { return runner->Windows().menu; }
  std::string TownSave() const { return save::BuildSavePath(SaveKind::kDiary, save::kTownDiarySlot); }
  static std::string Row(int32_t number) {
    char row[64];
    std::snprintf(row, sizeof row, texts::stage_select::STAGE_ROW, static_cast<int>(number));
    return row + std::string(catalogue::StageName(number));
  }
};

TEST_F(StageSelectTest, OnlyStagesWhoseFlagIsOpenAreListedAndLeavingAsksForNothing) {
  // Flag 0 open would list the home town by its record; it is where she stands.
  runner->SetFlag(FlagId{0}, 1, 0);
  runner->SetFlag(FlagId{10}, 1, 0);
  runner->SetFlag(FlagId{11}, 2, 0);  // cleared: no longer offered
  runner->SetFlag(FlagId{12}, 1, 0);
  runner->SetFlag(FlagId{13}, 3, 0);
  runner->SetFlag(FlagId{14}, 1, 0);
  gg.RequestTransition(99, 0, 0, core::TransitionKind::kClearStage);  // the exit that brought her here
  Keys(1500, 400, {kKeyUp, kKeyEnter});  // up from the first row wraps to "やめる"
  runner->RunStageSelect();
  ASSERT_EQ(Menu().count, 4);
  const int32_t values[] = {1, 3, 5, 0};
  const std::string texts[] = {Row(1), Row(3), Row(5), texts::stage_select::CANCEL};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Menu().entries[i].value, values[i]);
    EXPECT_EQ(RowText(Menu().entries[i]), texts[i]);
    EXPECT_EQ(Menu().entries[i].enabled, 1);
    EXPECT_STREQ(Menu().entries[i].subText, "");
  }
  EXPECT_EQ(Menu().rowHeight, 24);
  EXPECT_EQ(Menu().top, 280);
  EXPECT_EQ(WindowText(), texts::stage_select::WHERE_TO);
  ExpectRequest(0, 0, 0, 0);
  EXPECT_FALSE(std::filesystem::exists(TownSave()));
  EXPECT_EQ(GetPlayer()->attached, nullptr);  // her puzzled mark is gone
  EXPECT_EQ(runner->Windows().shownMenu, nullptr);
  EXPECT_EQ(runner->Windows().shownMessage, nullptr);
}

TEST_F(StageSelectTest, WithNoStageOpenOnlyTheWayBackIsOffered) {
  Keys(1500, 400, {kKeyEnter});
  runner->RunStageSelect();
  ASSERT_EQ(Menu().count, 1);
  EXPECT_EQ(Menu().entries[0].value, 0);
  EXPECT_EQ(RowText(Menu().entries[0]), texts::stage_select::CANCEL);
  ExpectRequest(0, 0, 0, 0);
}

TEST_F(StageSelectTest, ChoosingAStageWritesTheTownSaveEveryTimeAndAsksForItsFirstArea) {
  runner->SetFlag(FlagId{10}, 1, 0);
  runner->SetFlag(FlagId{14}, 1, 0);
  gg.g_Progress.areaId = 10100;
  Keys(1500, 400, {kKeyDown, kKeyEnter});
  runner->RunStageSelect();
  EXPECT_EQ(RowText(Menu().entries[1]), Row(5));  // "ステージ05 " and the name
  ExpectRequest(99, 50100, 0, 3);
  EXPECT_EQ(gg.g_Progress.areaId, 900100);
  core::ProgressRecord saved;
  ASSERT_EQ(ReadSaveSummary(SaveKind::kDiary, save::kTownDiarySlot, saved), 1);
  EXPECT_EQ(saved.areaId, 900100);
  EXPECT_EQ(saved.money, gg.g_Progress.money);

  // Again, with more money: the old town save is replaced without a question.
  gg.g_Progress.money += 700;
  Keys(Elapsed() + 1500, 400, {kKeyEnter});
  runner->RunStageSelect();
  ExpectRequest(99, 10100, 0, 3);
  ASSERT_EQ(ReadSaveSummary(SaveKind::kDiary, save::kTownDiarySlot, saved), 1);
  EXPECT_EQ(saved.money, gg.g_Progress.money);
  EXPECT_EQ(GetPlayer()->attached, nullptr);
}

}  // namespace
