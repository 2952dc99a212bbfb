#include "render/nearest_colour.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace {

int32_t Square(int32_t v) { return v * v; }

// Distance from v to the span [lo, hi]: 0 inside it.
int32_t GapTo(int32_t v, int32_t lo, int32_t hi) { return std::max(lo - v, 0) + std::max(v - hi, 0); }
int32_t FarthestFrom(int32_t v, int32_t lo, int32_t hi) { return std::max(v - lo, hi - v); }

}  // namespace

NearestColourSearch::NearestColourSearch(const PALETTEENTRY palette[256]) {
  std::copy(palette, palette + 256, palette_);
  for (int32_t i = 0; i < 256; ++i) {
    const PALETTEENTRY e = palette[i];
    bool seen = false;
    for (int32_t k = 0; k < uniqueCount_ && !seen; ++k)
      seen = unique_[k].rgb[0] == e.red && unique_[k].rgb[1] == e.green && unique_[k].rgb[2] == e.blue;
    if (seen) continue;
    index_[uniqueCount_] = static_cast<uint8_t>(i);
    unique_[uniqueCount_] = {0, static_cast<uint8_t>(uniqueCount_), {e.red, e.green, e.blue}};
    ++uniqueCount_;
  }
}

NearestColourSearch::Candidate* NearestColourSearch::Allocate(int32_t count) {
  const std::lock_guard<std::mutex> hold(blocksLock_);
  if (blockUsed_ + count > kBlockCandidates) {
    blocks_.push_back(std::make_unique<Candidate[]>(kBlockCandidates));
    blockUsed_ = 0;
  }
  Candidate* room = blocks_.back().get() + blockUsed_;
  blockUsed_ += count;
  return room;
}

bool NearestColourSearch::IsFor(const PALETTEENTRY palette[256]) const {
  for (int32_t i = 0; i < 256; ++i)
    if (palette[i].red != palette_[i].red || palette[i].green != palette_[i].green ||
        palette[i].blue != palette_[i].blue)
      return false;
  return true;
}

const NearestColourSearch::Candidate* NearestColourSearch::BuildList(const int32_t lo[3], int32_t size,
                                                                     const Candidate* from, int32_t fromCount,
                                                                     CellList& out) {
  // from's `nearest` is no more than each one's distance to this cell and rises along the list:
  // once it passes the bound, neither that entry nor any later one can be kept or lower it.
  int32_t nearest[256], bound = INT32_MAX, considered = 0;
  const int32_t hi[3] = {lo[0] + size - 1, lo[1] + size - 1, lo[2] + size - 1};
  for (; considered < fromCount && from[considered].nearest <= bound; ++considered) {
    const uint8_t* c = from[considered].rgb;
    nearest[considered] = Square(GapTo(c[0], lo[0], hi[0])) + Square(GapTo(c[1], lo[1], hi[1])) +
                          Square(GapTo(c[2], lo[2], hi[2]));
    bound = std::min(bound, Square(FarthestFrom(c[0], lo[0], hi[0])) + Square(FarthestFrom(c[1], lo[1], hi[1])) +
                                Square(FarthestFrom(c[2], lo[2], hi[2])));
  }
  Candidate kept[256];
  int32_t count = 0;
  for (int32_t n = 0; n < considered; ++n)
    if (nearest[n] <= bound) kept[count++] = {nearest[n], from[n].entry, {from[n].rgb[0], from[n].rgb[1], from[n].rgb[2]}};
  std::sort(kept, kept + count, [](const Candidate& a, const Candidate& b) { return a.nearest < b.nearest; });
  Candidate* list = Allocate(count + 1);  // count <= 256 < kBlockCandidates
  list[0] = {count, 0, {}};
  std::copy(kept, kept + count, list + 1);
  Candidate* standing = nullptr;
  // Another thread may have published the same list first; its copy stands.
  return out.compare_exchange_strong(standing, list, std::memory_order_acq_rel, std::memory_order_acquire) ? list
                                                                                                          : standing;
}

const NearestColourSearch::Candidate* NearestColourSearch::CoarseList(int32_t r, int32_t g, int32_t b) {
  CellList& cell = coarse_[CoarseCellOf(r, g, b)];
  if (const Candidate* coarse = cell.load(std::memory_order_acquire)) return coarse;
  const int32_t lo[3] = {r >> kCoarseBits << kCoarseBits, g >> kCoarseBits << kCoarseBits,
                         b >> kCoarseBits << kCoarseBits};
  return BuildList(lo, 1 << kCoarseBits, unique_, uniqueCount_, cell);
}

uint32_t NearestColourSearch::CoarseCellHolds(int32_t r, int32_t g, int32_t b, const int32_t* red,
                                              const int32_t* green, const int32_t* blue, int32_t count) {
  const Candidate* coarse = CoarseList(r, g, b);
  uint32_t holds = 0;
  for (int32_t n = 1; n <= coarse[0].nearest; ++n)
    for (int32_t k = 0; k < count; ++k)
      if (coarse[n].rgb[0] == red[k] && coarse[n].rgb[1] == green[k] && coarse[n].rgb[2] == blue[k]) holds |= 1u << k;
  return holds;
}

const NearestColourSearch::Candidate* NearestColourSearch::FineList(int32_t r, int32_t g, int32_t b, CellList& fine) {
  // A fine cell lies inside its coarse cell, so an entry's distance to the coarse cell is no
  // more than its distance to the fine one.
  const Candidate* coarse = CoarseList(r, g, b);
  const int32_t lo[3] = {r >> kFineBits << kFineBits, g >> kFineBits << kFineBits, b >> kFineBits << kFineBits};
  return BuildList(lo, 1 << kFineBits, coarse + 1, coarse[0].nearest, fine);
}

uint8_t NearestColourSearch::Find(int32_t r, int32_t g, int32_t b) {
  CellList& fine = fine_[((r >> kFineBits) * kFine + (g >> kFineBits)) * kFine + (b >> kFineBits)];
  const Candidate* cell = fine.load(std::memory_order_acquire);
  if (!cell) cell = FineList(r, g, b, fine);
  const int32_t count = cell[0].nearest;
  const Candidate* list = cell + 1;
  // Distance and position in one key, so that the smaller key is the nearer entry and of equal
  // distances the lower position (unique entries keep index order).
  int32_t bestKey = INT32_MAX;
  for (int32_t n = 0; n < count && list[n].nearest <= bestKey >> 8; ++n) {
    const Candidate& c = list[n];
    const int32_t d = Square(c.rgb[0] - r) + Square(c.rgb[1] - g) + Square(c.rgb[2] - b);
    bestKey = std::min(bestKey, d << 8 | c.entry);
  }
  return index_[bestKey & 255];
}

NearestColourSearch& NearestColourSearchFor(const PALETTEENTRY palette[256]) {
  static std::unique_ptr<NearestColourSearch> last;
  if (!last || !last->IsFor(palette)) last = std::make_unique<NearestColourSearch>(palette);
  return *last;
}
