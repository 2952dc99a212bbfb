/*
 * Fills blend tables: row c, column p holds the index of the palette entry nearest to source
 * colour c blended with pixel colour p. Compute looks for an earlier table of the same rule and
 * has Derive rework it, or falls back on ComputeWholeBlendTable. Remember then copies the result
 * and its inputs, so the caller may reuse its arrays afterwards.
 */
#include "render/blend_table_builder.h"

#include <algorithm>
#include <cstring>

#include "render/nearest_colour.h"

namespace {

bool SameColour(const PALETTEENTRY& a, const PALETTEENTRY& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

int32_t Square(int32_t v) { return v * v; }

}  // namespace

void ComputeWholeBlendTable(uint8_t* table, const PALETTEENTRY palette[256], const PALETTEENTRY* colours,
                            int16_t count, int32_t mode, uint8_t alpha, int32_t bias, NearestColourSearch& search) {
  const bool onePerRow = BlendIgnoresPixel(mode, alpha);
  for (int32_t c = 0; c < count; ++c) {
    const PALETTEENTRY s = colours[c];
    uint8_t* row = table + c * 256;
    for (int32_t p = 0; p < 256; ++p) {
      const PALETTEENTRY d = palette[p];
      // Adding at alpha 128 with bias 0, source 200 over pixel 100 gives 100 * 127 / 255 + 300 *
      // 128 / 255 = 49 + 150 = 199, each division dropping its fraction.
      row[p] = search.Find(BlendChannel(mode, alpha, bias, s.red, d.red),
                           BlendChannel(mode, alpha, bias, s.green, d.green),
                           BlendChannel(mode, alpha, bias, s.blue, d.blue));
      // The blended colour does not depend on p here, so column 0's answer fills the other 255:
      // one search a row.
      if (onePerRow) {
        std::memset(row + 1, row[0], 255);
        break;
      }
    }
  }
}

// Defined here because the header only declares NearestColourSearch, and unique_ptr needs the
// complete type to delete it.
BlendTableBuilder::BlendTableBuilder() = default;
BlendTableBuilder::~BlendTableBuilder() = default;

NearestColourSearch& BlendTableBuilder::SearchFor(const PALETTEENTRY masked[256]) {
  if (!search_ || !search_->IsFor(masked)) search_ = std::make_unique<NearestColourSearch>(masked);
  return *search_;
}

void BlendTableBuilder::Compute(uint8_t* table, const PALETTEENTRY palette[256], const PALETTEENTRY masked[256],
                                const PALETTEENTRY* colours, int16_t count, int32_t mode, uint8_t alpha,
                                int32_t bias) {
  Compute(table, palette, masked, colours, count, mode, alpha, bias, SearchFor(masked));
}

void BlendTableBuilder::Compute(uint8_t* table, const PALETTEENTRY palette[256], const PALETTEENTRY masked[256],
                                const PALETTEENTRY* colours, int16_t count, int32_t mode, uint8_t alpha,
                                int32_t bias, NearestColourSearch& search) {
  const Rule rule{count, mode, alpha, bias};
  // Of the earlier tables of this rule (fire and smoke share one), the one with the fewest
  // changed source colours; one whose every row changed is no help.
  Earlier* closest = nullptr;
  int32_t fewestChanged = count;
  for (Earlier& e : earlier_) {
    if (!(e.rule == rule)) continue;
    int32_t changedRows = 0;
    for (int32_t c = 0; c < count; ++c) changedRows += SameColour(colours[c], e.colours[c]) ? 0 : 1;
    if (changedRows < fewestChanged) {
      fewestChanged = changedRows;
      closest = &e;
    }
  }
  lastDerived_ = closest && !BlendIgnoresPixel(mode, alpha) && Derive(*closest, table, palette, masked, colours, search);
  if (!lastDerived_) ComputeWholeBlendTable(table, palette, colours, count, mode, alpha, bias, search);
  // The closest table is replaced even when Derive gave up on it. The pointer is still good, since
  // earlier_ has not grown meanwhile.
  Remember(closest, rule, table, palette, masked, colours);
}

bool BlendTableBuilder::Derive(const Earlier& earlier, uint8_t* table, const PALETTEENTRY palette[256],
                               const PALETTEENTRY masked[256], const PALETTEENTRY* colours,
                               NearestColourSearch& search) {
  // The search entries that changed, in index order, and which they are.
  bool changed[256] = {};
  int32_t changedIndex[kMostChangedEntries], changedRed[kMostChangedEntries], changedGreen[kMostChangedEntries],
      changedBlue[kMostChangedEntries];
  int32_t changedCount = 0;
  for (int32_t i = 0; i < 256; ++i) {
    if (SameColour(masked[i], earlier.masked[i])) continue;
    // The arrays hold 32 entries. A 33rd change gives up before a byte of table is written, and
    // Compute then searches everything.
    if (changedCount == kMostChangedEntries) return false;
    changed[i] = true;
    changedIndex[changedCount] = i;
    changedRed[changedCount] = masked[i].red;
    changedGreen[changedCount] = masked[i].green;
    changedBlue[changedCount] = masked[i].blue;
    ++changedCount;
  }
  bool sameColumn[256];
  for (int32_t p = 0; p < 256; ++p) sameColumn[p] = SameColour(palette[p], earlier.palette[p]);

  // Of the changed entries, those that can answer a colour of each coarse cell at all (by
  // colour: the nearest entry of any colour in a cell is among the cell's candidates).
  static_assert(kMostChangedEntries <= 32, "one bit a changed entry");
  uint32_t mayAnswer[NearestColourSearch::kCoarseCells];
  bool known[NearestColourSearch::kCoarseCells] = {};

  const Rule& rule = earlier.rule;
  for (int32_t c = 0; c < rule.count; ++c) {
    const PALETTEENTRY s = colours[c];
    const bool sameRow = SameColour(s, earlier.colours[c]);
    const uint8_t* before = earlier.table.data() + c * 256;
    uint8_t* row = table + c * 256;
    for (int32_t p = 0; p < 256; ++p) {
      const PALETTEENTRY d = palette[p];
      const int32_t r = BlendChannel(rule.mode, rule.alpha, rule.bias, s.red, d.red);
      const int32_t g = BlendChannel(rule.mode, rule.alpha, rule.bias, s.green, d.green);
      const int32_t b = BlendChannel(rule.mode, rule.alpha, rule.bias, s.blue, d.blue);
      const int32_t was = before[p];
      // The blended colour is surely the old one only if neither its row's nor its column's colour
      // changed, and the old answer can serve as a start only if its entry kept its colour.
      if (!sameRow || !sameColumn[p] || changed[was]) {
        row[p] = search.Find(r, g, b);
        continue;
      }
      // The earlier answer is still the nearest of the unchanged entries; only a changed one
      // can beat it. Distance and index in one key: the smaller key is the nearer entry, and of
      // equal distances the lower index.
      int32_t bestKey =
          (Square(masked[was].red - r) + Square(masked[was].green - g) + Square(masked[was].blue - b)) << 8 | was;
      const int32_t cell = NearestColourSearch::CoarseCellOf(r, g, b);
      // The set depends on the cell alone, so it is worked out once; known guards mayAnswer, which
      // starts uninitialised.
      if (!known[cell]) {
        mayAnswer[cell] = search.CoarseCellHolds(r, g, b, changedRed, changedGreen, changedBlue, changedCount);
        known[cell] = true;
      }
      // Each pass takes the lowest set bit and clears it: binary 10100 visits k = 2, then 4. The
      // loop condition keeps 0 from __builtin_ctz, which is undefined for it.
      for (uint32_t left = mayAnswer[cell]; left; left &= left - 1) {
        const int32_t k = __builtin_ctz(left);
        // Distance 5 at index 40 makes the key 5 * 256 + 40 = 1320; a changed entry at distance 5
        // and index 12 makes 1292 and wins. The largest distance, 3 * 255 * 255 = 195075, still
        // fits an int32_t after the shift.
        bestKey = std::min(bestKey, (Square(changedRed[k] - r) + Square(changedGreen[k] - g) +
                                     Square(changedBlue[k] - b)) << 8 | changedIndex[k]);
      }
      row[p] = static_cast<uint8_t>(bestKey & 255);
    }
  }
  return true;
}

void BlendTableBuilder::Remember(Earlier* replaced, const Rule& rule, const uint8_t* table,
                                 const PALETTEENTRY palette[256], const PALETTEENTRY masked[256],
                                 const PALETTEENTRY* colours) {
  // With seven tables kept and none to replace, the first slot is overwritten, whatever its rule.
  if (!replaced) replaced = earlier_.size() < kMostEarlierTables ? &earlier_.emplace_back() : &earlier_.front();
  replaced->rule = rule;
  std::copy(palette, palette + 256, replaced->palette);
  std::copy(masked, masked + 256, replaced->masked);
  // Colours past rule.count are never compared: rules match only with equal counts, and the loops
  // stop at count.
  std::fill(replaced->colours, replaced->colours + 256, PALETTEENTRY{});
  std::copy(colours, colours + rule.count, replaced->colours);
  replaced->table.assign(table, table + rule.count * 256);
}
