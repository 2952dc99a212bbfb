// Text rasterising with FreeType into 8-bit pictures. Texts are CP932 bytes. Each face is drawn
// the way it reads best at the game's small sizes: the gothic faces solid (hinted monochrome,
// crisp), the mincho face smoothed (its thin horizontals and serifs need shades, and vanish
// without them), a partly covered pixel taking one of a few shades between the text colour and
// what is under it, which the caller turns into palette indices.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace sys {

// The palette index for a pixel covered level / kLevels by a smoothed glyph (0 < level <
// kLevels), over the index under it.
class TextShades {
 public:
  static constexpr int32_t kLevels = 4;
  virtual ~TextShades() = default;
  virtual uint8_t Shade(uint8_t under, int32_t level) = 0;
};

class Font {
 public:
  // faceNameSjis: the face the game asks for ("ＭＳ ゴシック" and the others, in CP932);
  // mapped to Debian's fonts. height is the cell height (ascent + descent) in pixels;
  // width the half-width advance (0: the face's own). Null when no font file can be opened.
  static std::unique_ptr<Font> Create(std::string_view faceNameSjis, int32_t width, int32_t height);
  virtual ~Font() = default;

  // Draws the text with its cell's top-left at (x, y), setting covered pixels to colourIndex,
  // clipped to the picture; a smoothed face's partly covered pixels take shades's index (without
  // shades, those at least half covered take colourIndex). Returns the advance in pixels.
  virtual int32_t Draw(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height, int32_t x,
                       int32_t y, std::string_view textSjis, uint8_t colourIndex,
                       TextShades* shades = nullptr) = 0;
  // True for a face drawn with shades.
  virtual bool Smoothed() const { return false; }
  virtual int32_t Measure(std::string_view textSjis) = 0;
  virtual int32_t CellHeight() const = 0;
};

// Opens the conversions below and keeps them for the rest of the run: done as a host is made,
// while descriptors are free, so that a message shown when none is left still reads. A conversion
// that cannot be opened keeps ASCII only ('?' for the rest).
void PrepareTextConversion();
// CP932 -> UTF-8 through iconv ("CP932", not "SHIFT_JIS"). Invalid bytes become '?'.
std::string SjisToUtf8(std::string_view sjis);
// A message box's text in UTF-8: the CP932 message, then the UTF-8 detail on a line of its own
// (each converted from its own encoding).
std::string MessageBoxText(std::string_view textSjis, std::string_view detailUtf8);
// The text with every byte that is not part of a valid UTF-8 character replaced by '?' (a path
// of this system is any bytes).
std::string ValidUtf8(std::string_view text);

}  // namespace sys
