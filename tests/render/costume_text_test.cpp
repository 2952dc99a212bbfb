#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/game_globals.h"
#include "platform/display.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "render/costume_colours.h"
#include "render/screen_text_slot.h"

namespace {

TEST(CostumeColours, RemapRows) {
  uint8_t remap[256];
  BuildCostumeRemap(1, remap);
  for (int32_t i = 72; i <= 79; ++i) EXPECT_EQ(remap[i], i);
  EXPECT_EQ(remap[160], 100);
  EXPECT_EQ(remap[161], 101);
  EXPECT_EQ(remap[163], 103);
  EXPECT_EQ(remap[216], 76);
  EXPECT_EQ(remap[219], 79);
  for (int32_t costume = 1; costume <= 12; ++costume) {
    BuildCostumeRemap(costume, remap);
    EXPECT_EQ(remap[0], 0) << costume;  // the key stays the key
    EXPECT_EQ(remap[162], 162) << costume;
  }
  BuildCostumeRemap(8, remap);
  EXPECT_EQ(remap[72], 55);
  EXPECT_EQ(remap[76], 31);
  for (int32_t outside : {0, 13, -1, 1000}) {
    BuildCostumeRemap(outside, remap);
    for (int32_t i = 0; i < 256; ++i) ASSERT_EQ(remap[i], i) << outside;
  }
}

TEST(CostumeColours, BuiltOnceAndSwappedOnlyWhenTheNewSheetExists) {
  Display display;
  ASSERT_EQ(ApplyCostumeColours(&display, 3), 1);
  SpriteSheet* first = g_PlayerSheet;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(g_PlayerSheetCostume, 3);
  EXPECT_EQ(ApplyCostumeColours(&display, 3), 1);
  EXPECT_EQ(g_PlayerSheet, first);  // not rebuilt

  // Without a display nothing can be built: the old sheet stays.
  EXPECT_EQ(ApplyCostumeColours(nullptr, 5), 0);
  EXPECT_EQ(g_PlayerSheet, first);
  EXPECT_EQ(g_PlayerSheetCostume, 3);

  ASSERT_EQ(ApplyCostumeColours(&display, 0), 1);
  EXPECT_NE(g_PlayerSheet, nullptr);
  EXPECT_EQ(g_PlayerSheetCostume, 0);
  int32_t sheets = 0;
  for (int16_t i = 0; i < display.childCount; ++i) sheets += display.children[i] != nullptr;
  EXPECT_EQ(sheets, 1);  // the old sheet went
  display.DestroyTree();
  g_PlayerSheet = nullptr;
}

// A letter picture whose glyph g, style s, is filled with a value naming them, keyed at 0, and a
// one-pixel border of 0 around nothing: each pixel of the destination tells which glyph landed.
class TextFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    font = std::make_unique<Surface>();
    ASSERT_EQ(font->Init(nullptr, 384, 256, 0, 0, 1), 0);
    for (int32_t y = 0; y < 256; ++y)
      for (int32_t x = 0; x < 384; ++x) font->Pixels()[y * 384 + x] = static_cast<uint8_t>(1 + (y / 32) * 24 + x / 16);
    gg.g_FontSurface = font.get();
    dest = std::make_unique<Surface>();
    ASSERT_EQ(dest->Init(nullptr, 640, 64, CAPS_MEMORY_SURFACE, COLOUR_KEY_NONE, 1), 0);
  }
  void TearDown() override { gg.g_FontSurface = nullptr; }
  // The x of the first column of every glyph drawn on row r.
  std::vector<int32_t> Starts(int32_t r) const {
    std::vector<int32_t> starts;
    uint8_t previous = 0;
    for (int32_t x = 0; x < 640; ++x) {
      const uint8_t v = dest->Pixels()[r * 640 + x];
      if (v && v != previous) starts.push_back(x);
      previous = v;
    }
    return starts;
  }
  std::vector<int32_t> Rows(int32_t x) const {
    std::vector<int32_t> rows;
    for (int32_t y = 0; y < 64; ++y)
      if (dest->Pixels()[y * 640 + x]) rows.push_back(y);
    return rows;
  }
  std::unique_ptr<Surface> font, dest;
};

