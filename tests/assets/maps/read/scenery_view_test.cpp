// Large scenery (the big tree) is drawn after the play, in front of her and of everyone around her:
// it stands only where it leaves her in view. From every place she can reach, at every point of it
// she can stand on, the opaque pixels of the piece's picture cover at most a quarter of her box,
// so that no trunk hides her (or an enemy beside her). It is drawn under the front layer, though:
// it stands on ground in the open, clear of the rock and of that layer, so that it reads as a tree
// and not as a bush growing out of the rock. On the hill the trees stand on the rock that ends an
// area, their roots on its edge and their crowns over the way on.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "area_maps.h"
#include "large_scenery.h"
#include "run_search.h"

namespace {

using namespace run;
using scenery::kLargeScenery;
using scenery::kPicture;

using scenery::kHerHeight;
using scenery::kHerWidth;
constexpr int kStride = 4;  // the points of a cell she is tried at, in pixels

// Which pixels of the piece's picture are drawn (not the sheet's key), row by row.
struct Mask {
  scenery::Picture picture;
  bool At(int x, int y) const { return picture.At(x, y) != scenery::kKey; }
};

::testing::AssertionResult LoadMask(Mask& mask) { return scenery::LoadPicture(mask.picture); }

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
    const scenery::Span span = scenery::MiddleOver(m, {c, r});
    for (int centre = span.lo; centre <= span.hi; centre += kStride) {
      const double h = Hidden(mask, piece.x, piece.y, centre, feet);
      if (h > worst.hidden) worst = {h, {c, r}};
    }
  }
  return worst;
}

// Why a piece stands where it does not read as a tree, or "" where it does: its picture inside the
// map (the view's edge cuts none of it); none of its drawn pixels, either way it faces, over a cell
// that blocks (solid, a platform, liquid) or that the front layer draws (the rock's dressing
// swallows a trunk behind it, a crown in the rock reads as a bush growing out of it); and the
// foot of its trunk, the picture's bottom middle, on solid ground.
std::string StandingFault(const MapResource& m, const Mask& mask, const MapPlacement& piece) {
  const int width = static_cast<int>(m.cols) * kCell, height = static_cast<int>(m.rows) * kCell;
  if (piece.x < 0 || piece.y < 0 || piece.x + kPicture > width || piece.y + kPicture > height)
    return "reaches out of the map";
  for (int y = 0; y < kPicture; ++y)
    for (int x = 0; x < kPicture; ++x) {
      if (!mask.At(x, y) && !mask.At(kPicture - 1 - x, y)) continue;
      const int c = (piece.x + x) / kCell, r = (piece.y + y) / kCell;
      const std::string at = " at " + std::to_string(c) + "," + std::to_string(r);
      if (BlockAt(m, c, r) != 0) return "stands in the rock" + at;
      const fmt::MapCell& front = m.Cell(static_cast<uint32_t>(c), static_cast<uint32_t>(r), 1);
      if (front.kind != 0) return "is under the front layer" + at;
    }
  const int foot = (piece.x + kPicture / 2) / kCell, under = (piece.y + kPicture) / kCell;
  if (BlockAt(m, foot, under) != 1) return "has no ground under its trunk";
  return "";
}

