// The title scene through PlayScene and the real frame runner: its entries by the save files
// there are, the result of each entry, the sub-menus that stay inside it and the idle time-out.
#include "title_fixture.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/sys/file_faults.h"
#include "platform/sys/files.h"
#include "scene/saves/save_game.h"
#include "texts/score.h"
#include "texts/title.h"

namespace {

using input::kKeyDown;
using input::kKeyEnter;
using input::kKeyF2;
using input::kKeyUp;

// The menu is open once the fade-in (150 steps) and its own opening (20 steps) are over.
constexpr uint32_t kMenuOpenMs = 2000;

class TitleMenuTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    gg.g_Progress = core::NewGameProgress(2);
    gg.g_Progress.areaId = 10100;
  }
  ResultCode Title() { return runner->PlayScene(SceneKind::kTitleMenu, nullptr); }
  void Put(SaveKind kind, int32_t slot) { SaveGame(kind, slot, save::HeaderValueFor(kind)); }
  ChoiceMenu& Menu() { return runner->Windows().menu; }
  std::vector<int32_t> Enabled() {
    std::vector<int32_t> e;
    for (int i = 0; i < Menu().count; ++i) e.push_back(Menu().entries[i].enabled);
    return e;
  }
};

TEST_F(TitleMenuTest, EntriesFollowTheSaveFilesThereAre) {
  struct Case {
    const char* what;
    std::vector<std::pair<SaveKind, int32_t>> files;
    std::vector<int32_t> enabled;
  };
  const Case cases[] = {
      {"no save files", {}, {1, 0, 0, 0, 1, 1}},
      {"the automatic save", {{SaveKind::kAuto, 0}}, {1, 1, 0, 1, 1, 1}},
      {"only the town save", {{SaveKind::kDiary, 8}}, {1, 0, 1, 0, 1, 1}},
      {"a diary and the automatic save", {{SaveKind::kDiary, 3}, {SaveKind::kAuto, 0}}, {1, 1, 1, 1, 1, 1}},
      {"only the story save", {{SaveKind::kStory, 1}}, {1, 0, 0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (auto [kind, slot] : c.files) Put(kind, slot);
    Keys(Elapsed() + kMenuOpenMs, 0, {kKeyF2});
    EXPECT_EQ(Title(), ResultCode::kDemo);
    ASSERT_EQ(Menu().count, 6);
    EXPECT_EQ(Enabled(), c.enabled);
    EXPECT_EQ(Menu().cursor, 0);
    EXPECT_EQ(Menu().rowHeight, 28);
    EXPECT_EQ(Menu().top, 240);
  }
  const int32_t values[] = {ToInt(ResultCode::kNewGame), ToInt(ResultCode::kContinue), ToInt(ResultCode::kLoadDiary),
                            ToInt(ResultCode::kCopyToDiary), ToInt(ResultCode::kSettings), ToInt(ResultCode::kQuit)};
  const char* const names[] = {texts::title::NEW_GAME, texts::title::CONTINUE, texts::title::LOAD_DIARY,
                               texts::title::COPY_TO_DIARY, texts::title::SETTINGS, texts::title::QUIT};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Menu().entries[i].value, values[i]);
    EXPECT_EQ(RowText(Menu().entries[i]), names[i]);
    EXPECT_STREQ(Menu().entries[i].subText, "");
  }
}

