// One cell of the current area's map grid. Layer 0 is the collision layer; layer 1 is drawn,
// and its blocking cells are copied into layer 0 when the area is loaded.
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

class SpriteSheet;

// One cache line a cell: a picture looks at every cell of the view, which a cell spread over two
// lines made two misses a cell (what drawing reads comes first).
struct alignas(64) MapCell {
  SpriteSheet* sheet = nullptr;  // null: not drawn
  int32_t set = 0;  // 1 once initialised (also for cells covered by a larger object)
  int32_t kind = 0;
  int32_t part = 0;  // covered by an object whose top-left cell is elsewhere
  int32_t originDx = 0, originDy = 0;
  int32_t block = 0;      // 0 free, 1 solid, 2 platform, 3 liquid body, 4-6 collision-only
  int32_t baseBlock = 0;  // as the cell kind gives it
  int32_t liquid = 0;     // 0 none, 1 and 2 the liquids, 3 not counted as liquid
  int32_t edge = 0;       // 0 none, 1 ground, 3 liquid; 2 and 4 count as neighbours only
  int32_t breakable = 0;
  int32_t track = 0, trackAlt = 0;
  int32_t trackJunction = 0;
  uint16_t frame = 0xFFFF;
  int16_t hits = 0;
};
static_assert(sizeof(MapCell) == 64);

// The side of a cell in world units (tenths of a pixel): 32 pixels.
inline constexpr int32_t kCellSize = 320;

inline constexpr int kMapGridCols = 320;
inline constexpr int kMapGridRows = 320;
inline constexpr int kMapGridLayers = 2;

// The cells of the current area's grid, [column][row][layer]. Its 13.1 MB are kept as bytes that
// no constructor writes, so that in static storage they stay the system's zero pages until an
// area is built on them (filling them cell by cell at start-up cost thousands of page faults
// before anything was loaded). A cell nothing has written yet is all zero bytes: MapCell{} but
// for its frame, which no one reads without a sheet.
class MapGrid {
 public:
  using Column = MapCell[kMapGridRows][kMapGridLayers];
  static constexpr size_t kColumns = kMapGridCols;

  Column& operator[](size_t column) { return Columns()[column]; }
  const Column& operator[](size_t column) const { return Columns()[column]; }
  Column* begin() { return Columns(); }
  Column* end() { return Columns() + kColumns; }

 private:
  // MapCell is an aggregate, so the byte array holds its cells without their being constructed.
  Column* Columns() { return std::launder(reinterpret_cast<Column*>(bytes_)); }
  const Column* Columns() const { return std::launder(reinterpret_cast<const Column*>(bytes_)); }

  alignas(MapCell) unsigned char bytes_[sizeof(Column) * kColumns];
};
static_assert(std::is_trivially_default_constructible_v<MapGrid>);
