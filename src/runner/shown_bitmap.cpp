/*
 * Fills the run context with a 640 x 480 picture of palette indices made from a BITMAP resource.
 * An 8-bit bitmap brings its own palette and its pixels are copied; another depth borrows the
 * master palette and each pixel is matched to its nearest colour. The context is written only
 * after the decoding has succeeded.
 */
#include <cstring>
#include <string>

#include "platform/sys/resources.h"
#include "runner/run_context.h"

#include "platform/formats/dib.h"

namespace runner {

namespace {

bool Decode(uint32_t id, fmt::DibImage& image, std::string& error) {
  sys::ResourceView view;
  if (!sys::FindResource("BITMAP", id, view)) {
    error = "no BITMAP resource " + std::to_string(id);
    return false;
  }
  std::string why;
  if (!fmt::ReadDib({view.data, view.size}, image, why)) {
    error = "BITMAP " + std::to_string(id) + ": " + why;
    return false;
  }
  return true;
}

void ToPalette(const fmt::DibPalette& from, sys::PaletteEntry to[256]) {
  for (int i = 0; i < 256; ++i) to[i] = {from[i].red, from[i].green, from[i].blue, 0};
}

// Squared distance in RGB, at most 3 * 255 * 255 = 195075, so the first entry always beats the
// starting value. On a tie the lowest index wins.
uint8_t Nearest(const sys::PaletteEntry palette[256], uint8_t r, uint8_t g, uint8_t b) {
  int best = 0, bestDistance = 1 << 30;
  for (int i = 0; i < 256; ++i) {
    int dr = palette[i].red - r, dg = palette[i].green - g, db = palette[i].blue - b;
    int d = dr * dr + dg * dg + db * db;
    if (d < bestDistance) best = i, bestDistance = d;
  }
  return static_cast<uint8_t>(best);
}

}  // namespace

bool LoadShownBitmap(uint32_t id, RunContext& context, std::string& error) {
  fmt::DibImage image;
  if (!Decode(id, image, error)) return false;
  if (image.bitsPerPixel == 8) {
    ToPalette(image.palette, context.palette);
  } else {
    // A true-colour picture has no palette of its own: show it through the master palette.
    fmt::DibImage master;
    std::string why;
    // `why` stays empty when the decoding worked, which is how the message below tells a wrong
    // depth from a missing bitmap.
    if (!Decode(200, master, why) || master.bitsPerPixel != 8) {
      error = "BITMAP " + std::to_string(id) + " has no palette and the master palette is missing (" +
              (why.empty() ? "BITMAP 200 is not 8-bit" : why) + ")";
      return false;
    }
    ToPalette(master.palette, context.palette);
  }
  // A smaller bitmap sits at the top left with index 0 around it; a larger one is cut at the right
  // and bottom.
  context.picture.assign(640 * 480, 0);
  const int32_t w = image.width < 640 ? image.width : 640;
  const int32_t h = image.height < 480 ? image.height : 480;
  for (int32_t y = 0; y < h; ++y) {
    const uint8_t* src = image.TopRow(y);
    uint8_t* dst = &context.picture[static_cast<size_t>(y) * 640];
    if (image.bitsPerPixel == 8) {
      std::memcpy(dst, src, static_cast<size_t>(w));
    } else {
      // Three bytes a pixel, stored blue, green, red.
      for (int32_t x = 0; x < w; ++x)
        dst[x] = Nearest(context.palette, src[3 * x + 2], src[3 * x + 1], src[3 * x]);
    }
  }
  context.hasPicture = true;
  return true;
}

}  // namespace runner
