// The sprite sheets of characters and gimmicks that are read from their bitmaps on first use
// and let go again with the area's other first-use assets, so that start-up stays short and only
// the sheets an area needs are in memory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>

class SpriteSheet;

class SpriteSheetResource {
 public:
  // Stores the cell size and the key scan; the sheet is not loaded. bitmapId is set before.
  void Init(int32_t width, int32_t height, int32_t scan);
  // The sheet, read from its bitmap when it is not loaded yet (magenta transparent, system
  // memory); null when the bitmap or the display is missing.
  SpriteSheet* EnsureLoaded();
  // Destroys the loaded sheet and its cells; the descriptor stays and loads again on next use.
  void Release();

  SpriteSheet* loadedSheet = nullptr;
  uint16_t bitmapId = 0;
  int32_t cellWidth = 0, cellHeight = 0;  // pixels
  int32_t keyScan = 0;
};

inline constexpr int kActorSheetSlots = 48;
inline constexpr int kGimmickSheetSlots = 20;

struct SheetResourceDef {
  bool gimmick;  // false: the actor table
  uint8_t slot;
  uint16_t bitmapId;
  int16_t cellWidth, cellHeight;
  uint8_t keyScan;
};

// In the order the loader makes them, actor slots first. Actor slots 0, 10, 12, 19-39 and 42
// and gimmick slots 0 and 6-19 stay empty. The art checker's table (tools/art/common/
// bitmap_table.h) reads each sheet's cell size from here.
inline constexpr SheetResourceDef kSheetResourceDefs[] = {
    // gimmick, slot, BITMAP, cell width, cell height, key scan
    {false, 1, 201, 64, 96, 0},
    {false, 2, 202, 64, 64, 0},
    {false, 3, 203, 64, 96, 0},
    {false, 4, 204, 64, 64, 0},
    {false, 5, 205, 64, 64, 0},
    {false, 6, 206, 64, 64, 0},
    {false, 7, 207, 64, 64, 0},
    {false, 8, 208, 64, 96, 0},
    {false, 9, 209, 64, 64, 0},
    {false, 11, 211, 32, 32, 0},
    {false, 13, 213, 64, 64, 0},
    {false, 14, 214, 64, 64, 0},
    {false, 15, 215, 80, 80, 0},
    {false, 16, 216, 32, 32, 0},
    {false, 17, 217, 64, 64, 0},
    {false, 18, 218, 64, 64, 0},
    {false, 40, 281, 160, 160, 0},
    {false, 41, 282, 96, 96, 0},
    {false, 43, 285, 96, 96, 0},
    {false, 44, 286, 64, 64, 0},
    {false, 45, 287, 96, 96, 0},
    {false, 46, 283, 128, 128, 0},
    {false, 47, 284, 96, 96, 0},
    {true, 1, 301, 64, 64, 1},
    {true, 2, 302, 32, 32, 1},
    {true, 3, 303, 64, 96, 1},
    {true, 4, 304, 160, 160, 1},
    {true, 5, 305, 64, 64, 0},
};

// Every row's slot lies inside its table and is its alone, and no BITMAP has two rows.
constexpr bool SheetRowsFit() {
  for (size_t i = 0; i < std::size(kSheetResourceDefs); ++i) {
    const SheetResourceDef& d = kSheetResourceDefs[i];
    if (d.slot >= (d.gimmick ? kGimmickSheetSlots : kActorSheetSlots)) return false;
    for (size_t j = 0; j < i; ++j) {
      const SheetResourceDef& e = kSheetResourceDefs[j];
      if ((e.gimmick == d.gimmick && e.slot == d.slot) || e.bitmapId == d.bitmapId) return false;
    }
  }
  return true;
}
static_assert(SheetRowsFit());

// Clears both tables (freeing what they held) and makes one descriptor per row, none loaded.
void CreateSheetResources();
// Frees every descriptor and its sheet and clears both tables (shutdown).
void FreeSheetResources();
// The descriptor of a slot; null for an empty slot or one outside the table.
SpriteSheetResource* ActorSheetResource(int32_t slot);
SpriteSheetResource* GimmickSheetResource(int32_t slot);

// Lets go of the first-use assets when an area is unloaded: every loaded sheet of the two tables
// and the buffers of every sound list that is not kept from start-up. Descriptors and lists
// stay, and load again on next use.
void FreeAreaAssets();
