// Pictures of the run as PNG files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sys/types.h"

namespace runner {

// Writes an 8-bit picture (rows top down, width bytes each) as a true-colour PNG through the
// palette. The file is written whole or not at all; false with the reason in error.
bool WritePalettedPng(const std::string& path, const uint8_t* pixels, int32_t width, int32_t height,
                      const sys::PaletteEntry palette[256], std::string& error);

// The same for a true-colour picture (three bytes a pixel, red first, rows top down).
bool WriteRgbPng(const std::string& path, const uint8_t* rgb, int32_t width, int32_t height, std::string& error);

// A true-colour picture, three bytes a pixel, rows top down.
struct RgbPicture {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

// Reads a PNG file of any colour type into `out` as true colour. Pictures wider or taller than
// `maxSide` are refused, so that a damaged or strange file cannot ask for any amount of memory.
bool ReadRgbPng(const std::string& path, RgbPicture& out, std::string& error, int32_t maxSide = 4096);

}  // namespace runner
