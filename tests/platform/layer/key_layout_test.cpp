// A keyed picture's key layout and the blits that use it: every classed picture must copy to
// exactly the pixels a blit testing each pixel against the key gives, wherever it is cut.
#include "platform/key_layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "layer_fixture.h"
#include "platform/surface.h"

namespace {

constexpr uint8_t K = 0;  // the key index of these pictures

// A keyed 8-bit picture from rows given top first.
std::unique_ptr<Surface> Picture(const std::vector<std::vector<uint8_t>>& rows) {
  const int32_t h = static_cast<int32_t>(rows.size()), w = static_cast<int32_t>(rows[0].size());
  auto s = MakeSurface(w, h, K);
  for (int32_t y = 0; y < h; ++y) std::memcpy(s->Pixels() + y * w, rows[y].data(), w);
  return s;
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(KeyLayout, ClassesCoverInkAndTheLargestSolidBlock) {
  struct Case {
    const char* what;
    std::vector<std::vector<uint8_t>> rows;
    KeyCover cover;
    RECT ink, opaque;
  };
  const Case cases[] = {
      {"no key pixel", {{1, 2, 3}, {4, 5, 6}}, KeyCover::kNone, {0, 0, 3, 2}, {0, 0, 3, 2}},
      {"all key", {{K, K}, {K, K}}, KeyCover::kAll, {}, {}},
      // Rows 1-2 share the run 1..3 without holes; row 3 has a hole; rows 0 and 4 are key.
      {"runs and a hole",
       {{K, K, K, K}, {K, 7, 7, K}, {K, 7, 7, K}, {7, K, 7, K}, {K, K, K, K}},
       KeyCover::kSome,
       {0, 1, 3, 4},
       {1, 1, 3, 3}},
      {"a hole in every row", {{1, K, 1}, {2, K, 2}}, KeyCover::kSome, {0, 0, 3, 2}, {}},
      {"key only at the end", {{1, 1, 1}, {1, 1, K}}, KeyCover::kSome, {0, 0, 3, 2}, {0, 0, 3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = Picture(c.rows);
    s->ClassKeyPixels();
    const KeyLayout& k = s->Keying();
    EXPECT_EQ(k.cover, c.cover);
    if (c.cover == KeyCover::kAll) continue;
    EXPECT_TRUE(SameRect(k.ink, c.ink)) << k.ink.left << "," << k.ink.top << " " << k.ink.right << "," << k.ink.bottom;
    EXPECT_TRUE(SameRect(k.opaque, c.opaque))
        << k.opaque.left << "," << k.opaque.top << " " << k.opaque.right << "," << k.opaque.bottom;
    EXPECT_EQ(k.rows.size(), c.cover == KeyCover::kSome ? c.rows.size() : 0u);
  }
  // Nothing to class: no key, or no pixels.
  auto plain = MakeSurface(2, 2);
  plain->ClassKeyPixels();
  EXPECT_EQ(plain->Keying().cover, KeyCover::kUnknown);
  EXPECT_EQ(LayOutKeyPixels(nullptr, 4, 4, K).cover, KeyCover::kUnknown);
  EXPECT_EQ(LayOutKeyPixels(plain->Pixels(), 70000, 1, K).cover, KeyCover::kUnknown);
}

// Rows long enough to be looked at sixteen pixels a step: the key's first and last picture
// pixel and any hole, at every place in and around a step of sixteen, give each row the run a
// pixel-by-pixel look gives it.
TEST(KeyLayout, WideRowsGiveThePixelByPixelRuns) {
  for (int32_t width : {15, 16, 17, 31, 32, 33, 47, 64, 70}) {
    // Row r's picture pixels: from (r mod width) on, up to width - (r / 3 mod width), with one
    // hole at every fifth row; some rows are key only.
    const int32_t height = 3 * width + 4;
    auto s = MakeSurface(width, height, K);
    std::vector<std::pair<int32_t, int32_t>> runs;
    for (int32_t r = 0; r < height; ++r) {
      const int32_t from = r % width, to = width - (r / 3) % width;
      uint8_t* row = s->Pixels() + r * width;
      for (int32_t x = from; x < to; ++x) row[x] = static_cast<uint8_t>(1 + (x + r) % 200);
      if (r % 5 == 0 && from + 1 < to - 1) row[(from + to) / 2] = K;
      runs.emplace_back(from < to ? from : 0, from < to ? to : 0);
    }
    s->ClassKeyPixels();
    const KeyLayout& k = s->Keying();
    ASSERT_EQ(k.cover, KeyCover::kSome) << width;
    ASSERT_EQ(k.rows.size(), static_cast<size_t>(height));
    for (int32_t r = 0; r < height; ++r) {
      SCOPED_TRACE("width " + std::to_string(width) + " row " + std::to_string(r));
      const KeyRow row = k.rows[r];
      if (runs[r].first == runs[r].second) {
        EXPECT_GE(row.from, row.to);
        continue;
      }
      EXPECT_EQ(row.from, runs[r].first);
      EXPECT_EQ(row.to, runs[r].second);
      const bool hole = std::memchr(s->Pixels() + r * width + row.from, K, row.to - row.from) != nullptr;
      EXPECT_EQ(row.solid, !hole);
    }
  }
}

// Every pixel tested, as the blit is defined.
void ReferenceBlit(const Surface& from, Surface& to, int32_t x, int32_t y, const RECT& s) {
  for (int32_t j = s.top; j < s.bottom; ++j)
    for (int32_t i = s.left; i < s.right; ++i) {
      const int32_t dx = x + i - s.left, dy = y + j - s.top;
      const uint8_t p = from.Pixels()[j * from.width + i];
      if (dx >= 0 && dy >= 0 && dx < to.width && dy < to.height && p != K) to.Pixels()[dy * to.width + dx] = p;
    }
}

TEST(KeyLayout, ClassedBlitsGiveTheKeyedCopysPixelsWhereverTheyAreCut) {
  const std::vector<std::vector<std::vector<uint8_t>>> pictures = {
      {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 1}, {2, 3, 4, 5, 6}},
      {{K, K, K, K, K}, {K, K, K, K, K}},
      {{K, 3, 3, 3, K}, {4, K, 4, K, 4}, {K, K, K, K, K}, {K, K, 5, 5, 5}},
  };
  const RECT parts[] = {{0, 0, 5, 0}, {1, 1, 4, 2}, {0, 1, 2, 2}, {3, 0, 5, 1}};
  for (size_t p = 0; p < pictures.size(); ++p) {
    auto classed = Picture(pictures[p]);
    classed->ClassKeyPixels();
    for (RECT part : parts) {
      if (part.bottom == 0) part.bottom = classed->height;
      part.bottom = std::min(part.bottom, classed->height);
      for (int32_t y = -4; y <= 7; ++y)
        for (int32_t x = -6; x <= 8; ++x) {
          auto got = MakeSurface(8, 6, COLOUR_KEY_NONE, 9), want = MakeSurface(8, 6, COLOUR_KEY_NONE, 9);
          classed->BltRectTo(got.get(), x, y, part.left, part.top, part.right - part.left, part.bottom - part.top);
          ReferenceBlit(*classed, *want, x, y, part);
          ASSERT_EQ(std::memcmp(got->Pixels(), want->Pixels(), 48), 0)
              << "picture " << p << " part " << part.left << "," << part.top << " at " << x << "," << y;
        }
    }
    EXPECT_NE(classed->Keying().cover, KeyCover::kUnknown) << "a blit out of it forgets nothing";
  }
}

// Keyed copies of every width around the steps of sixteen and thirty-two pixels, classed or
// not, from every starting column: each pixel as the per-pixel test gives it.
TEST(KeyLayout, KeyedCopiesOfEveryWidth) {
  for (int32_t width = 1; width <= 100; ++width)
    for (bool classed : {false, true}) {
      auto from = MakeSurface(width, 3, K);
      for (int32_t i = 0; i < width * 3; ++i) from->Pixels()[i] = (i * 7 + i / 5) % 4 == 0 ? K : static_cast<uint8_t>(1 + i % 200);
      if (classed) from->ClassKeyPixels();
      for (int32_t x : {-3, 0, 1, 17}) {
        auto got = MakeSurface(128, 5, COLOUR_KEY_NONE, 9), want = MakeSurface(128, 5, COLOUR_KEY_NONE, 9);
        // A destination of its own pixels under the key's: a copy that read them back after
        // writing part of a row would leave other ones.
        for (int32_t i = 0; i < 128 * 5; ++i) got->Pixels()[i] = want->Pixels()[i] = static_cast<uint8_t>(201 + i % 53);
        from->BltTo(got.get(), x, 1);
        ReferenceBlit(*from, *want, x, 1, {0, 0, width, 3});
        ASSERT_EQ(std::memcmp(got->Pixels(), want->Pixels(), 128 * 5), 0)
            << "width " << width << (classed ? " classed" : "") << " at " << x;
      }
    }
}

TEST(KeyLayout, AnythingThatMayWriteThePixelsForgetsTheLayout) {
  auto opaque = Picture({{1, 2}, {3, 4}});
  auto dest = MakeSurface(2, 2, COLOUR_KEY_NONE, 9);
  // A key pixel written under a lock is honoured by the next blit.
  opaque->ClassKeyPixels();
  ASSERT_EQ(opaque->Lock(), DX_OK);
  opaque->Pixels()[0] = K;
  opaque->Unlock();
  EXPECT_EQ(opaque->Keying().cover, KeyCover::kUnknown);
  opaque->BltTo(dest.get(), 0, 0);
  EXPECT_EQ(At(*dest, 0, 0), 9);
  EXPECT_EQ(At(*dest, 1, 0), 2);
  // A drawing context and a blit into the picture forget it too; so does a new size.
  auto empty = Picture({{K, K}, {K, K}});
  empty->ClassKeyPixels();
  HDC dc = nullptr;
  ASSERT_EQ(empty->GetDC(&dc), DX_OK);
  EXPECT_EQ(empty->Keying().cover, KeyCover::kUnknown);
  empty->ReleaseDC(dc);
  empty->ClassKeyPixels();
  auto source = MakeSurface(1, 1, COLOUR_KEY_NONE, 5);
  source->BltTo(empty.get(), 1, 1);
  EXPECT_EQ(empty->Keying().cover, KeyCover::kUnknown);
  auto into = MakeSurface(2, 2, COLOUR_KEY_NONE, 9);
  empty->BltTo(into.get(), 0, 0);
  EXPECT_EQ(At(*into, 1, 1), 5);
  empty->ClassKeyPixels();
  empty->SetKeyAndSize(2, 2);
  EXPECT_EQ(empty->Keying().cover, KeyCover::kUnknown);
}

}  // namespace
