/*
 * Owns one block of pixels together with the header, stride and palette that describe it. Loading
 * runs from resource lookup through the bitmap reader into Init, which allocates the block that
 * the decoded rows are copied into. Each load first drops the old pixels, so a null pixels pointer
 * marks an empty image, though its header may still hold old values.
 */
#include "platform/image_data.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/formats/dib.h"
#include "platform/sys/resources.h"

int32_t ImageData::Init(int32_t width, int32_t height, int32_t bitsPerPixel) {
  Free();
  if (width <= 0 || height <= 0 || width > fmt::kDibMaxSide || height > fmt::kDibMaxSide ||
      (bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32))
    return 0;
  // Widened before multiplying so the product is formed in 64 bits. A 24-bit picture of 10 x 4
  // takes 3 * 10 * 4 = 120 bytes, with a stride of 30.
  const uint64_t size = static_cast<uint64_t>(bitsPerPixel / 8) * width * height;
  header = BITMAPINFOHEADER{};
  header.biWidth = width;
  header.biHeight = height;
  header.biBitCount = static_cast<uint16_t>(bitsPerPixel);
  header.biSizeImage = static_cast<uint32_t>(size);
  pixels = static_cast<uint8_t*>(std::calloc(size, 1));
  if (!pixels) return 0;
  stride = bitsPerPixel / 8 * width;
  return 1;
}

void ImageData::Free() {
  std::free(pixels);
  // Init, the loaders and the destructor all call Free, so the pointer is cleared to keep a
  // repeated call from freeing twice.
  pixels = nullptr;
}

// Changes only how the pixels are described: they are neither converted nor reallocated.
void ImageData::SetBitsPerPixel(uint16_t bits) {
  header.biBitCount = bits;
  stride = bits / 8 * header.biWidth;
}

int32_t ImageData::LoadBitmapResource(uint32_t resourceId, std::string* error) {
  sys::ResourceView view;
  if (!sys::FindResource("BITMAP", resourceId, view)) {
    // LoadBitmap is not reached on this path, so the old picture is dropped here.
    Free();
    if (error) *error = "no BITMAP resource " + std::to_string(resourceId);
    return 0;
  }
  return LoadBitmap({view.data, view.size}, error);
}

int32_t ImageData::LoadBitmap(std::span<const uint8_t> dib, std::string* error) {
  Free();
  fmt::DibImage image;
  std::string why;
  if (!fmt::ReadDib(dib, image, why)) {
    if (error) *error = why;
    return 0;
  }
  if (!Init(image.width, image.height, image.bitsPerPixel)) {
    if (error) *error = "out of memory";
    return 0;
  }
  // The reader already dropped the rows' filler bytes and turned top-down pictures bottom-up.
  std::memcpy(pixels, image.pixels.data(), std::min<size_t>(image.pixels.size(), header.biSizeImage));
  for (int i = 0; i < 256; ++i) {
    const auto& c = image.palette[i];
    palette[i] = {c.blue, c.green, c.red, 0};
  }
  header.biClrUsed = image.colourCount;
  return 1;
}
