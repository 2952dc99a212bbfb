// The diary list in its three uses and the diary desk, through the real frame runner with
// scripted keys.
#include "title_fixture.h"

#include <cstdio>

#include "platform/sys/files.h"
#include "scene/saves/save_game.h"
#include "scene/saves/save_load.h"
#include "scene/title/diary_texts.h"
#include "texts/scenes.h"
#include "texts/title.h"

namespace {

using input::kKeyDown;
using input::kKeyEnter;
using input::kKeyUp;

class DiaryListTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    gg.g_Progress = core::NewGameProgress(2);
    gg.g_Progress.areaId = 10100;
  }
  std::string Diary(int32_t slot) const { return save::BuildSavePath(SaveKind::kDiary, slot); }
  // A diary of that slot holding a heroine in area 10100 with the wind and the earth spirit.
  void PutDiary(int32_t slot) {
    gg.g_Progress.spirits[0].kind = core::kWindSpirit;
    gg.g_Progress.spirits[3].kind = core::kEarthSpirit;
    SaveGame(SaveKind::kDiary, slot, save::kDiaryHeader);
    gg.g_Progress.spirits[0].kind = gg.g_Progress.spirits[3].kind = 0;
  }
  ChoiceMenu& Menu() { return runner->Windows().menu; }
};

TEST_F(DiaryListTest, DeskWritesAnEmptySlotAtOnceAndSaysSo) {
  area->areaId = 10100;
  gg.g_Progress.areaId = 0;  // the desk stores the area the heroine is in
  gg.g_Progress.score = 777;
  Keys(500, 400, {kKeyDown, kKeyEnter});  // the second slot
  Taps({4000, 6000});                     // the notice read
  runner->WriteDiary();
  ASSERT_TRUE(sys::fs::Exists(Diary(2)));
  EXPECT_FALSE(sys::fs::Exists(Diary(1)));
  gg.g_Progress.score = 0;
  int32_t header = -1;
  ASSERT_TRUE(save::LoadSavedGame(SaveKind::kDiary, 2, &header));
  EXPECT_EQ(header, 1);  // a diary keeps the score and hit points when loaded
  EXPECT_EQ(gg.g_Progress.areaId, 10100);
  EXPECT_EQ(gg.g_Progress.score, 777);
  // The cursor and confirm sounds of the list, then the diary sound.
  EXPECT_EQ(sounds, (std::vector<int32_t>{5, 6, 9}));
  char wrote[160];
  std::snprintf(wrote, sizeof wrote, texts::title::WROTE, 2);
  EXPECT_EQ(WindowText(), wrote);
  EXPECT_EQ(runner->Windows().shownMessage, nullptr);
  EXPECT_EQ(runner->Windows().shownMenu, nullptr);

  // The load list now starts on it, with its date and the place it was written in.
  Keys(Elapsed() + 500, 400, {kKeyEnter});
  EXPECT_EQ(runner->ChooseDiarySlot(diary::Mode::kLoad), 2);
  EXPECT_EQ(Menu().entries[0].enabled, 0);
  EXPECT_EQ(Menu().entries[1].enabled, 1);
  const auto when = sys::fs::LastWriteTime(Diary(2));
  ASSERT_TRUE(when);
  const std::string row = RowText(Menu().entries[1]);
  EXPECT_EQ(row, diary::EntryText(2, &*when, &gg.g_Progress));
  EXPECT_NE(row.find(diary::PlaceText(10100)), std::string::npos);
}

