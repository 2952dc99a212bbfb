/*
 * Checks Surface blits pixel by pixel, with 0 as the success result. Destinations are mostly
 * prefilled with 0xEE, a value the small source pictures never contain, so an untouched pixel can
 * be told from a copied one. The expected picture is worked out backwards: for each destination
 * pixel the test computes which source pixel should have landed there. Destinations are cut
 * silently, whereas a bad source rectangle is refused, except in CopyImageRect, which cuts on both
 * sides.
 */
#include <gtest/gtest.h>

#include "layer_fixture.h"

namespace {

// A 4 x 4 source: index 0 is its key, the others 1 + x + 4y.
std::unique_ptr<Surface> Source(uint32_t key) {
  // Key and contents are independent: the picture is a chequerboard with 0 where x + y is odd,
  // whatever key is passed. So (1,0) holds 0, (2,0) holds 3 and (3,3) holds 16, the largest value.
  auto s = MakeSurface(4, 4, key);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) s->Pixels()[y * 4 + x] = static_cast<uint8_t>((x + y) % 2 ? 0 : 1 + x + 4 * y);
  return s;
}

TEST(SurfaceTest, KindsStayApart) {
  auto keyed = MakeSurface(2, 2, 0);
  EXPECT_TRUE(keyed->IsKeyable());
  EXPECT_TRUE(keyed->HasKey());
  auto plain = MakeSurface(2, 2, 0, 0, CAPS_MEMORY_SURFACE);
  EXPECT_FALSE(plain->IsKeyable());
  EXPECT_FALSE(plain->HasKey());  // a memory surface takes no key
  EXPECT_EQ(plain->Lock(), 0);
  EXPECT_EQ(*plain->bitsPtr, plain->memory);
  // The pitch equals the width of 2, so rows follow each other without padding; tests here index
  // Pixels() as y * width + x on that basis.
  EXPECT_EQ(*plain->pitchPtr, 2);
  Surface empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_NE(empty.Lock(), 0);
  // Blitting from an empty surface counts as success although locking it fails, so callers cannot
  // detect an empty source from the blit result.
  EXPECT_EQ(empty.BltTo(plain.get(), 0, 0), 0);  // draws nothing
  Surface bad;
  EXPECT_NE(bad.Init(nullptr, 0, 5, 0, COLOUR_KEY_NONE, 0), 0);
}

// The same picture is drawn with key 0 and with no key. At (1,0), where the source holds 0, the
// first run keeps 0xEE and the second writes 0.
TEST(SurfaceTest, KeyedBlitSkipsKeyPixelsUnkeyedCopiesAll) {
  for (uint32_t key : {0u, COLOUR_KEY_NONE}) {
    auto src = Source(key);
    auto dst = MakeSurface(4, 4, COLOUR_KEY_NONE, 0xEE);
    ASSERT_EQ(src->BltTo(dst.get(), 0, 0), 0);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        const uint8_t s = At(*src, x, y);
        EXPECT_EQ(At(*dst, x, y), (key == 0 && s == 0) ? 0xEE : s) << x << "," << y;
      }
  }
}

TEST(SurfaceTest, BlitIsCutToTheDestination) {
  auto src = Source(COLOUR_KEY_NONE);
  // Writes past the destination's buffer would be caught by the address sanitizer build.
  for (auto [x, y] : {std::pair{-2, -3}, {3, 2}, {-10, 0}, {100, 100}}) {
    auto dst = MakeSurface(4, 4, COLOUR_KEY_NONE, 0xEE);
    // A blit that misses the destination entirely, such as one at (100,100), still returns 0.
    ASSERT_EQ(src->BltTo(dst.get(), x, y), 0);
    for (int dy = 0; dy < 4; ++dy)
      for (int dx = 0; dx < 4; ++dx) {
        // At offset (-2,-3), destination (0,0) reads source (2,3) and (1,0) reads (3,3); every
        // other pixel maps outside the source and keeps 0xEE.
        const int sx = dx - x, sy = dy - y;
        const bool inside = sx >= 0 && sy >= 0 && sx < 4 && sy < 4;
        EXPECT_EQ(At(*dst, dx, dy), inside ? At(*src, sx, sy) : 0xEE);
      }
  }
}

