// Palette modes: the nine recolourings of an area's palette (plain, sunset, five cave and night
// ramps, a pale and a bright wash). Applying a mode computes the working palette from the master
// palette and rebuilds the seven blend tables for it, so translucency matches the new colours.
// The working palette reaches the screen through the callers' fades, not here.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

inline constexpr int32_t PALETTE_MODES = 9;

extern PALETTEENTRY g_MasterPalette[256];
extern PALETTEENTRY g_WorkPalette[256];
extern int32_t g_PaletteMode;  // the mode in place; -1 before the first area

// A mode outside 0..8 is taken as mode 0.
int32_t ClampPaletteMode(int32_t mode);
// The working palette of a mode into out, without tables and without touching g_WorkPalette.
void ComputeModePalette(int32_t mode, PALETTEENTRY out[256]);
// The palette the blend tables of a mode are built from: modes 7 and 8 use mode 0's.
void ComputeModeTablePalette(int32_t mode, PALETTEENTRY out[256]);
// Builds (or reads from their cache files) the seven tables of a mode without changing the
// working palette; with showProgress the loading screen runs from progressFrom to progressTo.
void BuildModeBlendTables(int32_t mode, int32_t showProgress, int32_t progressFrom, int32_t progressTo);
// The working palette and the tables of the mode, then g_PaletteMode := the mode.
void ApplyPaletteMode(int32_t mode, int32_t showProgress, int32_t progressFrom, int32_t progressTo);
void SetPaletteModeIfChanged(int32_t mode);
