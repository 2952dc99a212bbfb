// The display's figures kept drawn from pass to pass must leave the screen exactly as drawing
// them call by call does, whatever changes between passes, and must be redrawn (or drawn
// directly) whenever what they would show or a picture they come from has changed.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "core/game_globals.h"
#include "platform/display.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "render/hud.h"
#include "render/hud_kept_figures.h"

namespace {

using hud::HudValues;

constexpr uint8_t K = 5;  // the key of every interface picture here

// What a pass must have done with its groups of calls.
enum class Pass {
  kKept,     // copied every group from its picture
  kRedrawn,  // drew a group anew into its picture
  kDirect,   // drew a group call by call
  kNothing,  // had nothing to draw
};

bool Does(const hud::FiguresPass& p, Pass what) {
  switch (what) {
    case Pass::kKept: return p.kept > 0 && p.redrawn == 0 && p.direct == 0 && !p.whole;
    case Pass::kRedrawn: return p.redrawn > 0 && p.direct == 0 && !p.whole;
    case Pass::kDirect: return p.direct > 0 || p.whole;
    case Pass::kNothing: return p.kept == 0 && p.redrawn == 0 && p.direct == 0 && !p.whole;
  }
  return false;
}

::testing::AssertionResult Did(const hud::FiguresPass& p, Pass what) {
  return (Does(p, what) ? ::testing::AssertionSuccess() : ::testing::AssertionFailure())
         << "kept " << p.kept << ", redrawn " << p.redrawn << ", direct " << p.direct << (p.whole ? ", whole" : "");
}

uint8_t Ink(int32_t v) {
  const auto p = static_cast<uint8_t>(1 + v % 250);
  return p == K ? K + 1 : p;
}

class KeptFigures : public ::testing::Test {
 protected:
  void SetUp() override {
    savedFont_ = gg.g_FontSurface;
    ASSERT_EQ(display.CreateBlankSpriteSheet(&sheet, 64, 32, 32, 0, K, 1), 1);
    // Cells with holes of key inside and key rows at their top, so that a composite that lost
    // the order of two overlapping cells, or their keys, shows.
    for (int32_t c = 0; c < 63; ++c) {
      Surface& s = *sheet->Cell(c);
      for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 32; ++x)
          s.Pixels()[y * 32 + x] = y < c % 5 || (x + y + c) % 6 == 0 ? K : Ink(x * 7 + y * 3 + c * 11);
      s.ClassKeyPixels();
    }
    // Cell 63 stays all key. The easy mark is unkeyed, as a cell cut without key pixels is.
    Surface& easy = *sheet->Cell(hud::kEasyCell);
    easy.colourKey = COLOUR_KEY_NONE;
    easy.SetKeyAndSize(32, 32);
    for (int32_t i = 0; i < 32 * 32; ++i) easy.Pixels()[i] = Ink(i * 5);
    bar = Picture(110, 60, K, 0);
    font = Picture(384, 256, K, 0);
    gg.g_FontSurface = font.get();
  }
  void TearDown() override {
    gg.g_FontSurface = savedFont_;
    display.DestroyTree();
  }

  // A picture keyed by key (none for COLOUR_KEY_NONE), with holes of K.
  static std::unique_ptr<Surface> Picture(int32_t w, int32_t h, uint32_t key, int32_t shift) {
    auto s = std::make_unique<Surface>();
    EXPECT_EQ(s->Init(nullptr, w, h, 0, key, 1), 0);
    Fill(*s, shift);
    return s;
  }
  static void Fill(Surface& s, int32_t shift) {
    for (int32_t y = 0; y < s.height; ++y)
      for (int32_t x = 0; x < s.width; ++x)
        s.Pixels()[y * s.width + x] = (x * 3 + y) % 7 == 0 ? K : Ink(x * 13 + y * 5 + shift);
    s.ClassKeyPixels();
  }
  static std::unique_ptr<Surface> Screen(int32_t w, int32_t h) {
    auto s = std::make_unique<Surface>();
    EXPECT_EQ(s->Init(nullptr, w, h, CAPS_MEMORY_SURFACE, COLOUR_KEY_NONE, 1), 0);
    for (int32_t i = 0; i < w * h; ++i) s->Pixels()[i] = static_cast<uint8_t>(i * 31 + i / w);
    return s;
  }
  // The values drawn both ways onto the same background: the first different pixel, or -1.
  int32_t FirstDifference(const HudValues& v, int32_t w = 640, int32_t h = 480) {
    auto kept = Screen(w, h), direct = Screen(w, h);
    hud::KeptHudCanvas keptCanvas(kept.get(), sheet, bar.get(), figures);
    hud::DrawHudValues(v, keptCanvas);
    hud::SurfaceCanvas directCanvas(direct.get(), sheet, bar.get());
    hud::DrawHudValues(v, directCanvas);
    for (int32_t i = 0; i < w * h; ++i)
      if (kept->Pixels()[i] != direct->Pixels()[i]) return i;
    return -1;
  }

