#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "world/magic_circle.h"
#include "platform/device_context.h"
#include "platform/gdi.h"
#include "platform/surface.h"
#include "render/family_draw.h"
#include "render/light_and_circles.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "world/shot.h"

namespace {

TEST(HeroineLight, SizeByStateAndGauge) {
  struct Case {
    int32_t state, gauge, size;
  } cases[] = {{0, 1000, 0}, {1, 500, 56}, {1, 0, 16}, {3, 1000, 96}, {2, 0, 96}, {1, 9999, 96}, {3, -50, 16},
               {7, 500, 0}};
  for (const Case& c : cases) EXPECT_EQ(HeroineLightSize(c.state, c.gauge), c.size) << c.state << " " << c.gauge;
}

TEST(LightColumn, BarsNarrowToTheBrightest) {
  const int32_t full[8] = {50, 47, 43, 39, 35, 32, 28, 24};
  for (int16_t i = 0; i < 8; ++i) {
    EXPECT_EQ(BeamBarWidth(i, 100), full[i]);
    EXPECT_EQ(BeamBarWidth(i, 0), 0);
  }
}

// A figure surface with a one-pixel white pen; the rows and columns that got ink.
class Figure : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = std::make_unique<Surface>();
    ASSERT_EQ(surface->Init(nullptr, 144, 144, CAPS_MEMORY_SURFACE, COLOUR_KEY_NONE, 1), 0);
    pen = Gdi::CreatePen(1, RGB(255, 255, 255));
    brush = Gdi::CreateBrush(RGB(255, 255, 255));
    ASSERT_EQ(surface->GetDC(&dc), 0);
    SelectObject(dc, pen);
    SelectObject(dc, brush);
  }
  void TearDown() override {
    surface->ReleaseDC(dc);
    DeleteObject(pen);
    DeleteObject(brush);
  }
  bool Ink(int32_t x, int32_t y) const { return surface->Pixels()[y * 144 + x] != 0; }
  // The inked box: left, top, right, bottom (inclusive); all -1 when empty.
  void Box(int32_t out[4]) const {
    out[0] = out[1] = 1000;
    out[2] = out[3] = -1;
    for (int32_t y = 0; y < 144; ++y)
      for (int32_t x = 0; x < 144; ++x)
        if (Ink(x, y)) {
          out[0] = std::min(out[0], x), out[1] = std::min(out[1], y);
          out[2] = std::max(out[2], x), out[3] = std::max(out[3], y);
        }
    if (out[2] < 0) out[0] = out[1] = -1;
  }
  std::unique_ptr<Surface> surface;
  HDC dc = nullptr;
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
};

TEST_F(Figure, CircleBelowHalfSizeIsALine) {
  MagicCircle circle;
  circle.style = 7;  // no pens of its own: the selected pen draws
  DrawMagicCircleFigure(dc, circle, 72, 72, 49);
  int32_t box[4];
  Box(box);
  EXPECT_EQ(box[0], 72 - 62);
  EXPECT_EQ(box[2], 72 + 62 - 1);  // a line leaves out its last point: 124 pixels
  EXPECT_EQ(box[1], 72);
  EXPECT_EQ(box[3], 72);
}

TEST_F(Figure, RuneRingIsFlatAtHalfSizeAndUprightAtFull) {
  DrawRuneRing(dc, 72, 72, 0, 50);
  int32_t box[4];
  Box(box);
  EXPECT_EQ(box[1], 72);
  EXPECT_EQ(box[3], 72);
  surface->Clear();
  DrawRuneRing(dc, 72, 72, 0, 100);
  Box(box);
  EXPECT_EQ(box[1], 72 - 65);  // the runes' tops stand 65-66 pixels above the centre
  EXPECT_GE(box[3], 72 + 50);
}

