// Area maps: the checked reader, an area's placement tables taken from it, and the grid that
// area loading builds (cell kinds, objects over several cells, autotiling and its fix-ups, track
// pieces), on any bytes.
#include <cstring>

#include "fuzz_support.h"
#include "platform/formats/map_format.h"
#include "world/area.h"
#include "world/map_grid.h"

// Runs one input through two readers of the same bytes, the map reader and the area's own, and
// requires the same verdict from both. A refused input ends there. An accepted one is checked
// against its header, its size and its placements, and the area's three counts must match a tally
// taken from the map. The grid is built last, and an autotile shape is computed for each cell of
// each layer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto bytes = fuzz::Bytes(data, size);
  fmt::MapResource map;
  fmt::MapReadInfo info;
  const bool read = fmt::ReadMap(bytes, map, nullptr, &info);

  static Area area;  // big: kept between inputs, every table reset by the reader
  // Compared before the early return, so that refused inputs are checked too.
  fuzz::Expect(area.ReadPlacementsFrom(bytes) == read, "the area takes what the map reader refuses, or the reverse");
  if (!read) return 0;

  fmt::MapHeader header;
  fuzz::Expect(fmt::ReadMapHeader(bytes, header), "an accepted map with a header the header check refuses");
  fuzz::Expect(size == fmt::MapResourceSize(header.cols, header.rows, header.layers, header.placementCount),
               "an accepted map whose size is not the formula's");
  // The cast comes first so that the whole product is computed as size_t; 2 columns by 3 rows need
  // 6 cells for each layer.
  fuzz::Expect(map.cells.size() == static_cast<size_t>(map.cols) * map.rows * fmt::kMapLayers,
               "an accepted map without a cell for every place");
  int characters = 0, gimmicks = 0, items = 0;
  for (const fmt::MapPlacement& p : map.placements) {
    fuzz::Expect(std::memchr(p.name, 0, fmt::kPlacementNameMax + 1) != nullptr, "a name not ended within 33 bytes");
    // Each comparison adds 0 or 1, so a placement of another family enters none of the three
    // tallies.
    characters += fmt::FamilyOf(p.kind) == fmt::PlacementFamily::kCharacter;
    gimmicks += fmt::FamilyOf(p.kind) == fmt::PlacementFamily::kGimmick;
    items += fmt::FamilyOf(p.kind) == fmt::PlacementFamily::kItem;
  }
  fuzz::Expect(characters <= fmt::kMaxCharacterPlacements && gimmicks <= fmt::kMaxGimmickPlacements &&
                   items <= fmt::kMaxItemPlacements,
               "more placements kept than a family holds");
  fuzz::Expect(area.characterCount == characters && area.gimmickCount == gimmicks && area.itemCount == items,
               "the area's tables are not the map's placements");
  for (int i = 0; i < area.characterCount; ++i)
    fuzz::Expect(std::memchr(area.characters[i].name, 0, sizeof area.characters[i].name) != nullptr,
                 "a character's name not ended");

  // Eight null entries: the grid is built here without a single sprite sheet.
  SpriteSheet* const sheets[8] = {};
  BuildMapGrid(map, sheets);
  for (uint32_t layer = 0; layer < fmt::kMapLayers; ++layer)
    for (uint32_t row = 0; row < map.rows; ++row)
      for (uint32_t col = 0; col < map.cols; ++col) {
        // Gets sizes and a position but not the map, so BuildMapGrid has to run before it.
        const int32_t shape = ComputeAutotileShape(static_cast<int32_t>(map.cols), static_cast<int32_t>(map.rows),
                                                   static_cast<int32_t>(col), static_cast<int32_t>(row),
                                                   static_cast<int32_t>(layer));
        fuzz::Expect(shape >= 0 && shape <= 13, "an autotile shape outside 0-13");
      }
  return 0;
}
