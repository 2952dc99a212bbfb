/*
 * Turns colour channels into linear light, weighs them into a luminance, and steps a text colour
 * toward black or white until its contrast suffices.
 */
#include "scene/windows/readable_colour.h"

#include <cmath>

#include "platform/gdi.h"

namespace {

double Linear(uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

constexpr int32_t kSteps = 32;

}  // namespace

double RelativeLuminance(COLORREF colour) {
  return 0.2126 * Linear(GetRValue(colour)) + 0.7152 * Linear(GetGValue(colour)) + 0.0722 * Linear(GetBValue(colour));
}

double ContrastRatio(COLORREF a, COLORREF b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // The lighter goes on top, so argument order is irrelevant; white with black gives 1.05 / 0.05 =
  // 21.
  return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

COLORREF ReadableOn(COLORREF text, COLORREF ground, double ratio, ShownColour shown, const void* context) {
  auto drawn = [&](COLORREF c) { return shown ? shown(c, context) : c; };
  const COLORREF groundShown = drawn(ground);
  // Away from the ground's side: black on a light ground, white on a dark one.
  const COLORREF end = RelativeLuminance(groundShown) > 0.18 ? RGB(0, 0, 0) : RGB(0xFF, 0xFF, 0xFF);
  for (int32_t step = 0; step <= kSteps; ++step) {
    const COLORREF c = Gdi::LerpColor(text, end, step, kSteps);
    // Contrast is judged on the mapped colour, but the unmapped one is returned.
    if (ContrastRatio(drawn(c), groundShown) >= ratio) return c;
  }
  // Even the last step fell short, so the ratio is not guaranteed here.
  return end;
}
