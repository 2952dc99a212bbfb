#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layer_fixture.h"
#include "platform/display.h"
#include "platform/dx_root.h"
#include "platform/sprite_sheet.h"
#include "platform/sys/resources.h"

namespace {

class SheetTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_EQ(root.CreateDisplay(&display, {.window = &host->GetWindow(), .presentMode = 2, .systemMemory = true}), 1);
  }
  void TearDown() override {
    root.Shutdown();
    HostTest::TearDown();
  }
  DxRoot root;
  Display* display = nullptr;
};

TEST_F(SheetTest, CellsAreCutRowByRowAndTheRemainderDropped) {
  ImageData image;
  ASSERT_EQ(image.Init(100, 50, 8), 1);
  SpriteSheet* sheet = nullptr;
  ASSERT_EQ(display->CreateSpriteSheet(&sheet, &image, 48, 48, 0, 0xFF00FF, 0, 0, 0), 1);
  EXPECT_EQ(sheet->CellCount(), 2);
  EXPECT_EQ(sheet->cells, sheet->children);
  EXPECT_EQ(sheet->parent, display);

  // 2 x 2 cells of 2 x 1 pixels; cell k is column k % 2, row k / 2 from the top.
  ImageData quad;
  FillImage(quad, {{1, 1, 2, 2}, {3, 3, 4, 4}});
  SpriteSheet* cut = nullptr;
  ASSERT_EQ(display->CreateSpriteSheet(&cut, &quad, 2, 1, 0, COLOUR_KEY_NONE, 0, 1, 0), 1);
  ASSERT_EQ(cut->CellCount(), 4);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(At(*cut->Cell(k), 0, 0), k + 1);

  SpriteSheet* whole = nullptr;
  ASSERT_EQ(display->CreateSpriteSheet(&whole, &quad, 0, 0, 0, COLOUR_KEY_NONE, 0, 1, 0), 1);
  ASSERT_EQ(whole->CellCount(), 1);
  EXPECT_EQ(whole->Cell(0)->width, 4);
  EXPECT_EQ(whole->Cell(0)->height, 2);
  EXPECT_EQ(whole->Cell(1), nullptr);
}

TEST_F(SheetTest, ScanDecidesEachCellsKeying) {
  // Cells of 2 x 2: all key, no key, mixed, and mixed with the key only after other pixels.
  ImageData image;
  FillImage(image, {{0, 0, 5, 5, 0, 5, 5, 5}, {0, 0, 5, 5, 5, 5, 5, 0}});
  SpriteSheet* sheet = nullptr;
  ASSERT_EQ(display->CreateSpriteSheet(&sheet, &image, 2, 2, 0, 0xFF00FF, 0, 1, 0), 1);
  ASSERT_EQ(sheet->CellCount(), 4);
  EXPECT_TRUE(sheet->Cell(0)->IsEmpty());
  EXPECT_EQ(sheet->Cell(0)->width, 0);
  // The sheet keeps the size it was cut at, which an empty first cell no longer shows.
  EXPECT_EQ(sheet->cellWidth, 2);
  EXPECT_EQ(sheet->cellHeight, 2);
  EXPECT_FALSE(sheet->Cell(1)->IsEmpty());
  EXPECT_FALSE(sheet->Cell(1)->HasKey());
  EXPECT_TRUE(sheet->Cell(2)->HasKey());
  EXPECT_TRUE(sheet->Cell(3)->HasKey());

  // No scan: every cell takes the key; no key colour: none does, scan or not.
  SpriteSheet* plain = nullptr;
  ASSERT_EQ(display->CreateSpriteSheet(&plain, &image, 2, 2, 0, 0xFF00FF, 0, 0, 0), 1);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(plain->Cell(k)->HasKey());
  SpriteSheet* none = nullptr;
  ASSERT_EQ(display->CreateSpriteSheet(&none, &image, 2, 2, 0, COLOUR_KEY_NONE, 0, 1, 0), 1);
  for (int k = 0; k < 4; ++k) {
    EXPECT_FALSE(none->Cell(k)->IsEmpty());
    EXPECT_FALSE(none->Cell(k)->HasKey());
  }
  // Memory cells: a plain buffer each, never keyed.
  SpriteSheet* memory = nullptr;
  ASSERT_EQ(display->CreateSpriteSheet(&memory, &image, 2, 2, CAPS_MEMORY_SURFACE, 0xFF00FF, 0, 0, 0), 1);
  EXPECT_NE(memory->Cell(2)->memory, nullptr);
  EXPECT_FALSE(memory->Cell(2)->HasKey());
}

TEST_F(SheetTest, FailedCutAttachesNothing) {
  ImageData image;
  ASSERT_EQ(image.Init(4, 4, 24), 1);  // not palette indices: no cell can be filled
  const int16_t before = display->childCount;
  SpriteSheet* sheet = nullptr;
  EXPECT_EQ(display->CreateSpriteSheet(&sheet, &image, 2, 2, 0, COLOUR_KEY_NONE, 0, 0, 0), 0);
  EXPECT_EQ(sheet, nullptr);
  EXPECT_EQ(display->childCount, before);

  SpriteSheet* blank = nullptr;
  ASSERT_EQ(display->CreateBlankSpriteSheet(&blank, 3, 8, 8, 0, 0, 0), 1);
  EXPECT_EQ(blank->CellCount(), 3);
  EXPECT_EQ(At(*blank->Cell(2), 7, 7), 0);
  // Dropping the sheet through its parent frees its cells (the sanitizer build checks that).
  display->DestroyChild(blank->indexInParent);
}

