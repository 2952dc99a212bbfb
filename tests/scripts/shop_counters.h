// The shops and inns of the default maps: their keepers and the counters she speaks to them
// across, as the maps draw and block them. The map checks of the keepers and the play of their
// counters both ask here.
#pragma once
#include <cstdint>
#include <vector>

#include "core/catalogue_table.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"
#include "tile_layout.h"
#include "world/gimmick_kinds.h"
#include "world/map_grid.h"

namespace shops {

inline constexpr int32_t kCell = 320;

// Every keeper of a shop or an inn (whose talk opens the shop or asks where she stands at the
// inn's counter), by the place the area's entry stands them at when it moves them (x in tenths,
// their feet on the floor at y), else where the map places them.
struct Keeper {
  int32_t areaId, id;
  int32_t x = -1, feet = -1;
};
inline constexpr Keeper kKeepers[] = {
    {900102, 1021},  {900107, 1071}, {30205, 2501},  {30207, 2702}, {40305, 40307}, {40306, 40308},
    {50303, 50331},  {50303, 50333}, {50502, 50502}, {50502, 50503, 13660, 3200},  // the entry's kCounterX
};

// A counter across the floor a keeper stands on: its span in tenths, whether it is drawn in front
// of the people (layer 1) and whether it stops her (a solid cell, or the goblins' solid piece).
struct Counter {
  int32_t x0, x1;
  bool inFront, solid;
};

// The counters of the area on the row over the floor at `feet`: the houses' counter fronts and
// shop counters, the gnomes' counter cells, and the goblins' counter piece.
inline std::vector<Counter> CountersOn(const catalogue::AreaRow& row, int32_t feet) {
  namespace tiles = art::tiles;
  std::vector<Counter> counters;
  sys::ResourceView v;
  fmt::MapResource m;
  if (!sys::FindResource("DATA", static_cast<uint32_t>(row.mapId), v) || !fmt::ReadMap({v.data, v.size}, m))
    return counters;
  const bool house = row.backgroundKind == 5, rock = row.backgroundKind == 8 || row.backgroundKind == 9;
  const int32_t r = feet / kCell - 1;
  for (uint32_t layer = 0; layer < fmt::kMapLayers; ++layer)
    for (uint32_t c = 0; c < m.cols; ++c)
      for (int32_t top = r - 1; top <= r; ++top) {  // a two-cell high counter is written at its upper cell
        if (top < 0 || top >= static_cast<int32_t>(m.rows)) continue;
        const fmt::MapCell& cell = m.Cell(c, static_cast<uint32_t>(top), layer);
        const bool front = top == r && cell.kind == 168 &&
                           ((house && cell.param == tiles::room::kCounterFront) ||
                            (rock && cell.param == tiles::cave::kCounter));
        const bool shop = top == r - 1 && house && cell.kind == 162 &&
                          cell.param % tiles::room::kFurnitureStride == tiles::room::kCounter;
        if (!front && !shop) continue;
        const int32_t x0 = static_cast<int32_t>(c) * kCell, cells = shop ? 2 : 1;
        bool solid = false;
        for (int32_t k = 0; k < cells; ++k) {
          const MapCell* g = GridCell(static_cast<int32_t>(c) + k, r, 0);
          solid |= g && g->block == 1;
        }
        counters.push_back({x0, x0 + cells * kCell, layer == 1, solid});
      }
  constexpr int32_t kGoblinsCounter = 8;  // the furniture piece's param: a solid plank counter
  const gimmicks::Size size = gimmicks::FurnitureSize(kGoblinsCounter);
  for (const fmt::MapPlacement& p : m.placements)
    if (p.kind == gimmicks::kFurniture && p.param == kGoblinsCounter && p.y * 10 + size.height == feet)
      counters.push_back({p.x * 10, p.x * 10 + size.width, false, true});
  return counters;
}

}  // namespace shops
