#include "platform/formats/dib.h"

#include <gtest/gtest.h>

#include "platform/formats/byte_io.h"

namespace {

// Builds a DIB by hand, so the reader is tested on layouts the writer never produces.
struct DibSpec {
  uint32_t headerSize = 40;
  int32_t width = 3;
  int32_t height = 2;
  uint16_t planes = 1;
  uint16_t bits = 8;
  uint32_t compression = 0;
  uint32_t coloursUsed = 0;
  uint32_t tableEntries = 256;  // entries actually written
  size_t truncate = 0;          // bytes cut off the end
};

// Stored row r (in file order) pixel x has the value 10 * r + x (for 24-bit: in each channel
// plus 0, 1, 2); filler bytes are 0xEE so a reader that copies them is caught.
std::vector<uint8_t> MakeDib(const DibSpec& s) {
  fmt::ByteWriter w;
  w.U32(s.headerSize);
  w.I32(s.width);
  w.I32(s.height);
  w.U16(s.planes);
  w.U16(s.bits);
  w.U32(s.compression);
  w.U32(0);
  w.U32(0);
  w.U32(0);
  w.U32(s.coloursUsed);
  w.U32(0);
  if (s.headerSize > 40) w.Zeros(s.headerSize - 40);
  for (uint32_t i = 0; i < s.tableEntries; ++i) {
    w.U8(static_cast<uint8_t>(i));
    w.U8(static_cast<uint8_t>(255 - i));
    w.U8(static_cast<uint8_t>(i / 2));
    w.U8(0);
  }
  const int rows = s.width <= 0 ? 0 : s.height < 0 ? -s.height : s.height;
  const int bpp = s.bits / 8;
  const size_t rowBytes = rows ? static_cast<size_t>(s.width) * bpp : 0;
  const size_t stride = (rowBytes + 3) / 4 * 4;
  for (int r = 0; r < rows; ++r) {
    for (int x = 0; x < s.width; ++x)
      for (int c = 0; c < bpp; ++c) w.U8(static_cast<uint8_t>(10 * r + x + c));
    for (size_t k = rowBytes; k < stride; ++k) w.U8(0xEE);
  }
  auto bytes = w.Data();
  bytes.resize(bytes.size() - s.truncate);
  return bytes;
}

TEST(DibReader, PaddedBottomUpRowsAreUnpaddedInOrder) {
  const auto bytes = MakeDib({});
  fmt::DibImage img;
  std::string err;
  ASSERT_TRUE(fmt::ReadDib(bytes, img, err)) << err;
  EXPECT_EQ(img.width, 3);
  EXPECT_EQ(img.height, 2);
  EXPECT_EQ(img.colourCount, 256u);
  // Memory stays bottom-up: stored row 0 is the bottom row.
  EXPECT_EQ(img.pixels, (std::vector<uint8_t>{0, 1, 2, 10, 11, 12}));
  EXPECT_EQ(img.TopRow(0)[0], 10);
  EXPECT_EQ(img.palette[7], (fmt::DibColour{7, 248, 3, 0}));
}

TEST(DibReader, TopDownImageIsTurnedBottomUp) {
  DibSpec s;
  s.height = -2;
  fmt::DibImage img;
  std::string err;
  ASSERT_TRUE(fmt::ReadDib(MakeDib(s), img, err)) << err;
  EXPECT_EQ(img.height, 2);
  // Stored row 0 is the top row now.
  EXPECT_EQ(img.pixels, (std::vector<uint8_t>{10, 11, 12, 0, 1, 2}));
}

TEST(DibReader, ShortColourTableAndLongHeaderAreHonoured) {
  DibSpec s;
  s.headerSize = 108;
  s.coloursUsed = 4;
  s.tableEntries = 4;
  fmt::DibImage img;
  std::string err;
  ASSERT_TRUE(fmt::ReadDib(MakeDib(s), img, err)) << err;
  EXPECT_EQ(img.colourCount, 4u);
  EXPECT_EQ(img.palette[3], (fmt::DibColour{3, 252, 1, 0}));
  EXPECT_EQ(img.palette[4], fmt::DibColour{});  // not in the file
  EXPECT_EQ(img.pixels[0], 0);                  // pixels start right after the 4 entries
  EXPECT_EQ(img.pixels[3], 10);
}

TEST(DibReader, TwentyFourBitRowsArePadded) {
  DibSpec s;
  s.bits = 24;
  s.tableEntries = 0;
  s.width = 1;  // 3 bytes of pixel, 1 of filler
  fmt::DibImage img;
  std::string err;
  ASSERT_TRUE(fmt::ReadDib(MakeDib(s), img, err)) << err;
  EXPECT_EQ(img.Stride(), 3u);
  EXPECT_EQ(img.pixels, (std::vector<uint8_t>{0, 1, 2, 10, 11, 12}));
}

TEST(DibReader, MissingFillerAfterLastRowIsAccepted) {
  DibSpec s;
  s.truncate = 1;  // a 3-pixel row has 1 filler byte
  fmt::DibImage img;
  std::string err;
  EXPECT_TRUE(fmt::ReadDib(MakeDib(s), img, err)) << err;
}

TEST(DibReader, RefusesBadInput) {
  struct Case {
    const char* name;
    DibSpec spec;
  };
  auto with = [](auto f) {
    DibSpec s;
    f(s);
    return s;
  };
  const Case cases[] = {
      {"truncated pixels", with([](DibSpec& s) { s.truncate = 2; })},
      {"truncated colour table", with([](DibSpec& s) { s.tableEntries = 100; s.width = 1; s.height = 1; })},
      {"compressed", with([](DibSpec& s) { s.compression = 1; })},
      {"4-bit", with([](DibSpec& s) { s.bits = 4; })},
      {"32-bit", with([](DibSpec& s) { s.bits = 32; s.tableEntries = 0; })},
      {"two planes", with([](DibSpec& s) { s.planes = 2; })},
      {"short header size", with([](DibSpec& s) { s.headerSize = 12; })},
      {"zero width", with([](DibSpec& s) { s.width = 0; })},
      {"negative width", with([](DibSpec& s) { s.width = -3; })},
      {"zero height", with([](DibSpec& s) { s.height = 0; })},
      {"too many colours", with([](DibSpec& s) { s.coloursUsed = 257; s.tableEntries = 257; })},
  };
  for (const Case& c : cases) {
    fmt::DibImage img;
    std::string err;
    EXPECT_FALSE(fmt::ReadDib(MakeDib(c.spec), img, err)) << c.name;
    EXPECT_FALSE(err.empty()) << c.name;
  }
}

TEST(DibReader, AbsurdDimensionsAreRefusedWithoutOverflow) {
  // Headers alone that claim huge pictures: a 32-bit size computation would wrap and accept.
  const int32_t sizes[][2] = {{0x7FFFFFFF, 1}, {1, INT32_MIN}, {65536, 65536}, {0x40000001, 4}};
  for (auto& wh : sizes) {
    fmt::ByteWriter w;
    w.U32(40);
    w.I32(wh[0]);
    w.I32(wh[1]);
    w.U16(1);
    w.U16(24);
    w.Zeros(24);
    w.Zeros(64);
    fmt::DibImage img;
    std::string err;
    EXPECT_FALSE(fmt::ReadDib(w.Data(), img, err)) << wh[0] << "x" << wh[1];
  }
  fmt::DibImage img;
  std::string err;
  EXPECT_FALSE(fmt::ReadDib(std::vector<uint8_t>(39, 0), img, err));
}

TEST(DibWriter, RoundTripsThroughTheReader) {
  fmt::DibImage img;
  img.width = 5;
  img.height = 3;
  img.bitsPerPixel = 8;
  img.colourCount = 256;
  for (int i = 0; i < 256; ++i) img.palette[i] = {uint8_t(i), uint8_t(i ^ 0x55), uint8_t(255 - i), 0};
  for (int i = 0; i < 15; ++i) img.pixels.push_back(static_cast<uint8_t>(i * 17));
  const auto bytes = fmt::WriteDib(img);
  EXPECT_EQ(bytes.size(), 40u + 1024u + 8u * 3u);
  fmt::DibImage back;
  std::string err;
  ASSERT_TRUE(fmt::ReadDib(bytes, back, err)) << err;
  EXPECT_EQ(back.pixels, img.pixels);
  EXPECT_EQ(back.palette, img.palette);
}

}  // namespace
