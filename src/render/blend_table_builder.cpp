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
      row[p] = search.Find(BlendChannel(mode, alpha, bias, s.red, d.red),
                           BlendChannel(mode, alpha, bias, s.green, d.green),
                           BlendChannel(mode, alpha, bias, s.blue, d.blue));
      if (onePerRow) {
        std::memset(row + 1, row[0], 255);
        break;
      }
    }
  }
}

BlendTableBuilder::BlendTableBuilder() = default;
BlendTableBuilder::~BlendTableBuilder() = default;

NearestColourSearch& BlendTableBuilder::SearchFor(const PALETTEENTRY masked[256]) {
  if (!search_ || !search_->IsFor(masked)) search_ = std::make_unique<NearestColourSearch>(masked);
  return *search_;
}

void BlendTableBuilder::Compute(uint8_t* table, const PALETTEENTRY palette[256], const PALETTEENTRY masked[256],
                                const PALETTEENTRY* colours, int16_t count, int32_t mode, uint8_t alpha,
                                int32_t bias) {
  const Rule rule{count, mode, alpha, bias};
  NearestColourSearch& search = SearchFor(masked);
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
  Remember(closest, rule, table, palette, masked, colours);
}

bool BlendTableBuilder::Derive(const Earlier& earlier, uint8_t* table, const PALETTEENTRY palette[256],
                               const PALETTEENTRY masked[256], const PALETTEENTRY* colours,
                               NearestColourSearch& search) {
  // The search entries that changed, in index order, and which they are.
  bool changed[256] = {};
  int32_t changedIndex[kMostChangedEntries], changedRgb[kMostChangedEntries][3];
  int32_t changedCount = 0;
  for (int32_t i = 0; i < 256; ++i) {
    if (SameColour(masked[i], earlier.masked[i])) continue;
    if (changedCount == kMostChangedEntries) return false;
    changed[i] = true;
    changedIndex[changedCount] = i;
    changedRgb[changedCount][0] = masked[i].red;
    changedRgb[changedCount][1] = masked[i].green;
    changedRgb[changedCount][2] = masked[i].blue;
    ++changedCount;
  }
  bool sameColumn[256];
  for (int32_t p = 0; p < 256; ++p) sameColumn[p] = SameColour(palette[p], earlier.palette[p]);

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
      if (!sameRow || !sameColumn[p] || changed[was]) {
        row[p] = search.Find(r, g, b);
        continue;
      }
      // The earlier answer is still the nearest of the unchanged entries; only a changed one
      // can beat it.
      int32_t best = was;
      int32_t bestDistance = Square(masked[was].red - r) + Square(masked[was].green - g) + Square(masked[was].blue - b);
      for (int32_t k = 0; k < changedCount; ++k) {
        const int32_t distance =
            Square(changedRgb[k][0] - r) + Square(changedRgb[k][1] - g) + Square(changedRgb[k][2] - b);
        if (distance < bestDistance || (distance == bestDistance && changedIndex[k] < best)) {
          bestDistance = distance;
          best = changedIndex[k];
        }
      }
      row[p] = static_cast<uint8_t>(best);
    }
  }
  return true;
}

void BlendTableBuilder::Remember(Earlier* replaced, const Rule& rule, const uint8_t* table,
                                 const PALETTEENTRY palette[256], const PALETTEENTRY masked[256],
                                 const PALETTEENTRY* colours) {
  if (!replaced) replaced = earlier_.size() < kMostEarlierTables ? &earlier_.emplace_back() : &earlier_.front();
  replaced->rule = rule;
  std::copy(palette, palette + 256, replaced->palette);
  std::copy(masked, masked + 256, replaced->masked);
  std::fill(replaced->colours, replaced->colours + 256, PALETTEENTRY{});
  std::copy(colours, colours + rule.count, replaced->colours);
  replaced->table.assign(table, table + rule.count * 256);
}
