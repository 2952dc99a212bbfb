/*
 * Pins down the drawing calls the play display makes for given values, without a surface. Most
 * tests fill a HudValues, run DrawHudValues into a HudRecorder and compare the recorded strings,
 * which name a cell, a text or a picture part (source corner and size) and end in the screen
 * position. The phase counter and the edge markers are plain calculations and are called directly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "render/hud.h"
#include "render/hud/hud_recorder.h"

namespace {

using Ops = std::vector<std::string>;

// A frame of a timed stage with a boss: two spirits with icons, one without, an empty slot.
hud::HudValues TypicalFrame() {
  hud::HudValues v;
  v.phase = 1;
  v.score = 1234;
  v.money = 567;
  v.hp = 3;
  v.hpMax = 8;
  v.mp = v.shownMp = 60000;
  v.mpMax = 80000;
  v.difficulty = 1;
  v.spirits[0].kind = core::kWindSpirit;
  v.spirits[2].kind = core::kFireSpirit;
  v.spirits[3].kind = core::kDarkSpirit;
  v.selectedSpirit = 2;
  v.bossBar = true;
  v.bossHp = 50;
  v.bossHpMax = 100;
  v.groupCounter = 4;  // the boss bar takes the counter's place
  v.timerOn = true;
  // 100 steps make a second: 6500 steps are 65 seconds, shown as 01:05.
  v.stepsLeft = 6500;
  v.doorMark = true;
  v.doorX = 100;
  v.doorY = 200;
  return v;
}

TEST(HudLayout, TypicalFrameInOrder) {
  HudRecorder r;
  hud::DrawHudValues(TypicalFrame(), r);
  // Order counts as much as content, since later calls paint over earlier ones: a bar's fill comes
  // before its frame. Phase 1 turns the full heart from cell 12 into 13. Both bars scale to 95
  // pixels and round down: 95 * 50 / 100 = 47 for the boss, 95 * 60000 / 80000 = 71 for magic.
  // Money 567 splits into 005, 6 and 7.
  const Ops expected = {
      "text 'SCORE' 1 @216,0", "text '00001234' 3 @296,0",
      "text 'ENEMY' 3 @192,448", "pic 0,48 47x11 @266,459", "pic 0,0 110x23 @260,452",
      "text 'LIFE' 1 @8,0",
      "cell 13 @64,0", "cell 13 @84,0", "cell 13 @104,0", "cell 60 @124,0", "cell 60 @144,0",
      "cell 60 @164,0", "cell 60 @64,20", "cell 60 @84,20",
      "text 'MAGIC' 1 @448,0", "pic 0,36 71x11 @522,11", "pic 0,0 110x23 @516,4",
      // Ready (magic past the mark): every frame and icon eight cells on.
      "cell 29 @480,32", "cell 24 @480,32",
      "cell 21 @512,32", "cell 20 @512,32",
      "cell 30 @544,32", "cell 25 @544,32",
      "cell 29 @576,32", "cell 29 @576,32",
      "text 'TIME' 1 @8,448", "text '01:05' 3 @64,448",
      "cell 1 @408,448", "cell 5 @488,448", "cell 9 @552,448",
      "text '005' 3 @440,448", "text '6' 3 @520,448", "text '7' 3 @584,448",
      "cell 61 @608,448",
      "cell 53 @100,200",
  };
  EXPECT_EQ(r.ops, expected);
}

TEST(HudLayout, PhaseStepsEverySixteenTicks) {
  // Negative ticks must round down and wrap into 0 to 3: -16 is step -1, which becomes phase 3.
  // Plain division and remainder would give -1, which is no valid phase.
  const struct {
    int32_t ticks, phase;
  } cases[] = {{0, 0}, {15, 0}, {16, 1}, {63, 3}, {64, 0}, {-16, 3}, {INT_MIN, 0}};
  for (const auto& c : cases) EXPECT_EQ(hud::Phase(c.ticks), c.phase) << c.ticks;
}

TEST(HudLayout, HeartsStopAtTheRowsThatFit) {
  // Hearts stand 20 pixels apart, six to a row, so the seventh starts the second row at 64,20. Row
  // 23 lies at y 440 and its 32-pixel cells end at 472; one more row would end at 492, below the
  // 480-line screen.
  const struct {
    int32_t hpMax, hp;
    size_t count;
    std::string last;
    size_t full;
  } cases[] = {
      {6, 6, 6, "cell 12 @164,0", 6},
      {7, 1, 7, "cell 60 @64,20", 1},
      {6, -4, 6, "cell 60 @164,0", 0},  // negative hit points: every heart empty
      {0, 5, 0, "", 0},
      {-3, 2, 0, "", 0},
      // A saved game's absurd maximum: 23 rows of six, the last row's cells ending at line 472.
      {1000000, 5, 138, "cell 60 @164,440", 5},
      {INT_MAX, INT_MAX, 138, "cell 12 @164,440", 138},
  };
  for (const auto& c : cases) {
    hud::HudValues v;
    v.hpMax = c.hpMax;
    v.hp = c.hp;
    HudRecorder r;
    hud::DrawHudValues(v, r);
    Ops hearts = r.Starting("cell 12 @");
    const size_t full = hearts.size();
    // Empty hearts go after the full ones, so back() is the last empty heart, or the last full one
    // when none is empty.
    for (const auto& op : r.Starting("cell 60 @")) hearts.push_back(op);
    EXPECT_EQ(hearts.size(), c.count) << c.hpMax;
    EXPECT_EQ(full, c.full) << c.hpMax;
    if (c.count > 0) {
      EXPECT_EQ(hearts.back(), c.last) << c.hpMax;
    }
  }
}

TEST(HudLayout, MagicBarWidthsAreHeldInsideTheFrame) {
  const std::string frame = "pic 0,0 110x23 @516,4";
  // The mark for ready magic is 50000. Below it the strip from source row 24 reaches to the mark,
  // 95 * 50000 / 80000 = 59 pixels, and the fill lies over it: row 48 normally, row 36 once the
  // real value is ready. With a maximum of 20000 the mark would fall at 237 pixels, hence the
  // limit of 95. A shown value of zero or less draws no fill.
  const struct {
    int32_t shownMp, mp, mpMax;
    Ops bar;
  } cases[] = {
      {60000, 60000, 80000, {"pic 0,36 71x11 @522,11", frame}},
      {30000, 30000, 80000, {"pic 0,24 59x11 @522,11", "pic 0,48 35x11 @522,11", frame}},
      // The fill follows the shown value while the ready colour follows the real one.
      {40000, 60000, 80000, {"pic 0,24 59x11 @522,11", "pic 0,36 47x11 @522,11", frame}},
      {0, 0, 80000, {"pic 0,24 59x11 @522,11", frame}},
      {-500, 0, 80000, {"pic 0,24 59x11 @522,11", frame}},
      // A maximum below the mark: the stretch and the fill stop at the frame's 95 pixels.
      {40000, 40000, 20000, {"pic 0,24 95x11 @522,11", "pic 0,48 95x11 @522,11", frame}},
      {INT_MAX, INT_MAX, 80000, {"pic 0,36 95x11 @522,11", frame}},
      // No maximum: no bar at all, and nothing divided by it.
      {30000, 30000, 0, {}},
      {30000, 30000, -80000, {}},
  };
  for (const auto& c : cases) {
    hud::HudValues v;
    v.shownMp = c.shownMp;
    v.mp = c.mp;
    v.mpMax = c.mpMax;
    HudRecorder r;
    hud::DrawHudValues(v, r);
    EXPECT_EQ(r.Starting("pic "), c.bar) << c.shownMp << " of " << c.mpMax;
    // The word stays even when a maximum of zero or less removes the bar.
    EXPECT_TRUE(r.Has("text 'MAGIC' 1 @448,0"));
  }
}

TEST(HudLayout, BossBarOrKeyCounter) {
  const std::string frame = "pic 0,0 110x23 @260,452";
  // Boss hit points are held between nothing and the full 95 pixels. A maximum of zero or less
  // leaves just the word ENEMY, with neither fill nor frame. The counter needs a positive value
  // and no boss bar.
  const struct {
    bool bossBar;
    int32_t hp, hpMax, counter;
    Ops shown;
  } cases[] = {
      {true, 50, 100, 0, {"text 'ENEMY' 3 @192,448", "pic 0,48 47x11 @266,459", frame}},
      {true, 150, 100, 0, {"text 'ENEMY' 3 @192,448", "pic 0,48 95x11 @266,459", frame}},
      {true, -5, 100, 0, {"text 'ENEMY' 3 @192,448", frame}},
      {true, 50, 0, 0, {"text 'ENEMY' 3 @192,448"}},
      {true, 50, -1, 0, {"text 'ENEMY' 3 @192,448"}},
      {false, 50, 100, 3, {"cell 45 @352,448", "text '03' 3 @384,448"}},
      {false, 0, 0, 0, {}},
      {false, 0, 0, -2, {}},
  };
  for (const auto& c : cases) {
    hud::HudValues v;
    v.bossBar = c.bossBar;
    v.bossHp = c.hp;
    v.bossHpMax = c.hpMax;
    v.groupCounter = c.counter;
    HudRecorder r;
    hud::DrawHudValues(v, r);
    Ops shown;
    // Picks out the calls by position: ENEMY at 192, the bar's fill and frame at 266 and 260, the
    // counter's cell and digits at 352 and 384.
    for (const auto& op : r.ops)
      if (op.find("@192,448") != std::string::npos || op.find("@26") != std::string::npos || op.find("@352,") != std::string::npos ||
          op.find("@384,") != std::string::npos)
        shown.push_back(op);
    EXPECT_EQ(shown, c.shown) << c.hp << "/" << c.hpMax << " counter " << c.counter;
  }
}

TEST(HudLayout, SpiritIconsNeedAValidSelectionWithItsCompanionIn) {
  const auto icons = [](const hud::HudValues& v) {
    HudRecorder r;
    hud::DrawHudValues(v, r);
    Ops out;
    // The icons' row is the cells at y 32. Each of the four slots draws a frame and then its icon,
    // so even entries are frames and odd ones icons.
    for (const auto& op : r.ops)
      if (op.find(",32") != std::string::npos && op.rfind("cell", 0) == 0) out.push_back(op);
    return out;
  };
  hud::HudValues v;
  for (int i = 0; i < 4; ++i) v.spirits[i].kind = core::kWindSpirit + 10 * i;
  // Exactly 50000 is already ready, which puts the cells eight further on: the selected frame is
  // 30 instead of 22. One point less, below, brings slot 0's icon back to cell 16.
  v.mp = 50000;
  v.selectedSpirit = 0;
  const Ops ready = icons(v);
  ASSERT_EQ(ready.size(), 8u);
  EXPECT_EQ(ready[0], "cell 30 @480,32");
  EXPECT_EQ(ready[7], "cell 27 @576,32");

  v.magicLocked = 1;  // sealed magic: the icons never show ready
  EXPECT_EQ(icons(v)[0], "cell 22 @480,32");
  v.magicLocked = 0;
  v.mp = 49999;
  EXPECT_EQ(icons(v)[1], "cell 16 @480,32");

  // Slot 1 is valid but its own companion is out; -1, 4 and 32000 lie outside the four slots and
  // must not be used as an index.
  const struct {
    int16_t selected;
    int32_t outSlot;
  } none[] = {{1, 1}, {-1, -1}, {4, -1}, {32000, -1}};
  for (const auto& c : none) {
    // A copy for each case, so a companion sent out in one does not hide the icons in the next.
    hud::HudValues w = v;
    w.selectedSpirit = c.selected;
    if (c.outSlot >= 0) w.spirits[c.outSlot].companionOut = 1;
    EXPECT_TRUE(icons(w).empty()) << c.selected;
  }
  // Another slot's companion being out does not hide them.
  v.spirits[3].companionOut = 1;
  EXPECT_EQ(icons(v).size(), 8u);
}

TEST(HudLayout, FiguresNeverShowNegativeValues) {
  hud::HudValues v;
  // Negative amounts have to become 0 before they are split into digits, or the remainders would
  // carry minus signs into the texts.
  v.score = -77;
  v.money = -5;
  v.timerOn = true;
  v.stepsLeft = -100;
  HudRecorder r;
  hud::DrawHudValues(v, r);
  EXPECT_TRUE(r.Has("text '00000000' 3 @296,0"));
  EXPECT_TRUE(r.Has("text '000' 3 @440,448"));
  EXPECT_TRUE(r.Has("text '0' 3 @520,448"));
  EXPECT_TRUE(r.Has("text '0' 3 @584,448"));
  EXPECT_TRUE(r.Has("text '00:00' 3 @64,448"));

  v.timerOn = false;
  // The record keeps growing from pass to pass; without this the first pass's TIME would still be
  // found.
  r.Clear();
  hud::DrawHudValues(v, r);
  EXPECT_TRUE(r.Starting("text 'TIME'").empty());
}

TEST(HudLayout, DifficultyMark) {
  // Only 1 and 3 have a mark; 2 and values outside that range leave the place empty.
  const struct {
    int32_t difficulty;
    Ops mark;
  } cases[] = {{1, {"cell 61 @608,448"}}, {2, {}}, {3, {"cell 62 @608,448"}}, {0, {}}, {7, {}}};
  for (const auto& c : cases) {
    hud::HudValues v;
    v.difficulty = c.difficulty;
    HudRecorder r;
    hud::DrawHudValues(v, r);
    EXPECT_EQ(r.At("@608,448"), c.mark) << c.difficulty;
  }
}

TEST(HudMarkers, EdgeMarkersWithinRange) {
  // World units, ten to a pixel: the view covers 640 x 480 pixels. A box's last unit is x + width
  // - 1, which is why the cases add 1 to place that edge exactly.
  const hud::Rect view{10000, 5000, 6400, 4800};
  const int32_t s = 320;  // a 32-pixel box
  // A box must lie wholly outside, and up to 2560 units to the left still counts. The marker
  // follows the box along the edge, (6000 - 5000) / 10 = 100, and is held on screen: 641 becomes
  // 640 - 32 = 608. Being 2000 to the left would be near enough alone, but not with 1000 above as
  // well. The extreme positions would overflow 32-bit sums.
  const struct {
    const char* what;
    hud::Rect box;
    bool shown;
    int32_t cell, x, y;
  } cases[] = {
      // Right edge 100 pixels left of the view, bottom edge 50 above: the vertical marker wins.
      {"left and above", {10000 - 1000 - s + 1, 5000 - 500 - s + 1, s, s}, true, 58, 0, 0},
      {"too far beyond the corner", {10000 - 2000 - s + 1, 5000 - 1000 - s + 1, s, s}, false, 0, 0, 0},
      {"left at the range", {10000 - 2560 - s + 1, 6000, s, s}, true, 56, 0, 100},
      {"left past the range", {10000 - 2561 - s + 1, 6000, s, s}, false, 0, 0, 0},
      {"right", {16400 + 100, 6000, s, s}, true, 57, 608, 100},
      {"below", {12000, 9800 + 10, s, s}, true, 59, 200, 448},
      {"below and right", {16400 + 10, 9800 + 10, s, s}, true, 59, 608, 448},
      {"inside", {12000, 6000, s, s}, false, 0, 0, 0},
      {"overlapping the left edge", {10000 - 100, 6000, s, s}, false, 0, 0, 0},
      {"on the right edge", {16400, 6000, s, s}, false, 0, 0, 0},
      {"far away", {INT_MAX - 10, INT_MAX - 10, s, s}, false, 0, 0, 0},
      {"far away the other way", {INT_MIN, INT_MIN, s, s}, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    hud::Marker m{-1, -1, -1};
    EXPECT_EQ(hud::MarkerFor(c.box, view, m), c.shown) << c.what;
    // Without a marker only the return value is checked, not what m holds.
    if (c.shown) {
      EXPECT_EQ(m.cell, c.cell) << c.what;
      EXPECT_EQ(m.x, c.x) << c.what;
      EXPECT_EQ(m.y, c.y) << c.what;
    }
  }
}

}  // namespace
