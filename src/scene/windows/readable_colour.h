// Colours of text that must read on the window's paper: the contrast ratio of two colours as the
// web's accessibility guidelines measure it (relative luminance of sRGB, 1:1 to 21:1), and a
// text colour kept in its hue but darkened (on a light ground) or lightened (on a dark one) until
// it reaches a ratio.
#pragma once
#include "platform/win_types.h"

// The window paper under name plates and lines, and the ruled lines across it (the darker of
// the two, the one a text colour is measured against).
inline constexpr COLORREF kWindowPaper = RGB(0xEE, 0xEA, 0xDC), kPaperRule = RGB(0xE2, 0xDC, 0xCA);
// The least contrast of a name plate's text with the paper.
inline constexpr double kPlateContrast = 4.5;

double RelativeLuminance(COLORREF colour);
double ContrastRatio(COLORREF a, COLORREF b);

// The colour itself when it reaches the ratio on ground; else the first of its steps toward
// black (or white) that does. shown maps a colour to the one that will really be drawn (a
// palette's nearest entry); null draws colours as they are.
using ShownColour = COLORREF (*)(COLORREF colour, const void* context);
COLORREF ReadableOn(COLORREF text, COLORREF ground, double ratio, ShownColour shown = nullptr,
                    const void* context = nullptr);
