// Device-independent bitmaps as the BITMAP resources hold them: a 40-byte info header, a colour
// table and the pixel rows, with no file header in front. The game, the asset tools and the
// checker all go through this one reader, so a bad resource is refused in one place.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fmt {

// One colour-table entry, in the order a DIB stores it.
struct DibColour {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t reserved = 0;
  friend bool operator==(const DibColour&, const DibColour&) = default;
};

using DibPalette = std::array<DibColour, 256>;

// A decoded picture. Rows are kept bottom-up (the picture's top row is the last one in memory)
// with no filler bytes, the layout the game's image records use; 24-bit pixels are blue, green,
// red. The palette holds `colourCount` entries from the file; the rest are zero.
struct DibImage {
  int32_t width = 0;
  int32_t height = 0;  // always positive once decoded
  uint16_t bitsPerPixel = 8;
  uint32_t colourCount = 0;
  DibPalette palette{};
  std::vector<uint8_t> pixels;

  size_t Stride() const { return static_cast<size_t>(bitsPerPixel / 8) * static_cast<size_t>(width); }
  // Row y counted from the top of the picture.
  uint8_t* TopRow(int32_t y) { return pixels.data() + Stride() * static_cast<size_t>(height - 1 - y); }
  const uint8_t* TopRow(int32_t y) const {
    return pixels.data() + Stride() * static_cast<size_t>(height - 1 - y);
  }
};

inline constexpr size_t kDibHeaderSize = 40;
// Larger pictures than this are refused as damaged: the game's biggest is a few hundred pixels.
inline constexpr int32_t kDibMaxSide = 16384;
inline constexpr uint64_t kDibMaxPixels = 64ull * 1024 * 1024;

// Bytes per stored row, padded to four bytes.
uint64_t DibPaddedStride(int64_t width, int bitsPerPixel);

// Decodes a DIB. Accepts 8-bit (colour count 0 meaning 256) and 24-bit uncompressed pictures,
// bottom-up or top-down (negative height), with info headers of 40 bytes or longer. Refuses
// compression, other depths, zero or absurd sizes, colour tables and pixel data that run past
// the end of `data`. On failure returns false and says why in `error`.
bool ReadDib(std::span<const uint8_t> data, DibImage& out, std::string& error);

// Encodes a picture as a bottom-up DIB. An 8-bit picture gets a full 256-entry colour table
// (colour count written as 0). The image must be consistent (pixels.size() == Stride()*height).
std::vector<uint8_t> WriteDib(const DibImage& image);

}  // namespace fmt