TEST_F(TitleMenuTest, EachEntryReturnsItsResult) {
  struct Case {
    const char* what;
    std::vector<uint32_t> keys;
    ResultCode result;
  };
  Put(SaveKind::kAuto, 0);
  const Case cases[] = {
      {"new game", {kKeyEnter}, ResultCode::kNewGame},
      {"continue", {kKeyDown, kKeyEnter}, ResultCode::kContinue},
      {"quit, up from the top", {kKeyUp, kKeyEnter}, ResultCode::kQuit},
      {"F2", {kKeyF2}, ResultCode::kDemo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<sys::ScriptedInput> in;
    uint32_t t = Elapsed() + kMenuOpenMs;
    for (uint32_t key : c.keys) {
      in.push_back({sys::ScriptedInput::Kind::kKey, start + t, key, true, 0});
      in.push_back({sys::ScriptedInput::Kind::kKey, start + t + 20, key, false, 0});
      t += 400;
    }
    host->ScheduleInput(in);
    EXPECT_EQ(Title(), c.result);
    EXPECT_EQ(runner->Staging().overlay, SceneOverlay::kNone);
    EXPECT_EQ(runner->Windows().shownMenu, nullptr);
    EXPECT_FALSE(runner->Staging().titlePicture.HasPicture());
  }
}

TEST_F(TitleMenuTest, LoadingADiaryLeavesItsSlotAndCancelComesBackToTheEntry) {
  Put(SaveKind::kDiary, 8);
  // Down skips the disabled continue; the list starts on the town save.
  Keys(kMenuOpenMs, 500, {kKeyDown, kKeyEnter, kKeyEnter});
  EXPECT_EQ(Title(), ResultCode::kLoadDiary);
  EXPECT_EQ(runner->Playing().selectedDiarySlot, 8);

  // "もどる" goes back to the menu with the cursor on the entry just used.
  Keys(Elapsed() + kMenuOpenMs, 500, {kKeyDown, kKeyEnter, kKeyDown, kKeyEnter, kKeyF2});
  EXPECT_EQ(Title(), ResultCode::kDemo);
  EXPECT_EQ(runner->Playing().selectedDiarySlot, 0);
  EXPECT_EQ(Menu().count, 6);
  EXPECT_EQ(Menu().entries[Menu().cursor].value, ToInt(ResultCode::kLoadDiary));
}

TEST_F(TitleMenuTest, CopyingTheAutomaticSaveStaysInTheScene) {
  Put(SaveKind::kAuto, 0);
  // Down twice (past the disabled diary entry) to the copy; slot 1; the notice read; then quit.
  Keys(kMenuOpenMs, 500, {kKeyDown, kKeyDown, kKeyEnter, kKeyEnter});
  Keys(kMenuOpenMs + 7000, 0, {kKeyEnter});
  Keys(kMenuOpenMs + 12000, 500, {kKeyDown, kKeyDown, kKeyEnter});
  EXPECT_EQ(Title(), ResultCode::kQuit);
  ASSERT_TRUE(sys::fs::Exists(save::BuildSavePath(SaveKind::kDiary, 1)));
  EXPECT_EQ(sys::fs::ReadAll(save::BuildSavePath(SaveKind::kDiary, 1)), sys::fs::ReadAll(save::BuildSavePath(SaveKind::kAuto, 0)));
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), 9), sounds.end());
  char copied[160];
  std::snprintf(copied, sizeof copied, texts::title::COPIED, 1);
  EXPECT_EQ(WindowText(), copied);
  // The copy made a diary: the menu came back with the diary entry enabled.
  EXPECT_EQ(Enabled(), (std::vector<int32_t>{1, 1, 1, 1, 1, 1}));
}

// An automatic save that does not load (here the 6-byte file found copied) is not copied, and
// nothing is said of it: the menu comes straight back, no diary is made and the copy's sound is
// not played.
TEST_F(TitleMenuTest, CopyingADamagedAutomaticSaveSaysNothing) {
  std::ofstream(save::BuildSavePath(SaveKind::kAuto, 0), std::ios::binary).write("\x78\0\0\0\x01\0", 6);
  Keys(kMenuOpenMs, 500, {kKeyDown, kKeyDown, kKeyEnter, kKeyEnter});
  // With no notice to read, the menu takes these at once: down twice from the copy to quit.
  Keys(kMenuOpenMs + 7000, 500, {kKeyDown, kKeyDown, kKeyEnter});
  EXPECT_EQ(Title(), ResultCode::kQuit);
  EXPECT_FALSE(sys::fs::Exists(save::BuildSavePath(SaveKind::kDiary, 1)));
  EXPECT_EQ(std::find(sounds.begin(), sounds.end(), 9), sounds.end());
  char copied[160];
  std::snprintf(copied, sizeof copied, texts::title::COPIED, 1);
  EXPECT_NE(WindowText(), copied);
}

TEST_F(TitleMenuTest, SettingsWriteTheSettingsFileAndComeBack) {
  ASSERT_FALSE(sys::fs::Exists(gg.g_UserDataPath + "system.dat"));
  // Settings: down four from the top (past the three disabled entries); up from the settings'
  // first entry to "もどる" at their end; then F2.
  Keys(kMenuOpenMs, 500, {kKeyDown, kKeyEnter, kKeyUp, kKeyEnter});
  Keys(kMenuOpenMs + 4000, 0, {kKeyF2});
  EXPECT_EQ(Title(), ResultCode::kDemo);
  const auto bytes = sys::fs::ReadAll(gg.g_UserDataPath + "system.dat");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 72u);
  EXPECT_EQ(Menu().entries[Menu().cursor].value, ToInt(ResultCode::kSettings));
}