TEST(SceneryView, LargeSceneryLeavesHerInView) {
  Mask mask;
  ASSERT_TRUE(LoadMask(mask));
  const std::map<int32_t, MapResource> maps = LoadAreaMaps();
  int pieces = 0;
  for (const auto& [areaId, m] : maps) {
    std::vector<const MapPlacement*> here;
    for (const MapPlacement& p : m.placements)
      if (p.kind == kLargeScenery) here.push_back(&p);
    if (here.empty()) continue;
    const Reached reached = Search(m, scenery::EntryPlaces(maps, areaId));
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

TEST(SceneryView, LargeSceneryStandsOnGroundClearOfTheRock) {
  Mask mask;
  ASSERT_TRUE(LoadMask(mask));
  int pieces = 0;
  for (const auto& [areaId, m] : LoadAreaMaps())
    for (const MapPlacement& p : m.placements)
      if (p.kind == kLargeScenery) {
        ++pieces;
        EXPECT_EQ(StandingFault(m, mask, p), "")
            << areaId << ": the large scenery at " << p.x / kCell << "," << p.y / kCell;
      }
  EXPECT_GT(pieces, 0) << "the hill has its trees";
}

// A piece with its picture's top-left corner at a cell's.
MapPlacement Piece(int c, int r) {
  MapPlacement p;
  p.kind = kLargeScenery;
  p.x = c * kCell;
  p.y = r * kCell;
  return p;
}

// The measure over a small room with a floor on row 18: a trunk in front of the floor hides her,
// the same tree high over her head, on a pillar out of her reach or in front of a cliff does not.
TEST(SceneryView, ATrunkHidesAndACrownOverheadDoesNot) {
  Mask mask;
  ASSERT_TRUE(LoadMask(mask));
  MapResource m = MapResource::Empty(40, 20);
  for (uint32_t c = 0; c < m.cols; ++c) m.Cell(c, 18, 0).kind = m.Cell(c, 19, 0).kind = 100;
  const Reached floor = Search(m, {2, 18});
  EXPECT_GT(MostHidden(m, floor, mask, Piece(10, 13)).hidden, 0.5) << "standing on the floor, behind the trunk";
  EXPECT_LE(MostHidden(m, floor, mask, Piece(10, 8)).hidden, 0.25) << "the crown two rows over her head";
  MapResource pit = m;
  for (uint32_t c = 20; c < 40; ++c) pit.Cell(c, 18, 0).kind = pit.Cell(c, 19, 0).kind = 0;
  for (uint32_t r = 18; r < 20; ++r) pit.Cell(30, r, 0).kind = pit.Cell(31, r, 0).kind = 100;
  EXPECT_LE(MostHidden(pit, Search(pit, {2, 18}), mask, Piece(28, 13)).hidden, 0.25)
      << "on a pillar she cannot get to";
  // In front of the rock that ends the way, where she stands only beside the trunk.
  MapResource cliff = m;
  for (uint32_t c = 37; c < 40; ++c)
    for (uint32_t r = 13; r < 18; ++r) cliff.Cell(c, r, 0).kind = 100;
  EXPECT_LE(MostHidden(cliff, Search(cliff, {2, 18}), mask, Piece(35, 13)).hidden, 0.25) << "before a cliff";
  EXPECT_GT(MostHidden(m, Search(m, {2, 18}), mask, Piece(35, 13)).hidden, 0.5) << "with no cliff behind it";
}

// The standing over the same room, its ground dressed by the front layer as the maps' is: on the
// open floor or on a cliff's top with its roots on the edge it reads as a tree; at the cliff's foot
// the rock swallows its trunk and half its crown; off the cliff's edge or over the floor it stands
// on nothing; a front-layer piece over its trunk or the map's edge through its crown spoils it too.
TEST(SceneryView, ATreeStandsOnGroundInTheOpen) {
  Mask mask;
  ASSERT_TRUE(LoadMask(mask));
  MapResource m = MapResource::Empty(40, 20);
  for (uint32_t c = 0; c < m.cols; ++c)
    for (uint32_t r = 0; r < m.rows; ++r)
      if (r >= 18 || (c >= 37 && r >= 13)) {
        m.Cell(c, r, 0).kind = 100;  // rock
        m.Cell(c, r, 1).kind = 181;  // and the ground's dressing over it
      }
  MapResource dressed = m;
  dressed.Cell(12, 16, 1).kind = 181;  // a front-layer piece over free air, where the trunk is
  const struct {
    const char* where;
    const MapResource& map;
    int c, r;
    const char* fault;  // the start of StandingFault's answer, "" none
  } cases[] = {
      {"on the open floor", m, 10, 13, ""},
      {"on the cliff's top, roots on its edge", m, 35, 8, ""},
      {"at the cliff's foot", m, 35, 13, "stands in the rock"},
      {"a row into the floor", m, 10, 14, "stands in the rock"},
      {"off the cliff's edge", m, 33, 8, "has no ground"},
      {"a row over the floor", m, 10, 12, "has no ground"},
      {"behind a front-layer piece", dressed, 10, 13, "is under the front layer"},
      {"through the map's top", m, 10, -1, "reaches out of the map"},
      {"through the map's side", m, 36, 8, "reaches out of the map"},
  };
  for (const auto& k : cases) {
    const std::string fault = StandingFault(k.map, mask, Piece(k.c, k.r));
    EXPECT_EQ(fault.substr(0, std::string(k.fault).size()), k.fault) << k.where << ": " << fault;
    EXPECT_EQ(fault.empty(), *k.fault == 0) << k.where << ": " << fault;
  }
}
}  // namespace
