// Large scenery (the big tree) is drawn after the play, in front of her and of everyone around her:
// it stands only where it leaves her in view. From every place she can reach, at every point of it
// she can stand on, the opaque pixels of the piece's picture cover at most a quarter of her box,
// so that no trunk hides her (or an enemy beside her): on the hill the trees stand at the foot of
// the rock that ends an area, by the way on, their trunks in front of the rock.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "area_maps.h"
#include "core/catalogue_table.h"
#include "run_search.h"
#include "placement_points.h"
#include "platform/formats/dib.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"

namespace {

using namespace run;

constexpr uint32_t kLargeScenery = 550;
constexpr uint32_t kLargeSceneryPicture = 304;  // its sheet: 160-pixel cells, the first one drawn
constexpr int kPicture = 160;
constexpr uint8_t kKey = 0;  // the colour a sheet's cells leave undrawn
constexpr int kHerWidth = 28, kHerHeight = 56;  // her box, standing centred on a cell's floor
constexpr int kStride = 4;                      // the points of a cell she is tried at, in pixels

// Which pixels of the piece's picture are drawn (not the sheet's key, colour 0), row by row.
struct Mask {
  std::vector<bool> opaque;  // kPicture x kPicture, row 0 the top
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < kPicture && y < kPicture && opaque[static_cast<size_t>(y * kPicture + x)];
  }
};

::testing::AssertionResult LoadMask(Mask& mask) {
  sys::ResourceView v;
  if (!sys::FindResource("BITMAP", kLargeSceneryPicture, v)) return ::testing::AssertionFailure() << "no sheet";
  fmt::DibImage img;
  std::string error;
  if (!fmt::ReadDib({v.data, v.size}, img, error)) return ::testing::AssertionFailure() << error;
  if (img.bitsPerPixel != 8 || img.width < kPicture || img.height < kPicture)
    return ::testing::AssertionFailure() << "not an 8-bit sheet of " << kPicture << "-pixel cells";
  mask.opaque.assign(kPicture * kPicture, false);
  for (int y = 0; y < kPicture; ++y)
    for (int x = 0; x < kPicture; ++x) mask.opaque[static_cast<size_t>(y * kPicture + x)] = img.TopRow(y)[x] != kKey;
  return ::testing::AssertionSuccess();
}

// The share of her box (its centre x, her feet at y, in pixels) under the picture drawn at
// (left, top).
double Hidden(const Mask& mask, int left, int top, int centre, int feet) {
  int covered = 0;
  for (int y = feet - kHerHeight; y < feet; ++y)
    for (int x = centre - kHerWidth / 2; x < centre + kHerWidth / 2; ++x) covered += mask.At(x - left, y - top);
  return static_cast<double>(covered) / (kHerWidth * kHerHeight);
}

// The most of her a piece hides from any place she reaches, and where.
struct Worst {
  double hidden = 0;
  Place place{-1, -1};
};
Worst MostHidden(const MapResource& m, const Reached& reached, const Mask& mask, const MapPlacement& piece) {
  Worst worst;
  for (const auto& [c, r] : reached.places) {
    const int feet = r * kCell;
    if (feet <= piece.y || feet - kHerHeight >= piece.y + kPicture) continue;
    // Her middle anywhere over the cell, as she stands over its edges on her way along it, but
    // never with her box in the wall of a cell beside it.
    auto open = [&](int x) { return Free(m, x, r - 1) && Free(m, x, r - 2); };
    const int lo = c * kCell + (open(c - 1) ? 0 : kHerWidth / 2);
    const int hi = (c + 1) * kCell - (open(c + 1) ? 0 : kHerWidth / 2);
    for (int centre = lo; centre <= hi; centre += kStride) {
      const double h = Hidden(mask, piece.x, piece.y, centre, feet);
      if (h > worst.hidden) worst = {h, {c, r}};
    }
  }
  return worst;
}

