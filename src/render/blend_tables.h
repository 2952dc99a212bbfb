// Blend tables: 64 KB lookups indexed by source pixel x 256 + destination pixel that give the
// palette index to write, so translucency, glow, shadow, tinting, fire and smoke need no colour
// arithmetic while drawing. Computing a table takes 65,536 nearest-colour searches, so each is
// kept in a cache file in the user-data folder and read back while it matches the palette.
#pragma once
#include <cstdint>
#include <string>

#include "core/blend_storage.h"
#include "platform/gdi_api.h"
#include "platform/win_types.h"

// Version 2 files end in a checksum of their table.
inline constexpr uint32_t BLEND_CACHE_VERSION = 2;
// Every table the game builds may only answer with entries 1..223.
inline constexpr int16_t BLEND_FIRST_ENTRY = 1, BLEND_LAST_ENTRY = 223;

// Where the cache files go: the user-data folder with its trailing separator (empty: no cache
// files at all) and whether the game runs in a window ("w_" names).
struct BlendCacheSettings {
  std::string folder;
  int32_t windowed = 0;
};
extern BlendCacheSettings g_BlendCache;

// The seven tables a palette mode builds, in their building order.
struct BlendTableKind {
  const char* word;
  int32_t mode;  // 0 replace, 1 add, 2 subtract from the pixel, 3 subtract the pixel
  uint8_t alpha;
  int16_t count;
  uint8_t* storage;
};
inline constexpr int32_t BLEND_TABLE_KINDS = 7;
extern const BlendTableKind g_BlendTableKinds[BLEND_TABLE_KINDS];
// The source colours of kind k for a palette (count entries of out).
void MakeBlendSourceColours(int32_t kind, const PALETTEENTRY palette[256], PALETTEENTRY out[256]);

// The search palette: entries outside first..last black.
void FillMaskedPalette(PALETTEENTRY out[256], const PALETTEENTRY palette[256], int16_t first, int16_t last);
// The same as a palette object; the caller deletes it. Kept as part of the blend tables'
// interface although the game does not call it: the tables search the filled entries directly.
HPALETTE MakeMaskedPalette(const PALETTEENTRY palette[256], int16_t first, int16_t last);

// count rows of 256 entries computed against the masked search palette. The full-scan version
// asks the platform's nearest-index rule for every entry; both give the same bytes.
void ComputeBlendTable(uint8_t* table, const PALETTEENTRY palette[256], const PALETTEENTRY masked[256],
                       const PALETTEENTRY* colours, int16_t count, int32_t mode, uint8_t alpha, int32_t bias);
void ComputeBlendTableFullScan(uint8_t* table, const PALETTEENTRY palette[256], const PALETTEENTRY masked[256],
                               const PALETTEENTRY* colours, int16_t count, int32_t mode, uint8_t alpha, int32_t bias);

// What a table is made of and what its cache file records: the palette (256 entries), the
// entries first..last it may answer with, count source colours (its rows), the rule and alpha.
struct BlendTableSpec {
  const PALETTEENTRY* palette = nullptr;
  int16_t first = BLEND_FIRST_ENTRY, last = BLEND_LAST_ENTRY;
  const PALETTEENTRY* colours = nullptr;
  int16_t count = 0;
  int32_t mode = 0;
  uint8_t alpha = 0;
};
// A kind's table for the game: the palette and the kind's source colours of it.
inline BlendTableSpec KindTableSpec(const BlendTableKind& kind, const PALETTEENTRY palette[256],
                                    const PALETTEENTRY colours[256]) {
  return {.palette = palette, .colours = colours, .count = kind.count, .mode = kind.mode, .alpha = kind.alpha};
}

// 1 when the file matched the request in every field and its table its checksum, and filled the
// table; a short, long, stale or damaged file gives 0 (the table may then hold part of it and
// must be computed).
int32_t ReadBlendCache(const char* file, uint32_t version, uint8_t* table, const BlendTableSpec& spec);
// 1 when the whole file was written; it replaces the old one only then. The file is not flushed
// to the disk on its own (a damaged one is rebuilt): FlushBlendCaches after a batch.
int32_t WriteBlendCache(const char* file, uint32_t version, const uint8_t* table, const BlendTableSpec& spec);
// From the cache file when it matches, else computed with that bias (from the last table of the
// same rule that was computed, where only a few palette entries differ:
// render/blend_table_builder.h) and cached. A null name computes only.
void BuildBlendTable(uint8_t* table, const BlendTableSpec& spec, int32_t bias, const char* cacheFile);

// Flushes the cache folder once when cache files were written since the last flush.
void FlushBlendCaches();
// The checksum a cache file keeps of its table of size bytes (a multiple of 8).
uint64_t BlendTableChecksum(const uint8_t* table, size_t size);

// The cache file of a table word for a palette mode (modes 7 and 8 share mode 0's files); empty
// when no cache folder is set.
std::string BlendCachePath(int32_t paletteMode, const char* word);
// The mode word of a palette mode's cache files.
const char* BlendCacheModeWord(int32_t paletteMode);
