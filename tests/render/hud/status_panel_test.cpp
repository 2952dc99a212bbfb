/*
 * Hands made-up figures to the status panel's drawing and compares the lines a HudRecorder
 * collects, so wording, style, place and order are checked without a surface. The frame counter is
 * tested apart: its state is three variables of the caller and the tick is passed in, so no test
 * waits for a clock.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "render/hud/hud_recorder.h"
#include "render/status_panel.h"

namespace {

using Ops = std::vector<std::string>;

TEST(StatusPanel, FiguresOfATimedStage) {
  hud::PanelValues v;
  // Hit points, boots and wand appear tenfold, 3 of 8 as 30/80, while magic is cut to thousands,
  // 60500 as 60.
  v.hp = 3;
  v.hpMax = 8;
  v.mp = 60500;
  v.mpMax = 80000;
  v.stompDamage = 2;
  v.summonChargeRate = v.spellChargeRate = 50;
  v.wandLevel = 1;
  v.timerOn = true;
  v.coinsFound = 3;
  v.coinsPlaced = 12;
  v.fpsShown = 58;
  HudRecorder r;
  hud::DrawStatusPanelValues(v, r);
  // The closing '%' has no glyph in the letter picture: it only moves the pen.
  const Ops expected = {
      "text 'LIFE' 1 @16,32",       "text '30/80%' 3 @96,32",
      "text 'MAGIC' 1 @16,60",      "text '60/80%' 3 @96,60",
      "text 'BOOTS' 1 @16,88",      "text '20%' 3 @96,88",
      "text 'SPELL' 1 @16,116",     "text '50/50%' 3 @96,116",
      "text 'WAND' 1 @16,144",      "text '10%' 3 @96,144",
      "text 'FIND COIN' 1 @408,416", "text '  3/ 12%' 3 @520,416",
      "text 'FPS' 1 @16,416",       "text '58' 3 @64,416",
  };
  EXPECT_EQ(r.ops, expected);

  v.timerOn = false;
  // The recorder only appends: without this the first drawing's coin line would still be found.
  r.Clear();
  hud::DrawStatusPanelValues(v, r);
  EXPECT_TRUE(r.Starting("text 'FIND COIN'").empty());
}

TEST(StatusPanel, LargeValuesDoNotWrap) {
  hud::PanelValues v;
  // Ten times 2147483647 no longer fits 32 bits.
  v.hp = INT_MAX;
  v.hpMax = INT_MIN;
  v.stompDamage = INT_MAX;
  HudRecorder r;
  hud::DrawStatusPanelValues(v, r);
  EXPECT_TRUE(r.Has("text '21474836470/-21474836480%' 3 @96,32"));
  EXPECT_TRUE(r.Has("text '21474836470%' 3 @96,88"));
}

TEST(StatusPanel, FrameCounterShowsTheDrawingsOfTheLastFullSecond) {
  int32_t shown = 0, frames = 0;
  uint32_t tick = 0;
  hud::AdvanceFps(shown, tick, frames, 5000);  // the count starts with the first drawing
  EXPECT_EQ(tick, 5000u);
  EXPECT_EQ(frames, 1);
  // Ten more drawings make 11; the one at 6001, 1001 ms after the start, is the twelfth and closes
  // the second.
  for (uint32_t t = 5100; t <= 6000; t += 100) hud::AdvanceFps(shown, tick, frames, t);
  EXPECT_EQ(shown, 0);  // exactly 1000 ms is not yet past the second
  EXPECT_EQ(frames, 11);
  hud::AdvanceFps(shown, tick, frames, 6001);
  EXPECT_EQ(shown, 12);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(tick, 6001u);

  // Across the wrap of the millisecond tick the count goes on.
  tick = 0xFFFFFF00u;
  // From 0xFFFFFF00 to 0x100 is 512 ms, to 0x400 it is 1280 ms, so only the second call closes the
  // count.
  frames = 4;
  hud::AdvanceFps(shown, tick, frames, 0x00000100u);
  EXPECT_EQ(frames, 5);
  hud::AdvanceFps(shown, tick, frames, 0x00000400u);
  EXPECT_EQ(shown, 6);
}

}  // namespace
