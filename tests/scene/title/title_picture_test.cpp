// The title picture's animation and idle countdown through the real frame runner.
#include "title_fixture.h"

namespace {

using TitlePictureTest = TitleTest;

// Runs n whole logic steps: a frame wait of n + 1 ends early in its last step, before the
// overlay's stage.
void RunSteps(EventRunner& r, int32_t n) {
  r.WaitFrames(n + 1);
  r.RunFrames();
}

TEST_F(TitlePictureTest, PhasesSlideThePieceInAndTheEmblemBobs) {
  EventRunner& r = *runner;
  r.Staging().overlay = SceneOverlay::kTitlePicture;
  r.Staging().titlePicture.Start();
  EXPECT_EQ(r.Staging().titlePicture.idleCountdown, TitlePicture::kIdleSteps);
  RunSteps(r, 301);  // the countdown of 300 goes below 0 in the 301st step
  EXPECT_EQ(r.Staging().titlePicture.phase, 1);
  EXPECT_EQ(r.Staging().titlePicture.slide, -256);
  RunSteps(r, 64);  // 4 pixels a step from -256 to 0
  EXPECT_EQ(r.Staging().titlePicture.slide, 0);
  EXPECT_EQ(r.Staging().titlePicture.phase, 2);
  RunSteps(r, 21);
  EXPECT_EQ(r.Staging().titlePicture.phase, 3);
  // The piece's speed climbs from -80 by 5 to 75: 31 steps, x by 5 each.
  RunSteps(r, 31);
  EXPECT_EQ(r.Staging().titlePicture.phase, 4);
  EXPECT_EQ(r.Staging().titlePicture.pieceSpeed, 75);
  EXPECT_EQ(r.Staging().titlePicture.pieceX, 80 + 31 * 5);
  int32_t y = 64;
  for (int32_t v = -75; v <= 75; v += 5) y += v / 10;
  EXPECT_EQ(r.Staging().titlePicture.pieceY, y);
  RunSteps(r, 10);
  EXPECT_EQ(r.Staging().titlePicture.pieceX, 80 + 31 * 5);  // phase 4 holds
  // The pulse: 427 steps so far: up to 160, down to 0, up again by 107.
  EXPECT_EQ(r.Staging().titlePicture.pulse, 427 - 320);
  EXPECT_EQ(r.Staging().titlePicture.pulseDirection, 0);
  EXPECT_EQ(r.Staging().titlePicture.idleCountdown, TitlePicture::kIdleSteps - 427);
  EXPECT_EQ(steps, 427);
}

TEST_F(TitlePictureTest, IdleCountdownEndsAnyWaitAndOnlyRunsWithThePicture) {
  EventRunner& r = *runner;
  r.Staging().overlay = SceneOverlay::kTitlePicture;
  r.Staging().titlePicture.Start();
  r.Staging().titlePicture.idleCountdown = 50;
  steps = 0;
  RunSteps(r, 100000);
  // 50 steps count it down; the 51st finds it at 0 and ends the wait before the world moves.
  EXPECT_EQ(steps, 50);
  EXPECT_EQ(r.Staging().titlePicture.idleCountdown, 0);
  EXPECT_EQ(r.Playing().waitState, WaitState::kNone);
  // Without the picture nothing counts down and a wait runs its own course.
  r.Staging().overlay = SceneOverlay::kNone;
  r.Staging().titlePicture.idleCountdown = 5;
  RunSteps(r, 20);
  EXPECT_EQ(r.Staging().titlePicture.phase, 0);
  EXPECT_EQ(r.Staging().titlePicture.idleCountdown, 5);
}

TEST_F(TitlePictureTest, F2EndsTheWaitAtOnceOnlyOnTheTitlePicture) {
  EventRunner& r = *runner;
  r.Staging().overlay = SceneOverlay::kTitlePicture;
  r.Staging().titlePicture.Start();
  Taps({500}, input::kKeyF2);
  RunSteps(r, 100000);
  EXPECT_EQ(r.Staging().titlePicture.idleCountdown, 0);
  EXPECT_LT(Elapsed(), 700u);
  // Elsewhere F2 does nothing.
  r.Staging().overlay = SceneOverlay::kNone;
  r.Staging().titlePicture.idleCountdown = 7;
  const uint32_t at = Elapsed();
  Taps({at + 100}, input::kKeyF2);
  RunSteps(r, 50);
  EXPECT_EQ(r.Staging().titlePicture.idleCountdown, 7);
  EXPECT_GE(Elapsed() - at, 50u * 9u - 9u);
}

}  // namespace
