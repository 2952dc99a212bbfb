// Bitmaps: the checked DIB reader into an image, then a sprite sheet cut from it. The first two
// bytes are the cell width and height asked for (0: the whole picture), the rest the DIB.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "fuzz_support.h"
#include "platform/display.h"
#include "platform/dx_root.h"
#include "platform/formats/dib.h"
#include "platform/image_data.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "platform/sys/headless/headless_host.h"

namespace {

// The host and the root are static because the display made from them serves every later input of
// the process; only the first call builds anything.
Display* TheDisplay() {
  static Display* display = [] {
    static std::unique_ptr<sys::HeadlessHost> host = sys::CreateHeadlessHost();
    host->GetWindow().Open("fuzz", false);
    static DxRoot root;
    Display* d = nullptr;
    if (root.CreateDisplay(&d, {.window = &host->GetWindow(), .presentMode = 2, .systemMemory = true}) != 1)
      fuzz::Fail("no display");
    return d;
  }();
  return display;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int32_t cellWidth = data[0], cellHeight = data[1];
  const auto dib = fuzz::Bytes(data + 2, size - 2);
  ImageData image;
  fmt::DibImage claimed;
  std::string error;
  const bool valid = fmt::ReadDib(dib, claimed, error);
  // LoadBitmap runs on refused bytes too, so both readers must agree on rejection as well as on
  // acceptance.
  fuzz::Expect((image.LoadBitmap(dib) == 1) == valid, "the image and the bitmap reader disagree");
  if (!valid) return 0;

  // What the header claims, read straight from the bytes.
  int32_t width = 0, height = 0;
  // These fixed offsets are read only after the reader has accepted the bytes, since a refused
  // input may be too short for them.
  uint16_t bits = 0;
  std::memcpy(&width, dib.data() + 4, 4);
  std::memcpy(&height, dib.data() + 8, 4);
  std::memcpy(&bits, dib.data() + 14, 2);
  // A negative height marks a top-down picture; the image must hold it as a positive number of
  // rows.
  fuzz::Expect(image.header.biWidth == width && image.header.biHeight == std::abs(height),
               "an image of another size than its header");
  fuzz::Expect(image.header.biBitCount == bits && (bits == 8 || bits == 24), "an image of another depth");
  if (bits == 8) {
    uint32_t headerSize = 0, colours = 0;
    std::memcpy(&headerSize, dib.data(), 4);
    std::memcpy(&colours, dib.data() + 32, 4);
    // A stored count of 0 stands for the full 256 entries of an 8-bit picture. The table follows
    // the header, four bytes an entry in the order blue, green, red; the fourth byte is not
    // compared.
    if (colours == 0) colours = 256;
    fuzz::Expect(colours <= 256, "an accepted colour table above 256");
    for (uint32_t i = 0; i < colours; ++i) {
      const uint8_t* c = dib.data() + headerSize + 4 * i;
      fuzz::Expect(image.palette[i].rgbBlue == c[0] && image.palette[i].rgbGreen == c[1] && image.palette[i].rgbRed == c[2],
                   "a palette entry not as the file has it");
    }
  }

  Display* display = TheDisplay();
  SpriteSheet* sheet = nullptr;
  // A refused sheet is no finding: the input simply ends here, with nothing to destroy.
  if (display->CreateSpriteSheet(&sheet, &image, cellWidth, cellHeight, 0, 0xFF00FF, 0, 1, 0) != 1) return 0;
  // A 12 x 10 picture with cells of 4 x 5 must give 3 * 2 = 6 cells; asked for 0 x 0, it gives one
  // cell of 12 x 10. Remainders at the edges make no cell.
  const int32_t w = cellWidth ? cellWidth : width, h = cellHeight ? cellHeight : std::abs(height);
  fuzz::Expect(sheet->CellCount() == (width / w) * (std::abs(height) / h), "cells not as many as fit the picture");
  for (int32_t k = 0; k < sheet->CellCount(); ++k)
    if (const Surface* cell = sheet->Cell(k))
      fuzz::Expect((cell->width == w && cell->height == h) || (cell->width == 0 && cell->height == 0),
                   "a cell of another size");
  // The display outlives this input, so the sheet has to be removed from it here or sheets would
  // pile up from run to run.
  display->DestroyChild(sheet->indexInParent);
  return 0;
}
