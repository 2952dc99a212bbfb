/*
 * Entering an area whose mode is already set skips rebuilding the tables.
 */
#include "render/area_palette.h"

#include "render/palette_modes.h"
#include "world/area.h"

void LoadAreaInItsPalette(Area& area) {
  if (g_PaletteMode != area.paletteMode) ApplyPaletteMode(area.paletteMode, 0, 0, 0);
  area.Load();
}
