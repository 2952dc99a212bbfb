// Reading a picture the headless runner wrote: the PNG as rows of RGB bytes, and counts of the
// pixels near a colour in a rectangle.
#pragma once
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

struct RgbPicture {
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> rgb;  // empty when the file could not be read

  // Pixels in [x0, x1) x [y0, y1) whose channels each lie within tolerance of colour 0xRRGGBB.
  int Count(int x0, int y0, int x1, int y1, uint32_t colour, int tolerance = 0) const {
    int n = 0;
    for (int y = y0; y < y1 && y < static_cast<int>(height); ++y)
      for (int x = x0; x < x1 && x < static_cast<int>(width); ++x) {
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        n += std::abs(p[0] - static_cast<int>(colour >> 16 & 0xFF)) <= tolerance &&
             std::abs(p[1] - static_cast<int>(colour >> 8 & 0xFF)) <= tolerance &&
             std::abs(p[2] - static_cast<int>(colour & 0xFF)) <= tolerance;
      }
    return n;
  }
};

inline RgbPicture ReadRgb(const std::string& path) {
  RgbPicture picture;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return picture;
  picture.width = image.width;
  picture.height = image.height;
  picture.rgb = std::move(rgb);
  return picture;
}
