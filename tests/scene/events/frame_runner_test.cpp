// The frame runner's waits, the steps they take, and PlayScene's reset, clean-up and queue.
#include "core/hook_table.h"
#include "render/palette_modes.h"
#include "runner_fixture.h"
#include "scene/events/scene_screen.h"
#include "world/entity.h"
#include "world/entity_list.h"

namespace {

TEST_F(RunnerTest, FrameWaitEndsInItsOwnStep) {
  struct Case {
    int32_t count;
    int expectedSteps;  // world steps run before the wait ended
  };
  // The countdown is tested before the world runs: a wait of n runs the world n - 1 times.
  for (Case c : {Case{1, 0}, Case{0, 0}, Case{-3, 0}, Case{5, 4}, Case{40, 39}}) {
    SCOPED_TRACE(c.count);
    areaSteps = 0;
    runner_.WaitFrames(c.count);
    runner_.RunFrames();
    EXPECT_EQ(areaSteps, c.expectedSteps);
    EXPECT_EQ(runner_.Playing().waitState, WaitState::kNone);
    EXPECT_EQ(gg.g_InputCooldown, 60);
  }
}

TEST_F(RunnerTest, FrozenWorldKeepsTheCooldown) {
  gg.g_InputCooldown = 10;
  runner_.Staging().worldMode = SceneWorldMode::kFrozen;
  runner_.WaitFrames(5);
  runner_.RunFrames();
  EXPECT_EQ(areaSteps, 0);
}

TEST_F(RunnerTest, ShownScreenStepsUntilItCloses) {
  // A screen that closes in its third step, before the world's part of that step.
  class CountingScreen : public SceneScreen {
   public:
    bool Step() override { return ++steps >= 3; }
    int steps = 0;
  };
  struct Case {
    const char* what;
    bool counting;
    int expectedAreaSteps;
  };
  for (Case c : {Case{"a screen that takes three steps", true, 2}, Case{"the defaults close at once", false, 0}}) {
    SCOPED_TRACE(c.what);
    areaSteps = 0;
    CountingScreen counting;
    SceneScreen plain;
    runner_.RunScreen(c.counting ? static_cast<SceneScreen&>(counting) : plain);
    EXPECT_EQ(areaSteps, c.expectedAreaSteps);
    EXPECT_EQ(runner_.Windows().screen, nullptr);
    EXPECT_EQ(runner_.Playing().waitState, WaitState::kNone);
    if (c.counting) {
      EXPECT_EQ(counting.steps, 3);
    }
  }
}

TEST_F(RunnerTest, LetterboxTakesItsSteps) {
  runner_.ShowLetterbox(0);
  runner_.RunFrames();
  // The world runs before the bars in a step: the 201st step finds them in and ends the wait.
  EXPECT_EQ(areaSteps, 201);
  EXPECT_EQ(runner_.Staging().letterboxAmount, 1000);
  areaSteps = 0;
  runner_.HideLetterbox(0);
  runner_.RunFrames();
  EXPECT_EQ(areaSteps, 101);
  areaSteps = 0;
  runner_.ShowLetterbox(1);
  runner_.HideLetterbox(1);
  runner_.RunFrames();
  EXPECT_EQ(areaSteps, 1);  // removed at once: the wait ends in the first step
}

TEST_F(RunnerTest, FadeEndsTheStepAfterItsLastPalette) {
  for (PALETTEENTRY& e : g_WorkPalette) e = PALETTEENTRY{10, 20, 30, 0};
  runner_.FadeInFromGrey(255, 150, 0);
  runner_.RunFrames();
  EXPECT_EQ(areaSteps, 151);  // 151 palettes written (step 0 to 150), the wait ends in step 152
  EXPECT_EQ(game_.pendingPalette[1].red, 10);
  EXPECT_EQ(game_.pendingPalette[223].blue, 30);
  EXPECT_EQ(game_.pendingPalette[0].red, 10);    // outside the faded entries: the working palette
  EXPECT_EQ(game_.pendingPalette[240].green, 20);
  EXPECT_EQ(game_.paletteDirty, 1);
}

TEST_F(RunnerTest, ShakeEndsAfterItsSwings) {
  runner_.ShakeCamera(-80, 80, 0, 0, 8, 40, 0);
  runner_.RunFrames();
  EXPECT_EQ(camera_.shakeSwings, 0);
  EXPECT_EQ(camera_.shakeOffsetX, 0);
  EXPECT_GT(areaSteps, 8);
}

TEST_F(RunnerTest, CameraScrollWaitsForArrival) {
  camera_.SetScrollLimits(64000, 48000);
  runner_.ScrollCameraTo(1000, 500, 100, 100, 1);
  runner_.RunFrames();
  EXPECT_EQ(camera_.viewX, 1000);
  EXPECT_EQ(camera_.viewY, 500);
  EXPECT_EQ(areaSteps, 10);
  // A null actor changes nothing at all.
  runner_.Playing().waitState = WaitState::kNone;
  runner_.Staging().cameraMode = CameraMode::kStill;
  runner_.PanCameraToActor(nullptr, 0, 1);
  EXPECT_EQ(runner_.Playing().waitState, WaitState::kNone);
  EXPECT_EQ(runner_.Staging().cameraMode, CameraMode::kStill);
}

TEST_F(RunnerTest, MusicWaitsEndWithoutATune) {
  gg.g_CurrentBgm = nullptr;
  runner_.Playing().musicPoll = 1;
  runner_.Playing().waitState = WaitState::kMusicEnd;
  runner_.RunFrames();
  runner_.Playing().waitState = WaitState::kMusicStart;
  runner_.RunFrames();
  EXPECT_EQ(areaSteps, 0);
}

class PlaySceneTest : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    riders_ = std::make_unique<EntityList>(8);
    gg.g_Riders = riders_.get();
    actor_.isActor = true;
    actor_.active = 1;
    riders_->Add(&actor_);
  }
  void TearDown() override {
    gg.g_Riders = nullptr;
    RunnerTest::TearDown();
  }
  std::unique_ptr<EntityList> riders_;
  Actor actor_;
};