TEST(SurfaceTest, SourceRectOutsideTheSourceDrawsNothing) {
  auto src = Source(COLOUR_KEY_NONE);
  auto dst = MakeSurface(8, 8, COLOUR_KEY_NONE, 0xEE);
  // In turn: left of the source, 3 + 2 past its width of 4, wider than the source, zero width,
  // negative height. None is trimmed to a usable part.
  struct { int sx, sy, w, h; } bad[] = {{-1, 0, 2, 2}, {3, 3, 2, 1}, {0, 0, 5, 1}, {0, 0, 0, 1}, {1, 1, 2, -1}};
  for (auto r : bad) {
    EXPECT_NE(src->BltRectTo(dst.get(), 0, 0, r.sx, r.sy, r.w, r.h), 0);
    EXPECT_NE(src->BltRectStretchTo(dst.get(), 0, 0, 8, 8, r.sx, r.sy, r.w, r.h), 0);
  }
  for (int i = 0; i < 64; ++i) EXPECT_EQ(dst->Pixels()[i], 0xEE);
  // A rectangle that ends exactly on the source's edge (2 + 2 = 4) is valid. It covers destination
  // 1 to 2 in both directions, so (3,3) stays untouched.
  EXPECT_EQ(src->BltRectTo(dst.get(), 1, 1, 2, 2, 2, 2), 0);
  EXPECT_EQ(At(*dst, 1, 1), At(*src, 2, 2));
  EXPECT_EQ(At(*dst, 3, 3), 0xEE);
}

// Integer division rounds down, so destination columns 0 to 3 read source column 1, columns 4 to 6
// read 2, and columns 7 to 9 read 3. Rows 0 and 1 read source row 1, and row 2 reads row 2.
TEST(SurfaceTest, StretchIsNearestNeighbour) {
  auto src = Source(COLOUR_KEY_NONE);
  auto dst = MakeSurface(10, 3, COLOUR_KEY_NONE, 0xEE);
  // 3 source columns onto 10, 2 source rows onto 3: column i reads 1 + i * 3 / 10.
  ASSERT_EQ(src->BltRectStretchTo(dst.get(), 0, 0, 10, 3, 1, 1, 3, 2), 0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(At(*dst, x, y), At(*src, 1 + x * 3 / 10, 1 + y * 2 / 3));
  // Cut on the left: the mapping still counts from the rectangle's own left edge.
  auto cut = MakeSurface(10, 3, COLOUR_KEY_NONE, 0xEE);
  ASSERT_EQ(src->BltRectStretchTo(cut.get(), -5, 0, 10, 3, 1, 1, 3, 2), 0);
  // Column 0 is the sixth of the stretched picture and reads 1 + 5 * 3 / 10 = 2. Restarting the
  // scale at the visible edge would read column 1 instead.
  for (int x = 0; x < 5; ++x) EXPECT_EQ(At(*cut, x, 0), At(*src, 1 + (x + 5) * 3 / 10, 1));
  EXPECT_EQ(At(*cut, 5, 0), 0xEE);
}

// Source and destination overlap by two columns. A plain left-to-right copy would read pixels it
// had just written and smear column 0 across the row, hence the comparison with a second,
// untouched picture.
TEST(SurfaceTest, BlitOntoItselfReadsTheOldPicture) {
  auto s = Source(COLOUR_KEY_NONE);
  auto before = Source(COLOUR_KEY_NONE);
  ASSERT_EQ(s->BltRectTo(s.get(), 1, 0, 0, 0, 3, 4), 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 1; x < 4; ++x) EXPECT_EQ(At(*s, x, y), At(*before, x - 1, y));
}

TEST(SurfaceTest, CopyImageRectIsCutToBothPictures) {
  ImageData image;
  FillImage(image, {{1, 2, 3}, {4, 5, 6}});
  struct Case { int dx, dy, w, h, sx, sy; } cases[] = {
      {0, 0, 3, 2, 0, 0}, {2, 1, 3, 2, 0, 0}, {0, 0, 99, 99, 1, 1}, {-1, -1, 3, 3, 0, 0}, {0, 0, 2, 2, -1, 0},
      {5, 5, 2, 2, 0, 0}, {0, 0, 2, 2, 7, 7}};
  for (const auto& c : cases) {
    auto s = MakeSurface(4, 3, COLOUR_KEY_NONE, 0xEE);
    // Pixels outside the copied part are expected to be 0, not the 0xEE they started with: the
    // call clears the surface even when nothing of the image falls on it.
    ASSERT_EQ(s->CopyImageRect(&image, c.dx, c.dy, c.w, c.h, c.sx, c.sy), 0);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) {
        // Where (x, y) of the surface reads from in the image, when it is inside everything.
        const int ix = x - c.dx + c.sx, iy = y - c.dy + c.sy;
        const bool copied = x - c.dx >= 0 && y - c.dy >= 0 && x - c.dx < c.w && y - c.dy < c.h && ix >= 0 &&
                            iy >= 0 && ix < 3 && iy < 2;
        // With destination (-1,-1) and source (0,0), surface pixel (0,0) reads image (1,1), which
        // is 1 + 1 + 3 = 5.
        const uint8_t expect = copied ? static_cast<uint8_t>(1 + ix + 3 * iy) : 0;
        EXPECT_EQ(At(*s, x, y), expect) << "case " << (&c - cases) << " at " << x << "," << y;
      }
  }
}

}  // namespace
