// An area made current in its own colours: the palette mode and its blend tables are the
// renderer's, the map, sheets, tunes and entities the world's (Area::Load), so whoever enters an
// area calls this rather than Area::Load.
#pragma once

class Area;

// The area's palette mode put in place when another is (building its blend tables), then the
// area loaded.
void LoadAreaInItsPalette(Area& area);
