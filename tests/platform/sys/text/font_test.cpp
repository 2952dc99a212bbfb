// Font drawing: solid and smoothed glyphs into 8-bit pictures, GDI's cell sizes, byte-counted
// advances.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/sys/font_freetype.h"
#include "platform/sys/text.h"
#include "texts/fonttest.h"
#include "texts/sys.h"

namespace {

// CP932 bytes of a few characters.
constexpr char kA[] = "\x82\xA0";       // あ, full width
constexpr char kEi[] = "\x89\x69";      // 永, many strokes
constexpr char kHalfKa[] = "\xB6";      // ｶ, half-width katakana

std::unique_ptr<sys::Font> Gothic(int32_t width, int32_t height) {
  auto font = sys::Font::Create(texts::sys::FACE_GOTHIC, width, height);
  EXPECT_NE(font, nullptr);
  return font;
}

// A picture with a guard band around it: the font is given the inner part only.
struct Canvas {
  static constexpr int kGuard = 8;
  static constexpr uint8_t kGuardValue = 0xEE;
  int width, height, pitch;
  std::vector<uint8_t> bytes;

  Canvas(int w, int h) : width(w), height(h), pitch(w + 2 * kGuard) {
    bytes.assign(static_cast<size_t>(pitch) * (h + 2 * kGuard), kGuardValue);
    for (int y = 0; y < h; ++y) std::fill_n(Row(y), w, 0);
  }
  uint8_t* Row(int y) { return bytes.data() + (y + kGuard) * pitch + kGuard; }
  uint8_t At(int x, int y) { return Row(y)[x]; }
  int32_t Draw(sys::Font& f, int x, int y, std::string_view text, uint8_t colour = 5,
               sys::TextShades* shades = nullptr) {
    return f.Draw(Row(0), pitch, width, height, x, y, text, colour, shades);
  }
  int Count(uint8_t value) {
    int n = 0;
    for (int y = 0; y < height; ++y) n += static_cast<int>(std::count(Row(y), Row(y) + width, value));
    return n;
  }
  bool GuardIntact() {
    for (int y = -kGuard; y < height + kGuard; ++y) {
      for (int x = -kGuard; x < width + kGuard; ++x) {
        bool inside = x >= 0 && x < width && y >= 0 && y < height;
        if (!inside && Row(y)[x] != kGuardValue) return false;
      }
    }
    return true;
  }
};

TEST(Font, FacesMapToTheInstalledFonts) {
  const struct {
    std::string face;
    const char* file;
  } cases[] = {
      {texts::sys::FACE_GOTHIC, "ipag.ttf"},
      {texts::sys::FACE_MINCHO, "ipam.ttf"},
      {texts::sys::FACE_PGOTHIC, "ipagp.ttf"},
      {"Times New Roman", "LiberationSerif-Regular.ttf"},
      {"arial", "LiberationSans-Regular.ttf"},
      {"", "ipag.ttf"},
      {"Comic Sans", "ipag.ttf"},
      {std::string(texts::sys::FACE_MINCHO) + std::string(20, '\0'), "ipam.ttf"},
  };
  for (const auto& c : cases) {
    std::string path = sys::detail::FontFileForFace(c.face).path;
    EXPECT_TRUE(path.ends_with(std::string("/") + c.file)) << c.face << " -> " << path;
    EXPECT_NE(sys::Font::Create(c.face, 8, 16), nullptr) << path;
  }
}

TEST(Font, CellHeightIsTheAskedHeight) {
  const struct {
    std::string face;
    int32_t width, height;
  } cases[] = {
      {texts::sys::FACE_GOTHIC, 8, 16}, {texts::sys::FACE_GOTHIC, 7, 14},
      {texts::sys::FACE_GOTHIC, 5, 10}, {texts::sys::FACE_MINCHO, 7, 14},
      {"Times New Roman", 9, 18},       {"Arial", 0, 20},
  };
  for (const auto& c : cases) {
    auto font = sys::Font::Create(c.face, c.width, c.height);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->CellHeight(), c.height) << c.face << " " << c.height;
  }
}

