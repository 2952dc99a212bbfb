// The game-over and time-up question answered both ways through the real play loop, the fade
// after an exit, the prologue's pages, the notice of a missing saved game, and demonstrations
// that never stop on a question or a notice.
#include <set>
#include <string>

#include "render/palette_modes.h"
#include "shell/play_loop.h"
#include "core/hook_table.h"
#include "shell/play/play_world_fixture.h"
#include "texts/scenes.h"
#include "world/area.h"

namespace {

using sys::key::kDown;
using sys::key::kReturn;

class BuiltinSceneTest : public PlayWorldTest {
 protected:
  void SetUp() override {
    PlayWorldTest::SetUp();
    std::copy(std::begin(g_WorkPalette), std::end(g_WorkPalette), std::begin(savedPalette));
    for (PALETTEENTRY& e : g_WorkPalette) e = {200, 100, 50, 0};
    playStepHook = TestHooks().updateArea;
    TestHooks().updateArea = [](Area& a) {
      if (Test().runner.Playing().waitState != WaitState::kNone) ++Test().sceneSteps;
      if (Test().runner.Windows().shownMessage) Test().pages.insert(Test().Page());
      Test().playStepHook(a);
    };
    TestHooks().playSystemVoice = [](int32_t voiceGroup) { Test().Log("voice " + std::to_string(voiceGroup)); };
    TestHooks().unloadArea = [](Area& a) { Test().Log("unload " + std::to_string(a.areaId)); };
  }
  void TearDown() override {
    std::copy(std::begin(savedPalette), std::end(savedPalette), std::begin(g_WorkPalette));
    PlayWorldTest::TearDown();
  }
  static BuiltinSceneTest& Test() { return *static_cast<BuiltinSceneTest*>(self); }

  // Enter taps every interval from first to last, at times counted from now.
  void Enters(uint32_t first, uint32_t last, uint32_t interval) {
    const uint32_t now = host->Time().TickMs();
    std::vector<sys::ScriptedInput> in;
    for (uint32_t t = first; t <= last; t += interval) Tap(in, now + t, kReturn);
    host->ScheduleInput(in);
  }