TEST(SceneryView, LargeSceneryLeavesHerInView) {
  Mask mask;
  ASSERT_TRUE(LoadMask(mask));
  const std::map<int32_t, MapResource> maps = LoadAreaMaps();
  std::map<int32_t, std::vector<Place>> arrivals;  // area, the places exits bring her in at
  for (const auto& [areaId, m] : maps)
    for (const MapPlacement& p : m.placements)
      if (p.kind >= 3011 && p.kind <= 3013 && p.exitExtra != 0 && maps.count(p.exitArea))
        for (const MapPlacement& q : maps.at(p.exitArea).placements)
          if (fmt::FamilyOf(q.kind) == fmt::PlacementFamily::kItem && q.id == p.exitExtra) {
            const mapc::Box b = mapc::ArrivalBox({q.x, q.y});
            const int c = (b.left + b.right) / 2 / kCell;
            arrivals[p.exitArea].push_back({c, LandingRow(maps.at(p.exitArea), c, b.top / kCell)});
          }
  int pieces = 0;
  for (const auto& [areaId, m] : maps) {
    std::vector<Place> from = arrivals[areaId];
    from.push_back(StartPlace(m));
    std::vector<const MapPlacement*> here;
    for (const MapPlacement& p : m.placements)
      if (p.kind == kLargeScenery) here.push_back(&p);
    if (here.empty()) continue;
    const Reached reached = Search(m, from);
    for (const MapPlacement* piece : here) {
      ++pieces;
      const Worst w = MostHidden(m, reached, mask, *piece);
      EXPECT_LE(w.hidden, 0.25) << areaId << ": the large scenery at " << piece->x / kCell << "," << piece->y / kCell
                                << " hides " << static_cast<int>(w.hidden * 100) << "% of her at " << w.place.first
                                << "," << w.place.second;
    }
  }
  EXPECT_GT(pieces, 0) << "the hill has its trees";
}

// The measure over a small room with a floor on row 18: a trunk in front of the floor hides her,
// the same tree high over her head, on a pillar out of her reach or in front of a cliff does not.
TEST(SceneryView, ATrunkHidesAndACrownOverheadDoesNot) {
  Mask mask;
  ASSERT_TRUE(LoadMask(mask));
  MapResource m = MapResource::Empty(40, 20);
  for (uint32_t c = 0; c < m.cols; ++c) m.Cell(c, 18, 0).kind = m.Cell(c, 19, 0).kind = 100;
  const Reached floor = Search(m, {2, 18});
  auto piece = [](int c, int r) {
    MapPlacement p;
    p.kind = kLargeScenery;
    p.x = c * kCell;
    p.y = r * kCell;
    return p;
  };
  EXPECT_GT(MostHidden(m, floor, mask, piece(10, 13)).hidden, 0.5) << "standing on the floor, behind the trunk";
  EXPECT_LE(MostHidden(m, floor, mask, piece(10, 8)).hidden, 0.25) << "the crown two rows over her head";
  MapResource pit = m;
  for (uint32_t c = 20; c < 40; ++c) pit.Cell(c, 18, 0).kind = pit.Cell(c, 19, 0).kind = 0;
  for (uint32_t r = 18; r < 20; ++r) pit.Cell(30, r, 0).kind = pit.Cell(31, r, 0).kind = 100;
  EXPECT_LE(MostHidden(pit, Search(pit, {2, 18}), mask, piece(28, 13)).hidden, 0.25)
      << "on a pillar she cannot get to";
  // In front of the rock that ends the way, where she stands only beside the trunk.
  MapResource cliff = m;
  for (uint32_t c = 37; c < 40; ++c)
    for (uint32_t r = 13; r < 18; ++r) cliff.Cell(c, r, 0).kind = 100;
  EXPECT_LE(MostHidden(cliff, Search(cliff, {2, 18}), mask, piece(35, 13)).hidden, 0.25) << "before a cliff";
  EXPECT_GT(MostHidden(m, Search(m, {2, 18}), mask, piece(35, 13)).hidden, 0.5) << "with no cliff behind it";
}

}  // namespace