TEST_F(DiaryListTest, DeskListsSevenSlotsAndTheWayOut) {
  PutDiary(3);
  PutDiary(8);  // the stage select's save is never offered at the desk
  Keys(500, 400, {kKeyUp, kKeyEnter});  // up from the first row wraps to "やめる"
  EXPECT_EQ(runner->ChooseDiarySlot(diary::Mode::kWrite), 0);
  ASSERT_EQ(Menu().count, 8);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Menu().entries[i].value, i + 1);
    EXPECT_EQ(Menu().entries[i].enabled, 1);
    char sub[256];
    std::snprintf(sub, sizeof sub, texts::title::WRITE_SUB, diary::SlotLabel(i + 1).c_str());
    EXPECT_STREQ(Menu().entries[i].subText, sub);
  }
  EXPECT_EQ(Menu().entries[7].value, ToInt(ResultCode::kQuit));
  EXPECT_EQ(RowText(Menu().entries[7]), texts::title::STOP);
  EXPECT_STREQ(Menu().entries[7].subText, texts::title::STOP_SUB);
  // The row of a present diary: label, date of the file, spirits, place.
  const auto when = sys::fs::LastWriteTime(Diary(3));
  ASSERT_TRUE(when);
  core::ProgressRecord summary;
  ASSERT_EQ(ReadSaveSummary(SaveKind::kDiary, 3, summary), 1);
  EXPECT_EQ(RowText(Menu().entries[2]), diary::EntryText(3, &*when, &summary));
  char absent[64];
  std::snprintf(absent, sizeof absent, texts::title::ENTRY_ABSENT, diary::SlotLabel(1).c_str());
  EXPECT_EQ(RowText(Menu().entries[0]), absent);
  EXPECT_EQ(runner->Windows().shownMenu, nullptr);
  EXPECT_EQ(runner->Windows().shownMessage, nullptr);
}

TEST_F(DiaryListTest, OverwriteIsAskedAndNoGoesBackToTheList) {
  PutDiary(1);
  const auto before = sys::fs::ReadAll(Diary(1));
  // Slot 1: the question, "いいえ"; the list again from its start: slot 1, "はい".
  Keys(500, 600, {kKeyEnter, kKeyDown, kKeyEnter, kKeyEnter, kKeyEnter});
  EXPECT_EQ(runner->ChooseDiarySlot(diary::Mode::kCopy), 1);
  char question[192];
  std::snprintf(question, sizeof question, texts::title::OVERWRITE, diary::SlotLabel(1).c_str());
  EXPECT_EQ(WindowText(), question);
  EXPECT_EQ(RowText(Menu().entries[0]), texts::scenes::YES);
  EXPECT_EQ(RowText(Menu().entries[1]), texts::scenes::NO);
  EXPECT_EQ(sys::fs::ReadAll(Diary(1)), before);  // the list only chooses
}

TEST_F(DiaryListTest, LoadListOffersOnlyPresentDiariesAndStartsOnTheFirst) {
  PutDiary(8);
  Keys(500, 400, {kKeyEnter});
  EXPECT_EQ(runner->ChooseDiarySlot(diary::Mode::kLoad), 8);
  ASSERT_EQ(Menu().count, 9);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Menu().entries[i].enabled, 0) << i;
  EXPECT_STREQ(Menu().entries[0].subText, texts::title::NO_DATA);
  EXPECT_EQ(Menu().entries[7].enabled, 1);
  EXPECT_STREQ(Menu().entries[7].subText, texts::title::TOWN_LOAD_SUB);
  EXPECT_EQ(RowText(Menu().entries[8]), texts::title::BACK);
  EXPECT_STREQ(Menu().entries[8].subText, texts::title::BACK_SUB);
  // "もどる" is no slot.
  Keys(Elapsed() + 500, 400, {kKeyDown, kKeyEnter});
  EXPECT_EQ(runner->ChooseDiarySlot(diary::Mode::kLoad), 0);
}