 public:
  void (*playStepHook)(Area&) = nullptr;
  PALETTEENTRY savedPalette[256] = {};
  int32_t sceneSteps = 0;
  std::set<std::string> pages;
};

TEST_F(BuiltinSceneTest, GameOverQuestionAnsweredBothWays) {
  struct Case {
    const char* what;
    std::vector<std::pair<uint32_t, uint32_t>> taps;  // ms from the first play step, key
    int32_t result;
    int cursorSounds;
  };
  const Case cases[] = {
      {"Enter takes the first answer: try again", {{3000, kReturn}}, ToInt(ResultCode::kContinue), 0},
      {"down to the second: quit", {{3000, kDown}, {3300, kReturn}}, ToInt(ResultCode::kQuit), 1},
      {"keys before the question comes up are not read",
       {{600, kDown}, {1200, kReturn}, {3000, kReturn}}, ToInt(ResultCode::kContinue), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    sceneSteps = 0;
    gg.g_Progress.hp = 10;
    std::vector<sys::ScriptedInput> in;
    for (auto [ms, key] : c.taps) Tap(in, ms, key);
    Script(in);
    onPlayStep = [](const PlayStep& s) {
      if (s.step != 3) return;
      gg.g_Progress.hp = 0;
      Test().sceneSteps = 0;  // the entry's scene is not counted
    };
    EXPECT_EQ(play::RunAreaPlay(game), c.result);
    EXPECT_EQ(Count("panel GAME OVER"), 1);
    EXPECT_EQ(Count("sound 5"), c.cursorSounds);
    EXPECT_EQ(Count("sound 6"), 1) << "the confirm sound";
    EXPECT_EQ(runner.StepLengthMs(), 18);
    EXPECT_GT(sceneSteps, 100) << "the world goes on behind the question";
    // The question is the runner's menu, left up; the screen has been turning sepia.
    ASSERT_EQ(runner.Windows().menu.count, 2);
    EXPECT_EQ(runner.Windows().menu.entries[0].value, ToInt(ResultCode::kContinue));
    EXPECT_EQ(runner.Windows().menu.entries[1].value, ToInt(ResultCode::kQuit));
    EXPECT_EQ(runner.Windows().menu.top, 320);
    const PALETTEENTRY& p = game.pendingPalette[100];
    EXPECT_LT(p.red, 200);
    EXPECT_GT(p.blue, 50);
    EXPECT_EQ(game.pendingPalette[240].red, 200) << "entries past 223 keep the working palette";
  }
}

TEST_F(BuiltinSceneTest, TimeUpStandsTheWorldStillAndAsksTheSameQuestion) {
  Timed();
  std::vector<sys::ScriptedInput> in;
  Tap(in, 2000, kDown);
  Tap(in, 2300, kReturn);
  Script(in);
  onPlayStep = [](const PlayStep& s) {
    if (s.step != 3) return;
    gg.g_StageTimer.on = 1;
    gg.g_StageTimer.stepsLeft = 1;
    Test().sceneSteps = 0;
  };
  EXPECT_EQ(play::RunAreaPlay(game), ToInt(ResultCode::kQuit));
  EXPECT_EQ(Count("panel TIME UP"), 1);
  EXPECT_EQ(Count("voice 2"), 1);
  EXPECT_EQ(sceneSteps, 0) << "no world step in the time-up scene";
  EXPECT_EQ(runner.StepLengthMs(), 9);
}

TEST_F(BuiltinSceneTest, ADemonstrationNeverStopsOnTheQuestionOrANotice) {
  UseReplay(5000);
  onPlayStep = [](const PlayStep& s) {
    if (s.step == 3) gg.g_Progress.hp = 0;
  };
  // No key at all: a demonstration that falls ends, it does not become a game.
  EXPECT_EQ(play::RunAreaPlay(game), ToInt(ResultCode::kQuit));
  EXPECT_EQ(Count("sound 6"), 0);
  EXPECT_EQ(runner.Windows().menu.cursor, 1);

  NextCase();
  EXPECT_EQ(runner.PlayScene(SceneKind::kNoSaveData, nullptr), ResultCode::kNone);
  EXPECT_EQ(Page(), texts::scenes::NO_SAVE_DATA);
}

TEST_F(BuiltinSceneTest, TheNoSaveNoticeOverABlackFrozenScreen) {
  Enters(500, 1000, 500);  // types it out, then closes it
  const uint32_t t0 = host->Time().TickMs();
  EXPECT_EQ(runner.PlayScene(SceneKind::kNoSaveData, nullptr), ResultCode::kNone);
  EXPECT_GE(host->Time().TickMs() - t0, 1000u);
  EXPECT_EQ(Page(), texts::scenes::NO_SAVE_DATA);
  EXPECT_EQ(runner.Windows().message.fixed, 1);
  EXPECT_EQ(runner.Windows().message.silent, 1);
  EXPECT_EQ(runner.BlackScreen(), 1);
  EXPECT_EQ(runner.Staging().hudHidden, 1);
  EXPECT_EQ(sceneSteps, 0);

  // Kind 16 is no scene: it plays nothing, as any number outside the table.
  NextCase();
  sceneSteps = 0;
  const uint32_t t1 = host->Time().TickMs();
  EXPECT_EQ(runner.PlayScene(SceneKind{16}, nullptr), ResultCode::kNone);
  EXPECT_EQ(host->Time().TickMs(), t1);
  EXPECT_EQ(runner.BlackScreen(), 0);
}

TEST_F(BuiltinSceneTest, FadeOutGoesBlackOver150Steps) {
  gg.g_CurrentArea = FindArea(10100);
  EXPECT_EQ(runner.PlayScene(SceneKind::kFadeOut, nullptr), ResultCode::kNone);
  EXPECT_EQ(sceneSteps, 151) << "150 steps of fade and the one that ends the wait";
  EXPECT_EQ(runner.Staging().hudHidden, 1);
  for (int i : {1, 100, 245}) EXPECT_EQ(game.pendingPalette[i].red, 0) << i;
  EXPECT_EQ(game.pendingPalette[246].red, 200);
  EXPECT_EQ(game.pendingPalette[0].red, 200);
}

TEST_F(BuiltinSceneTest, PrologueNarratesOverTheHomeStreet) {
  Enters(1600, 8000, 300);
  EXPECT_EQ(runner.PlayScene(SceneKind::kPrologue, nullptr), ResultCode::kNone);
  ASSERT_FALSE(entered.empty());
  EXPECT_EQ(entered.front(), 900100);
  EXPECT_EQ(Count("unload 900100"), 1);
  EXPECT_EQ(gg.g_CurrentBgm, nullptr);
  // Every page was shown whole, in the runner's fixed window.
  for (const char* page : {texts::scenes::PROLOGUE_SMALL_TOWN, texts::scenes::PROLOGUE_APPRENTICE_WITCH,
                           texts::scenes::PROLOGUE_HER_TEACHER, texts::scenes::PROLOGUE_ONE_DAY})
    EXPECT_EQ(pages.count(page), 1u) << page;
  EXPECT_EQ(runner.Windows().message.fixed, 1);
  EXPECT_EQ(runner.Windows().shownMessage, nullptr);
  // The street scrolled left under the narration, from as far right as the map lets it.
  EXPECT_LT(camera.viewX, 60 * 320 - 6400);
  EXPECT_EQ(camera.targetX, 3200);
  EXPECT_EQ(runner.Staging().hudHidden, 1);
  for (int i : {1, 245}) EXPECT_EQ(game.pendingPalette[i].red, 0) << "faded out at the end";
}

}  // namespace