// The settings written on the way back: a write that fails ends the program with the failed-save
// message, as a failed save does, naming the file and the cause.
class TitleWriteFailureTest : public TitleMenuTest {
 protected:
  void ExpectFatalWrite(const char* file) {
    EXPECT_EXIT(
        {
          static sys::fs::FileFaultPlan plan({sys::fs::FileFault{file, sys::fs::FileOp::kCreate, 1}});
          sys::fs::SetFileFaultHook(&plan);
          std::atexit([] {
            std::fputs(gg.g_FatalMessage == texts::score::CANNOT_WRITE ? "cannot write" : "?", stderr);
            std::fprintf(stderr, " [%s]", gg.g_FatalDetail.c_str());
          });
          Title();
        },
        ::testing::ExitedWithCode(1),
        std::string("cannot write \\[cannot create [^]]*/") + file + ": " + std::strerror(EACCES) + "\\]");
    EXPECT_FALSE(sys::fs::Exists(gg.g_UserDataPath + file));
  }
};

TEST_F(TitleWriteFailureTest, TheSettingsFile) {
  Keys(kMenuOpenMs, 500, {kKeyDown, kKeyEnter, kKeyUp, kKeyEnter});  // the settings, then back at once
  ExpectFatalWrite("system.dat");
}

// A copy whose diary cannot be created is no failed save: nothing is said, no sound is played,
// the menu comes back and takes the next choice, and no diary is made.
TEST_F(TitleMenuTest, ACopyWhoseDiaryCannotBeWrittenSaysNothing) {
  Put(SaveKind::kAuto, 0);
  sys::fs::FileFaultPlan plan({sys::fs::FileFault{"save01.tdx", sys::fs::FileOp::kCreate, 1}});
  sys::fs::SetFileFaultHook(&plan);
  Keys(kMenuOpenMs, 500, {kKeyDown, kKeyDown, kKeyEnter, kKeyEnter});  // the copy, slot 1
  // With no notice to read, the menu takes these at once: down twice from the copy to quit.
  Keys(kMenuOpenMs + 7000, 500, {kKeyDown, kKeyDown, kKeyEnter});
  const ResultCode result = Title();
  sys::fs::SetFileFaultHook(nullptr);
  EXPECT_EQ(result, ResultCode::kQuit);
  EXPECT_EQ(plan.Failed(), 1);
  EXPECT_EQ(gg.g_FatalMessage, "");
  EXPECT_FALSE(sys::fs::Exists(save::BuildSavePath(SaveKind::kDiary, 1)));
  EXPECT_EQ(std::find(sounds.begin(), sounds.end(), 9), sounds.end());
  char copied[160];
  std::snprintf(copied, sizeof copied, texts::title::COPIED, 1);
  EXPECT_NE(WindowText(), copied);
  EXPECT_EQ(Enabled(), (std::vector<int32_t>{1, 1, 0, 1, 1, 1})) << "no diary to load";
}

TEST_F(TitleMenuTest, AnUntouchedTitleTurnsIntoTheDemonstration) {
  const uint32_t before = Elapsed();
  EXPECT_EQ(Title(), ResultCode::kDemo);
  const uint32_t ms = Elapsed() - before;
  // 6500 steps of 9 ms, counted from the start of the fade-in; a little for the passes around.
  EXPECT_GE(ms, 6500u * 9u);
  EXPECT_LT(ms, 6500u * 9u + 500u);
}

TEST_F(TitleMenuTest, TimeInADiaryListIsNotCounted) {
  Put(SaveKind::kDiary, 2);
  // Into the load list at once, 70 seconds there, then "もどる".
  Keys(kMenuOpenMs, 500, {kKeyDown, kKeyEnter});
  Keys(kMenuOpenMs + 70000, 500, {kKeyUp, kKeyEnter});
  const uint32_t before = Elapsed();
  EXPECT_EQ(Title(), ResultCode::kDemo);
  EXPECT_GT(Elapsed() - before, 70000u + 40000u);
}

}  // namespace