TEST_F(DiaryListTest, EntryTextsBySpiritsPlaceAndBrokenSummaries) {
  std::tm when{};
  when.tm_year = 2024 - 1900;
  when.tm_mon = 2;
  when.tm_mday = 5;
  when.tm_hour = 7;
  when.tm_min = 9;
  core::ProgressRecord p = core::NewGameProgress(2);
  p.areaId = 10100;
  p.spirits[0].kind = core::kWindSpirit;
  p.spirits[1].kind = core::kDarkSpirit;  // the dark spirit adds no letter
  p.spirits[2].kind = core::kFireSpirit;
  p.spirits[3].kind = 0;
  const std::string letters = std::string(texts::title::SPIRIT_WIND) + texts::title::SPIRIT_FIRE +
                              texts::title::SPIRIT_NONE;
  EXPECT_EQ(diary::SpiritLetters(p), letters);
  // An area without a name of its own is named by its group.
  const std::string place = std::string(texts::title::STAGE) + "1-1";
  EXPECT_EQ(diary::PlaceText(10100), place);
  std::snprintf(area->name, sizeof area->name, "TOWN");
  EXPECT_EQ(diary::PlaceText(10100), "TOWN");
  EXPECT_EQ(diary::PlaceText(424242), "");
  char want[256];
  std::snprintf(want, sizeof want, texts::title::ENTRY_PRESENT, diary::SlotLabel(4).c_str(), 2024, 3, 5, 7, 9,
                letters.c_str(), "TOWN");
  EXPECT_EQ(diary::EntryText(4, &when, &p), want);
  // A file whose summary cannot be read shows its date, with no spirits and no place.
  std::snprintf(want, sizeof want, texts::title::ENTRY_PRESENT, diary::SlotLabel(8).c_str(), 2024, 3, 5, 7, 9, "",
                "");
  EXPECT_EQ(diary::EntryText(8, &when, nullptr), want);
}

// A diary whose summary cannot be read (bytes of no saved game, a folder of its name) is listed
// with its date and nothing else, in every use of the list; in the load list it is a choice like
// any other, with the description of its slot, and its load fails.
TEST_F(DiaryListTest, ABrokenDiaryIsListedWithItsDateAndLoadsNothing) {
  std::FILE* f = std::fopen(Diary(5).c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("not a diary", f);
  std::fclose(f);
  ASSERT_TRUE(std::filesystem::create_directory(Diary(6)));
  PutDiary(7);
  auto dateOnlyRow = [&](int32_t slot) {
    const auto when = sys::fs::LastWriteTime(Diary(slot));
    char row[256] = {};
    if (when)
      std::snprintf(row, sizeof row, texts::title::ENTRY_PRESENT, diary::SlotLabel(slot).c_str(),
                    when->tm_year + 1900, when->tm_mon + 1, when->tm_mday, when->tm_hour, when->tm_min, "", "");
    return std::string(row);
  };
  Keys(500, 400, {kKeyEnter});
  EXPECT_EQ(runner->ChooseDiarySlot(diary::Mode::kLoad), 5);
  for (int32_t slot : {5, 6}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(RowText(Menu().entries[slot - 1]), dateOnlyRow(slot));
    char loadSub[256];
    std::snprintf(loadSub, sizeof loadSub, texts::title::LOAD_SUB, diary::SlotLabel(slot).c_str());
    EXPECT_STREQ(Menu().entries[slot - 1].subText, loadSub);
    EXPECT_EQ(Menu().entries[slot - 1].enabled, 1);
    gg.g_Progress.score = 5150;
    int32_t header = -7;
    EXPECT_FALSE(save::LoadSavedGame(SaveKind::kDiary, slot, &header));
    EXPECT_EQ(gg.g_Progress.score, 5150);
    EXPECT_EQ(header, -7);
  }
  // Beside them a diary that loads keeps its summary and its own description.
  core::ProgressRecord summary;
  ASSERT_EQ(ReadSaveSummary(SaveKind::kDiary, 7, summary), 1);
  const auto when = sys::fs::LastWriteTime(Diary(7));
  ASSERT_TRUE(when);
  EXPECT_EQ(RowText(Menu().entries[6]), diary::EntryText(7, &*when, &summary));
  char loadSub[256];
  std::snprintf(loadSub, sizeof loadSub, texts::title::LOAD_SUB, diary::SlotLabel(7).c_str());
  EXPECT_STREQ(Menu().entries[6].subText, loadSub);

  // At the desk the row is the same, and the slot is written over like any other.
  Keys(Elapsed() + 500, 400, {kKeyUp, kKeyEnter});
  EXPECT_EQ(runner->ChooseDiarySlot(diary::Mode::kWrite), 0);
  EXPECT_EQ(RowText(Menu().entries[4]), dateOnlyRow(5));
  char writeSub[256];
  std::snprintf(writeSub, sizeof writeSub, texts::title::WRITE_SUB, diary::SlotLabel(5).c_str());
  EXPECT_STREQ(Menu().entries[4].subText, writeSub);
}

}  // namespace
