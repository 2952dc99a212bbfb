// BITMAP 831: the 16 x 32 letter picture of captions, figures and the head-up display.
// Four styles of two rows each; glyph g = c - ',' sits at column g mod 24, row g / 24 of its
// style. Letters are drawn from the left edge of their cell so that the advance of 14 pixels
// minus the glyph's trim (digits 2, 'I' 8, ...) spaces them evenly. Two codes the captions never
// need as themselves hold signs of the tally: '@' is the percent sign ("97@") and '<' the
// multiplication sign ("COIN BONUS <90").
#include <algorithm>
#include <string>

#include "text.h"
#include "world.h"

namespace art {
namespace {

constexpr int kGlyphW = 16, kGlyphH = 32, kPerRow = 24;
constexpr char kFirst = ',', kLast = 'Z';

// What the glyph of a code shows (UTF-8).
std::string Shown(char c) {
  switch (c) {
    case '@': return "%";
    case '<': return "\xC3\x97";  // multiplication sign
    default: return std::string(1, c);
  }
}

int Trim(char c) {
  switch (c) {
    case ',': case ';': case '>': case 'I': return 8;
    case '.': return 4;
    case ':': return 6;
    case '=': return -2;
    default: return (c == '/' || (c >= '0' && c <= '9')) ? 2 : 0;
  }
}

}  // namespace

void DrawFont(BitmapSet& out) {
  Canvas sheet(kPerRow * kGlyphW, 8 * kGlyphH);
  using namespace pal;
  // Styles: 0 plain white, 1 gold captions, 2 red warnings, 3 white-to-blue figures.
  const std::vector<uint8_t> fills[4] = {
      {kText, kText, kFrameLight, kFrameLight, kTextGrey},
      {kTextYellow, kTextYellow, kGoldText, kGoldText, kCursor},
      {kUiPink, kUiPink, kLifeRed, kLifeRed, kLifeDark},
      {kText, kText, kText, kFrameLight, kFrameMid},
  };
  for (char c = kFirst; c <= kLast; ++c) {
    const int g = c - kFirst;
    const int advance = 14 - Trim(c);
    // Squeeze wide letters until they leave a pixel of gap before the next glyph.
    int w = 15;
    TextMask m;
    for (;; --w) {
      m = RenderText(Shown(c), kSansBold, 24, w);
      int right = 0, left = m.width;
      for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
          if (m.At(x, y)) {
            right = std::max(right, x);
            left = std::min(left, x);
          }
      if (right - left + 3 <= std::max(advance, 4) || w <= 8) {
        // Shift so the ink starts one pixel in (room for the outline).
        TextMask shifted = m;
        std::fill(shifted.on.begin(), shifted.on.end(), 0);
        for (int y = 0; y < m.height; ++y)
          for (int x = left; x < m.width; ++x)
            if (m.At(x, y)) shifted.on[y * m.width + (x - left)] = 1;
        m = shifted;
        break;
      }
    }
    for (int style = 0; style < 4; ++style) {
      Canvas cell(kGlyphW, kGlyphH);
      // Cap tops at row 5, the baseline at row 27: same for every glyph, so texts line up.
      DrawMask(cell, m, 1, 27 - m.baseline, fills[style], kFrameBlack);
      sheet.Blit(cell, (g % kPerRow) * kGlyphW, (g / kPerRow + style * 2) * kGlyphH);
    }
  }
  AddCanvas(out, 831, sheet);
}

}  // namespace art
