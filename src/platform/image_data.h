// A bitmap in memory: the input of every surface and sprite-sheet factory. Rows are bottom-up as
// in a device-independent bitmap, with no filler bytes at their ends.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/win_types.h"

struct ImageData {
  ImageData() = default;
  ~ImageData() { Free(); }
  ImageData(const ImageData&) = delete;
  ImageData& operator=(const ImageData&) = delete;

  // Zeroed pixels of that size; 0 when the size is absurd or memory runs out. The palette stays.
  int32_t Init(int32_t width, int32_t height, int32_t bitsPerPixel);
  void Free();
  void SetBitsPerPixel(uint16_t bits);

  // Reads a BITMAP resource (or the same bytes from elsewhere) through the checked bitmap reader:
  // 8-bit pictures with their colour table, 24-bit ones blue-green-red. 1 on success; 0 with the
  // reason in *error otherwise, leaving the image empty.
  int32_t LoadBitmapResource(uint32_t resourceId, std::string* error = nullptr);
  int32_t LoadBitmap(std::span<const uint8_t> dib, std::string* error = nullptr);

  uint8_t* pixels = nullptr;
  int32_t stride = 0;
  BITMAPINFOHEADER header;
  RGBQUAD palette[256] = {};
};
