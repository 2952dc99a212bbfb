// The FreeType side of sys::Font: one face file at one cell size, glyphs rendered solid or
// smoothed and cached per CP932 character.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/sys/text.h"

namespace sys::detail {

enum class FontPitch {
  // Japanese fixed-pitch faces: a one-byte character advances by the width, a two-byte one by
  // twice the width, as the game's byte-counting layout expects.
  kCellPerByte,
  // Proportional faces: each glyph advances by its own width, scaled so the half-width glyphs
  // (or, for Latin faces, the average character) are as wide as asked.
  kProportionalHalfWidth,
  kProportionalAverage,
};

enum class FontRendering {
  kSolid,     // hinted monochrome: crisp strokes of one colour (the gothic and Latin faces)
  kSmoothed,  // light hinting, grey levels: a face whose thin strokes need shades (mincho)
};

struct FontFile {
  const char* path;
  FontPitch pitch;
  FontRendering rendering = FontRendering::kSolid;
};

// The installed font that stands in for the face the game names (CP932).
FontFile FontFileForFace(std::string_view faceNameSjis);

// Opens the file at the cell size; null (and one line on standard error) when it cannot.
std::unique_ptr<Font> OpenFontFile(const FontFile& file, int32_t width, int32_t height);

}  // namespace sys::detail