TEST_F(TextFixture, LayoutOfGlyphsSpacesAndCharactersWithoutGlyphs) {
  DrawWipedTextStrip(dest.get(), 216, 0, "SCORE", 1, 0, 100, 0);
  EXPECT_EQ(Starts(10), (std::vector<int32_t>{216, 230, 244, 258, 272}));
  // 'S' of style 1 is glyph 39: row 1 of the style, column 15.
  EXPECT_EQ(dest->Pixels()[10 * 640 + 216], 1 + (2 + 1) * 24 + 15);

  std::memset(dest->Pixels(), 0, 640 * 64);
  DrawWipedTextStrip(dest.get(), 0, 0, "HIGH SCORE", 0, 0, 100, 0);
  EXPECT_EQ(Starts(10), (std::vector<int32_t>{0, 14, 20, 34, 60, 74, 88, 102, 116}));

  // "%" has no glyph; a two-byte character counts once; both move the pen 14.
  std::memset(dest->Pixels(), 0, 640 * 64);
  DrawWipedTextStrip(dest.get(), 0, 0, "A%A\x82\xa0" "A", 0, 0, 100, 2);
  EXPECT_EQ(Starts(10), (std::vector<int32_t>{0, 32, 64}));
}

TEST_F(TextFixture, WipeShapes) {
  struct Case {
    int32_t wipe, percent;
    std::vector<int32_t> rows;  // rows written in column 0
    int32_t width;              // columns written on the first written row
  } cases[] = {
      {1, 50, {}, 16}, {1, 0, {}, 0}, {1, 100, {}, 16}, {2, 25, {}, 16}, {3, 50, {}, 8}, {4, 50, {}, 8}, {0, 37, {}, 16},
  };
  cases[0].rows = {8, 23};
  cases[2].rows = {0, 31};
  cases[3].rows = {0, 7};
  cases[4].rows = {0, 31};
  cases[5].rows = {0, 15};
  cases[6].rows = {0, 31};
  for (const Case& c : cases) {
    std::memset(dest->Pixels(), 0, 640 * 64);
    DrawWipedTextStrip(dest.get(), 0, 0, "A", 0, c.wipe, c.percent, 0);
    const std::vector<int32_t> rows = Rows(0);
    if (c.rows.empty()) {
      EXPECT_TRUE(rows.empty()) << c.wipe << "@" << c.percent;
      continue;
    }
    ASSERT_FALSE(rows.empty()) << c.wipe << "@" << c.percent;
    EXPECT_EQ(rows.front(), c.rows[0]) << c.wipe << "@" << c.percent;
    EXPECT_EQ(rows.back(), c.rows[1]) << c.wipe << "@" << c.percent;
    int32_t width = 0;
    while (width < 640 && dest->Pixels()[rows.front() * 640 + width]) ++width;
    EXPECT_EQ(width, c.width) << c.wipe << "@" << c.percent;
  }
}

