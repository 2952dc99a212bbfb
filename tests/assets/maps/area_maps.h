// Every catalogue area's default map, as the game reads it from its embedded resource, by area;
// an area whose map is missing or unreadable is left out (the map checker reports those).
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "core/catalogue_table.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"
#include "world/item_kinds.h"

// The boss rooms: the timed areas a fight ends, with no exit of their own (the fight's end sends
// her on). ArrivalGraceBossRooms.EveryBossRoomHasItsMeeting holds it to the maps.
inline const std::set<int32_t> kBossRooms = {10301, 20401, 30501, 40601, 50601};

// Whether a placement is an exit: a door, or an exit the examine key takes.
inline bool IsExit(const fmt::MapPlacement& p) { return items::IsExit(static_cast<int32_t>(p.kind)); }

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
