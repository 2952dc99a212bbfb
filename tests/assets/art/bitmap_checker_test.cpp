// Every embedded BITMAP against the table of the shapes the game reads them in.
#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>

#include "actors/frames.h"
#include "bitmap_table.h"
#include "palette.h"
#include "platform/formats/dib.h"
#include "platform/sys/resources.h"

namespace {

bool Load(int id, fmt::DibImage& img, std::string& err) {
  sys::ResourceView v;
  if (!sys::FindResource("BITMAP", static_cast<uint32_t>(id), v)) {
    err = "missing";
    return false;
  }
  return fmt::ReadDib({v.data, v.size}, img, err);
}

bool CellHasInk(const fmt::DibImage& img, int cw, int ch, int k) {
  const int cols = img.width / cw;
  const int x0 = (k % cols) * cw, y0 = (k / cols) * ch;
  for (int y = y0; y < y0 + ch; ++y)
    for (int x = x0; x < x0 + cw; ++x)
      if (img.TopRow(y)[x] != art::pal::kKey) return true;
  return false;
}

TEST(BitmapChecker, EveryBitmapHasTheShapeItIsReadIn) {
  for (const art::BitmapSpec& s : art::kBitmapSpecs) {
    SCOPED_TRACE("BITMAP " + std::to_string(s.id));
    fmt::DibImage img;
    std::string err;
    ASSERT_TRUE(Load(s.id, img, err)) << err;
    EXPECT_EQ(img.bitsPerPixel, s.bits);
    if (s.bits == 8) {
      EXPECT_EQ(img.width % 4, 0) << "8-bit widths are multiples of 4";
    }
    if (s.exactSize) {
      EXPECT_EQ(img.width, s.minW);
      EXPECT_EQ(img.height, s.minH);
    } else {
      EXPECT_GE(img.width, s.minW);
      EXPECT_GE(img.height, s.minH);
    }
    if (s.cellW > 0) {
      const int cells = (img.width / s.cellW) * (img.height / s.cellH);
      // The actor sheets' counts come from the frame tables of the heroine, her companions
      // and the characters.
      const int minCells = std::max(s.minCells, actors_art::MinCellsFor(static_cast<uint16_t>(s.id)));
      EXPECT_GE(cells, minCells) << "cells of " << s.cellW << " x " << s.cellH;
      for (const art::CellRange& r : s.inked)
        for (int k = r.first; k <= r.last && k < cells; ++k)
          EXPECT_TRUE(CellHasInk(img, s.cellW, s.cellH, k)) << "cell " << k << " is empty";
    }
  }
}

// A frame table row on a picture the game does not cut into cells would size nothing.
TEST(BitmapChecker, EveryFrameUseIsOnASheetOfCells) {
  for (const actors_art::FrameUse& use : actors_art::kFrameUses) {
    const art::BitmapSpec* s = art::FindBitmapSpec(use.bitmapId);
    ASSERT_NE(s, nullptr) << use.who << ": BITMAP " << use.bitmapId;
    EXPECT_GT(s->cellW, 0) << use.who;
    EXPECT_GT(s->cellH, 0) << use.who;
  }
}

TEST(BitmapChecker, EveryIndexedPictureButTheLogoUsesTheMasterPalette) {
  for (const art::BitmapSpec& s : art::kBitmapSpecs) {
    if (s.bits != 8 || s.ownPalette) continue;
    fmt::DibImage img;
    std::string err;
    if (!Load(s.id, img, err)) continue;  // reported by the shape test
    ASSERT_EQ(img.colourCount, 256u) << s.id;
    for (int i = 0; i < 256; ++i) {
      const art::Rgb want = art::kMasterPalette[i];
      const fmt::DibColour got = img.palette[i];
      ASSERT_TRUE(got.red == want.r && got.green == want.g && got.blue == want.b)
          << "BITMAP " << s.id << " entry " << i;
    }
  }
}

TEST(BitmapChecker, NoBitmapOutsideTheTable) {
  for (const sys::ResourceEntry& e : sys::AllResources())
    if (std::string(e.type) == "BITMAP") {
      EXPECT_NE(art::FindBitmapSpec(static_cast<int>(e.id)), nullptr) << e.id;
    }
}

// The letter picture: every glyph from ',' to 'Z' in every style shows ink, and no ink
// reaches past the pen advance into the next letter (advance 14 minus the trim, plus the
// outline pixel).
TEST(BitmapChecker, FontGlyphsAreDrawnAndFitTheirAdvance) {
  fmt::DibImage img;
  std::string err;
  ASSERT_TRUE(Load(831, img, err)) << err;
  auto trim = [](char c) {
    switch (c) {
      case ',': case ';': case '>': case 'I': return 8;
      case '.': return 4;
      case ':': return 6;
      case '=': return -2;
      default: return (c == '/' || (c >= '0' && c <= '9')) ? 2 : 0;
    }
  };
  for (int style = 0; style < 4; ++style)
    for (char c = ','; c <= 'Z'; ++c) {
      const int g = c - ',';
      const int x0 = (g % 24) * 16, y0 = (g / 24 + style * 2) * 32;
      int right = -1;
      for (int y = y0; y < y0 + 32; ++y)
        for (int x = x0; x < x0 + 16; ++x)
          if (img.TopRow(y)[x] != art::pal::kKey) right = std::max(right, x - x0);
      EXPECT_GE(right, 0) << "style " << style << " '" << c << "' is empty";
      EXPECT_LE(right, 14 - trim(c) + 1) << "style " << style << " '" << c << "'";
    }
}

// The magic bar picture (813): the stretch drawn up to the half mark while the heroine has less
// magic than she needs to cast must not look like magic she has. Its inside is see-through, so
// an empty bar shows empty; the two fills are solid all along.
TEST(BitmapChecker, MagicBarStretchIsEmptyInsideAndTheFillsAreSolid) {
  fmt::DibImage img;
  std::string err;
  ASSERT_TRUE(Load(813, img, err)) << err;
  const auto inked = [&](int row) {
    int n = 0;
    for (int x = 0; x < 128; ++x) n += img.TopRow(row)[x] != art::pal::kKey;
    return n;
  };
  for (int row = 25; row < 34; ++row) EXPECT_EQ(inked(row), 0) << "stretch row " << row;
  for (int row : {24, 34}) EXPECT_GT(inked(row), 0) << "the stretch's rim at row " << row;
  for (int first : {36, 48})
    for (int row = first; row < first + 11; ++row) EXPECT_EQ(inked(row), 128) << "fill row " << row;
}

// The platforms and blocks that the stages share are drawn with a texture, not as a shaded slab
// (one colour to a row inside its outline, which read as a stand-in), and the blocks carry some of
// the mood ramp, which each stage's palette mode turns to its own light.
TEST(BitmapChecker, SharedPlatformsAndBlocksAreTexturedAndTakeTheStagesLight) {
  struct Piece {
    const char* what;
    int id, cellW, cellH, cell;
    bool moodShaded;
  };
  const Piece pieces[] = {{"moving platform", 301, 64, 64, 0, false}, {"chained platform", 301, 64, 64, 1, false},
                          {"thin platform", 301, 64, 64, 6, false},   {"moving block", 302, 32, 32, 2, true},
                          {"moving block facing right", 302, 32, 32, 3, true}};
  for (const Piece& p : pieces) {
    SCOPED_TRACE(p.what);
    fmt::DibImage img;
    std::string err;
    ASSERT_TRUE(Load(p.id, img, err)) << err;
    const int cols = img.width / p.cellW;
    const int x0 = (p.cell % cols) * p.cellW, y0 = (p.cell / cols) * p.cellH;
    int inkedRows = 0, texturedRows = 0;
    bool mood = false;
    for (int y = y0; y < y0 + p.cellH; ++y) {
      std::set<uint8_t> colours;
      for (int x = x0; x < x0 + p.cellW; ++x) {
        const uint8_t c = img.TopRow(y)[x];
        if (c == art::pal::kKey) continue;
        colours.insert(c);
        mood |= art::pal::kMood.Contains(c);
      }
      if (colours.empty()) continue;
      ++inkedRows;
      texturedRows += colours.size() >= 3;
    }
    ASSERT_GT(inkedRows, 0);
    EXPECT_GE(texturedRows * 4, inkedRows * 3) << texturedRows << " of " << inkedRows << " rows textured";
    if (p.moodShaded) { EXPECT_TRUE(mood) << "no shade of the mood ramp"; }
  }
}

}  // namespace
