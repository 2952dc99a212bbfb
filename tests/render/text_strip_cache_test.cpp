#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_globals.h"
#include "platform/surface.h"
#include "render/screen_text_slot.h"
#include "render/text_strip_cache.h"

namespace {

// A letter picture whose glyphs overlap their neighbours (16 pixels on a step of 6 to 16), with
// key pixels inside each glyph, so that a strip drawn in another order or without its key
// would show.
class CachedText : public ::testing::Test {
 protected:
  static constexpr uint32_t kKey = 7;
  void SetUp() override {
    font = MakeFont(kKey, 0);
    gg.g_FontSurface = font.get();
  }
  void TearDown() override { gg.g_FontSurface = nullptr; }
  static std::unique_ptr<Surface> MakeFont(uint32_t key, int32_t shift) {
    auto f = std::make_unique<Surface>();
    EXPECT_EQ(f->Init(nullptr, 384, 256, 0, key, 1), 0);
    for (int32_t y = 0; y < 256; ++y)
      for (int32_t x = 0; x < 384; ++x)
        f->Pixels()[y * 384 + x] = (x + y) % 5 == 0 ? static_cast<uint8_t>(key) : static_cast<uint8_t>(x * 3 + y + shift);
    return f;
  }
  static std::unique_ptr<Surface> Screen() {
    auto s = std::make_unique<Surface>();
    EXPECT_EQ(s->Init(nullptr, 640, 480, CAPS_MEMORY_SURFACE, COLOUR_KEY_NONE, 1), 0);
    for (int32_t i = 0; i < 640 * 480; ++i) s->Pixels()[i] = static_cast<uint8_t>(i * 13 + i / 640);
    return s;
  }
  // The text drawn both ways onto the same picture: the first different pixel, or -1.
  static int32_t FirstDifference(int32_t x, int32_t y, const char* text, int32_t style, int32_t spacing = 0) {
    auto cached = Screen(), glyphs = Screen();
    DrawCachedTextStrip(cached.get(), x, y, text, style, spacing);
    DrawWipedTextStrip(glyphs.get(), x, y, text, style, 0, 100, spacing);
    for (int32_t i = 0; i < 640 * 480; ++i)
      if (cached->Pixels()[i] != glyphs->Pixels()[i]) return i;
    return -1;
  }
  std::unique_ptr<Surface> font;
};

TEST_F(CachedText, DrawsTheSamePixelsAsGlyphByGlyph) {
  struct Case {
    int32_t x, y;
    const char* text;
    int32_t style;
  } cases[] = {
      {216, 0, "SCORE", 1},             {296, 0, "00012345", 3},        {8, 448, "TIME", 1},
      {64, 448, "01:59", 3},            {0, 0, "I,I.I:I;I", 0},         {-20, 100, "LEFT EDGE", 2},
      {600, 460, "PAST THE CORNER", 3}, {100, 200, "", 3},              {100, 200, "   ", 1},
      {50, 50, "1234567890123456", 0},  {50, 90, "12345678901234567", 0}, {50, 130, "a\x82\xa0Z", 2},
      {20, 300, "40.93 GOLD POINTS", 3}, {0, 340, "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM", 1},
      {0, 380, "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM", 1},
      {0, -31, "ABOVE", 1},             {10, 10, "BAD STYLE", 4},       {10, 10, "BAD STYLE", -1},
  };
  // Twice each: drawn into its strip, then from the strip kept.
  for (int pass = 0; pass < 2; ++pass)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
      EXPECT_EQ(FirstDifference(c.x, c.y, c.text, c.style), -1);
    }
}

TEST_F(CachedText, WiderAndNarrowerSpacingGivesTheSamePixels) {
  // The captions' extra spacing: wider pens, pens that go back over the glyph before, one that
  // would start left of the strip, and texts whose last glyph would reach past its end.
  struct Case {
    const char* text;
    int32_t spacing;
  } cases[] = {
      {"DEMONSTRATION", 2},   {"COINS", 6},   {"TIME LIMIT", -4},          {"A,B", -14},
      {"AB", -30},            {"1234567890123456789012345678", 4}, {"12345678901234567890123456789012", 3},
      {"SAME TEXT", 0},       {"SAME TEXT", 1},                    {"SAME TEXT", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " spacing " + std::to_string(c.spacing));
    EXPECT_EQ(FirstDifference(30, 120, c.text, 2, c.spacing), -1);
  }
}

TEST_F(CachedText, ManyTextsInTurnAndAChangedLetterPicture) {
  // More texts than strips, over and over: a strip given to another text shows that one.
  for (int round = 0; round < 3; ++round)
    for (int n = 0; n < 40; ++n) {
      const std::string text = std::to_string(n * 37 + round);
      ASSERT_EQ(FirstDifference(10 * n, 200, text.c_str(), n % 4), -1) << text;
    }
  // Another letter picture (other pixels, another key): nothing drawn from the old one shows.
  ASSERT_EQ(FirstDifference(216, 0, "SCORE", 1), -1);
  auto other = MakeFont(3, 1);
  gg.g_FontSurface = other.get();
  EXPECT_EQ(FirstDifference(216, 0, "SCORE", 1), -1);
  gg.g_FontSurface = font.get();
  EXPECT_EQ(FirstDifference(216, 0, "SCORE", 1), -1);
  // Without a letter picture nothing is drawn at all.
  gg.g_FontSurface = nullptr;
  EXPECT_EQ(FirstDifference(216, 0, "SCORE", 1), -1);
}

}  // namespace