TEST_F(PlaySceneTest, ResetsTheRunnerAndReleasesTheActors) {
  actor_.commands.move = cmd::kRight;
  actor_.noDamage = 1;
  runner_.Playing().waitState = WaitState::kActors;
  runner_.Staging().letterboxAmount = 700;
  runner_.Staging().hudHidden = 1;
  runner_.Playing().skipRequested = 1;
  runner_.Playing().actorCommands[3].command = ActorCommand::kWalkTo;
  EXPECT_EQ(runner_.PlayScene(SceneKind::kNone, nullptr), ResultCode::kNone);
  EXPECT_EQ(actor_.commands.move, cmd::kNone);
  EXPECT_EQ(actor_.noDamage, 0);
  EXPECT_EQ(runner_.Staging().letterboxAmount, 0);
  EXPECT_EQ(runner_.Staging().hudHidden, 0);
  EXPECT_EQ(runner_.Playing().actorCommands[3].command, ActorCommand::kNone);
  EXPECT_EQ(runner_.Playing().skipRequested, 1);  // only the scene that uses it clears it
  EXPECT_EQ(runner_.Playing().sceneKind, SceneKind::kNone);
}

TEST_F(PlaySceneTest, ScenesWithNothingToPlayReturnWhatTheirCallersRelyOn) {
  struct Case {
    SceneKind kind;
    ResultCode result;
  };
  // (The scenes the director plays itself are tested with them.)
  constexpr SceneKind kUnlistedKind{13}, kOutsideTheList{99};
  for (Case c : {Case{SceneKind::kTalk, ResultCode::kTalkNotHandled}, Case{kUnlistedKind, ResultCode::kNone},
                 Case{kOutsideTheList, ResultCode::kNone}}) {
    SCOPED_TRACE(static_cast<int32_t>(c.kind));
    EXPECT_EQ(runner_.PlayScene(c.kind, &actor_), c.result);
  }
}

// A touch scene asked for by the world while a scene plays.
int g_touches = 0;
bool g_changeArea = false;
EventRunner* g_runner = nullptr;
Entity* g_touched = nullptr;
void TouchFromWorld(Area&) {
  if (g_touches++ != 2) return;
  EXPECT_EQ(g_runner->PlayScene(SceneKind::kTouch, g_touched), ResultCode::kNone);
  EXPECT_TRUE(g_runner->IsReservedForScene(g_touched));
  if (g_changeArea) ++gg.g_AreaGeneration;
}

TEST_F(PlaySceneTest, SceneAskedForDuringAnotherPlaysAfterIt) {
  g_runner = &runner_;
  g_touched = &actor_;
  TestHooks().updateArea = TouchFromWorld;
  for (bool changeArea : {false, true}) {
    SCOPED_TRACE(changeArea);
    g_touches = 0;
    g_changeArea = changeArea;
    // The area-entry stand-in fades the area in over 150 steps; the touch comes at the third.
    runner_.PlayScene(SceneKind::kAreaEntry, nullptr);
    EXPECT_EQ(g_touches, 151);  // the outer fade ran to its end
    EXPECT_EQ(runner_.QueuedSceneCount(), 0);
    EXPECT_FALSE(runner_.IsReservedForScene(&actor_));
    // The queued touch played last, unless the area it belonged to was left.
    EXPECT_EQ(runner_.Playing().sceneKind, changeArea ? SceneKind::kAreaEntry : SceneKind::kTouch);
  }
}

}  // namespace
