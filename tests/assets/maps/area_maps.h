// Every catalogue area's default map, as the game reads it from its embedded resource, by area;
// an area whose map is missing or unreadable is left out (the map checker reports those).
#pragma once
#include <cstdint>
#include <map>
#include <utility>

#include "core/catalogue_table.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"

inline std::map<int32_t, fmt::MapResource> LoadAreaMaps() {
  std::map<int32_t, fmt::MapResource> maps;
  for (const catalogue::AreaRow& a : catalogue::kAreas) {
    sys::ResourceView v;
    fmt::MapResource m;
    if (sys::FindResource("DATA", static_cast<uint32_t>(a.mapId), v) && fmt::ReadMap({v.data, v.size}, m))
      maps[a.areaId] = std::move(m);
  }
  return maps;
}