TEST_F(Figure, CrescentRadiusIsHalfTheShotWidth) {
  // Both arcs run from 90 to 270 degrees: the band spans the radius either side of x 64.
  for (int32_t r : {32, 16}) {
    surface->Clear();
    DrawArcBand(dc, {.first = {64, 28, r, 28}, .second = {64, 28, r, 24}, .a0 = 90, .a1 = 270});
    int32_t box[4];
    Box(box);
    EXPECT_EQ(box[0], 64 - r) << r;
    EXPECT_EQ(box[2], 64 + r) << r;
  }
  surface->Clear();
  const ArcBand::Ellipse outer{64, 28, 32, 28}, inner{64, 28, 32, 24};
  DrawArcBand(dc, {.first = outer, .second = inner, .a0 = 270, .a1 = 90});  // reversed: nothing
  DrawArcBand(dc, {.first = outer, .second = inner, .a0 = 0, .a1 = 720});   // beyond a turn: nothing
  int32_t box[4];
  Box(box);
  EXPECT_EQ(box[2], -1);
}

// The crescent's eight bands in the violet gradient, for shot widths from narrow to wider than
// the band and both facings, against hashes taken from the band code stepped in doubles.
TEST(Crescent, BandsKeepTheirPixels) {
  Surface band;
  ASSERT_EQ(band.Init(nullptr, 128, 40, CAPS_MEMORY_SURFACE, COLOUR_KEY_NONE, 1), 0);
  for (int i = 0; i < 8; ++i) {
    const COLORREF c = Gdi::LerpColor(0xdf80cf, 0x400040, i, 8);
    gg.g_VioletGradientPens[i] = Gdi::CreatePen(1, c);
    gg.g_VioletGradientBrushes[i] = Gdi::CreateBrush(c);
  }
  gg.g_ScratchBand = &band;
  struct Case {
    int32_t width, facing;
    uint64_t hash;
  } cases[] = {{40, 0, 9253641597910778157u},   {40, 1, 13803294128829462627u},  {170, 0, 1745102582077849915u},
                 {330, 1, 6531074833001183250u},  {640, 0, 12242074250639874741u}, {640, 1, 14102540337799176279u},
                 {1500, 0, 16084776252551540930u}};
  for (const Case& c : cases) {
    Shot shot;
    shot.width = c.width;
    shot.facing = c.facing;
    DrawCrescent(shot);
    uint64_t h = 1469598103934665603ull;
    for (int32_t i = 0; i < 128 * 40; ++i) h = (h ^ band.Pixels()[i]) * 1099511628211ull;
    EXPECT_EQ(h, c.hash) << c.width << " " << c.facing;
  }
  gg.g_ScratchBand = nullptr;
  for (int i = 0; i < 8; ++i) {
    DeleteObject(gg.g_VioletGradientPens[i]);
    DeleteObject(gg.g_VioletGradientBrushes[i]);
    gg.g_VioletGradientPens[i] = nullptr;
    gg.g_VioletGradientBrushes[i] = nullptr;
  }
}

TEST(ScorePanel, LinesRevealInTurnAndStayShown) {
  auto game = std::make_unique<Game>();
  gg.g_Progress.score = 567;
  gg.g_HighScore = 900;
  game->textSlots[9].state = 1;
  game->ShowScorePanel("GAME OVER");
  EXPECT_EQ(game->textPanelShown, 1);
  EXPECT_STREQ(game->textSlots[0].text, "GAME OVER");
  EXPECT_STREQ(game->textSlots[2].text, "     567");
  EXPECT_STREQ(game->textSlots[4].text, "   10000");  // never shown below 10000
  for (int32_t step = 0; step < 1000; ++step)
    for (ScreenTextSlot& s : game->textSlots) s.Step();
  for (int32_t i = 0; i < 16; ++i) EXPECT_EQ(game->textSlots[i].state, i < 5 ? 2 : 4) << i;
  game->ResetScreenTexts();
  EXPECT_EQ(game->textPanelShown, 0);
  for (const ScreenTextSlot& s : game->textSlots) EXPECT_EQ(s.state, 4);
  gg.g_Progress.score = 0;
  gg.g_HighScore = 0;
}

}  // namespace
