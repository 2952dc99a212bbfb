/*
 * Fills an area from its map resource: the size, the start and the character, item and gimmick
 * tables. Init stores the given values and then reads the placements: ReadPlacements finds the
 * resource, ReadPlacementsFrom parses it and TakePlacements copies the result into the fixed
 * tables. A missing or broken map on that path records the fatal message in gg, while
 * ReadMapResource only hands back the reason.
 */
#include "world/area.h"

#include <cstring>

#include "platform/sys/resources.h"
#include "core/game_globals.h"
#include "texts/fatal.h"

namespace {

// What characters and gimmicks take alike from their placement: the kind, id, place,
// difficulty and parameter, the box in tenths and the first three parameter words.
template <typename Placed>
void TakeSharedFields(Placed& out, const fmt::MapPlacement& p, int32_t x10, int32_t y10) {
  out.kind = static_cast<int32_t>(p.kind);
  out.id = p.id;
  out.x = x10;
  out.y = y10;
  out.difficulty = p.difficulty;
  out.param = p.param;
  // Map units become tenths, so an edge at 16 is stored as 160.
  out.boxLeft = p.boxLeft * 10;
  out.boxTop = p.boxTop * 10;
  out.boxRight = p.boxRight * 10;
  out.boxBottom = p.boxBottom * 10;
  out.p1 = p.p1;
  out.p2 = p.p2;
  out.p3 = p.p3;
}

}  // namespace

// Null text gives an empty string, and a size of 0 writes nothing at all. With size 4, "abcde" is
// cut to "abc" and the terminator.
void CopyBounded(char* to, size_t size, const char* from) {
  if (size == 0) return;
  size_t n = 0;
  if (from)
    while (n + 1 < size && from[n] != '\0') ++n;
  if (n) std::memcpy(to, from, n);
  to[n] = '\0';
}

bool Area::Init(uint16_t mapId, int32_t id, int32_t bgKind, const char* areaName, MidiTrack* track,
                int32_t palette) {
  mapResourceId = mapId;
  areaId = id;
  backgroundKind = bgKind;
  CopyBounded(name, sizeof name, areaName);
  music = track;
  paletteMode = palette;
  // Needs mapResourceId, set above. On failure the other values given to Init stay stored.
  const bool ok = ReadPlacements();
  gustMode = 0;
  return ok;
}

bool Area::ReadMapResource(fmt::MapResource& out, bool withCells, std::string* error) const {
  sys::ResourceView view;
  // Id 0 stands for no map and is not looked up.
  if (mapResourceId == 0 || !sys::FindResource("DATA", mapResourceId, view)) {
    if (error) *error = "no DATA resource " + std::to_string(mapResourceId);
    return false;
  }
  std::string why;
  if (!fmt::ReadMap({view.data, view.size}, out, &why, nullptr, withCells)) {
    if (error) *error = "DATA " + std::to_string(mapResourceId) + ": " + why;
    return false;
  }
  return true;
}

bool Area::ReadPlacements() {
  sys::ResourceView view;
  if (mapResourceId == 0 || !sys::FindResource("DATA", mapResourceId, view)) {
    gg.SetFatal(texts::fatal::MISSING_FILE);
    return false;
  }
  return ReadPlacementsFrom({view.data, view.size});
}

bool Area::ReadPlacementsFrom(std::span<const uint8_t> bytes, std::string* error) {
  fmt::MapResource map;
  // Parsed into a local without the grid cells, so a broken map leaves the area's size and tables
  // as they were.
  if (!fmt::ReadMap(bytes, map, error, nullptr, false)) {
    // A broken map is as good as a missing one: the game cannot go on with it.
    gg.SetFatal(texts::fatal::MISSING_FILE);
    return false;
  }
  TakePlacements(map);
  return true;
}

// Can be run again on a filled area: the counts restart at 0 and the tables are overwritten from
// the front, so only entries below the counts are valid.
void Area::TakePlacements(const fmt::MapResource& map) {
  cols = static_cast<int32_t>(map.cols);
  rows = static_cast<int32_t>(map.rows);
  width = cols * kCellSize;
  height = rows * kCellSize;
  // These defaults hold when the map has no start placement; when it has several, the last one
  // wins.
  startX = startY = 0;
  startFacing = 1;
  characterCount = gimmickCount = itemCount = 0;
  quakeActive = 0;
  gustPhase = 0;
  for (const fmt::MapPlacement& p : map.placements) {
    const int32_t x10 = p.x * 10, y10 = p.y * 10;
    switch (fmt::FamilyOf(p.kind)) {
      case fmt::PlacementFamily::kStart:
        startX = x10;
        startY = y10;
        startFacing = p.flag == 1 ? 1 : 0;
        break;
      case fmt::PlacementFamily::kCharacter: {
        if (characterCount >= kMaxCharacters) break;  // beyond the table: left out
        CharacterPlacement& c = characters[characterCount++];
        // Cleared first, so that a reread leaves nothing of the entry's former contents in fields
        // not copied below.
        c = CharacterPlacement{};
        TakeSharedFields(c, p, x10, y10);
        // Characters start at state 0, whereas items and gimmicks take their state from the map.
        c.state = 0;
        c.flag = p.flag == 1 ? 1 : 0;
        CopyBounded(c.name, sizeof c.name, p.name);
        c.p4 = p.p4;
        break;
      }
      case fmt::PlacementFamily::kItem: {
        if (itemCount >= kMaxItems) break;
        ItemPlacement& i = items[itemCount++];
        i = ItemPlacement{static_cast<int32_t>(p.kind), p.id, x10, y10, p.state, p.difficulty,
                          p.exitEntrance, p.exitArea, p.exitExtra, p.exitKind};
        break;
      }
      case fmt::PlacementFamily::kGimmick: {
        if (gimmickCount >= kMaxGimmicks) break;
        GimmickPlacement& g = gimmicks[gimmickCount++];
        g = GimmickPlacement{};
        TakeSharedFields(g, p, x10, y10);
        g.state = p.state;
        break;
      }
      case fmt::PlacementFamily::kIgnored:
        break;
    }
  }
}

// Searches in list order, passing over empty slots, and returns the first match.
Area* FindArea(int32_t areaId) {
  for (Area* a : gg.g_Areas)
    if (a && a->areaId == areaId) return a;
  return nullptr;
}
