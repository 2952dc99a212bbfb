// The nearest palette entry of a colour by squared RGB distance, the lowest index winning a tie,
// the same answer as the platform's full scan of all 256 entries, but fast enough to fill the
// 65,536 entries of a blend table many times over at start-up.
//
// The colour cube is cut into cells, 8 per axis and within them 16 per axis. An entry can only be
// the nearest of some colour inside a cell when its smallest possible distance to the cell is no
// larger than the smallest largest-distance of any entry; a fine cell takes its candidates from
// its coarse cell's (a superset, since a larger cell only widens both bounds), the first time a
// colour falls into it. Candidates are sorted by their smallest distance to the cell, so a search
// stops as soon as no later candidate can come nearer than the best so far; ties are settled by
// index. Repeated palette colours are dropped up front: the first index of a colour wins its ties.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/win_types.h"

class NearestColourSearch {
 public:
  explicit NearestColourSearch(const PALETTEENTRY palette[256]);
  uint8_t Find(int32_t r, int32_t g, int32_t b);
  // True when built for these same 256 colours (flags aside).
  bool IsFor(const PALETTEENTRY palette[256]) const;

 private:
  struct Candidate {
    int32_t nearest;  // smallest squared distance to the cell
    uint8_t entry;    // position in the unique entries
  };
  struct CellList {
    int32_t start = -1;  // -1 not built yet
    int32_t count = 0;
  };
  static constexpr int32_t kCoarseBits = 5, kFineBits = 4;
  static constexpr int32_t kCoarse = 256 >> kCoarseBits, kFine = 256 >> kFineBits;

  // Candidates of the cube [lo, lo + size) per axis, chosen from `from` (positions of entries).
  void BuildList(const int32_t lo[3], int32_t size, const uint8_t* from, int32_t fromCount, CellList& out,
                 std::vector<Candidate>& store);

  PALETTEENTRY palette_[256];
  int32_t uniqueCount_ = 0;
  uint8_t rgb_[256][3] = {};
  uint8_t index_[256] = {};
  CellList coarse_[kCoarse * kCoarse * kCoarse];
  CellList fine_[kFine * kFine * kFine];
  std::vector<Candidate> coarseStore_, fineStore_;
};

// The search for these colours kept from the last call while they stay the same, so that the
// tables of one palette share what it has learnt. (One thread builds tables.)
NearestColourSearch& NearestColourSearchFor(const PALETTEENTRY palette[256]);
