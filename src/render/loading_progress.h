// The "NOW LOADING ..." screen shown while the assets and the blend tables are prepared.
#pragma once
#include <cstdint>

#include "platform/gdi_api.h"

class Display;

// What the screen draws with; set by the asset loader once the display and the pens exist.
// Without a display nothing is drawn.
struct LoadingScreen {
  Display* display = nullptr;
  HPEN framePen = nullptr;
  HPEN barPen = nullptr;
  HBRUSH barBrush = nullptr;
};
extern LoadingScreen g_LoadingScreen;

// Clears the back buffer, draws the caption and a bar of percent (clamped to 0..100), presents.
void DrawLoadingProgress(int32_t percent);
