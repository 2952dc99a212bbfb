// The house fronts of the streets and the rooms cut into the rock stand whole: no wall of them
// lets the backdrop show through where a house's wall belongs. In a column of a map, a free cell
// that no front piece draws into may lie under a front (the air under an eave or a hanging board,
// down to the ground), but not between two parts of one: that is a hole in the wall, and the cave's
// rock or the sky shows through it. The pieces are those of kind 168, drawn from the object sheet
// its area's background kind gives it, each covering as much of the cells right of and under it
// as its picture's cell reaches.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "area_maps.h"
#include "core/catalogue_table.h"
#include "platform/formats/dib.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"
#include "run_search.h"
#include "tile_layout.h"
#include "world/background_sheets.h"
#include "world/map_grid.h"

namespace {

using fmt::MapResource;
using run::kCell;

constexpr int32_t kFrontKind = 168;
constexpr uint8_t kKey = 0;  // the colour a keyed sheet's cells leave undrawn

// Which cells of a map pictures are drawn into: any picture of the back layer, and the front
// pieces'.
struct Drawn {
  uint32_t cols = 0, rows = 0;
  std::vector<bool> any, front;
  bool Any(uint32_t c, uint32_t r) const { return c < cols && r < rows && any[r * cols + c]; }
  bool Front(uint32_t c, uint32_t r) const { return c < cols && r < rows && front[r * cols + c]; }
};

// A trade's board hanging from a house's side into the air beside it: a piece of the streets'
// fronts, but no part of a wall. (Under it, the air goes down to the ground.)
bool HangingBoard(const area_sheets::SheetDef& sheet, uint16_t piece) {
  constexpr int32_t kStreetKind = 0;  // the outdoor streets' background kind
  const std::optional<CellKindDef> front = FindCellKind(kFrontKind);
  return front && sheet.bitmap == area_sheets::BackgroundOf(kStreetKind).sheets[front->sheet].bitmap &&
         piece >= art::tiles::front::kShopHanging && piece < art::tiles::front::kFrontsEnd;
}

// The sheets' bitmaps, read once.
const fmt::DibImage* Bitmap(uint16_t id) {
  static std::map<uint16_t, fmt::DibImage> read;
  if (!read.count(id)) {
    sys::ResourceView v;
    fmt::DibImage img;
    std::string error;
    if (!sys::FindResource("BITMAP", id, v) || !fmt::ReadDib({v.data, v.size}, img, error) || img.bitsPerPixel != 8)
      return nullptr;
    read[id] = std::move(img);
  }
  return &read.at(id);
}

// The pixels of every picture of the map's back layer, each cut from its kind's sheet as the
// loader cuts it and put at its cell (a ground cell's shape aside: ground stops the search for
// holes anyway).
::testing::AssertionResult DrawBackLayer(const MapResource& m, int32_t backgroundKind, Drawn& drawn) {
  drawn = {m.cols, m.rows, std::vector<bool>(m.cols * m.rows, false), std::vector<bool>(m.cols * m.rows, false)};
  for (uint32_t r = 0; r < m.rows; ++r)
    for (uint32_t c = 0; c < m.cols; ++c) {
      const fmt::MapCell& cell = m.Cell(c, r, 0);
      const std::optional<CellKindDef> def = FindCellKind(static_cast<int32_t>(cell.kind));
      if (!def || def->sheet < 0 || def->frameRule == CellFrame::kNone) continue;
      const area_sheets::SheetDef& sheet = area_sheets::BackgroundOf(backgroundKind).sheets[def->sheet];
      const fmt::DibImage* img = sheet.bitmap ? Bitmap(sheet.bitmap) : nullptr;
      if (!img || sheet.w <= 0 || sheet.h <= 0 || img->width < sheet.w) {
        if (cell.kind != kFrontKind) continue;  // drawn by nothing: the loader leaves it out
        return ::testing::AssertionFailure() << "no sheet for the front piece at " << c << "," << r;
      }
      const int frame = def->frameRule == CellFrame::kParam ? cell.param : def->frame;
      const int perRow = img->width / sheet.w;
      const int x0 = frame % perRow * sheet.w, y0 = frame / perRow * sheet.h;
      if (y0 + sheet.h > img->height) return ::testing::AssertionFailure() << "a cell at " << c << "," << r << " past its sheet";
      for (int y = 0; y < sheet.h; ++y)
        for (int x = 0; x < sheet.w; ++x) {
          if (sheet.keyed && img->TopRow(y0 + y)[x0 + x] == kKey) continue;
          const uint32_t dc = c + static_cast<uint32_t>(x / kCell), dr = r + static_cast<uint32_t>(y / kCell);
          if (dc >= m.cols || dr >= m.rows) continue;
          drawn.any[dr * m.cols + dc] = true;
          if (cell.kind == kFrontKind && !HangingBoard(sheet, cell.param)) drawn.front[dr * m.cols + dc] = true;
        }
    }
  return ::testing::AssertionSuccess();
}

// The cells of the holes in the map's fronts, as " column,row" each: free cells no picture is
// drawn into, with a front drawn above them and another under them and only such cells between.
std::string Holes(const MapResource& m, const Drawn& drawn) {
  std::string holes;
  for (uint32_t c = 0; c < m.cols; ++c) {
    bool under = false;  // a front drawn above, with nothing solid since
    std::vector<uint32_t> open;
    for (uint32_t r = 0; r < m.rows; ++r) {
      if (run::BlockAt(m, static_cast<int>(c), static_cast<int>(r)) != 0) {
        under = false;
        open.clear();
      } else if (drawn.Front(c, r)) {
        for (uint32_t h : open) holes += " " + std::to_string(c) + "," + std::to_string(h);
        under = true;
        open.clear();
      } else if (drawn.Any(c, r)) {
        under = false;  // something else stands there: no longer the same front
        open.clear();
      } else if (under) {
        open.push_back(r);
      }
    }
  }
  return holes;
}

TEST(HouseFronts, NoWallShowsTheBackdropThroughAHole) {
  const std::map<int32_t, MapResource> maps = LoadAreaMaps();
  int fronts = 0;
  for (const catalogue::AreaRow& a : catalogue::kAreas) {
    if (!maps.count(a.areaId)) continue;
    const MapResource& m = maps.at(a.areaId);
    bool any = false;
    for (uint32_t r = 0; r < m.rows && !any; ++r)
      for (uint32_t c = 0; c < m.cols && !any; ++c) any = m.Cell(c, r, 0).kind == kFrontKind;
    if (!any) continue;
    ++fronts;
    Drawn drawn;
    ASSERT_TRUE(DrawBackLayer(m, a.backgroundKind, drawn)) << a.areaId;
    EXPECT_EQ(Holes(m, drawn), "") << a.areaId << ": holes in the fronts (column,row)";
  }
  EXPECT_GT(fronts, 0) << "the streets have their houses";
}

// The measure over a small street of 64-pixel pieces, each covering the cells right of and
// under it: a wall of whole pieces has no hole; a piece keyed in its lower half over a cell the
// map leaves empty, with the wall going on under it, has one; with only the street under it, or
// with another piece put in that cell, none.
TEST(HouseFronts, AHoleIsAGapBetweenTwoPartsOfAFront) {
  // The gnomes' street's pieces: the window wall is whole, the room's plaster shows its top row
  // only.
  constexpr int32_t kGnomeStreet = 8;  // its background kind
  constexpr uint16_t kWhole = art::tiles::gnome::kWindowWall, kTopRowOnly = art::tiles::cave::kPlaster;
  auto street = [](std::vector<std::pair<uint32_t, uint16_t>> pieces) {  // rows of pieces in columns 2-3
    MapResource m = MapResource::Empty(8, 10);
    for (uint32_t c = 0; c < m.cols; ++c) m.Cell(c, 9, 0).kind = 100;
    for (const auto& [r, piece] : pieces) {
      m.Cell(2, r, 0).kind = kFrontKind;
      m.Cell(2, r, 0).param = piece;
    }
    return m;
  };
  const struct {
    const char* what;
    MapResource m;
    const char* holes;
  } cases[] = {
      {"whole pieces", street({{3, kWhole}, {5, kWhole}, {7, kWhole}}), ""},
      {"a top row over the wall", street({{3, kWhole}, {5, kTopRowOnly}, {7, kWhole}}), " 2,6 3,6"},
      {"a top row over the street", street({{3, kWhole}, {5, kWhole}, {7, kTopRowOnly}}), ""},
      {"the cell under it filled", street({{3, kWhole}, {5, kTopRowOnly}, {6, kTopRowOnly}, {7, kWhole}}), ""},
  };
  for (const auto& k : cases) {
    Drawn drawn;
    ASSERT_TRUE(DrawBackLayer(k.m, kGnomeStreet, drawn));
    EXPECT_EQ(Holes(k.m, drawn), k.holes) << k.what;
  }
}

}  // namespace
