// The area play loop on the headless host with a world of hooks: exits, saves and retries.
#include <gtest/gtest.h>

#include "user_folder.h"

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "platform/sys/headless/headless_host.h"
#include "scene/events/event_runner.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "shell/game_session.h"
#include "shell/play_loop.h"
#include "core/hook_table.h"
#include "scene/saves/save_load.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/stage_record.h"

namespace {

// Runs the real play loop over two small areas, with hooks in place of the world, and checks what
// each exit does to the result, the current area and the save file. The load hook makes an area
// current and counts the entry; the step hook counts steps and on the third posts the request held
// in g_exit, which the loop then acts on. These globals carry a test's wishes into the hooks, so
// g_exit must be set and g_steps be zero before a run. The last test calls the hurry-up update
// directly, without the loop.
int g_steps = 0;
int g_loads = 0;
core::TransitionRequest g_exit;
// Counting the loads lets a test tell the first entry to an area from a re-entry.
void Load(Area& a) { ++g_loads, gg.g_CurrentArea = &a; }
// The test is for equality, so the exit is posted once; the count runs on past 3, and a second run
// posts nothing unless g_steps is set back to zero.
void Step(Area&) {
  if (++g_steps == 3) gg.RequestTransition(g_exit.exitNumber, g_exit.areaId, g_exit.arrivalId, g_exit.kind);
}

// Points the globals at objects the fixture owns. TearDown must clear those pointers, since the
// members are destroyed right after it and the globals live on.
class PlayLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = sys::CreateHeadlessHost();
    ASSERT_TRUE(host_->GetWindow().Open("play", false));
    gg.g_Game = &game_;
    gg.g_AppActive = 1;
    gg.g_EventRunner = &runner_;
    gg.g_Camera = &camera_;
    // The hooks in force before are kept for TearDown to put back. This comes before the entries
    // below are set, so that they go into the empty table.
    saved_ = InstallEmptyTestHooks();
    TestHooks().loadArea = [](Area& a) -> int32_t { Load(a); return 1; };
    TestHooks().updateArea = Step;
    group_.untimed = 1;
    group_.keepState = 1;
    for (int i = 0; i < 2; ++i) {
      areas_[i] = std::make_unique<Area>();
      // Gives areas 10100 and 10200, the only ids the loop can find here; the tests use other ids
      // for unknown areas.
      areas_[i]->areaId = 10100 + 100 * i;
      areas_[i]->group = &group_;
      gg.g_Areas[i] = areas_[i].get();
    }
    ASSERT_TRUE(dir_.Make("tesari_play_loop_test"));
    gg.g_Progress = core::NewGameProgress(2);
    gg.g_Progress.areaId = 10100;
    g_steps = g_loads = 0;
  }
  void TearDown() override {
    SetHooks(saved_);
    for (int i = 0; i < 2; ++i) gg.g_Areas[i] = nullptr;
    gg.g_CurrentArea = nullptr;
    gg.g_EventRunner = nullptr;
    gg.g_Camera = nullptr;
    gg.g_Game = nullptr;
  }
  std::unique_ptr<sys::HeadlessHost> host_;
  Game game_;
  EventRunner runner_;
  Camera camera_;
  PlayLoopHooks* saved_ = nullptr;
  AreaGroup group_;
  std::unique_ptr<Area> areas_[2];
  UserFolder dir_;
};

TEST_F(PlayLoopTest, StageEndWritesTheAutomaticSaveAndAContinueReadsIt) {
  g_exit = {0, 10200, 0, 2};
  EXPECT_EQ(play::RunAreaPlay(game_), 2);
  EXPECT_EQ(gg.g_Progress.areaId, 10200);
  EXPECT_EQ(game_.restartKind, SaveKind::kAuto);
  ASSERT_TRUE(std::filesystem::exists(dir_ / "saves.tdx"));
  // Wipes the progress in memory, so the 10200 found after loading can only have come from the
  // file.
  gg.g_Progress = core::NewGameProgress(2);
  // Starts at -1 so that the 0 expected below proves the load wrote it.
  int32_t header = -1;
  ASSERT_TRUE(save::LoadSavedGame(SaveKind::kAuto, 0, &header));
  EXPECT_EQ(gg.g_Progress.areaId, 10200);
  EXPECT_EQ(header, 0);
}