TEST(ScreenTextSlot, PhasesOfARevealAndTheirEnds) {
  ScreenTextSlot slot;
  EXPECT_EQ(slot.state, 4);
  slot.Show({.text = "STAGE", .style = 3, .revealWipe = 1, .hideWipe = 3, .wait = 100, .reveal = 20, .shown = 350,
             .hide = 40});
  std::vector<std::pair<int32_t, int32_t>> changes;  // (step, new state)
  int32_t last = slot.state;
  for (int32_t step = 1; step <= 600; ++step) {
    slot.Step();
    if (slot.state != last) changes.push_back({step, last = slot.state});
  }
  EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{100, 1}, {120, 2}, {470, 3}, {510, 4}}));

  // Held shown, and a looping slot that wraps without reading past its four durations.
  slot.Show({.text = "A", .revealWipe = 1, .hideWipe = 1, .wait = 2, .reveal = 2, .shown = 2, .hide = 2});
  slot.endState = 2;
  for (int32_t step = 0; step < 50; ++step) slot.Step();
  EXPECT_EQ(slot.state, 2);
  // A looping slot comes back to its loop state as it arrives at idle...
  slot.Show({.text = "A", .revealWipe = 1, .hideWipe = 1, .wait = 1, .reveal = 1, .shown = 1, .hide = 1});
  slot.loops = 1;
  slot.loopState = 1;
  std::vector<int32_t> states;
  for (int32_t step = 0; step < 8; ++step) {
    slot.Step();
    states.push_back(slot.state);
  }
  EXPECT_EQ(states, (std::vector<int32_t>{1, 2, 3, 1, 2, 3, 1, 2}));
  // ...and one that loops to idle itself with no end state stays idle without reading a fifth
  // duration.
  slot.Show({.text = "A", .revealWipe = 1, .hideWipe = 1, .wait = 1, .reveal = 1, .shown = 1, .hide = 1});
  slot.loops = 1;
  slot.loopState = 4;
  slot.endState = 5;
  for (int32_t step = 0; step < 20; ++step) slot.Step();
  EXPECT_EQ(slot.state, 4);
}

TEST(ScreenTextSlot, FinishCutsTowardIdle) {
  ScreenTextSlot slot;
  struct Case {
    int32_t stepsIn;
    int32_t state, timer;
  } cases[] = {{50, 4, -1}, {105, 3, 30}, {200, 3, 0}, {480, 3, 10}, {600, 4, -1}};
  for (const Case& c : cases) {
    slot.Show({.text = "A", .revealWipe = 1, .hideWipe = 1, .wait = 100, .reveal = 20, .shown = 350, .hide = 40});
    for (int32_t i = 0; i < c.stepsIn; ++i) slot.Step();
    slot.Finish();
    EXPECT_EQ(slot.state, c.state) << c.stepsIn;
    if (c.timer >= 0) {
      EXPECT_EQ(slot.timer, c.timer) << c.stepsIn;
    }
  }
}

TEST(ScreenTextSlot, LongTextIsCutWithoutHalfACharacter) {
  ScreenTextSlot slot;
  const std::string plain(400, 'A');
  slot.Show({.text = plain.c_str(), .wait = 1, .reveal = 1, .shown = 1, .hide = 1});
  EXPECT_EQ(std::strlen(slot.text), 257u);
  std::string wide(256, 'A');
  wide += "\x82\xa0\x82\xa0";
  slot.Show({.text = wide.c_str(), .wait = 1, .reveal = 1, .shown = 1, .hide = 1});
  EXPECT_EQ(std::strlen(slot.text), 256u);
  slot.Show({.text = nullptr, .wait = 1, .reveal = 1, .shown = 1, .hide = 1});
  EXPECT_EQ(slot.text[0], '\0');
}

TEST(ScreenTexts, FormatTime) {
  char out[16];
  EXPECT_STREQ(FormatTime(out, 0), "00:00");
  EXPECT_STREQ(FormatTime(out, 6000 * 3 + 4599), "03:45");
}

TEST(ScreenTexts, FiguresAsPrintfWritesThem) {
  // Every width the displays use and beyond, over values around each power of ten, the largest
  // and negative ones (and times of every size): the same text as printf's.
  const int32_t values[] = {0, 1, 7, 9, 10, 42, 99, 100, 101, 999, 1000, 65535, 12345678, 99999999, 100000000,
                            2147483647, -1, -42, -2147483647 - 1};
  for (const int32_t v : values) {
    for (int32_t digits = 1; digits <= 10; ++digits) {
      char got[16], want[16];
      std::snprintf(want, sizeof want, "%0*d", digits, v);
      EXPECT_STREQ(FormatPadded(got, v, digits), want) << v << " in " << digits;
    }
    char got[16], want[16];
    std::snprintf(want, sizeof want, "%02d:%02d", v / 6000, (v % 6000) / 100);
    EXPECT_STREQ(FormatTime(got, v), want) << v;
  }
}

}  // namespace
