#include "platform/key_layout.h"

#include <algorithm>
#include <cstring>

namespace {

// Sixteen pixels at a time, as the blits compare them.
typedef uint8_t Pixels16 __attribute__((vector_size(16)));

// Whether all sixteen pixels at p are key.
inline bool AllKey(const uint8_t* p, const Pixels16& keys) {
  Pixels16 v;
  std::memcpy(&v, p, 16);
  const Pixels16 same = (Pixels16)(v == keys);
  uint64_t half[2];
  std::memcpy(half, &same, 16);
  return (half[0] & half[1]) == ~uint64_t{0};
}

// The first pixel of row[0, n) that is not key (n when none), and the end of the last one
// (from when none): a row of a screen-wide picture is mostly key, so it is skipped sixteen
// pixels a step.
int32_t FirstNotKey(const uint8_t* row, int32_t n, uint8_t key, const Pixels16& keys) {
  int32_t x = 0;
  while (x + 16 <= n && AllKey(row + x, keys)) x += 16;
  while (x < n && row[x] == key) ++x;
  return x;
}
int32_t EndOfLastNotKey(const uint8_t* row, int32_t from, int32_t n, uint8_t key, const Pixels16& keys) {
  int32_t to = n;
  while (to - 16 >= from && AllKey(row + to - 16, keys)) to -= 16;
  while (to > from && row[to - 1] == key) --to;
  return to;
}

}  // namespace

KeyLayout LayOutKeyPixels(const uint8_t* pixels, int32_t width, int32_t height, uint8_t key) {
  KeyLayout out;
  LayOutKeyPixels(pixels, width, height, key, out);
  return out;
}

void LayOutKeyPixels(const uint8_t* pixels, int32_t width, int32_t height, uint8_t key, KeyLayout& out) {
  // The rows' room is kept: a picture laid out again at the same size allocates nothing.
  std::vector<KeyRow> rows = std::move(out.rows);
  rows.clear();
  out = KeyLayout{};
  if (!pixels || width <= 0 || height <= 0 || width > 65535) return;
  rows.resize(static_cast<size_t>(height));
  bool anyKey = false;
  out.ink = {width, height, 0, 0};
  const Pixels16 keys = Pixels16{} + key;
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* row = pixels + static_cast<size_t>(y) * width;
    const int32_t from = FirstNotKey(row, width, key, keys);
    const int32_t to = EndOfLastNotKey(row, from, width, key, keys);
    // An empty run is solid. Testing it first also shows g++ what it cannot see by itself, that
    // to is never below from, so it does not warn of a negative length for memchr.
    const bool solid = to <= from || std::memchr(row + from, key, static_cast<size_t>(to - from)) == nullptr;
    rows[y] = {static_cast<uint16_t>(from), static_cast<uint16_t>(to), solid};
    anyKey |= from > 0 || to < width || !solid;
    if (from < to) {
      out.ink = {std::min(out.ink.left, from), std::min(out.ink.top, y), std::max(out.ink.right, to), y + 1};
    }
  }
  if (!anyKey) {
    out.cover = KeyCover::kNone;
    out.ink = out.opaque = {0, 0, width, height};
    return;
  }
  if (out.ink.left >= out.ink.right) {
    out.cover = KeyCover::kAll;
    out.ink = {};
    return;
  }
  out.cover = KeyCover::kSome;
  for (int32_t top = 0; top < height;) {
    const KeyRow& r = rows[top];
    int32_t bottom = top + 1;
    while (bottom < height && rows[bottom].solid == r.solid && rows[bottom].from == r.from && rows[bottom].to == r.to)
      ++bottom;
    const int64_t area = int64_t{r.to - r.from} * (bottom - top);
    if (r.solid && area > int64_t{out.opaque.Width()} * out.opaque.Height()) out.opaque = {r.from, top, r.to, bottom};
    top = bottom;
  }
  out.rows = std::move(rows);
}
