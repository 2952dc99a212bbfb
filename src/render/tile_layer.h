// The area's background picture and its two layers of map cells. Layer 0 is drawn over the
// background, and where a cell of it without key pixels covers the screen the background is not
// drawn at all: the picture is the same, with less copied.
#pragma once
#include <cstdint>

#include "render/back_ring.h"
#include "render/entity_draw.h"
#include "render/tile_slots.h"

class Area;
class Surface;

void DrawAreaBackground(const Area& area, Surface* background, Surface* dest, const View& view);
// Layer 0 behind the entities, 1 in front of them; bottom row first. Kept as part of the
// renderer's interface although the game draws its layers through TilePass.
void DrawTileLayer(const Area& area, Surface* dest, const View& view, int32_t layer);

// Both layers of one picture, their cells looked up once. DrawBack draws the background and
// layer 0 but for what a front cell will write whole over them; the entities are drawn between
// (each writes or blends its own pixels and reads none from anywhere else, so what lies under a
// front cell cannot show), then DrawFront draws layer 1. The picture after DrawFront is the one
// of DrawAreaBackground, DrawTileLayer(area, dest, view, 0), the same entities, then
// DrawTileLayer(area, dest, view, 1). A view of whole opaque back cells is drawn from the ring,
// which keeps them from picture to picture.
class TilePass {
 public:
  TilePass(const Area& area, const View& view, BackRing& ring);
  void DrawBack(Surface* background, Surface* dest);
  void DrawFront(Surface* dest);

 private:
  const Area& area_;
  View view_;
  BackRing& ring_;
  bool gathered_ = false;  // false: too many cells for the slots, each layer drawn the plain way
  tiles::ReachMemo memo_;
  tiles::LayerTiles back_, front_;
};
