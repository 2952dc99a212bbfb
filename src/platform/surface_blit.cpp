// The blits. Every destination cuts what it is given to its own edges, the back buffer and every
// other surface alike, so that no caller can write outside a buffer. The source rectangle must
// lie inside the source: one reaching past it is refused (DXERR_INVALIDRECT) and draws nothing.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/pixel_rows.h"
#include "platform/surface.h"

#if defined(__x86_64__)
#include <immintrin.h>
#include <tmmintrin.h>
#endif

namespace {

// Sixteen pixels at a time; GCC and Clang both lower these to the machine's vector registers.
typedef uint8_t Pixels16 __attribute__((vector_size(16)));

// Thirty-two pixels a step where the machine has AVX2 (the head-up display's pictures and the
// wide sprites copy rows of hundreds of pixels), for rows of 32 or more. The row's last pixels
// are copied as its last thirty-two again, from the destination as it was before the row: read
// back just after the step before wrote part of it, they would wait for that write to land.
#if defined(__x86_64__)
__attribute__((target("avx2"))) void CopyKeyedWide(uint8_t* out, const uint8_t* in, int32_t n, uint8_t key) {
  const __m256i keys = _mm256_set1_epi8(static_cast<char>(key));
  const int32_t last = n - 32;
  const __m256i lastFrom = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + last));
  const __m256i lastTo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + last));
  for (int32_t x = 0; x < last; x += 32) {
    const __m256i from = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x));
    const __m256i to = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + x));
    const __m256i keep = _mm256_cmpeq_epi8(from, keys);  // all ones where keyed
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_blendv_epi8(from, to, keep));
  }
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + last),
                      _mm256_blendv_epi8(lastFrom, lastTo, _mm256_cmpeq_epi8(lastFrom, keys)));
}
bool CanCopyWide() {
  static const bool can = __builtin_cpu_supports("avx2");
  return can;
}
#else
void CopyKeyedWide(uint8_t*, const uint8_t*, int32_t, uint8_t) {}
bool CanCopyWide() { return false; }
#endif

// Copies n pixels, leaving the destination where the source holds the key. A row's last few
// pixels are copied as the last sixteen of it over again (a keyed copy done twice leaves what it
// left once), from the destination as it was before the row.
void CopyKeyed(uint8_t* out, const uint8_t* in, int32_t n, uint8_t key) {
  if (n >= 32 && CanCopyWide()) return CopyKeyedWide(out, in, n, key);
  if (n < 16) {
    for (int32_t x = 0; x < n; ++x)
      if (in[x] != key) out[x] = in[x];
    return;
  }
  const Pixels16 keys = Pixels16{} + key;
  const auto blend = [&](const Pixels16& from, const Pixels16& to) {
    const Pixels16 keep = (Pixels16)(from == keys);  // all ones where keyed
    return (from & ~keep) | (to & keep);
  };
  Pixels16 lastFrom, lastTo;
  std::memcpy(&lastFrom, in + n - 16, 16);
  std::memcpy(&lastTo, out + n - 16, 16);
  for (int32_t x = 0; x < n - 16; x += 16) {
    Pixels16 from, to;
    std::memcpy(&from, in + x, 16);
    std::memcpy(&to, out + x, 16);
    to = blend(from, to);
    std::memcpy(out + x, &to, 16);
  }
  lastTo = blend(lastFrom, lastTo);
  std::memcpy(out + n - 16, &lastTo, 16);
}

// Sixteen pixels of a line a turn where the machine can pick bytes by index (SSSE3): each piece
// of sixteen reads sixteen source pixels from its base, picked by its mask.
#if defined(__x86_64__)
__attribute__((target("ssse3"))) void PickPieces(uint8_t* line, const uint8_t* row, const int32_t* bases,
                                                 const uint8_t* masks, int32_t pieces) {
  for (int32_t c = 0; c < pieces; ++c) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + bases[c]));
    const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(masks + 16 * c));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(line + 16 * c), _mm_shuffle_epi8(v, m));
  }
}
bool CanPickPieces() {
  static const bool can = __builtin_cpu_supports("ssse3");
  return can;
}
#else
void PickPieces(uint8_t*, const uint8_t*, const int32_t*, const uint8_t*, int32_t) {}
bool CanPickPieces() { return false; }
#endif