  // A timed stage's frame with a boss: hearts, a filling magic bar, spirits, time and money.
  static HudValues Typical() {
    HudValues v;
    v.phase = 1;
    v.score = 1234;
    v.money = 567;
    v.hp = 3;
    v.hpMax = 8;
    v.mp = 60000;
    v.shownMp = 40000;
    v.mpMax = 80000;
    v.difficulty = 1;
    v.spirits[0].kind = core::kWindSpirit;
    v.spirits[2].kind = core::kFireSpirit;
    v.selectedSpirit = 2;
    v.bossBar = true;
    v.bossHp = 50;
    v.bossHpMax = 100;
    v.timerOn = true;
    v.stepsLeft = 6500;
    return v;
  }

  Display display;
  SpriteSheet* sheet = nullptr;
  std::unique_ptr<Surface> bar, font;
  hud::KeptHudFigures figures;

 private:
  Surface* savedFont_ = nullptr;
};

TEST_F(KeptFigures, PassAfterPassTheSamePixelsAsCallByCall) {
  struct Step {
    const char* what;
    std::function<void(HudValues&)> change;
    Pass pass;
  };
  const Step steps[] = {
      {"first pass", [](HudValues&) {}, Pass::kRedrawn},
      {"unchanged", [](HudValues&) {}, Pass::kKept},
      {"unchanged again", [](HudValues&) {}, Pass::kKept},
      {"the door mark over a heart, after the figures", [](HudValues& v) { v.doorMark = true, v.doorX = 70, v.doorY = 4; },
       Pass::kKept},
      {"the door mark moves", [](HudValues& v) { v.doorX = 300, v.doorY = 440; }, Pass::kKept},
      {"the next animation step", [](HudValues& v) { v.phase = 2; }, Pass::kRedrawn},
      {"a heart lost", [](HudValues& v) { v.hp = 2; }, Pass::kRedrawn},
      {"magic shown below the mark", [](HudValues& v) { v.shownMp = 1000; }, Pass::kRedrawn},
      {"magic past the mark: spirits ready", [](HudValues& v) { v.shownMp = v.mp = 70000; }, Pass::kRedrawn},
      {"magic that moves less than a pixel of bar", [](HudValues& v) { v.shownMp = 70100; }, Pass::kKept},
      {"the boss hit", [](HudValues& v) { v.bossHp = 10; }, Pass::kRedrawn},
      {"no boss: the key counter", [](HudValues& v) { v.bossBar = false, v.groupCounter = 7; }, Pass::kRedrawn},
      {"timer off: the other groups stay as they were", [](HudValues& v) { v.timerOn = false; }, Pass::kKept},
      {"hard", [](HudValues& v) { v.difficulty = 3; }, Pass::kRedrawn},
      {"normal: no mark", [](HudValues& v) { v.difficulty = 2; }, Pass::kRedrawn},
      {"another spirit selected", [](HudValues& v) { v.selectedSpirit = 0; }, Pass::kRedrawn},
      {"the selected spirit out: the icons' group goes, the others stay",
       [](HudValues& v) { v.spirits[0].companionOut = 1; }, Pass::kKept},
      {"money and score at their ends", [](HudValues& v) { v.money = INT_MAX, v.score = INT_MAX; }, Pass::kRedrawn},
      {"a screen of hearts over the lower figures",
       [](HudValues& v) { v.hpMax = v.hp = 100000, v.timerOn = v.bossBar = true, v.difficulty = 1; },
       Pass::kRedrawn},
      {"and again", [](HudValues&) {}, Pass::kKept},
      {"back to a few hearts", [](HudValues& v) { v.hpMax = 5, v.hp = 1; }, Pass::kRedrawn},
      {"hard again", [](HudValues& v) { v.difficulty = 3; }, Pass::kRedrawn},
  };
  HudValues v = Typical();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change(v);
    EXPECT_EQ(FirstDifference(v), -1);
    EXPECT_TRUE(Did(figures.LastPass(), s.pass));
  }
}