TEST(Font, JapaneseFacesAdvanceByTheWidthPerByte) {
  auto font = Gothic(7, 14);
  EXPECT_EQ(font->Measure("A"), 7);
  EXPECT_EQ(font->Measure(kA), 14);
  EXPECT_EQ(font->Measure(kHalfKa), 7);
  // A half-width katakana is a character of its own, not the lead byte of the next one.
  EXPECT_EQ(font->Measure(std::string(kHalfKa) + "A" + kA + "i"), 7 + 7 + 14 + 7);
  Canvas c(80, 20);
  EXPECT_EQ(c.Draw(*font, 0, 0, std::string(kA) + "W"), 21);

  // Without a width the face's own half-width advance is used: half the 16-pixel em.
  auto natural = Gothic(0, 16);
  EXPECT_EQ(natural->Measure(kA), 2 * natural->Measure("A"));
  EXPECT_EQ(natural->Measure("A"), 8);
}

TEST(Font, ProportionalFacesAdvanceByEachGlyph) {
  const std::string faces[] = {"Times New Roman", "Arial", texts::sys::FACE_PGOTHIC};
  for (const std::string& face : faces) {
    auto font = sys::Font::Create(face, 9, 18);
    ASSERT_NE(font, nullptr);
    EXPECT_LT(font->Measure("iiii"), font->Measure("WWWW")) << face;
    EXPECT_GT(font->Measure("i"), 0) << face;
  }
}

TEST(Font, DrawsOnlyTheColourIndex) {
  auto font = Gothic(8, 16);
  const std::string texts[] = {"A", kA, kEi, kHalfKa, "\xB6\xDE"};  // ｶﾞ as well
  for (const std::string& text : texts) {
    Canvas c(32, 16);
    c.Draw(*font, 0, 0, text, 9);
    int ink = c.Count(9);
    EXPECT_GT(ink, 4) << text;
    EXPECT_EQ(ink + c.Count(0), 32 * 16) << "grey levels in " << text;
    EXPECT_TRUE(c.GuardIntact());
  }
}

TEST(Font, MinchoDiffersFromGothic) {
  auto gothic = Gothic(8, 16);
  auto mincho = sys::Font::Create(texts::sys::FACE_MINCHO, 8, 16);
  ASSERT_NE(mincho, nullptr);
  Canvas a(16, 16), b(16, 16);
  a.Draw(*gothic, 0, 0, kEi);
  b.Draw(*mincho, 0, 0, kEi);
  EXPECT_NE(a.bytes, b.bytes);
}

// Shades as the index 100 + level, whatever is under them.
struct LevelShades : sys::TextShades {
  uint8_t Shade(uint8_t, int32_t level) override { return static_cast<uint8_t>(100 + level); }
};

