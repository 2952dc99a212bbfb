// Shared helpers of the renderer's tests: palettes with the awkward cases of a nearest-colour
// search (repeated colours, exact ties, black outside the allowed range) and a scratch folder.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/image_data.h"
#include "platform/win_types.h"
#include "temp_folder.h"

// The game's master palette from its picture resource.
inline bool LoadMasterPalette(PALETTEENTRY out[256]) {
  ImageData image;
  if (!image.LoadBitmapResource(200)) return false;
  for (int32_t i = 0; i < 256; ++i)
    out[i] = {image.palette[i].rgbRed, image.palette[i].rgbGreen, image.palette[i].rgbBlue, 0};
  return true;
}

// A reproducible scattered palette.
inline void FillScatteredPalette(PALETTEENTRY out[256], uint32_t seed) {
  for (int32_t i = 0; i < 256; ++i) {
    seed = seed * 1103515245u + 12345u;
    out[i] = {static_cast<uint8_t>(seed >> 8), static_cast<uint8_t>(seed >> 16), static_cast<uint8_t>(seed >> 24),
              static_cast<uint8_t>(i)};
  }
}

// Few distinct colours on an even grid, each repeated: the search meets exact ties everywhere.
inline void FillCoarsePalette(PALETTEENTRY out[256]) {
  for (int32_t i = 0; i < 256; ++i) {
    const int32_t k = i % 27;
    out[i] = {static_cast<uint8_t>(k % 3 * 100), static_cast<uint8_t>(k / 3 % 3 * 100),
              static_cast<uint8_t>(k / 9 * 100), 0};
  }
}

class ScratchFolder {
 public:
  ScratchFolder() : path_(MakeTempFolder("render_test").string()) {}
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  // The folder with its trailing separator, as the user-data folder is given.
  std::string Prefix() const { return path_ + "/"; }
  std::string File(const std::string& name) const { return Prefix() + name; }

 private:
  std::string path_;
};