TEST_F(KeptFigures, AChangedPictureIsDrawnFromAtOnce) {
  const HudValues v = Typical();
  ASSERT_EQ(FirstDifference(v), -1);
  ASSERT_EQ(FirstDifference(v), -1);
  ASSERT_TRUE(Did(figures.LastPass(), Pass::kKept));
  struct Case {
    const char* what;
    std::function<void()> change;
    Pass pass;
  };
  std::unique_ptr<Surface> otherBar, otherFont, unkeyedBar, rekeyedFont, otherCell;
  SpriteSheet* const ownSheet = sheet;
  const int32_t heart = hud::kHeartCell + v.phase;
  DxNode* cell = nullptr;  // set to the other cell when it is swapped in
  const Case cases[] = {
      // Made while the old one still holds its pixels: the buffers cannot be the same.
      {"another bar picture", [&] { otherBar = Picture(110, 60, K, 3), std::swap(bar, otherBar); }, Pass::kRedrawn},
      // The same picture with a new pixel buffer, made before the old one is let go.
      {"the bar picture's pixels made anew",
       [&] {
         uint8_t* old = bar->surface;
         bar->surface = nullptr;
         ASSERT_EQ(bar->Init(nullptr, 110, 60, 0, K, 1), 0);
         Fill(*bar, 7);
         delete[] old;
       },
       Pass::kRedrawn},
      {"another letter picture", [&] { otherFont = Picture(384, 256, K, 9), gg.g_FontSurface = otherFont.get(); },
       Pass::kRedrawn},
      {"another heart cell", [&] {
         otherCell = Picture(32, 32, K, 1);
         cell = otherCell.get();
         std::swap(sheet->cells[heart], cell);
       },
       Pass::kRedrawn},
      // Key pixels in an unkeyed picture are drawn as they are: no composite can keep them.
      {"an unkeyed bar picture with key pixels", [&] { unkeyedBar = Picture(110, 60, COLOUR_KEY_NONE, 0), std::swap(bar, unkeyedBar); },
       Pass::kDirect},
      {"and again", [] {}, Pass::kDirect},
      // The figures kept before the direct passes still show what they did.
      {"the keyed bar back", [&] { std::swap(bar, unkeyedBar); }, Pass::kKept},
      {"a letter picture with another key", [&] { rekeyedFont = Picture(384, 256, 9, 0), gg.g_FontSurface = rekeyedFont.get(); },
       Pass::kDirect},
      {"no letter picture: no texts", [] { gg.g_FontSurface = nullptr; }, Pass::kRedrawn},
      {"no bar picture: the word MAGIC alone, drawn as it is", [&] { bar.reset(); }, Pass::kKept},
      {"no sheet either: nothing to draw", [&] { sheet = nullptr; }, Pass::kNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_EQ(FirstDifference(v), -1);
    EXPECT_TRUE(Did(figures.LastPass(), c.pass));
  }
  std::swap(ownSheet->cells[heart], cell);  // the sheet's own cell back, for its release
}

TEST_F(KeptFigures, ScreensThatCutTheFigures) {
  // Smaller screens cut the figures at their right and lower edges (the lower band lands on or
  // off them); the same kept figures serve a screen that cuts nothing again.
  const HudValues v = Typical();
  for (const auto& [w, h] : {std::pair{640, 480}, {600, 470}, {500, 250}, {200, 40}, {640, 480}, {1, 1}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    EXPECT_EQ(FirstDifference(v, w, h), -1);
  }
}

}  // namespace