TEST(Font, TheTwoMessageFacesAreToldApartByTheirStrokes) {
  // The game's message size: 7 x 14. The gothic face is solid; the mincho face keeps its thin
  // horizontals and serifs as shades, which a solid rendering at this size loses.
  auto gothic = Gothic(7, 14);
  auto mincho = sys::Font::Create(texts::sys::FACE_MINCHO, 7, 14);
  ASSERT_NE(mincho, nullptr);
  EXPECT_FALSE(gothic->Smoothed());
  EXPECT_TRUE(mincho->Smoothed());
  const std::string_view line = texts::fonttest::FACES_LINE;
  const int w = static_cast<int>(line.size()) * 7 + 8;
  Canvas g(w, 16), m(w, 16);
  LevelShades shades;
  EXPECT_EQ(g.Draw(*gothic, 0, 0, line, 5, &shades), m.Draw(*mincho, 0, 0, line, 5, &shades));
  int shaded = 0;
  for (int level = 1; level < sys::TextShades::kLevels; ++level) {
    EXPECT_EQ(g.Count(static_cast<uint8_t>(100 + level)), 0) << "gothic is solid";
    shaded += m.Count(static_cast<uint8_t>(100 + level));
  }
  const int gothicInk = g.Count(5), minchoInk = m.Count(5);
  // A good part of the mincho strokes are the thin, shaded ones ...
  EXPECT_GT(shaded, minchoInk / 2);
  // ... and the line has as much to it as the gothic one: no stroke lost.
  EXPECT_GT(minchoInk + shaded, gothicInk * 9 / 10);
  // Pixel for pixel most of the ink differs between the two.
  int same = 0, ink = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < w; ++x) {
      const bool a = g.At(x, y) != 0, b = m.At(x, y) != 0;
      ink += a || b;
      same += a && b && g.At(x, y) == m.At(x, y);
    }
  EXPECT_LT(same * 2, ink) << same << " of " << ink;
  // No character of the mincho line vanishes, the punctuation included; its thick strokes are of
  // full ink.
  for (int c = 0; c + 14 <= w - 8; c += 14) {
    int shown = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = c; x < c + 14; ++x) shown += m.At(x, y) != 0;
    EXPECT_GE(shown, 4) << "character " << c / 14;
  }
  EXPECT_GT(minchoInk * 3, gothicInk) << minchoInk << " " << gothicInk;
  // Without shades a smoothed face draws its mostly covered pixels in the colour.
  Canvas plain(w, 16);
  plain.Draw(*mincho, 0, 0, line, 5);
  EXPECT_EQ(plain.Count(5) + plain.Count(0), w * 16);
  EXPECT_GT(plain.Count(5), minchoInk);
  EXPECT_TRUE(m.GuardIntact());
}

TEST(Font, ClipsAtThePicturesEdges) {
  auto font = Gothic(8, 16);
  const std::string text = std::string(kEi) + "Wg" + kA;
  const struct {
    int x, y;
    bool someInk;
  } cases[] = {
      {-6, -6, true},  {-20, 4, true},  {10, 10, true},   {-4, 12, true},  {18, -10, true},
      {24, 0, false},  {0, 16, false},  {-48, 0, false},  {0, -16, false},
      {-2000000000, 0, false}, {2000000000, 2000000000, false}, {0, -2000000000, false},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(std::to_string(cs.x) + "," + std::to_string(cs.y));
    Canvas c(24, 16);
    c.Draw(*font, cs.x, cs.y, text);
    EXPECT_TRUE(c.GuardIntact());
    EXPECT_EQ(c.Count(5) > 0, cs.someInk);
  }
}

TEST(Font, CachedGlyphsDrawTheSame) {
  auto font = Gothic(7, 14);
  const std::string text = std::string(kA) + kEi + "Ag";
  Canvas first(64, 14), second(64, 14);
  first.Draw(*font, 1, 0, text);
  Canvas other(64, 14);
  other.Draw(*font, 0, 0, std::string(kEi) + "zz" + kHalfKa);
  second.Draw(*font, 1, 0, text);
  EXPECT_EQ(first.bytes, second.bytes);
}

TEST(Font, BadBytesTakeTheirPlaceWithoutHarm) {
  auto font = Gothic(8, 16);
  const struct {
    std::string text;
    int32_t advance;
  } cases[] = {
      {"\x85\x40", 16},        // a lead byte of an empty row
      {"\x82", 8},             // a lead byte cut off at the end
      {"\x82\x0A", 16},        // a lead byte before a byte that cannot trail
      {"\xFF\xFD\x80\xA0", 32},
      {std::string("\0\n\t", 3), 24},
  };
  for (const auto& cs : cases) {
    Canvas c(48, 16);
    EXPECT_EQ(c.Draw(*font, 0, 0, cs.text), cs.advance);
    EXPECT_EQ(font->Measure(cs.text), cs.advance);
    EXPECT_TRUE(c.GuardIntact());
  }
}

TEST(Font, MissingFileGivesNullAndSaysWhich) {
  ::testing::internal::CaptureStderr();
  auto font = sys::detail::OpenFontFile({"/nonexistent/fonts/missing.ttf",
                                         sys::detail::FontPitch::kCellPerByte}, 8, 16);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(font, nullptr);
  EXPECT_NE(said.find("/nonexistent/fonts/missing.ttf"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