// The working rows of a stretched blit: fixed rows for destinations up to kFixedWidth wide (so
// that drawing never allocates), grown ones for anything wider.
struct StretchScratch {
  int32_t* columns;
  int32_t* runColumns;
  int32_t* runLengths;
  uint8_t* line;  // eight spare bytes for the run stores' overshoot
  int32_t* bases;  // each piece's first source column, from the source rectangle's left
  uint8_t* masks;  // sixteen source offsets a piece
  uint8_t* row;    // the source row's part, with sixteen spare bytes behind it
};
constexpr int32_t kPickedRowMax = 4096;

StretchScratch Scratch(int32_t n) {
  constexpr int32_t kFixedWidth = 2048;
  static int32_t columns[kFixedWidth], runColumns[kFixedWidth], runLengths[kFixedWidth], bases[kFixedWidth / 16];
  static uint8_t line[kFixedWidth + 8], masks[kFixedWidth], row[kPickedRowMax + 16];
  if (n <= kFixedWidth) return {columns, runColumns, runLengths, line, bases, masks, row};
  static std::vector<int32_t> wideColumns, wideRunColumns, wideRunLengths;
  static std::vector<uint8_t> wideLine;
  if (wideColumns.size() < static_cast<size_t>(n)) {
    wideColumns.resize(static_cast<size_t>(n));
    wideRunColumns.resize(static_cast<size_t>(n));
    wideRunLengths.resize(static_cast<size_t>(n));
    wideLine.resize(static_cast<size_t>(n) + 8);
  }
  return {wideColumns.data(), wideRunColumns.data(), wideRunLengths.data(), wideLine.data(), nullptr, nullptr, nullptr};
}

// n pixels; the rows of tiles (32 and 64 pixels) are moved by fixed-size copies the compiler
// keeps in registers rather than a call each.
inline void CopyRun(uint8_t* out, const uint8_t* in, int32_t n) {
  if (n == 32) std::memcpy(out, in, 32);
  else if (n == 64) std::memcpy(out, in, 64);
  else std::memcpy(out, in, static_cast<size_t>(n));
}

// Rows of 32 pixels or more, thirty-two a step, the last step overlapping the one before: for
// rows of a few hundred pixels (the background, the ring's rows) a call of the library's copy
// each costs a third more than moving them here.
#if defined(__x86_64__)
__attribute__((target("avx2"))) void CopyWideRows(uint8_t* out, int32_t outPitch, const uint8_t* in,
                                                  int32_t inPitch, int32_t n, int32_t rows) {
  const int32_t last = n - 32;
  for (int32_t y = 0; y < rows; ++y, out += outPitch, in += inPitch) {
    for (int32_t x = 0; x < last; x += 32)
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + last), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + last)));
  }
}
#else
void CopyWideRows(uint8_t*, int32_t, const uint8_t*, int32_t, int32_t, int32_t) {}
#endif

}  // namespace

// The tiles' widths with the choice made once, not row by row.
void CopyPixelRows(uint8_t* out, int32_t outPitch, const uint8_t* in, int32_t inPitch, int32_t n, int32_t rows) {
  if (n == 32) {
    for (int32_t y = 0; y < rows; ++y, out += outPitch, in += inPitch) std::memcpy(out, in, 32);
  } else if (n == 64) {
    for (int32_t y = 0; y < rows; ++y, out += outPitch, in += inPitch) std::memcpy(out, in, 64);
  } else if (n > 64 && CanCopyWide()) {
    CopyWideRows(out, outPitch, in, inPitch, n, rows);
  } else {
    for (int32_t y = 0; y < rows; ++y, out += outPitch, in += inPitch) std::memcpy(out, in, static_cast<size_t>(n));
  }
}

int32_t Surface::BltTo(Surface* dest, int32_t x, int32_t y) {
  return Blt(dest, {x, y, x + width, y + height}, srcRect);
}

int32_t Surface::BltStretchTo(Surface* dest, int32_t x, int32_t y, int32_t w, int32_t h) {
  return Blt(dest, {x, y, x + w, y + h}, srcRect);
}

int32_t Surface::BltRectTo(Surface* dest, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  return Blt(dest, {dx, dy, dx + w, dy + h}, {sx, sy, sx + w, sy + h});
}

int32_t Surface::BltRectStretchTo(Surface* dest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, int32_t sx,
                                  int32_t sy, int32_t sw, int32_t sh) {
  return Blt(dest, {dx, dy, dx + dw, dy + dh}, {sx, sy, sx + sw, sy + sh});
}

