#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "layer_fixture.h"
#include "platform/device_context.h"
#include "platform/gdi.h"

namespace {

// A 20 x 12 surface filled with index 0xEE; colours become the system palette's indices.
class GdiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = MakeSurface(20, 12, COLOUR_KEY_NONE, 0xEE);
    ASSERT_EQ(surface->GetDC(&dc), 0);
  }
  void TearDown() override {
    surface->ReleaseDC(dc);
    for (HGDIOBJ o : made) DeleteObject(o);
  }
  template <typename T>
  T Keep(T object) {
    made.push_back(object);
    return object;
  }
  int Count(uint8_t index) const {
    int n = 0;
    for (int i = 0; i < 20 * 12; ++i) n += surface->Pixels()[i] == index;
    return n;
  }
  std::unique_ptr<Surface> surface;
  HDC dc = nullptr;
  std::vector<HGDIOBJ> made;
};

constexpr COLORREF kRed = RGB(255, 0, 0);    // system index 249
constexpr COLORREF kBlue = RGB(0, 0, 255);   // 252

TEST_F(GdiTest, FilledRectangleCoversItsCellsAndNothingElse) {
  HPEN pen = Keep(Gdi::CreatePen(1, kRed));
  HBRUSH brush = Keep(Gdi::CreateBrush(kBlue));
  SelectObject(dc, pen);
  SelectObject(dc, brush);
  Gdi::FillRect(dc, 2, 3, 5, 4);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool edge = (x == 2 || x == 7) && y >= 3 && y <= 7 ? true : (y == 3 || y == 7) && x >= 2 && x <= 7;
      const bool inside = x > 2 && x < 7 && y > 3 && y < 7;
      const uint8_t expect = edge ? 249 : inside ? 252 : 0xEE;
      EXPECT_EQ(At(*surface, x, y), expect) << x << "," << y;
    }
}

TEST_F(GdiTest, FiguresPastTheEdgesAreCut) {
  SelectObject(dc, Keep(Gdi::CreatePen(8, kRed)));
  SelectObject(dc, Keep(Gdi::CreateBrush(kBlue)));
  Gdi::FillRect(dc, -100, -100, 110, 106);  // covers the top-left corner, reaches x 10 and y 6
  Gdi::DrawLine(dc, -2000000000, 11, 2000000000, 11);
  const POINT far[3] = {{100000, 100000}, {200000, 100000}, {150000, 200000}};
  Polygon(dc, far, 3);
  Arc(dc, -50, -50, 70, 70, 0, 0, 0, 0);
  for (int x = 15; x < 20; ++x) EXPECT_EQ(At(*surface, x, 3), 0xEE) << x;
  EXPECT_EQ(At(*surface, 0, 0), 252);
  EXPECT_EQ(At(*surface, 19, 11), 249);  // the long line made it through
}

TEST_F(GdiTest, WidePensHaveRoundCaps) {
  SelectObject(dc, Keep(Gdi::CreatePen(5, kRed)));
  Gdi::DrawLine(dc, 5, 6, 14, 6);
  // Thickness 5 across the line, and the caps reach 2 pixels past each end but not the corners.
  for (int y = 4; y <= 8; ++y) EXPECT_EQ(At(*surface, 10, y), 249) << y;
  EXPECT_EQ(At(*surface, 10, 3), 0xEE);
  EXPECT_EQ(At(*surface, 3, 6), 249);
  EXPECT_EQ(At(*surface, 16, 6), 249);
  EXPECT_EQ(At(*surface, 17, 6), 0xEE);
  EXPECT_EQ(At(*surface, 3, 4), 0xEE);
  // One-pixel pens end short of the end point.
  SelectObject(dc, Keep(Gdi::CreatePen(1, kBlue)));
  Gdi::DrawLine(dc, 0, 0, 4, 0);
  EXPECT_EQ(At(*surface, 3, 0), 252);
  EXPECT_EQ(At(*surface, 4, 0), 0xEE);
}

