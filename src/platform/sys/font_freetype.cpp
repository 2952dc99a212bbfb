/*
 * Draws and measures CP932 text with a FreeType face, into 8-bit indexed pixels. OpenFontFile
 * gathers the library, the face and an iconv converter into one font and sets its size. Draw and
 * Measure then walk the text alike: each character's code is looked up in a cache, and on a miss
 * it is converted to Unicode, rendered and kept. Rendering turns FreeType's bitmap into coverage
 * levels, which Draw clips and blends at the pen. The converter, the face's glyph slot and the
 * cache are shared by all calls without a lock, so a font serves one thread at a time.
 */
#include "platform/sys/font_freetype.h"

// FreeType's own headers by name rather than its FT_*_H macros, so that every include says what
// it reads.
#include <ft2build.h>
#include <freetype/freetype.h>
#include <freetype/tttables.h>
#include <iconv.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace sys::detail {
namespace {

constexpr int32_t kLevels = TextShades::kLevels;
// Smoothed coverage counts half as much again (a pixel two-thirds covered is full ink): the thin
// strokes of a face drawn that small read too light on the window's paper otherwise.
constexpr int32_t kShadeBoost = 3;  // halves

// A rendered glyph: one byte per pixel, its coverage 0..kLevels (solid faces: 0 or kLevels),
// placed relative to the pen on the baseline.
struct Glyph {
  int32_t left = 0;
  int32_t top = 0;  // rows above the baseline
  int32_t width = 0;
  int32_t rows = 0;
  int32_t advance = 0;
  std::vector<uint8_t> bits;
};

bool IsLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsTrailByte(uint8_t b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// The next CP932 character of the text: its code (lead << 8 | trail, or the single byte) and
// its length in bytes. Half-width katakana (0xA1-0xDF) are single bytes.
uint16_t NextChar(std::string_view text, size_t i, size_t& length) {
  uint8_t b = static_cast<uint8_t>(text[i]);
  // A lead byte that ends the text or has no valid trail byte after it counts as a single byte, so
  // the walk moves on by at least one and never reads past the end.
  if (IsLeadByte(b) && i + 1 < text.size() && IsTrailByte(static_cast<uint8_t>(text[i + 1]))) {
    length = 2;
    return static_cast<uint16_t>(b << 8 | static_cast<uint8_t>(text[i + 1]));
  }
  length = 1;
  return b;
}

class FreeTypeFont final : public Font {
 public:
  FreeTypeFont(FT_Library library, FT_Face face, iconv_t toUtf32, FontPitch pitch, FontRendering rendering)
      : library_(library), face_(face), toUtf32_(toUtf32), pitch_(pitch), rendering_(rendering) {}
  ~FreeTypeFont() override {
    // The face goes before its library, since FT_Done_FreeType also frees the faces still open in
    // it.
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
    iconv_close(toUtf32_);
  }
  FreeTypeFont(const FreeTypeFont&) = delete;
  FreeTypeFont& operator=(const FreeTypeFont&) = delete;

  bool SetCellSize(int32_t width, int32_t height);

  int32_t Draw(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height, int32_t x, int32_t y,
               std::string_view text, uint8_t colourIndex, TextShades* shades) override {
    int64_t pen = x;
    // y is the top of the cell; the baseline lies the ascent below it, and a glyph's top counts
    // upward from there. With null pixels the walk only adds up the advances.
    const int64_t baseline = static_cast<int64_t>(y) + ascent_;
    for (size_t i = 0; i < text.size();) {
      size_t length = 1;
      const uint16_t code = NextChar(text, i, length);
      const Glyph& g = GlyphFor(code, length);
      if (pixels) Blit(g, pen + g.left, baseline - g.top, pixels, pitch, width, height, colourIndex, shades);
      pen += g.advance;
      i += length;
    }
    return static_cast<int32_t>(pen - x);
  }

  int32_t Measure(std::string_view text) override {
    int32_t total = 0;
    for (size_t i = 0; i < text.size();) {
      size_t length = 1;
      const uint16_t code = NextChar(text, i, length);
      total += GlyphFor(code, length).advance;
      i += length;
    }
    return total;
  }

  int32_t CellHeight() const override { return cellHeight_; }
  bool Smoothed() const override { return rendering_ == FontRendering::kSmoothed; }

 private:
  static void Blit(const Glyph& g, int64_t gx, int64_t gy, uint8_t* pixels, int32_t pitch,
                   int32_t width, int32_t height, uint8_t colour, TextShades* shades) {
    // The glyph's box is cut to the target. With gx = -2 and a width of 8, columns 0 to 5 are
    // written from glyph columns 2 to 7; a box wholly outside, or an empty glyph, leaves an empty
    // range.
    const int64_t x0 = std::max<int64_t>(gx, 0), x1 = std::min<int64_t>(gx + g.width, width);
    const int64_t y0 = std::max<int64_t>(gy, 0), y1 = std::min<int64_t>(gy + g.rows, height);
    for (int64_t py = y0; py < y1; ++py) {
      const uint8_t* src = g.bits.data() + (py - gy) * g.width;
      uint8_t* dst = pixels + py * pitch;
      for (int64_t px = x0; px < x1; ++px) {
        // Partial coverage is mixed with the pixel already there when shades are given; without
        // them, half coverage or more becomes full colour and less leaves the pixel alone.
        const uint8_t level = src[px - gx];
        if (level >= kLevels) dst[px] = colour;
        else if (level > 0 && shades) dst[px] = shades->Shade(dst[px], level);
        else if (level * 2 >= kLevels) dst[px] = colour;
      }
    }
  }

  const Glyph& GlyphFor(uint16_t code, size_t length) {
    auto it = cache_.find(code);
    if (it != cache_.end()) return it->second;
    // The entry is made before rendering, so a glyph that fails to load stays cached as a blank
    // and is not tried again. References into an unordered_map survive later insertions. Single
    // bytes stay below 0x100 and pairs start at 0x8140, so the code alone is a unique key.
    Glyph& g = cache_[code];
    Render(CodePoint(code, length), g);
    if (pitch_ == FontPitch::kCellPerByte) g.advance = halfAdvance_ * static_cast<int32_t>(length);
    return g;
  }

  // The Unicode code point of one CP932 character; 0 (the missing-glyph box) when it has none.
  char32_t CodePoint(uint16_t code, size_t length) {
    char in[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    // A single byte sits in the second place: code 0x41 fills in with 0x00, 0x41, and the
    // conversion starts at the latter.
    char* ip = length == 2 ? in : in + 1;
    unsigned char out[4] = {};
    char* op = reinterpret_cast<char*>(out);
    size_t il = length, ol = sizeof out;
    // Puts the converter back in its initial state, so that nothing of an earlier failed
    // conversion carries over.
    iconv(toUtf32_, nullptr, nullptr, nullptr, nullptr);
    // Exactly one code point must fill the four bytes; a character that gives none or more than
    // one counts as having none.
    if (iconv(toUtf32_, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || ol != 0) return 0;
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
  }

  void Render(char32_t cp, Glyph& g) {
    // Control characters take their place but draw nothing.
    FT_UInt index = cp < 0x20 ? 0 : FT_Get_Char_Index(face_, cp);
    const bool smoothed = rendering_ == FontRendering::kSmoothed;
    if (FT_Load_Glyph(face_, index, smoothed ? FT_LOAD_TARGET_LIGHT : FT_LOAD_TARGET_MONO) != 0) return;
    FT_GlyphSlot slot = face_->glyph;
    // Advances come in 64ths of a pixel; adding 32 rounds to the nearest: 620 becomes 652 >> 6 =
    // 10. It is set before the bitmap is made, so a glyph that fails to render still takes its
    // place.
    g.advance = static_cast<int32_t>((slot->advance.x + 32) >> 6);
    if (cp < 0x20) return;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
        FT_Render_Glyph(slot, smoothed ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) {
      return;
    }
    const FT_Bitmap& bm = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int32_t>(bm.width);
    g.rows = static_cast<int32_t>(bm.rows);
    // Copied out because the face has a single glyph slot, which the next load overwrites.
    g.bits.assign(static_cast<size_t>(g.width) * g.rows, 0);
    for (int32_t r = 0; r < g.rows; ++r) {
      const uint8_t* row = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
      for (int32_t c = 0; c < g.width; ++c) {
        // One-bit rows pack eight pixels to a byte, leftmost in the highest bit: column 10 is bit
        // 5 of byte 1. Smoothed coverage of 170 out of 255, times 3 / 2, already reaches kLevels,
        // and the minimum holds anything above it there.
        int32_t level = 0;
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO) level = (row[c >> 3] >> (7 - (c & 7))) & 1 ? kLevels : 0;
        else if (smoothed) level = std::min(kLevels, (row[c] * kLevels * kShadeBoost / 2 + 127) / 255);
        else level = row[c] >= 128 ? kLevels : 0;
        g.bits[static_cast<size_t>(r) * g.width + c] = static_cast<uint8_t>(level);
      }
    }
  }

  FT_Library library_;
  FT_Face face_;
  iconv_t toUtf32_;
  FontPitch pitch_;
  FontRendering rendering_;
  int32_t ascent_ = 0;
  int32_t cellHeight_ = 0;
  int32_t halfAdvance_ = 0;
  std::unordered_map<uint16_t, Glyph> cache_;
};

// Glyphs already cached are not dropped here, so the size is set before the first Draw or Measure,
// as OpenFontFile does.
bool FreeTypeFont::SetCellSize(int32_t width, int32_t height) {
  // The face's ascent + descent, in font units, fills the cell height; a negative height asks
  // for that em size instead, as GDI's does; 0 is GDI's default size.
  const double upem = face_->units_per_EM ? face_->units_per_EM : 1000;
  const double extent = std::max<double>(face_->ascender - face_->descender, 1);
  if (height == 0) height = 16;
  // With 1000 units per em, ascender 900 and descender -300, the extent is 1200: height 24 gives
  // an em of 20 pixels, a cell of 24 and an ascent of 18. Height -20 gives the same result from
  // the em's side.
  double ppemY = height > 0 ? height * upem / extent : -static_cast<double>(height);
  cellHeight_ = static_cast<int32_t>(std::lround(ppemY * extent / upem));
  ascent_ = static_cast<int32_t>(std::lround(ppemY * face_->ascender / upem));

  double ppemX = ppemY;
  if (width > 0) {
    if (pitch_ == FontPitch::kProportionalAverage) {
      auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
      // The em is scaled until the face's average character is width pixels wide: width 10 with an
      // average of 500 in 1000 units gives 20. Without a usable average, half an em stands in.
      double average = os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : upem / 2;
      ppemX = width * upem / average;
    } else {
      ppemX = 2.0 * width;  // a half-width glyph is half an em wide
    }
  }
  // At 72 dpi a point is one pixel, so pixel sizes pass straight through as 64ths: 20 becomes
  // 1280.
  auto to26_6 = [](double v) { return static_cast<FT_F26Dot6>(std::lround(v * 64)); };
  if (FT_Set_Char_Size(face_, to26_6(ppemX), to26_6(ppemY), 72, 72) != 0) return false;

  // Needs the size set above, as the advance of '0' is read at that size. Only kCellPerByte fonts
  // use the result, once per byte, so a two-byte character takes two cells.
  if (width > 0) {
    halfAdvance_ = width;
  } else if (FT_Load_Char(face_, '0', FT_LOAD_TARGET_MONO) == 0) {
    halfAdvance_ = static_cast<int32_t>((face_->glyph->advance.x + 32) >> 6);
  } else {
    halfAdvance_ = static_cast<int32_t>(std::lround(ppemX / 2));
  }
  return true;
}

}  // namespace

std::unique_ptr<Font> OpenFontFile(const FontFile& file, int32_t width, int32_t height) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    std::fprintf(stderr, "text: FreeType does not start; no font for %s\n", file.path);
    return nullptr;
  }
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.path, 0, &face) != 0) {
    std::fprintf(stderr, "text: cannot open the font file %s\n", file.path);
    FT_Done_FreeType(library);
    return nullptr;
  }
  // The byte order is named so that no byte order mark is written and the bytes come as CodePoint
  // puts them together.
  iconv_t toUtf32 = iconv_open("UTF-32LE", "CP932");
  if (toUtf32 == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "text: iconv has no CP932 conversion; no font for %s\n", file.path);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return nullptr;
  }
  // From here the font owns all three handles and its destructor frees them, so the failure below
  // needs no cleanup of its own, unlike those above.
  auto font = std::make_unique<FreeTypeFont>(library, face, toUtf32, file.pitch, file.rendering);
  if (!font->SetCellSize(width, height)) {
    std::fprintf(stderr, "text: the font file %s has no size %d x %d\n", file.path, width, height);
    return nullptr;
  }
  return font;
}

}  // namespace sys::detail