int32_t Surface::Blt(Surface* dest, const RECT& d, const RECT& s) {
  if (IsEmpty()) return DX_OK;  // an empty sprite cell holds no picture: nothing to draw
  if (!dest || dest->IsEmpty()) return DXERR_NOSURFACE;
  if (s.left < 0 || s.top < 0 || s.right > width || s.bottom > height || s.left >= s.right || s.top >= s.bottom)
    return DXERR_INVALIDRECT;
  if (d.left >= d.right || d.top >= d.bottom) return DXERR_INVALIDRECT;

  const int64_t dw = d.Width(), dh = d.Height(), sw = s.Width(), sh = s.Height();
  const int32_t x0 = std::max(d.left, 0), x1 = std::min(d.right, dest->width);
  const int32_t y0 = std::max(d.top, 0), y1 = std::min(d.bottom, dest->height);
  if (x0 >= x1 || y0 >= y1) return DX_OK;

  // A picture of its key alone leaves the destination as it is; one without key pixels is
  // copied as if it had no key.
  const KeyCover cover = HasKey() ? keying_.cover : KeyCover::kNone;
  if (cover == KeyCover::kAll) return DX_OK;
  // A blit within one surface reads from a copy, so overlapping rectangles come out whole.
  const uint8_t* src = Pixels();
  std::vector<uint8_t> copy;
  if (dest == this) {
    copy.assign(src, src + static_cast<size_t>(width) * height);
    src = copy.data();
  }
  uint8_t* dst = dest->Pixels();
  dest->ForgetKeying();
  const bool keyed = HasKey() && cover != KeyCover::kNone;
  const uint8_t key = static_cast<uint8_t>(colourKey);
  const bool stretched = dw != sw || dh != sh;

  if (!stretched) {
    const int32_t n = x1 - x0, first = s.left + (x0 - d.left);
    if (!keyed) {
      CopyPixelRows(dst + static_cast<size_t>(y0) * dest->width + x0, dest->width,
               src + static_cast<size_t>(s.top + (y0 - d.top)) * width + first, width, n, y1 - y0);
      return DX_OK;
    }
    if (cover != KeyCover::kSome || keying_.rows.size() != static_cast<size_t>(height)) {
      for (int32_t y = y0; y < y1; ++y)
        CopyKeyed(dst + static_cast<size_t>(y) * dest->width + x0,
                  src + static_cast<size_t>(s.top + (y - d.top)) * width + first, n, key);
      return DX_OK;
    }
    // Only each row's run between its first and last non-key pixel (as offsets into the cut
    // row), and only the rows with any; a run without key pixels is copied plainly.
    const int32_t srcWidth = width, destWidth = dest->width, down = s.top - d.top;
    const KeyRow* rows = keying_.rows.data();
    const int32_t top = std::max(y0, keying_.ink.top - down), bottom = std::min(y1, keying_.ink.bottom - down);
    auto eachRow = [&](int32_t from_y, int32_t to_y) {
      for (int32_t y = from_y; y < to_y; ++y) {
        const KeyRow row = rows[y + down];
        const int32_t from = std::max<int32_t>(row.from - first, 0), to = std::min<int32_t>(row.to - first, n);
        if (from >= to) continue;
        const uint8_t* in = src + static_cast<size_t>(y + down) * srcWidth + first + from;
        uint8_t* out = dst + static_cast<size_t>(y) * destWidth + x0 + from;
        if (row.solid) CopyRun(out, in, to - from);
        else CopyKeyed(out, in, to - from, key);
      }
    };
    // The opaque block's rows share one solid run: copied as a block, without reading each row.
    const RECT& block = keying_.opaque;
    const int32_t blockTop = std::clamp(block.top - down, top, bottom), blockBottom = std::clamp(block.bottom - down, blockTop, bottom);
    const int32_t from = std::max<int32_t>(block.left - first, 0), to = std::min<int32_t>(block.right - first, n);
    if (blockTop < blockBottom && from < to) {
      eachRow(top, blockTop);
      CopyPixelRows(dst + static_cast<size_t>(blockTop) * destWidth + x0 + from, destWidth,
               src + static_cast<size_t>(blockTop + down) * srcWidth + first + from, srcWidth, to - from,
               blockBottom - blockTop);
      eachRow(blockBottom, bottom);
    } else {
      eachRow(top, bottom);
    }
    return DX_OK;
  }

  // Nearest neighbour: destination column i of the whole rectangle reads source column
  // s.left + i * sw / dw (and likewise for rows), whatever part of it survives the cut. The
  // columns are worked out once for the blit; each source row used is stretched once into a
  // line, which every destination row that reads it copies (or copies keyed).
  const int32_t n = x1 - x0;
  const StretchScratch scratch = Scratch(n);
  {
    const int64_t firstColumn = (x0 - d.left) * sw;
    const int32_t columnStep = static_cast<int32_t>(sw / dw), remainderStep = static_cast<int32_t>(sw % dw);
    int64_t column = s.left + firstColumn / dw, remainder = firstColumn % dw;
    for (int32_t i = 0; i < n; ++i) {
      scratch.columns[i] = static_cast<int32_t>(column);
      column += columnStep;
      remainder += remainderStep;
      if (remainder >= dw) {
        remainder -= dw;
        ++column;
      }
    }
  }
  // Enlarged: the line is written as runs of one source pixel each.
  int32_t runs = 0, longest = 0;
  if (dw >= sw) {
    for (int32_t i = 0; i < n; ++runs) {
      int32_t j = i + 1;
      while (j < n && scratch.columns[j] == scratch.columns[i]) ++j;
      scratch.runColumns[runs] = scratch.columns[i];
      scratch.runLengths[runs] = j - i;
      longest = std::max(longest, j - i);
      i = j;
    }
  }
  // Enlarged from a row that fits the scratch: whole pieces of sixteen are picked by index when
  // each reads within sixteen source pixels.
  const int32_t pieces = n / 16;
  bool picked = dw >= sw && scratch.bases && sw <= kPickedRowMax && pieces > 0 && CanPickPieces();
  for (int32_t c = 0; picked && c < pieces; ++c) {
    const int32_t base = scratch.columns[16 * c];
    picked = scratch.columns[16 * c + 15] - base < 16;
    scratch.bases[c] = base - s.left;
    for (int32_t j = 0; j < 16; ++j) scratch.masks[16 * c + j] = static_cast<uint8_t>(scratch.columns[16 * c + j] - base);
  }
  // Plain local pointers: the line's byte stores could otherwise be taken to change them.
  uint8_t* const line = scratch.line;
  const int32_t* const columns = scratch.columns;
  const int32_t* const runColumns = scratch.runColumns;
  const int32_t* const runLengths = scratch.runLengths;
  int32_t lineRow = -1;
  // The source row s.top + (y - d.top) * sh / dh, stepped as the columns are.
  const int64_t firstRow = (y0 - d.top) * sh;
  const int64_t rowStep = sh / dh, rowRemainderStep = sh % dh;
  int64_t sourceRow = s.top + firstRow / dh, rowRemainder = firstRow % dh;
  for (int32_t y = y0; y < y1; ++y) {
    const int32_t sy = static_cast<int32_t>(sourceRow);
    sourceRow += rowStep;
    rowRemainder += rowRemainderStep;
    if (rowRemainder >= dh) {
      rowRemainder -= dh;
      ++sourceRow;
    }
    if (sy != lineRow) {
      lineRow = sy;
      const uint8_t* row = src + static_cast<size_t>(sy) * width;
      if (picked) {
        std::memcpy(scratch.row, row + s.left, static_cast<size_t>(sw));
        PickPieces(line, scratch.row, scratch.bases, scratch.masks, pieces);
        for (int32_t i = 16 * pieces; i < n; ++i) line[i] = row[columns[i]];
      } else if (runs > 0 && longest <= 8) {
        // Eight copies a store: the next run writes over what overshot (the line has room).
        uint8_t* at = line;
        for (int32_t r = 0; r < runs; ++r) {
          const uint64_t eight = row[runColumns[r]] * 0x0101010101010101ull;
          std::memcpy(at, &eight, 8);
          at += runLengths[r];
        }
      } else if (runs > 0) {
        uint8_t* at = line;
        for (int32_t r = 0; r < runs; ++r) {
          std::memset(at, row[runColumns[r]], static_cast<size_t>(runLengths[r]));
          at += runLengths[r];
        }
      } else {
        for (int32_t i = 0; i < n; ++i) line[i] = row[columns[i]];
      }
    }
    uint8_t* out = dst + static_cast<size_t>(y) * dest->width + x0;
    if (!keyed) std::memcpy(out, line, static_cast<size_t>(n));
    else CopyKeyed(out, line, n, key);
  }
  return DX_OK;
}
