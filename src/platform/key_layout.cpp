#include "platform/key_layout.h"

#include <algorithm>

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
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* row = pixels + static_cast<size_t>(y) * width;
    int32_t from = 0, to = width;
    while (from < width && row[from] == key) ++from;
    while (to > from && row[to - 1] == key) --to;
    bool solid = true;
    for (int32_t x = from; x < to; ++x) solid &= row[x] != key;
    rows[y] = {static_cast<uint16_t>(from), static_cast<uint16_t>(to), solid};
    anyKey |= from > 0 || to < width || !solid;
    if (from < to) {
      out.ink = {std::min(out.ink.left, from), std::min(out.ink.top, y), std::max(out.ink.right, to), y + 1};
    }
  }
  if (!anyKey) {
    out.cover = KeyCover::None;
    out.ink = out.opaque = {0, 0, width, height};
    return;
  }
  if (out.ink.left >= out.ink.right) {
    out.cover = KeyCover::All;
    out.ink = {};
    return;
  }
  out.cover = KeyCover::Some;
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
