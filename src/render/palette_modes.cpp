/*
 * Derives each mode's palette from g_MasterPalette and builds the blend tables that go with it.
 * ApplyPaletteMode is the full switch: it fills g_WorkPalette, builds the tables, then records the
 * mode. The tables are computed from a separate local palette, since some modes do not use their
 * displayed colours for them.
 */
#include "render/palette_modes.h"

#include <algorithm>
#include <string>

#include "render/blend_tables.h"
#include "render/colour.h"
#include "render/loading_progress.h"

PALETTEENTRY g_MasterPalette[256];
PALETTEENTRY g_WorkPalette[256];
// No mode applied yet; -1 matches no clamped mode, so the first SetPaletteModeIfChanged always
// applies one.
int32_t g_PaletteMode = -1;

namespace {

constexpr int32_t kTintFirst = 24, kTintLast = 175;
// Seven steps make eight entries, 168 to 175, which are also the last eight of the tint range.
constexpr int32_t kRampFirst = 168, kRampSteps = 7;

struct Ramp {
  PALETTEENTRY from, to;
};
// Modes 0 and 2 to 6 write their own eight-entry ramp.
constexpr Ramp kRamps[7] = {
    {MakeColour(168, 128, 80), MakeColour(32, 16, 8)},  {},
    {MakeColour(128, 192, 224), MakeColour(32, 48, 64)}, {MakeColour(32, 192, 128), MakeColour(0, 40, 24)},
    {MakeColour(224, 96, 32), MakeColour(40, 16, 0)},    {MakeColour(192, 160, 128), MakeColour(32, 24, 0)},
    {MakeColour(160, 160, 192), MakeColour(16, 16, 24)},
};

void WriteRamp(PALETTEENTRY out[256], const Ramp& ramp) {
  for (int32_t k = 0; k <= kRampSteps; ++k) MixColours(&out[kRampFirst + k], &ramp.from, &ramp.to, k, kRampSteps);
}

}  // namespace

int32_t ClampPaletteMode(int32_t mode) { return mode >= 0 && mode < PALETTE_MODES ? mode : 0; }

void ComputeModePalette(int32_t mode, PALETTEENTRY out[256]) {
  mode = ClampPaletteMode(mode);
  std::copy(g_MasterPalette, g_MasterPalette + 256, out);
  // Lasts only in mode 0: modes 2 to 6 write their own ramp over it, and the others overwrite it
  // with tinted master colours.
  WriteRamp(out, kRamps[0]);
  if (mode >= 2 && mode <= 6) {
    WriteRamp(out, kRamps[mode]);
    return;
  }
  const PALETTEENTRY white = MakeColour(255, 255, 255);
  for (int32_t i = kTintFirst; i <= kTintLast && mode != 0; ++i) {
    const PALETTEENTRY master = g_MasterPalette[i];
    if (mode == 1) {
      ScaleColour(&out[i], &master, 110, 75, 85, 0);
    } else if (mode == 7) {
      ScaleColour(&out[i], &master, 80, 80, 80, 0);
      // The sum is an int and is capped before narrowing, so 230 + 51 gives 255 instead of
      // wrapping to 25.
      out[i].red = static_cast<uint8_t>(std::min(out[i].red + 51, 255));
      out[i].green = static_cast<uint8_t>(std::min(out[i].green + 51, 255));
      out[i].blue = static_cast<uint8_t>(std::min(out[i].blue + 51, 255));
    } else {
      BlendColour(&out[i], &white, &master, 200);
    }
  }
}

void ComputeModeTablePalette(int32_t mode, PALETTEENTRY out[256]) {
  mode = ClampPaletteMode(mode);
  // Modes from 7 up tint only the displayed palette; their tables use mode 0's colours.
  ComputeModePalette(mode >= 7 ? 0 : mode, out);
}

void BuildModeBlendTables(int32_t mode, int32_t showProgress, int32_t progressFrom, int32_t progressTo) {
  mode = ClampPaletteMode(mode);
  PALETTEENTRY palette[256], colours[256];
  ComputeModeTablePalette(mode, palette);
  // Progress after each table, as ninths of the span (the first table counts for one).
  static constexpr int32_t kProgressSteps[BLEND_TABLE_KINDS] = {1, 3, 4, 5, 6, 7, 8};
  for (int32_t k = 0; k < BLEND_TABLE_KINDS; ++k) {
    const BlendTableKind& kind = g_BlendTableKinds[k];
    MakeBlendSourceColours(k, palette, colours);
    const std::string path = BlendCachePath(mode, kind.word);
    BuildBlendTable(kind.storage, KindTableSpec(kind, palette, colours), 0, path.empty() ? nullptr : path.c_str());
    // For a span of 0 to 90 the second table reports 30 and the last 80; the end value waits for
    // the flush.
    if (showProgress) DrawLoadingProgress(progressFrom + (progressTo - progressFrom) * kProgressSteps[k] / 9);
  }
  FlushBlendCaches();
  if (showProgress) DrawLoadingProgress(progressTo);
}

void ApplyPaletteMode(int32_t mode, int32_t showProgress, int32_t progressFrom, int32_t progressTo) {
  mode = ClampPaletteMode(mode);
  ComputeModePalette(mode, g_WorkPalette);
  BuildModeBlendTables(mode, showProgress, progressFrom, progressTo);
  g_PaletteMode = mode;
}

void SetPaletteModeIfChanged(int32_t mode) {
  // Clamped before comparing, so an out-of-range mode does not rebuild anything while mode 0 is
  // current.
  if (ClampPaletteMode(mode) != g_PaletteMode) ApplyPaletteMode(mode, 0, 0, 0);
}