TEST_F(GdiTest, ArcRunsCounterClockwiseFromStartToEnd) {
  SelectObject(dc, Keep(Gdi::CreatePen(1, kRed)));
  // A circle of radius 5 around (10, 6): from the right point up over the top to the left point.
  Arc(dc, 5, 1, 15, 11, 20, 6, 0, 6);
  EXPECT_EQ(At(*surface, 10, 1), 249);
  EXPECT_EQ(At(*surface, 10, 11 - 0), 0xEE);
  EXPECT_EQ(Count(249) > 10, true);
  for (int x = 0; x < 20; ++x) EXPECT_EQ(At(*surface, x, 10), 0xEE);  // the lower half stays
}

TEST(GdiColourTest, NearestIndexTakesTheLowestOnTies) {
  PALETTEENTRY entries[4] = {{10, 0, 0, 0}, {30, 0, 0, 0}, {30, 0, 0, 0}, {0, 0, 0, 0}};
  EXPECT_EQ(NearestIndex(entries, 4, RGB(20, 0, 0)), 0);  // 0 and 1 tie
  EXPECT_EQ(NearestIndex(entries, 4, RGB(29, 0, 0)), 1);  // 1 and 2 equal
  EXPECT_EQ(NearestIndex(entries, 4, RGB(0, 0, 0)), 3);
  LOGPALETTE logical;
  logical.palNumEntries = 4;
  std::memcpy(logical.palPalEntry, entries, sizeof entries);
  HPALETTE palette = CreatePalette(&logical);
  EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(31, 0, 0)), 1u);
  DeleteObject(palette);

  PALETTEENTRY system[256];
  EXPECT_EQ(GetSystemPaletteEntries(nullptr, 0, 256, system), 256u);
  EXPECT_EQ(system[8].green, 220);
  EXPECT_EQ(system[246].red, 255);
  EXPECT_EQ(system[246].blue, 240);
  // Ten reserved colours at each end, black between them.
  for (int i = 10; i < 246; ++i) EXPECT_EQ(system[i].red | system[i].green | system[i].blue, 0) << i;
  EXPECT_NE(system[9].red | system[9].green | system[9].blue, 0);
  EXPECT_EQ(GetSystemPaletteEntries(nullptr, 250, 100, system), 6u);
}

TEST(GdiColourTest, LerpTruncatesTowardZero) {
  EXPECT_EQ(Gdi::LerpColor(0x000000, 0x0000FF, 1, 2), 0x00007Fu);
  EXPECT_EQ(Gdi::LerpColor(0x0000FF, 0x000000, 1, 2), 0x000080u);  // 255 - 127.5 -> 128
  EXPECT_EQ(Gdi::LerpColor(0x102030, 0x405060, 0, 3), 0x102030u);
  EXPECT_EQ(Gdi::LerpColor(0x102030, 0x405060, 3, 3), 0x405060u);
}

TEST_F(GdiTest, SelectedObjectsAreNotDeleted) {
  HPEN pen = Gdi::CreatePen(2, kRed);
  HGDIOBJ old = SelectObject(dc, pen);
  EXPECT_EQ(old, StockPen());
  EXPECT_EQ(DeleteObject(pen), 0);
  EXPECT_EQ(SelectObject(dc, old), pen);
  EXPECT_EQ(DeleteObject(pen), 1);
  EXPECT_EQ(DeleteObject(StockPen()), 0);
  EXPECT_EQ(Keep(Gdi::CreatePen(30, kRed))->width, 8);
}

TEST_F(GdiTest, TextIsDrawnInsideItsCellInTheTextColour) {
  HFONT font = Keep(Gdi::CreateFont(0, 10, 0));
  ASSERT_NE(font, nullptr);
  EXPECT_NE(Keep(Gdi::CreateFont(0, 10, 7)), nullptr);  // no particular face: still a font
  SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kRed);
  // Half-width katakana and a two-byte character, drawn from real CP932, cut at the right edge.
  const char text[] = "A\xB1\x82\x60";
  EXPECT_EQ(TextOutA(dc, 14, 1, text, 4), 1);
  int red = 0;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 20; ++x) {
      const uint8_t p = At(*surface, x, y);
      EXPECT_TRUE(p == 0xEE || p == 249);
      if (p == 249) {
        ++red;
        EXPECT_GE(x, 14);
      }
    }
  EXPECT_GT(red, 0);
  SelectObject(dc, StockFont());
}

}  // namespace