// The two stage-ending kinds come back as their own number, while the title and the ending both
// come back as kQuit.
TEST_F(PlayLoopTest, ExitKindsByWhatTheyDo) {
  using core::TransitionKind;
  constexpr int32_t kLeaveUnsaved = core::ToInt(TransitionKind::kLeaveUnsaved);
  constexpr int32_t kClearStage = core::ToInt(TransitionKind::kClearStage);
  constexpr int32_t kBackToTitle = core::ToInt(TransitionKind::kBackToTitle);
  constexpr int32_t kPlayEnding = core::ToInt(TransitionKind::kPlayEnding);
  struct Case {
    const char* what;
    core::TransitionRequest exit;
    int32_t result, areaAfter;
    bool saved;
  };
  const Case cases[] = {
      {"leaving unsaved ends the stage without a save", {0, 10200, 0, kLeaveUnsaved}, kLeaveUnsaved, 10200, false},
      {"clearing to an unknown area keeps the area, no save", {0, 77777, 0, kClearStage}, kClearStage, 10100, false},
      {"back to the title", {0, 0, 0, kBackToTitle}, ToInt(ResultCode::kQuit), 10100, false},
      {"the ending, then the title", {0, 0, 0, kPlayEnding}, ToInt(ResultCode::kQuit), 10100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts without a file, in area 10100 and with the step count at zero; otherwise a
    // save or an area left by the case before could decide the checks.
    std::filesystem::remove(dir_ / "saves.tdx");
    gg.g_Progress.areaId = 10100;
    g_steps = 0;
    g_exit = c.exit;
    EXPECT_EQ(play::RunAreaPlay(game_), c.result);
    EXPECT_EQ(gg.g_Progress.areaId, c.areaAfter);
    EXPECT_EQ(std::filesystem::exists(dir_ / "saves.tdx"), c.saved);
  }
}

TEST_F(PlayLoopTest, MoveToAnUnknownAreaReentersTheOneLeft) {
  // Kind 1 to an id no area has, then (from the re-entered area) kind 9 to leave.
  g_exit = {0, 55555, 0, 1};
  // (The area-entry scene steps the world too, so the exits are posted by entry count.)
  TestHooks().updateArea = [](Area&) {
    // Posts only when no request is pending, so one still waiting is not overwritten. With one
    // load counted it asks for area 55555; after the re-entry the count is 2 and it asks for the
    // title, which ends the run.
    if (gg.g_TransitionRequest.kind == 0) gg.RequestTransition(0, g_loads == 1 ? 55555 : 0, 0,
                          g_loads == 1 ? core::TransitionKind::kMoveInPlay : core::TransitionKind::kBackToTitle);
  };
  EXPECT_EQ(play::RunAreaPlay(game_), ToInt(ResultCode::kQuit));
  EXPECT_EQ(g_loads, 2);
  EXPECT_EQ(gg.g_CurrentArea, areas_[0].get());
}

TEST_F(PlayLoopTest, ASessionStartsWithTheCataloguesGustModes) {
  // A script of the last session switched the gusts of 10100 on; the catalogue has them off.
  areas_[0]->gustMode = 2;
  // Area 10200 is never entered in this session, so its reset shows that the modes are restored
  // beyond the starting area.
  areas_[1]->gustMode = 1;
  g_exit = {0, 0, 0, 9};
  EXPECT_EQ(play::RunSessionInArea(game_, 10100), ResultCode::kQuit);
  EXPECT_EQ(areas_[0]->gustMode, 0);
  EXPECT_EQ(areas_[1]->gustMode, 0);
}

// Sounds ('s') and voices ('v') share one list, so their order relative to each other is recorded
// too.
std::vector<std::pair<char, int32_t>> g_warnings;

TEST_F(PlayLoopTest, HurryUpJingleThenTwoWarningsAtTheirSteps) {
  g_warnings.clear();
  TestHooks().playSystemSound = [](int32_t slot) { g_warnings.push_back({'s', slot}); };
  TestHooks().playSystemVoice = [](int32_t group) { g_warnings.push_back({'v', group}); };
  game_.hurryUp = HurryUp{0, 6400, 1280, 0, 100, 1};
  // The timer is global and outlives the test, so it is switched off again at the end.
  gg.g_StageTimer.on = 1;
  struct Step {
    int32_t stepsLeft;
    size_t warningsAfter;
  };
  // Nothing above 3000; the jingle at 3000, the first voice the step after, the second at 1000.
  const Step steps[] = {{3001, 0}, {3000, 1}, {2999, 2}, {2000, 2}, {1001, 2}, {1000, 3}, {10, 3}};
  // The counts add up from step to step: 1 at 3000, 2 at 2999, 3 at 1000. Staying at 2 through
  // 1001 and at 3 down to 10 shows that no warning repeats.
  for (const Step& st : steps) {
    gg.g_StageTimer.stepsLeft = st.stepsLeft;
    play::UpdateHurryUp(game_);
    EXPECT_EQ(g_warnings.size(), st.warningsAfter) << "at " << st.stepsLeft;
  }
  // The sizes alone would not tell which warning came when; this fixes slot 8 first, then voice
  // groups 0 and 1.
  const std::vector<std::pair<char, int32_t>> want = {{'s', 8}, {'v', 0}, {'v', 1}};
  EXPECT_EQ(g_warnings, want);
  // The strip slides in from the first step, whatever the time left.
  EXPECT_LT(game_.hurryUp.x, 6400);
  gg.g_StageTimer.on = 0;
}

}  // namespace
