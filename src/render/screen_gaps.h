// The parts of a screen that a list of boxes leaves open. A picture's lower layers need not be
// drawn where a later layer writes every pixel, so both the background's copies and the back
// layer's ring are painted only in these gaps.
#pragma once
#include <algorithm>
#include <cstdint>

#include "render/tile_slots.h"

namespace tiles {

// The covered boxes of a picture: at most one from each layer's cell.
inline constexpr int32_t kMostBoxes = 2 * kMostTiles;

// Insertion sort: the lists come nearly in order (cells row by row), so this is about one pass.
template <typename T, typename Less>
void SortNearlySorted(T* items, int32_t n, Less less) {
  for (int32_t i = 1; i < n; ++i) {
    const T item = items[i];
    int32_t j = i;
    for (; j > 0 && less(item, items[j - 1]); --j) items[j] = items[j - 1];
    items[j] = item;
  }
}

// Adds a box to the list, joined to the last one where the two make one rectangle: a row of
// opaque cells side by side becomes one box, which the sweep takes at once.
inline void AddCovered(Box* covered, int32_t& n, const Box& b) {
  if (n > 0) {
    Box& last = covered[n - 1];
    if (Holds(last, b)) return;
    if (last.top == b.top && last.bottom == b.bottom && b.left >= last.left && b.left <= last.right) {
      last.right = std::max(last.right, b.right);
      return;
    }
  }
  covered[n++] = b;
}

// Calls paint(box) for boxes that together make up every pixel of a width x height screen (at
// most kMostRows high) outside the covered ones, each pixel once. The screen is cut into bands at
// the boxes' top and bottom edges, and each band is painted in the gaps between the boxes that
// span it, kept in order of their left edges as the sweep goes down. The list (at most
// kMostBoxes) is cut to the screen and sorted in place.
template <typename Paint>
void ForEachGap(Box* covered, int32_t count, int32_t width, int32_t height, Paint&& paint) {
  int32_t n = 0;
  for (int32_t i = 0; i < count; ++i) {
    const Box& b = covered[i];
    const Box o{std::max(b.left, 0), std::max(b.top, 0), std::min(b.right, width), std::min(b.bottom, height)};
    if (!IsEmpty(o)) covered[n++] = o;
  }
  SortNearlySorted(covered, n, [](const Box& a, const Box& b) { return a.top < b.top; });
  bool edge[kMostRows + 1] = {};
  for (int32_t i = 0; i < n; ++i) edge[covered[i].top] = edge[covered[i].bottom] = true;
  edge[height] = true;
  Box active[kMostBoxes];
  int32_t live = 0, next = 0;
  for (int32_t top = 0; top < height;) {
    int32_t bottom = top + 1;
    while (!edge[bottom]) ++bottom;
    int32_t kept = 0;
    for (int32_t i = 0; i < live; ++i)
      if (active[i].bottom > top) active[kept++] = active[i];
    live = kept;
    for (; next < n && covered[next].top <= top; ++next) active[live++] = covered[next];
    SortNearlySorted(active, live, [](const Box& a, const Box& b) { return a.left < b.left; });
    int32_t x = 0;
    for (int32_t i = 0; i < live; ++i) {
      if (active[i].left > x) paint(Box{x, top, active[i].left, bottom});
      x = std::max(x, active[i].right);
    }
    if (x < width) paint(Box{x, top, width, bottom});
    top = bottom;
  }
}

}  // namespace tiles
