/*
 * Decodes and encodes bitmaps between their stored form, with rows padded to four bytes, and an
 * in-memory form without filler. Reading goes in stages, each relying on the one before: header
 * fields, dimensions, colour table, pixel extent, and only then allocation and copying. Sizes are
 * computed in 64 bits. The output image is replaced only when the whole decode succeeds.
 */
#include "platform/formats/dib.h"

#include <cstring>

#include "platform/formats/byte_io.h"

namespace fmt {

// Rounds the row's bits up to whole 32-bit words: 5 pixels of 8 bits give (40 + 31) / 32 = 2
// words, 8 bytes; 3 pixels of 24 bits give 3 words, 12 bytes.
uint64_t DibPaddedStride(int64_t width, int bitsPerPixel) {
  return (static_cast<uint64_t>(width) * static_cast<uint64_t>(bitsPerPixel) + 31) / 32 * 4;
}

namespace {

bool Fail(std::string& error, const char* why) {
  error = why;
  return false;
}

}  // namespace

bool ReadDib(std::span<const uint8_t> data, DibImage& out, std::string& error) {
  ByteReader r(data);
  const uint32_t headerSize = r.U32();
  const int32_t width = r.I32();
  const int32_t rawHeight = r.I32();
  const uint16_t planes = r.U16();
  const uint16_t bits = r.U16();
  const uint32_t compression = r.U32();
  r.Skip(12);  // image size (often 0 for uncompressed data) and resolution: not needed
  const uint32_t coloursUsed = r.U32();
  r.Skip(4);  // important colours
  // One test covers the reads above, since a failed reader stays failed and yields zeros.
  if (!r.Ok()) return Fail(error, "bitmap shorter than its info header");
  // The header's own size says where the colour table starts, so longer headers are skipped over
  // by it.
  if (headerSize < kDibHeaderSize || headerSize > data.size())
    return Fail(error, "bitmap info header size is invalid");
  if (planes != 1) return Fail(error, "bitmap plane count is not 1");
  if (bits != 8 && bits != 24) return Fail(error, "bitmap depth is neither 8 nor 24 bits");
  if (compression != 0) return Fail(error, "bitmap is compressed");

  // Dimensions in 64 bits: a height of INT32_MIN has no positive counterpart in 32.
  const int64_t height = rawHeight < 0 ? -static_cast<int64_t>(rawHeight) : rawHeight;
  const bool topDown = rawHeight < 0;
  if (width <= 0 || height == 0) return Fail(error, "bitmap has no pixels");
  // Both limits matter: 16384 x 16384 passes the side test but has four times the pixels allowed.
  if (width > kDibMaxSide || height > kDibMaxSide ||
      static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kDibMaxPixels)
    return Fail(error, "bitmap dimensions are absurd");

  uint64_t colours = coloursUsed;
  if (bits == 8) {
    if (colours == 0) colours = 256;
    if (colours > 256) return Fail(error, "bitmap colour count exceeds 256");
  }
  // A 24-bit picture may carry a colour table too (a hint for palette displays); it is skipped.
  const uint64_t tableEnd = static_cast<uint64_t>(headerSize) + colours * 4;
  // This must come before the pixel test, whose data.size() - tableEnd would otherwise wrap
  // around.
  if (tableEnd > data.size()) return Fail(error, "bitmap colour table runs past the data");

  const uint64_t stride = DibPaddedStride(width, bits);
  const uint64_t rowBytes = static_cast<uint64_t>(width) * (bits / 8);
  // The last row's filler may be missing in some writers' output; its pixels may not.
  const uint64_t pixelBytes = stride * static_cast<uint64_t>(height - 1) + rowBytes;
  // For 5 x 2 pixels at 8 bits the stride is 8 and a row 5 bytes, so 8 + 5 = 13 bytes are enough,
  // not 16.
  if (pixelBytes > data.size() - tableEnd) return Fail(error, "bitmap pixels run past the data");

  DibImage img;
  img.width = width;
  img.height = static_cast<int32_t>(height);
  img.bitsPerPixel = bits;
  img.colourCount = bits == 8 ? static_cast<uint32_t>(colours) : 0;
  const uint8_t* table = data.data() + headerSize;
  for (uint32_t i = 0; i < img.colourCount; ++i) {
    img.palette[i] = {table[4 * i], table[4 * i + 1], table[4 * i + 2], table[4 * i + 3]};
  }
  img.pixels.resize(rowBytes * static_cast<uint64_t>(height));
  const uint8_t* src = data.data() + tableEnd;
  for (int64_t stored = 0; stored < height; ++stored) {
    // Keep memory bottom-up whatever order the file uses.
    const int64_t memRow = topDown ? height - 1 - stored : stored;
    // In a top-down file of 3 rows, stored row 0 is the picture's top and goes to memory row 2.
    // Source steps use the padded stride, destination steps the bare row.
    std::memcpy(img.pixels.data() + memRow * rowBytes, src + stored * stride, rowBytes);
  }
  out = std::move(img);
  error.clear();
  return true;
}

std::vector<uint8_t> WriteDib(const DibImage& image) {
  const uint64_t stride = DibPaddedStride(image.width, image.bitsPerPixel);
  const size_t rowBytes = image.Stride();
  const bool indexed = image.bitsPerPixel == 8;
  ByteWriter w;
  w.U32(kDibHeaderSize);
  w.I32(image.width);
  w.I32(image.height);
  w.U16(1);
  w.U16(image.bitsPerPixel);
  w.U32(0);
  w.U32(static_cast<uint32_t>(stride * static_cast<uint64_t>(image.height)));
  w.U32(2835);  // 72 dpi, as paint programs write
  w.U32(2835);
  w.U32(0);
  w.U32(0);
  if (indexed) {
    // The whole palette is written whatever colourCount says, so an image with fewer colours reads
    // back with a count of 256.
    for (const DibColour& c : image.palette) {
      w.U8(c.blue);
      w.U8(c.green);
      w.U8(c.red);
      w.U8(0);
    }
  }
  // Memory is already bottom-up, so rows go out in order under a positive height.
  for (int32_t y = 0; y < image.height; ++y) {
    w.Bytes(image.pixels.data() + static_cast<size_t>(y) * rowBytes, rowBytes);
    w.Zeros(stride - rowBytes);
  }
  return std::move(w.Data());
}

}  // namespace fmt
