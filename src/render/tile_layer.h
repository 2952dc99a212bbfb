// The area's background picture and its two layers of map cells. Layer 0 is drawn over the
// background, and where a cell of it without key pixels covers the screen the background is not
// drawn at all: the picture is the same, with less copied.
#pragma once
#include <cstdint>

#include "render/entity_draw.h"

class Area;
class Surface;

void DrawAreaBackground(const Area& area, Surface* background, Surface* dest, const View& view);
// Layer 0 behind the entities, 1 in front of them; bottom row first.
void DrawTileLayer(const Area& area, Surface* dest, const View& view, int32_t layer);
// The same pixels as DrawAreaBackground and then DrawTileLayer(area, dest, view, 0).
void DrawBackgroundAndBackLayer(const Area& area, Surface* background, Surface* dest, const View& view);