TEST_F(SheetTest, SurfaceFromImageUsesTheWholeImageForZeroSizes) {
  ImageData image;
  FillImage(image, {{1, 2}, {3, 0}});
  Surface* s = nullptr;
  ASSERT_EQ(display->CreateSurfaceFromImage(&s, &image, {.keyColour = 0xFF00FF}), 1);
  EXPECT_EQ(s->width, 2);
  EXPECT_TRUE(s->HasKey());
  EXPECT_EQ(At(*s, 1, 1), 0);
  EXPECT_EQ(At(*s, 0, 1), 3);
  // A bigger surface than the image keeps index 0 outside it.
  Surface* big = nullptr;
  ASSERT_EQ(display->CreateSurfaceFromImage(&big, &image, {.width = 5, .height = 5}), 1);
  EXPECT_EQ(At(*big, 4, 4), 0);
  EXPECT_EQ(At(*big, 1, 0), 2);
}

// A DIB as a BITMAP resource holds it: the 40-byte header, the colour table and padded rows.
std::vector<uint8_t> Dib(int32_t width, int32_t height, uint16_t bits, uint32_t colours,
                         const std::vector<std::vector<uint8_t>>& storedRows, uint32_t compression = 0) {
  std::vector<uint8_t> out;
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i))); };
  auto u16 = [&](uint16_t v) { out.push_back(static_cast<uint8_t>(v)); out.push_back(static_cast<uint8_t>(v >> 8)); };
  u32(40); u32(static_cast<uint32_t>(width)); u32(static_cast<uint32_t>(height)); u16(1); u16(bits);
  u32(compression); u32(0); u32(0); u32(0); u32(colours); u32(0);
  const uint32_t tableSize = bits == 8 ? (colours ? colours : 256) : 0;
  for (uint32_t i = 0; i < tableSize; ++i) { out.push_back(static_cast<uint8_t>(i)); out.push_back(0); out.push_back(static_cast<uint8_t>(255 - i)); out.push_back(0); }
  for (const auto& row : storedRows) out.insert(out.end(), row.begin(), row.end());
  return out;
}

TEST(ImageDataTest, BitmapReaderHonoursPaddingOrderAndColourCount) {
  // Three pixels a row: each stored row carries one filler byte.
  ImageData image;
  ASSERT_EQ(image.LoadBitmap(Dib(3, 2, 8, 2, {{1, 0, 1, 9}, {0, 1, 1, 9}})), 1);
  EXPECT_EQ(image.stride, 3);
  EXPECT_EQ(image.header.biBitCount, 8);
  // Bottom-up as stored: the first stored row is the picture's bottom row.
  EXPECT_EQ(image.pixels[0], 1);
  EXPECT_EQ(image.pixels[3], 0);
  EXPECT_EQ(image.palette[1].rgbRed, 254);
  EXPECT_EQ(image.palette[2].rgbRed, 0);  // only two colours in the table

  ImageData topDown;
  ASSERT_EQ(topDown.LoadBitmap(Dib(3, -2, 8, 0, {{1, 0, 1, 9}, {0, 1, 1, 9}})), 1);
  EXPECT_EQ(topDown.header.biHeight, 2);
  EXPECT_EQ(topDown.pixels[0], 0);  // the last stored row is the bottom one
  EXPECT_EQ(topDown.palette[255].rgbBlue, 255);

  ImageData rgb;
  ASSERT_EQ(rgb.LoadBitmap(Dib(1, 1, 24, 0, {{10, 20, 30, 0}})), 1);
  EXPECT_EQ(rgb.stride, 3);
  EXPECT_EQ(rgb.pixels[2], 30);
}

TEST(ImageDataTest, BitmapReaderRefusesBadData) {
  std::vector<uint8_t> good = Dib(3, 2, 8, 2, {{1, 0, 1, 9}, {0, 1, 1, 9}});
  std::vector<uint8_t> truncated(good.begin(), good.end() - 3);  // into the last row's pixels
  const std::vector<std::vector<uint8_t>> cases = {
      truncated,
      Dib(3, 2, 8, 2, {{1, 0, 1, 9}, {0, 1, 1, 9}}, 1),  // compressed
      Dib(3, 2, 4, 0, {{0, 0, 0, 0}, {0, 0, 0, 0}}),     // 4-bit
      Dib(100000, 100000, 8, 2, {}),                     // absurd size
      Dib(0, 2, 8, 2, {}),
      std::vector<uint8_t>(good.begin(), good.begin() + 20),
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    ImageData image;
    std::string error;
    EXPECT_EQ(image.LoadBitmap(cases[i], &error), 0) << "case " << i;
    EXPECT_EQ(image.pixels, nullptr);
    EXPECT_FALSE(error.empty());
  }
  ImageData missing;
  EXPECT_EQ(missing.LoadBitmapResource(0xFFFFFFF0u), 0);
}

TEST(ImageDataTest, EmbeddedBitmapsLoad) {
  int loaded = 0;
  for (const auto& entry : sys::AllResources()) {
    if (std::string(entry.type) != "BITMAP") continue;
    ImageData image;
    std::string error;
    EXPECT_EQ(image.LoadBitmapResource(entry.id, &error), 1) << entry.id << ": " << error;
    if (++loaded == 5) break;
  }
  EXPECT_GT(loaded, 0) << "no bitmap embedded";
}

}  // namespace
