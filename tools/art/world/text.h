// Text rasterised with FreeType into indexed canvases, for the font sheet and the titles.
#pragma once
#include <string>

#include "canvas.h"

namespace art {

inline constexpr const char* kSansBold = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";
inline constexpr const char* kSerifBold = "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf";
inline constexpr const char* kGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
inline constexpr const char* kMincho = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";

// A coverage mask: 1 where the glyphs cover at least half a pixel.
struct TextMask {
  int width = 0, height = 0;
  int baseline = 0;
  std::vector<uint8_t> on;
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && on[y * width + x]; }
};

// Lays out UTF-8 text on one line at the given pixel size (width 0: same as height). Exits the
// program with a message when the font cannot be opened: the build must not go on without it.
TextMask RenderText(const std::string& utf8, const char* fontPath, int pixelHeight, int pixelWidth = 0);

// Draws a mask at (x, y) with a vertical ramp fill and an outline of `outlineWidth` pixels.
void DrawMask(Canvas& c, const TextMask& m, int x, int y, const std::vector<uint8_t>& fill, uint8_t outline,
              int outlineWidth = 1);
std::vector<uint8_t> Shades(Ramp r, int from = 0, int to = -1);

}  // namespace art
