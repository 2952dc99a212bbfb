// Bringing images to the display's depth, and the sprite-sheet factories.
#include <cstdlib>
#include <cstring>

#include "platform/display.h"
#include "platform/image_data.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"

namespace {

// Position of the lowest set bit: 0xF800 gives 11. The test for a zero mask ends the loop, which
// would otherwise never stop, and gives 0.
uint8_t LowestBit(uint32_t mask) {
  uint8_t shift = 0;
  while (mask && !(mask & 1u)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// Drops each channel's low bits and moves the rest into place. With the default layout, red 255,
// green 128 and blue 0 give (31 << 11) | (32 << 5) = 0xFC00.
uint16_t Pack(const PixelFormat16& f, uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<uint16_t>(((r >> f.redLoss) << f.redShift) | ((g >> f.greenLoss) << f.greenShift) |
                               ((b >> f.blueLoss) << f.blueShift));
}

}  // namespace

void PackPixels24To16(const PixelFormat16& format, const uint8_t* source, uint8_t* destination, uint32_t byteCount) {
  // byteCount counts source bytes; a remainder short of three is ignored. The destination needs
  // two bytes for each whole pixel.
  for (uint32_t i = 0; i < byteCount / 3; ++i) {
    // Source pixels are stored blue, green, red, so red is read from the third byte; the result is
    // written low byte first.
    const uint16_t p = Pack(format, source[3 * i + 2], source[3 * i + 1], source[3 * i]);
    destination[2 * i] = static_cast<uint8_t>(p);
    destination[2 * i + 1] = static_cast<uint8_t>(p >> 8);
  }
}

void Display::ReadPixelFormat(uint32_t redMask, uint32_t greenMask, uint32_t blueMask) {
  auto fill = [](uint32_t mask, uint8_t& max, uint8_t& loss, uint8_t& shift) {
    shift = LowestBit(mask);
    max = static_cast<uint8_t>(mask >> shift);
    // A five-bit channel loses 3 of its 8 bits, any other is taken as six bits wide. Mask 0x07E0
    // gives shift 5, max 63 and loss 2.
    loss = max == 31 ? 3 : 2;
  };
  fill(redMask, pixelFormat16.redMax, pixelFormat16.redLoss, pixelFormat16.redShift);
  fill(greenMask, pixelFormat16.greenMax, pixelFormat16.greenLoss, pixelFormat16.greenShift);
  fill(blueMask, pixelFormat16.blueMax, pixelFormat16.blueLoss, pixelFormat16.blueShift);
}

uint16_t Display::PackRgb(uint32_t colour) const {
  return Pack(pixelFormat16, static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
              static_cast<uint8_t>(colour));
}

// Only the conversions a display of another depth needs; this platform's display is 8-bit, so
// images of other depths stay as they are (and the surface copy refuses them).
int32_t Display::ConvertImageDepth(ImageData* image) {
  // The result is 0 on every path, converted or not; the image's biBitCount tells what it holds
  // afterwards.
  if (!image || !image->pixels) return 0;
  const int32_t from = image->header.biBitCount;
  if (from == bitsPerPixel) return 0;
  const size_t count = static_cast<size_t>(image->header.biWidth) * image->header.biHeight;
  if (from == 8 && (bitsPerPixel == 24 || bitsPerPixel == 16)) {
    auto* rgb = static_cast<uint8_t*>(std::calloc(count * 3, 1));
    if (!rgb) return 0;
    for (size_t i = 0; i < count; ++i) {
      const RGBQUAD& q = image->palette[image->pixels[i]];
      rgb[3 * i] = q.rgbBlue;
      rgb[3 * i + 1] = q.rgbGreen;
      rgb[3 * i + 2] = q.rgbRed;
    }
    // Freed only after the loop has read the last index. The buffers come from calloc and go
    // through free, so an image's pixels must never come from new.
    std::free(image->pixels);
    image->pixels = rgb;
    image->SetBitsPerPixel(24);
  }
  // Tests the image's depth afresh, so an 8-bit image just widened to 24 bits goes on to 16 here.
  // If this second allocation fails, it stays a valid 24-bit image.
  if (image->header.biBitCount == 24 && bitsPerPixel == 16) {
    auto* packed = static_cast<uint8_t*>(std::calloc(count * 2, 1));
    if (!packed) return 0;
    PackPixels24To16(pixelFormat16, image->pixels, packed, static_cast<uint32_t>(count * 3));
    std::free(image->pixels);
    image->pixels = packed;
    image->SetBitsPerPixel(16);
  }
  return 0;
}

uint32_t Display::ConvertKeyForImage(ImageData* image, uint32_t keyColour, uint32_t keyIndex) {
  // Conversion loses the indices, so the key entry is first given the key colour itself; its
  // pixels then come out in exactly the colour that is keyed.
  if (image && image->header.biBitCount == 8 && bitsPerPixel != 8 && keyColour != COLOUR_KEY_NONE &&
      keyIndex < 256) {
    image->palette[keyIndex] = {static_cast<uint8_t>(keyColour), static_cast<uint8_t>(keyColour >> 8),
                                static_cast<uint8_t>(keyColour >> 16), 0};
  }
  // Done before the test for no key, because images without one need the display's depth too.
  ConvertImageDepth(image);
  if (keyColour == COLOUR_KEY_NONE) return COLOUR_KEY_NONE;
  // On a paletted display the key is the index, and keyColour only says whether there is one.
  if (bitsPerPixel == 8) return keyIndex;
  if (bitsPerPixel == 16) return PackRgb(keyColour);
  return keyColour;
}

int32_t Display::CreateSpriteSheet(SpriteSheet** out, ImageData* image, int32_t cellWidth, int32_t cellHeight,
                                   uint32_t surfaceCaps, uint32_t keyColour, uint32_t keyIndex, int32_t scanCells,
                                   int32_t sysMem) {
  auto* sheet = new SpriteSheet();
  sheet->parent = this;
  const uint32_t key = ConvertKeyForImage(image, keyColour, keyIndex);
  if (sheet->InitFromImage(this, image, cellWidth, cellHeight, surfaceCaps, key, scanCells, sysMem) != DX_OK) {
    // The cells cut before the failure go with the sheet.
    sheet->DestroyTree();
    delete sheet;
    return 0;
  }
  *out = sheet;
  // Joined to the tree only after success, so the failure path above can delete the sheet without
  // unlinking it.
  AddChild(sheet);
  return 1;
}

int32_t Display::CreateBlankSpriteSheet(SpriteSheet** out, int32_t count, int32_t w, int32_t h,
                                        uint32_t surfaceCaps, uint32_t key, int32_t sysMem) {
  auto* sheet = new SpriteSheet();
  sheet->parent = this;
  if (sheet->InitBlank(this, count, w, h, surfaceCaps, key, sysMem) != DX_OK) {
    // Takes down whatever cells were made before the failure; the caller's pointer is left unset.
    sheet->DestroyTree();
    delete sheet;
    return 0;
  }
  *out = sheet;
  AddChild(sheet);
  return 1;
}
