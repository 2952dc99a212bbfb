// The area map resource: a 20-byte header, two layers of 8-byte cells and 1228-byte placement
// records. One reader and writer for the game, the map compiler and the checker.
#pragma once
#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fmt {

inline constexpr size_t kMapHeaderSize = 20;
inline constexpr size_t kMapCellSize = 8;
inline constexpr size_t kMapPlacementSize = 1228;
inline constexpr uint32_t kMapLayers = 2;
inline constexpr uint32_t kMapMaxSide = 320;
inline constexpr int kMaxCharacterPlacements = 64;
inline constexpr int kMaxGimmickPlacements = 64;
inline constexpr int kMaxItemPlacements = 128;
inline constexpr size_t kPlacementNameMax = 33;  // bytes of text, a terminator follows
inline constexpr uint32_t kStartKind = 6010;
inline constexpr uint16_t kNoParam = 0xFFFF;
// The game keeps positions and boxes in tenths of a pixel: a placement's pixel values must stay
// within this so that ten times them still fits 32 bits.
inline constexpr int32_t kMaxPlacementPixels = INT32_MAX / 10;

// The placement families, by kind range.
enum class PlacementFamily { kIgnored, kStart, kCharacter, kItem, kGimmick };
PlacementFamily FamilyOf(uint32_t kind);

struct MapHeader {
  uint32_t cols = 0;
  uint32_t rows = 0;
  uint32_t layers = 0;
  uint32_t placementCount = 0;
};

struct MapCell {
  uint32_t kind = 0;
  uint16_t param = kNoParam;
};

// The fields of a placement record that the game reads; every other byte is written as zero.
// Positions and boxes are whole pixels.
struct MapPlacement {
  uint32_t kind = 0;
  uint16_t param = 0;
  int32_t x = 0;
  int32_t y = 0;
  uint32_t flag = 0;  // only 1 counts as set
  int32_t id = 0;
  int32_t state = 0;
  int32_t exitEntrance = 0;  // the exit number
  int32_t exitArea = 0;
  int32_t exitExtra = 0;  // the arrival placement id
  int32_t exitKind = 0;
  int32_t difficulty = 0;  // 0 any, 1 only 1, 2 any but 1, 3 only 3
  int32_t p1 = 0, p2 = 0, p3 = 0, p4 = 0;
  int32_t boxLeft = 0, boxTop = 0, boxRight = 0, boxBottom = 0;
  char name[kPlacementNameMax + 1] = {};  // Shift-JIS, zero-terminated
};

struct MapResource {
  uint32_t cols = 0;
  uint32_t rows = 0;
  std::vector<MapCell> cells;  // layer by layer, row by row, column by column
  std::vector<MapPlacement> placements;

  static size_t CellIndex(uint32_t cols, uint32_t rows, uint32_t col, uint32_t row,
                          uint32_t layer) {
    return (static_cast<size_t>(layer) * rows + row) * cols + col;
  }
  MapCell& Cell(uint32_t col, uint32_t row, uint32_t layer) {
    return cells[CellIndex(cols, rows, col, row, layer)];
  }
  const MapCell& Cell(uint32_t col, uint32_t row, uint32_t layer) const {
    return cells[CellIndex(cols, rows, col, row, layer)];
  }
  // A map of the given size, every cell empty.
  static MapResource Empty(uint32_t cols, uint32_t rows);
};

// The exact byte size of a map with these counts (64-bit, so no count can wrap it).
uint64_t MapResourceSize(uint64_t cols, uint64_t rows, uint64_t layers, uint64_t placements);

// Reads and checks the header against the whole resource: at least 20 bytes, exactly the
// formula's size, 2 layers, 1 to 320 columns and rows. error (when given) says why not.
bool ReadMapHeader(std::span<const uint8_t> bytes, MapHeader& out, std::string* error = nullptr);

struct MapReadInfo {
  int ignoredPlacements = 0;  // records beyond a family's capacity
};

// Reads a whole map after ReadMapHeader's checks. Placements beyond 64 characters, 64 gimmicks
// or 128 items are left out (counted in info); a name keeps at most 33 bytes, never half a
// two-byte character. A placement whose position or box lies beyond kMaxPlacementPixels either
// way makes the map broken. withCells false
// leaves out.cells empty.
bool ReadMap(std::span<const uint8_t> bytes, MapResource& out, std::string* error = nullptr,
             MapReadInfo* info = nullptr, bool withCells = true);

// Checks that a map can be stored: sides 1 to 320, a cell for every place of both layers,
// placements within each family's capacity, names of at most 33 bytes, positions and boxes
// within kMaxPlacementPixels.
bool ValidateMap(const MapResource& map, std::string* error = nullptr);

// The resource bytes; false (and out untouched) when ValidateMap refuses the map.
bool WriteMap(const MapResource& map, std::vector<uint8_t>& out, std::string* error = nullptr);

}  // namespace fmt
