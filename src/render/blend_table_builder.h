// Computing blend tables. A table is 65,536 nearest-colour searches, and the palette modes'
// tables differ from one another in only a few palette entries (a mode's own ramp of eight), so
// the builder keeps the last table it computed of each rule and source colours and works the next
// one of that rule out from it: an entry whose blended colour is the same as before keeps its earlier answer
// unless one of the changed entries is as near or nearer, which is exactly what a search of the
// whole new palette gives (the lowest index still wins a tie). Rows and columns whose colours
// changed, and entries whose earlier answer was itself changed, are searched afresh.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/win_types.h"

class NearestColourSearch;

class BlendTableBuilder {
 public:
  BlendTableBuilder();
  ~BlendTableBuilder();
  // The same bytes as ComputeBlendTable with these arguments (see blend_tables.h).
  void Compute(uint8_t* table, const PALETTEENTRY palette[256], const PALETTEENTRY masked[256],
               const PALETTEENTRY* colours, int16_t count, int32_t mode, uint8_t alpha, int32_t bias);
  // The same with a search built for masked that the caller keeps, so that builders of the
  // same palette on other threads share what it learns.
  void Compute(uint8_t* table, const PALETTEENTRY palette[256], const PALETTEENTRY masked[256],
               const PALETTEENTRY* colours, int16_t count, int32_t mode, uint8_t alpha, int32_t bias,
               NearestColourSearch& search);
  // True when the last Compute worked from an earlier table rather than searching every entry.
  bool LastDerived() const { return lastDerived_; }
  // Forgets the earlier tables.
  void Clear() { earlier_.clear(); }

  // More changed search entries than this and searching the whole table is as quick.
  static constexpr int32_t kMostChangedEntries = 32;
  // The earlier tables kept (about 68 KB each): the seven of a palette mode.
  static constexpr size_t kMostEarlierTables = 7;

 private:
  struct Rule {
    int16_t count;
    int32_t mode;
    uint8_t alpha;
    int32_t bias;
    bool operator==(const Rule&) const = default;
  };
  struct Earlier {
    Rule rule;
    PALETTEENTRY palette[256], masked[256], colours[256];
    std::vector<uint8_t> table;
  };

  // Works table out from the earlier one; false (table untouched) when too much changed.
  static bool Derive(const Earlier& earlier, uint8_t* table, const PALETTEENTRY palette[256],
                     const PALETTEENTRY masked[256], const PALETTEENTRY* colours, NearestColourSearch& search);
  // Keeps the table in place of replaced, else beside the others.
  void Remember(Earlier* replaced, const Rule& rule, const uint8_t* table, const PALETTEENTRY palette[256], const PALETTEENTRY masked[256],
                const PALETTEENTRY* colours);

  // The search for the last masked palette, the builder's own so that builders on different
  // threads share nothing.
  NearestColourSearch& SearchFor(const PALETTEENTRY masked[256]);

  std::vector<Earlier> earlier_;
  std::unique_ptr<NearestColourSearch> search_;
  bool lastDerived_ = false;
};

// The blended channel value of source channel c over pixel channel p: 0 replace, 1 add,
// 2 subtract from the pixel, 3 subtract the pixel, weighted by alpha and clamped to 0..255.
inline int32_t BlendChannel(int32_t mode, int32_t alpha, int32_t bias, int32_t c, int32_t p) {
  int32_t f = c;
  if (mode == 1) f = c + p;
  else if (mode == 2) f = p - c;
  else if (mode == 3) f = c - p;
  const int32_t v = p * (255 - alpha) / 255 + f * alpha / 255 + bias;
  return v < 0 ? 0 : v > 255 ? 255 : v;
}

// Every entry of count rows searched with search (built for the masked palette), a row at a time
// where the pixel does not matter.
void ComputeWholeBlendTable(uint8_t* table, const PALETTEENTRY palette[256], const PALETTEENTRY* colours,
                            int16_t count, int32_t mode, uint8_t alpha, int32_t bias, NearestColourSearch& search);

// Replacing at full alpha gives the source colour whatever the pixel: every row is one colour.
inline bool BlendIgnoresPixel(int32_t mode, int32_t alpha) { return mode == 0 && alpha == 255; }
