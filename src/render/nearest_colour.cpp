#include "render/nearest_colour.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

namespace {

int32_t Square(int32_t v) { return v * v; }

// Distance from v to the span [lo, hi]: 0 inside it.
int32_t GapTo(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo - v : (v > hi ? v - hi : 0); }
int32_t FarthestFrom(int32_t v, int32_t lo, int32_t hi) { return std::max(std::abs(v - lo), std::abs(v - hi)); }

}  // namespace

NearestColourSearch::NearestColourSearch(const PALETTEENTRY palette[256]) {
  std::copy(palette, palette + 256, palette_);
  for (int32_t i = 0; i < 256; ++i) {
    const PALETTEENTRY e = palette[i];
    bool seen = false;
    for (int32_t k = 0; k < uniqueCount_ && !seen; ++k)
      seen = rgb_[k][0] == e.red && rgb_[k][1] == e.green && rgb_[k][2] == e.blue;
    if (seen) continue;
    rgb_[uniqueCount_][0] = e.red;
    rgb_[uniqueCount_][1] = e.green;
    rgb_[uniqueCount_][2] = e.blue;
    index_[uniqueCount_] = static_cast<uint8_t>(i);
    ++uniqueCount_;
  }
  coarseStore_.reserve(8192);
  fineStore_.reserve(32768);
}

bool NearestColourSearch::IsFor(const PALETTEENTRY palette[256]) const {
  for (int32_t i = 0; i < 256; ++i)
    if (palette[i].red != palette_[i].red || palette[i].green != palette_[i].green ||
        palette[i].blue != palette_[i].blue)
      return false;
  return true;
}

void NearestColourSearch::BuildList(const int32_t lo[3], int32_t size, const uint8_t* from, int32_t fromCount,
                                    CellList& out, std::vector<Candidate>& store) {
  int32_t nearest[256], bound = INT32_MAX;
  for (int32_t n = 0; n < fromCount; ++n) {
    const uint8_t* c = rgb_[from[n]];
    int32_t gap = 0, far = 0;
    for (int32_t axis = 0; axis < 3; ++axis) {
      gap += Square(GapTo(c[axis], lo[axis], lo[axis] + size - 1));
      far += Square(FarthestFrom(c[axis], lo[axis], lo[axis] + size - 1));
    }
    nearest[n] = gap;
    bound = std::min(bound, far);
  }
  out.start = static_cast<int32_t>(store.size());
  for (int32_t n = 0; n < fromCount; ++n)
    if (nearest[n] <= bound) store.push_back({nearest[n], from[n]});
  out.count = static_cast<int32_t>(store.size()) - out.start;
  std::sort(store.begin() + out.start, store.end(),
            [](const Candidate& a, const Candidate& b) { return a.nearest < b.nearest; });
}

uint8_t NearestColourSearch::Find(int32_t r, int32_t g, int32_t b) {
  const int32_t fineCell = ((r >> kFineBits) * kFine + (g >> kFineBits)) * kFine + (b >> kFineBits);
  CellList& fine = fine_[fineCell];
  if (fine.start < 0) {
    const int32_t coarseCell = ((r >> kCoarseBits) * kCoarse + (g >> kCoarseBits)) * kCoarse + (b >> kCoarseBits);
    CellList& coarse = coarse_[coarseCell];
    uint8_t from[256];
    if (coarse.start < 0) {
      for (int32_t k = 0; k < uniqueCount_; ++k) from[k] = static_cast<uint8_t>(k);
      const int32_t lo[3] = {r >> kCoarseBits << kCoarseBits, g >> kCoarseBits << kCoarseBits,
                             b >> kCoarseBits << kCoarseBits};
      BuildList(lo, 1 << kCoarseBits, from, uniqueCount_, coarse, coarseStore_);
    }
    for (int32_t n = 0; n < coarse.count; ++n) from[n] = coarseStore_[coarse.start + n].entry;
    const int32_t lo[3] = {r >> kFineBits << kFineBits, g >> kFineBits << kFineBits, b >> kFineBits << kFineBits};
    BuildList(lo, 1 << kFineBits, from, coarse.count, fine, fineStore_);
  }
  const Candidate* list = fineStore_.data() + fine.start;
  int32_t best = list[0].entry, bestDistance = INT32_MAX;
  for (int32_t n = 0; n < fine.count && list[n].nearest <= bestDistance; ++n) {
    const int32_t k = list[n].entry;
    const int32_t d = Square(rgb_[k][0] - r) + Square(rgb_[k][1] - g) + Square(rgb_[k][2] - b);
    if (d < bestDistance || (d == bestDistance && k < best)) {  // unique entries keep index order
      bestDistance = d;
      best = k;
    }
  }
  return index_[best];
}

NearestColourSearch& NearestColourSearchFor(const PALETTEENTRY palette[256]) {
  static std::unique_ptr<NearestColourSearch> last;
  if (!last || !last->IsFor(palette)) last = std::make_unique<NearestColourSearch>(palette);
  return *last;
}
