/*
 * Composes a sheet in memory and writes it as one PNG at the end. For each entry WriteContactSheet
 * works out a cell, reads the picture, and has the Canvas draw the halved view or a plain box,
 * then the number. Drawing goes through Canvas::Put, which does the clipping for the other
 * methods.
 */
#include "runner/contact_sheet.h"

#include <algorithm>
#include <array>

#include "runner/png_writer.h"

namespace runner {
namespace {

constexpr int32_t kThumbW = 320, kThumbH = 240;  // half the screen
constexpr int32_t kGap = 8;
// A digit is 5 rows at scale 2, 10 pixels high; drawn 3 below the view it ends at 13, inside these
// 16.
constexpr int32_t kLabelH = 16;
constexpr int32_t kDigitScale = 2;

// Digits 0-9 in a 3 x 5 grid, a row a byte (bit 2 the left column).
constexpr std::array<std::array<uint8_t, 5>, 10> kDigits{{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
}};

// Pixels lie row by row, three bytes each; rgb must hold width * height * 3 bytes before the first
// Put, which does not grow it.
struct Canvas {
  int32_t width, height;
  std::vector<uint8_t> rgb;

  void Put(int32_t x, int32_t y, uint8_t r, uint8_t g, uint8_t b) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
    p[0] = r;
    p[1] = g;
    p[2] = b;
  }

  void Fill(int32_t x0, int32_t y0, int32_t w, int32_t h, uint8_t r, uint8_t g, uint8_t b) {
    for (int32_t y = y0; y < y0 + h; ++y)
      for (int32_t x = x0; x < x0 + w; ++x) Put(x, y, r, g, b);
  }

  void Number(int32_t x, int32_t y, int32_t value) {
    const std::string text = std::to_string(value);
    for (char c : text) {
      // Another character, such as a minus sign, draws nothing but still takes up its width.
      if (c >= '0' && c <= '9') {
        const auto& rows = kDigits[static_cast<size_t>(c - '0')];
        // 4 >> rx tests the columns from the left: the second row of the digit 1 is 6, so columns
        // 0 and 1 are lit and column 2 is not.
        for (int32_t ry = 0; ry < 5; ++ry)
          for (int32_t rx = 0; rx < 3; ++rx)
            if (rows[static_cast<size_t>(ry)] & (4 >> rx))
              Fill(x + rx * kDigitScale, y + ry * kDigitScale, kDigitScale, kDigitScale, 240, 240, 240);
      }
      // Three columns and a blank one at scale 2 make 8 pixels a character.
      x += 4 * kDigitScale;
    }
  }

  // The picture at half size (each pixel the mean of a 2 x 2 block), cut or padded to the box.
  void Thumb(int32_t x0, int32_t y0, const RgbPicture& pic) {
    for (int32_t y = 0; y < kThumbH; ++y)
      for (int32_t x = 0; x < kThumbW; ++x) {
        const int32_t sx = x * 2, sy = y * 2;
        // The whole 2 x 2 block must lie in the picture: at a width of 639, x = 319 would need
        // column 639 and is left as background.
        if (sx + 1 >= pic.width || sy + 1 >= pic.height) continue;
        // Four bytes add up to as much as 1020, so the sums need more than a byte; a quarter of
        // that fits again.
        uint32_t sum[3] = {0, 0, 0};
        for (int32_t dy = 0; dy < 2; ++dy)
          for (int32_t dx = 0; dx < 2; ++dx) {
            const uint8_t* p =
                &pic.rgb[(static_cast<size_t>(sy + dy) * static_cast<size_t>(pic.width) + static_cast<size_t>(sx + dx)) * 3];
            for (int c = 0; c < 3; ++c) sum[c] += p[c];
          }
        Put(x0 + x, y0 + y, static_cast<uint8_t>(sum[0] / 4), static_cast<uint8_t>(sum[1] / 4),
            static_cast<uint8_t>(sum[2] / 4));
      }
  }
};

}  // namespace

bool WriteContactSheet(const std::string& path, const std::vector<SheetEntry>& entries,
                       std::vector<int32_t>& missing, std::string& error) {
  missing.clear();
  // An empty list counts as one, giving a sheet with a single blank cell rather than no columns.
  const int32_t count = static_cast<int32_t>(std::max<size_t>(entries.size(), 1));
  const int32_t columns = std::min(count, kSheetColumns);
  // Rounds up: 7 entries give (7 + 4) / 5 = 2 rows. The canvas is then 8 + 5 * 328 = 1648 wide and
  // 8 + 2 * 264 = 536 high.
  const int32_t rows = (count + kSheetColumns - 1) / kSheetColumns;
  Canvas canvas{kGap + columns * (kThumbW + kGap), kGap + rows * (kThumbH + kLabelH + kGap), {}};
  canvas.rgb.assign(static_cast<size_t>(canvas.width) * static_cast<size_t>(canvas.height) * 3, 0x22);
  for (size_t i = 0; i < entries.size(); ++i) {
    // Entry 6 falls in column 1, row 1, at x = 8 + 328 = 336 and y = 8 + 264 = 272.
    const int32_t x = kGap + static_cast<int32_t>(i % kSheetColumns) * (kThumbW + kGap);
    const int32_t y = kGap + static_cast<int32_t>(i / kSheetColumns) * (kThumbH + kLabelH + kGap);
    RgbPicture pic;
    std::string why;
    if (ReadRgbPng(entries[i].picture, pic, why)) {
      canvas.Thumb(x, y, pic);
    } else {
      canvas.Fill(x, y, kThumbW, kThumbH, 0x60, 0x60, 0x60);
      missing.push_back(entries[i].areaId);
    }
    canvas.Number(x, y + kThumbH + 3, entries[i].areaId);
  }
  return WriteRgbPng(path, canvas.rgb.data(), canvas.width, canvas.height, error);
}

}  // namespace runner
