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
//
// One search may be shared by threads: a cell's list is made by whichever thread first needs it
// and published whole with one atomic exchange (a thread that lost the race leaves its copy,
// which holds the same candidates, unused), so the tables of one palette share the cells they
// learnt. The lists are laid one after another in large blocks, in the order they were made.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/win_types.h"

class NearestColourSearch {
 public:
  explicit NearestColourSearch(const PALETTEENTRY palette[256]);
  NearestColourSearch(const NearestColourSearch&) = delete;
  NearestColourSearch& operator=(const NearestColourSearch&) = delete;
  // Safe to call from several threads at once.
  uint8_t Find(int32_t r, int32_t g, int32_t b);
  // True when built for these same 256 colours (flags aside).
  bool IsFor(const PALETTEENTRY palette[256]) const;

  // The cube is cut into this many coarse cells; the one of a colour.
  static constexpr int32_t kCoarseCells = 512;
  static int32_t CoarseCellOf(int32_t r, int32_t g, int32_t b) {
    return ((r >> kCoarseBits) * kCoarse + (g >> kCoarseBits)) * kCoarse + (b >> kCoarseBits);
  }
  // Which of count colours (at most 32) are among the candidates of the coarse cell of (r, g, b):
  // bit n for the nth. A colour that is not can be the nearest entry of no colour in that cell.
  uint32_t CoarseCellHolds(int32_t r, int32_t g, int32_t b, const int32_t* red, const int32_t* green,
                           const int32_t* blue, int32_t count);

 private:
  struct Candidate {
    int32_t nearest;  // smallest squared distance to the cell
    uint8_t entry;    // position in the unique entries
    uint8_t rgb[3];   // its colour, beside it for the search
  };
  // A cell's list: its first element holds the number of candidates that follow in `nearest`.
  using CellList = std::atomic<Candidate*>;
  static constexpr int32_t kCoarseBits = 5, kFineBits = 4;
  static constexpr int32_t kCoarse = 256 >> kCoarseBits, kFine = 256 >> kFineBits;

  // Candidates of the cube [lo, lo + size) per axis, chosen from `from` (whose `nearest` is no
  // more than each one's distance to this cube, rising along the list), published in out unless
  // another thread did first; the list that stands.
  const Candidate* BuildList(const int32_t lo[3], int32_t size, const Candidate* from, int32_t fromCount,
                             CellList& out);
  const Candidate* CoarseList(int32_t r, int32_t g, int32_t b);
  const Candidate* FineList(int32_t r, int32_t g, int32_t b, CellList& fine);
  // Room for count candidates in the current block (a new block when it is full).
  Candidate* Allocate(int32_t count);

  PALETTEENTRY palette_[256];
  int32_t uniqueCount_ = 0;
  uint8_t index_[256] = {};
  Candidate unique_[256] = {};  // every unique entry, at no distance (a list for the coarse cells)
  CellList coarse_[kCoarseCells] = {};
  static_assert(kCoarseCells == kCoarse * kCoarse * kCoarse);
  CellList fine_[kFine * kFine * kFine] = {};
  static constexpr int32_t kBlockCandidates = 8192;
  std::mutex blocksLock_;
  std::vector<std::unique_ptr<Candidate[]>> blocks_;
  int32_t blockUsed_ = kBlockCandidates;
};

// The search for these colours kept from the last call while they stay the same, so that the
// tables of one palette share what it has learnt. (The kept search is not guarded: one thread.)
NearestColourSearch& NearestColourSearchFor(const PALETTEENTRY palette[256]);
