// The gallery's contact sheets: half-size views in rows, each numbered, a view that cannot be read
// drawn as a grey box and named, and the PNG reader's refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runner/contact_sheet.h"
#include "runner/png_writer.h"
#include "temp_folder.h"

namespace runner {
namespace {

// A folder of the test's own, removed when the test ends.
struct Folder {
  std::string path = MakeTempFolder("contact_sheet").string();
  ~Folder() { std::filesystem::remove_all(path); }
};

std::string SolidPicture(const std::string& path, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> rgb;
  for (int i = 0; i < 640 * 480; ++i) rgb.insert(rgb.end(), {r, g, b});
  std::string error;
  EXPECT_TRUE(WriteRgbPng(path, rgb.data(), 640, 480, error)) << error;
  return path;
}

const uint8_t* At(const RgbPicture& pic, int x, int y) {
  return &pic.rgb[(static_cast<size_t>(y) * static_cast<size_t>(pic.width) + static_cast<size_t>(x)) * 3];
}

TEST(ContactSheet, ViewsAtHalfSizeInOrderWithTheirNumbersAndAGreyBoxForAMissingOne) {
  Folder dir;
  const std::vector<SheetEntry> entries = {
      {10100, SolidPicture(dir.path + "/a.png", 200, 0, 0)},
      {10101, SolidPicture(dir.path + "/b.png", 0, 0, 200)},
      {10200, dir.path + "/none.png"},
  };
  std::vector<int32_t> missing;
  std::string error;
  ASSERT_TRUE(WriteContactSheet(dir.path + "/sheet.png", entries, missing, error)) << error;
  EXPECT_EQ(missing, std::vector<int32_t>{10200});
  RgbPicture sheet;
  ASSERT_TRUE(ReadRgbPng(dir.path + "/sheet.png", sheet, error)) << error;
  EXPECT_EQ(sheet.width, 8 + 3 * (320 + 8));
  EXPECT_EQ(sheet.height, 8 + 240 + 16 + 8);
  EXPECT_EQ(At(sheet, 8 + 160, 128)[0], 200);          // the first view, red
  EXPECT_EQ(At(sheet, 8 + 328 + 160, 128)[2], 200);    // the second, blue
  EXPECT_EQ(At(sheet, 8 + 2 * 328 + 160, 128)[0], 0x60);  // the third, grey
  int label = 0;  // the number's strokes under the first view
  for (int y = 8 + 240; y < 8 + 240 + 16; ++y)
    for (int x = 8; x < 8 + 320; ++x) label += At(sheet, x, y)[0] == 240;
  EXPECT_GT(label, 40);
}

TEST(ContactSheet, TheReaderRefusesWhatIsNotAPictureOrTooLarge) {
  Folder dir;
  std::ofstream(dir.path + "/junk.png") << "not a picture";
  RgbPicture pic;
  std::string error;
  EXPECT_FALSE(ReadRgbPng(dir.path + "/junk.png", pic, error));
  EXPECT_FALSE(ReadRgbPng(dir.path + "/absent.png", pic, error));
  SolidPicture(dir.path + "/big.png", 1, 2, 3);
  EXPECT_FALSE(ReadRgbPng(dir.path + "/big.png", pic, error, 100));
  EXPECT_NE(error.find("640 x 480"), std::string::npos) << error;
  EXPECT_TRUE(ReadRgbPng(dir.path + "/big.png", pic, error));
}

}  // namespace
}  // namespace runner
