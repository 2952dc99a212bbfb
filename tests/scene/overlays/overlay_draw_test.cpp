// The overlays drawn into a headless display: the letterbox bars by how far they are in, the F9
// mark only while the scene may be cut short, and the staff roll's rows in the right part of the
// screen, moving up as the roll scrolls until its stop row. TESARI_OVERLAY_SHOT writes the
// picture out.
#include <algorithm>
#include <cstdint>

#include "scene/overlays/scene_overlays.h"
#include "scene/overlays/staff_roll.h"
#include "scene/scene_host_fixture.h"
#include "scene/window_display.h"

namespace {

constexpr COLORREF kBlack = 0x000000, kWhite = 0xFFFFFF, kRollFace = 0xFFC0E0;

class OverlayDrawTest : public WithWindowDisplay<SceneHostTest> {
 protected:
  void SetUp() override {
    WithWindowDisplay<SceneHostTest>::SetUp();
    gg.g_RomanFont = Gdi::CreateFont(9, 18, 3);
    gg.g_BlackPen = CreatePen(PS_SOLID, 1, kBlack);
    LOGBRUSH brush;
    gg.g_BlackBrush = CreateBrushIndirect(&brush);
    ASSERT_NE(gg.g_RomanFont, nullptr);
    grey = NearestIndex(palette, 256, 0x808080);
  }
  void TearDown() override {
    DeleteObject(gg.g_RomanFont);
    DeleteObject(gg.g_BlackPen);
    DeleteObject(gg.g_BlackBrush);
    gg.g_RomanFont = nullptr;
    gg.g_BlackPen = nullptr;
    gg.g_BlackBrush = nullptr;
    WithWindowDisplay<SceneHostTest>::TearDown();
  }
  // A grey picture, then the overlays over it.
  void Draw() {
    Surface& s = Back();
    for (int32_t i = 0; i < s.width * s.height; ++i) s.Pixels()[i] = grey;
    DrawSceneOverlays(*runner);
  }
  uint8_t grey = 0;
};

TEST_F(OverlayDrawTest, TheLetterboxBarsGrowWithTheAmount) {
  struct Case {
    int32_t amount, top, bottom;
  };
  for (const Case& c : {Case{1000, 32, 64}, Case{500, 16, 32}, Case{0, 0, 0}}) {
    SCOPED_TRACE(c.amount);
    runner->Staging().letterboxAmount = c.amount;
    Draw();
    EXPECT_EQ(CountColour(0, 0, 640, c.top, kBlack), 640 * c.top);
    EXPECT_EQ(CountColour(0, 480 - c.bottom, 640, c.bottom, kBlack), 640 * c.bottom);
    EXPECT_EQ(CountColour(0, c.top + 1, 640, 480 - c.top - c.bottom - 2, kBlack), 0) << "the picture between";
  }
}

TEST_F(OverlayDrawTest, TheF9MarkShowsOnlyWhileTheSceneMayBeCutShort) {
  for (int32_t skippable : {1, 0}) {
    SCOPED_TRACE(skippable);
    runner->Playing().skippable = skippable;
    Draw();
    const int32_t white = CountColour(576, 460, 64, 20, kWhite);
    if (skippable) EXPECT_GT(white, 20);
    else EXPECT_EQ(white, 0);
    EXPECT_EQ(CountColour(0, 0, 570, 480, kWhite), 0) << "nowhere else";
  }
}

TEST_F(OverlayDrawTest, TheStaffRollIsWrittenRightOfTheWindowAndRises) {
  runner->Staging().overlay = SceneOverlay::kStaffRoll;
  runner->Staging().staffRollRow = 0;
  runner->Staging().staffRollScroll = 0;  // the first row at the top of the screen
  Draw();
  Shot("TESARI_OVERLAY_SHOT");
  EXPECT_GT(CountColour(StaffRollX(StaffRoll()[0].column), 0, 640 - StaffRollX(StaffRoll()[0].column), 24, kRollFace),
            20)
      << "the first row";
  EXPECT_EQ(CountColour(0, 0, kStaffRollLeft, 480, kRollFace), 0) << "only in the right part of the screen";
  const int32_t before = CountColour(kStaffRollLeft, 96, 640 - kStaffRollLeft, 32, kRollFace);  // row 3's place
  runner->Staging().overlay = SceneOverlay::kNone;
  Draw();
  EXPECT_EQ(CountColour(0, 0, 640, 480, kRollFace), 0) << "switched off, nothing of it is drawn";
  // Scrolled by a whole row: row 3 now where row 2 was.
  runner->Staging().overlay = SceneOverlay::kStaffRoll;
  runner->Staging().staffRollScroll = -320;
  Draw();
  EXPECT_EQ(CountColour(kStaffRollLeft, 64, 640 - kStaffRollLeft, 32, kRollFace), before);
}

// The message window stays within the left 512 pixels while the roll shows; every row, edges and
// shadow included, must lie right of that and end before the screen's edge cuts it off, at any
// point of the scroll.
TEST_F(OverlayDrawTest, EveryRowOfTheRollLiesBetweenTheWindowAndTheScreensEdge) {
  runner->Staging().overlay = SceneOverlay::kStaffRoll;
  int32_t rowsSeen = 0;
  for (int32_t scroll = kStaffRollStart; scroll > -32 * 10 * kStaffRollRows; scroll -= 160) {
    runner->Staging().staffRollScroll = scroll;
    Draw();
    int32_t left = 640, right = -1;
    for (int32_t y = 0; y < 480; ++y)
      for (int32_t x = 0; x < 640; ++x)
        if (At(x, y) != grey) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    if (right < 0) continue;
    ++rowsSeen;
    EXPECT_GE(left, kStaffRollLeft) << "scroll " << scroll;
    EXPECT_LT(right, 638) << "scroll " << scroll << ": a row runs off the screen";
  }
  EXPECT_GT(rowsSeen, 100);
}

TEST_F(OverlayDrawTest, TheRollScrollsUntilItsStopRowReachesTheTop) {
  runner->Staging().overlay = SceneOverlay::kStaffRoll;
  runner->Staging().staffRollRow = 0;
  runner->Staging().staffRollScroll = kStaffRollStart;
  int32_t stepsTaken = 0;
  while (stepsTaken < 100000 && !StaffRoll()[runner->Staging().staffRollRow].stop) {
    StepSceneOverlay(*runner);
    ++stepsTaken;
  }
  EXPECT_EQ(runner->Staging().staffRollRow, 53);
  const int32_t scroll = runner->Staging().staffRollScroll;
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(StepSceneOverlay(*runner)) << "the roll never ends a wait";
  EXPECT_EQ(runner->Staging().staffRollScroll, scroll) << "stopped";
  // The closing lines in view: rows 60 to 64 between the top and the bottom of the screen.
  for (int32_t row = 60; row <= 64; ++row) {
    const int32_t y = scroll / 10 + 32 * row;
    EXPECT_GT(y, 0);
    EXPECT_LT(y + 24, 480);
  }
}

}  // namespace
