#include "render/blend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/surface.h"
#include "core/game_globals.h"
#include "render/entity_draw.h"

namespace {

std::unique_ptr<Surface> MakeFilled(int32_t w, int32_t h, uint8_t fill) {
  auto s = std::make_unique<Surface>();
  EXPECT_EQ(s->Init(nullptr, w, h, CAPS_MEMORY_SURFACE, COLOUR_KEY_NONE, 1), 0);
  std::memset(s->Pixels(), fill, static_cast<size_t>(w) * h);
  return s;
}
uint8_t At(const Surface& s, int32_t x, int32_t y) { return s.Pixels()[y * s.width + x]; }

// A table that shows which pair it looked up: source + destination (mod 256).
const uint8_t* SumTable() {
  static std::vector<uint8_t> table = [] {
    std::vector<uint8_t> t(65536);
    for (int32_t i = 0; i < 65536; ++i) t[i] = static_cast<uint8_t>((i >> 8) + (i & 255));
    return t;
  }();
  return table.data();
}

TEST(Blend, EachRuleOnASmallFixture) {
  // Source: a 0 (transparent) and a 5; destination: a 0 (empty) and a 10 under each.
  auto source = MakeFilled(2, 2, 5);
  source->Pixels()[0] = source->Pixels()[2] = 0;  // column 0 transparent
  struct Case {
    int32_t mode;
    uint8_t expect[4];  // (0,0) (1,0) (0,1) (1,1) after blending onto 0 10 / 10 0
  } cases[] = {
      {BLEND_KEYED, {0, 15, 10, 5}},
      {BLEND_OPAQUE, {0, 15, 10, 5}},
      {BLEND_BOTH, {0, 15, 10, 0}},
      {0, {0, 10, 10, 0}},
      {4, {0, 10, 10, 0}},
  };
  for (const Case& c : cases) {
    auto dest = MakeFilled(2, 2, 0);
    dest->Pixels()[1] = dest->Pixels()[2] = 10;
    BlendToMode(source.get(), dest.get(), 0, 0, SumTable(), c.mode);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(dest->Pixels()[i], c.expect[i]) << "mode " << c.mode << " pixel " << i;
  }
  // Row 0 of the table is looked up too when nothing is transparent.
  std::vector<uint8_t> table(65536, 0);
  table[0 * 256 + 10] = 99;
  auto dest = MakeFilled(2, 2, 10);
  BlendToMode(source.get(), dest.get(), 0, 0, table.data(), BLEND_OPAQUE);
  EXPECT_EQ(At(*dest, 0, 0), 99);
}

TEST(Blend, ClippedOnEverySide) {
  // Each source column holds its own number + 1, so the destination shows which ones landed.
  auto source = MakeFilled(20, 20, 0);
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 20; ++x) source->Pixels()[y * 20 + x] = static_cast<uint8_t>(x + 1);
  struct Case {
    int32_t x, y;
    int32_t firstColumn, lastColumn;  // destination columns written; -1 none
    int32_t firstSourceColumn;
  } cases[] = {
      {-5, 0, 0, 14, 5}, {25, 0, 25, 29, 0}, {-20, 0, -1, -1, 0}, {30, 0, -1, -1, 0}, {0, -25, -1, -1, 0},
  };
  for (const Case& c : cases) {
    auto dest = MakeFilled(30, 10, 0);
    BlendTo(source.get(), dest.get(), c.x, c.y, SumTable());
    for (int32_t x = 0; x < 30; ++x) {
      const bool written = c.firstColumn >= 0 && x >= c.firstColumn && x <= c.lastColumn;
      EXPECT_EQ(At(*dest, x, 9), written ? c.firstSourceColumn + (x - c.firstColumn) + 1 : 0) << c.x << " col " << x;
    }
  }
  // A picture taller and wider than the destination stays inside it.
  auto small = MakeFilled(4, 4, 0);
  BlendTo(source.get(), small.get(), -3, -3, SumTable());
  EXPECT_EQ(At(*small, 0, 0), 4);
  EXPECT_EQ(At(*small, 3, 3), 7);
}

TEST(Blend, NothingWithoutPicturesOrTable) {
  auto dest = MakeFilled(4, 4, 7);
  Surface empty;  // a sprite cell of key pixels only has no pixels
  BlendTo(&empty, dest.get(), 0, 0, SumTable());
  BlendTo(nullptr, dest.get(), 0, 0, SumTable());
  auto source = MakeFilled(2, 2, 3);
  BlendTo(source.get(), dest.get(), 0, 0, nullptr);
  BlendTo(source.get(), &empty, 0, 0, SumTable());
  for (int32_t i = 0; i < 16; ++i) EXPECT_EQ(dest->Pixels()[i], 7);
}

class CentredBlend : public ::testing::Test {
 protected:
  void SetUp() override {
    square = MakeFilled(BLEND_SCALED_MAX, BLEND_SCALED_MAX, 0);
    gg.g_ScratchSquare = square.get();
  }
  void TearDown() override { gg.g_ScratchSquare = nullptr; }
  // Bounding box of the written pixels of dest: x0, y0, x1, y1 (inclusive); -1 when none.
  static std::vector<int32_t> Box(const Surface& dest) {
    std::vector<int32_t> box = {-1, -1, -1, -1};
    for (int32_t y = 0; y < dest.height; ++y)
      for (int32_t x = 0; x < dest.width; ++x)
        if (At(dest, x, y)) {
          if (box[0] < 0 || x < box[0]) box[0] = x;
          if (box[1] < 0) box[1] = y;
          box[2] = std::max(box[2], x);
          box[3] = y;
        }
    return box;
  }
  // At (1000, 1000) tenths: the destination's pixel (200, 200) is world point (3000, 3000).
  static constexpr View kView{1000, 1000, 4000, 4000};
  std::unique_ptr<Surface> square;
};

TEST_F(CentredBlend, DirectScaledCappedAndEmpty) {
  auto sprite = MakeFilled(96, 96, 1);
  struct Case {
    int32_t dstW, dstH;
    std::vector<int32_t> box;
  } cases[] = {
      {96, 96, {152, 152, 247, 247}},  // unscaled: blended as it is
      {56, 56, {172, 172, 227, 227}},  // stretched: its top-left 28 pixels up and left of the centre
      {200, 200, {128, 128, 271, 271}},  // no larger than the work surface
      {0, 56, {-1, -1, -1, -1}},
      {-4, -4, {-1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    auto dest = MakeFilled(400, 400, 0);
    BlendSpriteCentred(dest.get(), kView,
                       {.source = sprite.get(), .table = SumTable(), .centreX = 3000, .centreY = 3000, .srcW = 96,
                        .srcH = 96, .dstW = c.dstW, .dstH = c.dstH});
    EXPECT_EQ(Box(*dest), c.box) << c.dstW;
  }
  // Wholly outside the view: nothing.
  auto dest = MakeFilled(400, 400, 0);
  BlendSpriteCentred(dest.get(), kView,
                     {.source = sprite.get(), .table = SumTable(), .centreX = 200, .centreY = 3000, .srcW = 96,
                      .srcH = 96, .dstW = 56, .dstH = 56});
  EXPECT_EQ(Box(*dest)[0], -1);
}

}  // namespace
