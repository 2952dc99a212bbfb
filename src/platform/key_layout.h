// How a keyed picture's key colour lies in it, worked out once (a sprite sheet does it for each
// cell it cuts) so that the blits copy a picture without key pixels plainly, skip one that is
// nothing but its key, and copy the others only along each row's run of picture.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/win_types.h"

enum class KeyCover : uint8_t {
  kUnknown,  // not looked at, or possibly drawn into since: every pixel is tested
  kNone,     // no pixel is the key: copied like an unkeyed picture
  kAll,      // every pixel is the key: nothing to copy
  kSome,     // some are: each row copies only its run between the first and last non-key pixel
};

// One row of a picture whose key covers some of it: the pixels before `from` and from `to` on
// are the key; `solid` when none between them is.
struct KeyRow {
  uint16_t from = 0, to = 0;
  bool solid = false;
};

struct KeyLayout {
  KeyCover cover = KeyCover::kUnknown;
  // The smallest rectangle holding every non-key pixel (empty for All).
  RECT ink;
  // The largest block of whole rows that share one run without key pixels (the whole picture
  // for None): a blit writes every pixel of it.
  RECT opaque;
  // Each row's run, top first (Some only).
  std::vector<KeyRow> rows;
};

// The layout of width x height pixels (rows width apart) keyed by key. Pictures wider than a
// row's 16 bits can hold stay Unknown.
KeyLayout LayOutKeyPixels(const uint8_t* pixels, int32_t width, int32_t height, uint8_t key);
// The same into out, whose rows' room is reused.
void LayOutKeyPixels(const uint8_t* pixels, int32_t width, int32_t height, uint8_t key, KeyLayout& out);
