// A bottomless pit reads as one: the picture behind an area never scrolls up or down, so under the
// edge of a pit's floor the gap shows the picture's lower rows, and there the picture holds no
// ground of its own (no turf, no soil) that would make the pit look like a hollow to step into.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "cell_blocks.h"
#include "core/catalogue_table.h"
#include "palette.h"
#include "platform/formats/dib.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"

namespace {

constexpr int kCell = 32, kViewRows = 15, kPictureHeight = 480;

// The picture each background kind draws behind its areas (the tiled kinds repeat one cell of
// their own sheet every cell down the screen, so they hold no line of ground to show).
int PictureOf(int32_t backgroundKind) {
  switch (backgroundKind) {
    case 0: case 1: case 3: case 5: return 401;
    case 2: case 4: return 402;
    default: return 0;
  }
}

// The colours the fields' ground is drawn in, turf and soil: a picture's own floor.
bool GroundColour(uint8_t index) {
  return art::pal::kGrass.Contains(index) || art::pal::kEarth.Contains(index);
}

bool Floor(const fmt::MapResource& m, int c, int r) {
  return CellBlock(m, static_cast<uint32_t>(c), static_cast<uint32_t>(r)) != 0;
}

// The highest screen row at which a bottomless pit's floor edge stands: for every run of columns
// with nothing in the map's bottom row, the lower of the two floors beside it, seen with the view
// as low as it goes (its bottom on the map's). Rows from there down show in the gap. A map
// with no pit gives the picture's height.
int HighestPitEdge(const fmt::MapResource& m) {
  const int cols = static_cast<int>(m.cols), rows = static_cast<int>(m.rows);
  const int viewTop = std::max(0, rows - kViewRows);
  int highest = kPictureHeight;
  for (int c = 0; c < cols;) {
    if (Floor(m, c, rows - 1)) {
      ++c;
      continue;
    }
    const int first = c;
    while (c < cols && !Floor(m, c, rows - 1)) ++c;
    int edge = 0;  // the lower side's top row; a pit at the map's end has one side
    for (const int side : {first - 1, c}) {
      if (side < 0 || side >= cols) continue;
      int top = rows - 1;
      while (top > 0 && Floor(m, side, top - 1)) --top;
      edge = std::max(edge, top);
    }
    highest = std::min(highest, std::max(0, (edge - viewTop) * kCell));
  }
  return highest;
}

TEST(PitBackdrops, NoPictureShowsGroundUnderAPitsEdge) {
  std::map<int, std::pair<int, int32_t>> shown;  // picture -> highest pit edge, its area
  for (const catalogue::AreaRow& a : catalogue::kAreas) {
    const int picture = PictureOf(a.backgroundKind);
    if (picture == 0) continue;
    sys::ResourceView v;
    fmt::MapResource m;
    ASSERT_TRUE(sys::FindResource("DATA", static_cast<uint32_t>(a.mapId), v) && fmt::ReadMap({v.data, v.size}, m));
    const int edge = HighestPitEdge(m);
    auto [it, fresh] = shown.try_emplace(picture, edge, a.areaId);
    if (!fresh && edge < it->second.first) it->second = {edge, a.areaId};
  }
  ASSERT_EQ(shown.size(), 2u);
  for (const auto& [picture, seen] : shown) {
    SCOPED_TRACE("BITMAP " + std::to_string(picture) + ", pits of " + std::to_string(seen.second) +
                 " show it from row " + std::to_string(seen.first));
    EXPECT_LT(seen.first, kPictureHeight / 2);  // pits do show the lower half of both
    sys::ResourceView v;
    fmt::DibImage img;
    std::string err;
    ASSERT_TRUE(sys::FindResource("BITMAP", static_cast<uint32_t>(picture), v) && fmt::ReadDib({v.data, v.size}, img, err))
        << err;
    ASSERT_EQ(img.height, kPictureHeight);
    int ground = 0, lowest = -1;
    for (int y = seen.first; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x)
        if (GroundColour(img.TopRow(y)[x])) ++ground, lowest = y;
    EXPECT_EQ(ground, 0) << "ground-coloured pixels under the pits' edge, the lowest in row " << lowest;
  }
}

// The search finds the pit and its floor's edge: a floor in row 10 of a 20-row map with a gap
// in it shows from row 5 of the view (the view's top at row 5), a floor of two heights the
// lower one's top, and a map whose bottom row is whole has no pit.
TEST(PitBackdrops, APitsEdgeIsTheLowerFloorBesideIt) {
  fmt::MapResource m;
  m.cols = 30;
  m.rows = 20;
  m.cells.assign(static_cast<size_t>(m.cols) * m.rows * fmt::kMapLayers, fmt::MapCell{});
  for (uint32_t c = 0; c < m.cols; ++c)
    for (uint32_t r = 10; r < m.rows; ++r) m.Cell(c, r, 0).kind = 100;
  EXPECT_EQ(HighestPitEdge(m), kPictureHeight);
  for (uint32_t r = 10; r < m.rows; ++r) m.Cell(12, r, 0).kind = m.Cell(13, r, 0).kind = 0;
  EXPECT_EQ(HighestPitEdge(m), (10 - 5) * kCell);
  for (uint32_t c = 14; c < m.cols; ++c) m.Cell(c, 10, 0).kind = m.Cell(c, 11, 0).kind = 0;
  EXPECT_EQ(HighestPitEdge(m), (12 - 5) * kCell);
}

}  // namespace
