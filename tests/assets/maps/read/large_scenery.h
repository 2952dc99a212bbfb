// The large scenery piece (the hill's big tree) as the map checks see it: its kind, the first cell
// of its sheet as the game reads it, and the places an area first puts her at, from which the
// checks search where she gets to.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "placement_points.h"
#include "platform/formats/dib.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"
#include "run_search.h"

namespace scenery {

inline constexpr uint32_t kLargeScenery = 550;
inline constexpr uint32_t kPictureId = 304;  // its sheet: 160-pixel cells, the first one drawn
inline constexpr int kPicture = 160;
inline constexpr uint8_t kKey = 0;  // the colour a sheet's cells leave undrawn

inline constexpr int kHerWidth = 28, kHerHeight = 56;  // her box, in pixels

// The first cell's colours, row 0 the top; outside the cell, the key.
struct Picture {
  std::vector<uint8_t> colours;  // kPicture x kPicture
  uint8_t At(int x, int y) const {
    return x >= 0 && y >= 0 && x < kPicture && y < kPicture ? colours[static_cast<size_t>(y * kPicture + x)] : kKey;
  }
};

inline ::testing::AssertionResult LoadPicture(Picture& picture) {
  sys::ResourceView v;
  if (!sys::FindResource("BITMAP", kPictureId, v)) return ::testing::AssertionFailure() << "no sheet";
  fmt::DibImage img;
  std::string error;
  if (!fmt::ReadDib({v.data, v.size}, img, error)) return ::testing::AssertionFailure() << error;
  if (img.bitsPerPixel != 8 || img.width < kPicture || img.height < kPicture)
    return ::testing::AssertionFailure() << "not an 8-bit sheet of " << kPicture << "-pixel cells";
  picture.colours.assign(kPicture * kPicture, kKey);
  for (int y = 0; y < kPicture; ++y)
    for (int x = 0; x < kPicture; ++x) picture.colours[static_cast<size_t>(y * kPicture + x)] = img.TopRow(y)[x];
  return ::testing::AssertionSuccess();
}

// Where her middle is, in pixels, as she stands at a place: anywhere over the cell, as she stands
// over its edges on her way along it, but never with her box in the wall of a cell beside it.
struct Span {
  int lo, hi;
};
inline Span MiddleOver(const fmt::MapResource& m, run::Place place) {
  const auto [c, r] = place;
  auto open = [&](int x) { return run::Free(m, x, r - 1) && run::Free(m, x, r - 2); };
  return {c * run::kCell + (open(c - 1) ? 0 : kHerWidth / 2), (c + 1) * run::kCell - (open(c + 1) ? 0 : kHerWidth / 2)};
}

// Where she comes into an area: its start, and the place where each exit of another area into it
// brings her.
inline std::vector<run::Place> EntryPlaces(const std::map<int32_t, fmt::MapResource>& maps, int32_t areaId) {
  std::vector<run::Place> places;
  for (const auto& [from, m] : maps)
    for (const fmt::MapPlacement& p : m.placements)
      if (p.kind >= 3011 && p.kind <= 3013 && p.exitArea == areaId && p.exitExtra != 0 && maps.count(areaId))
        for (const fmt::MapPlacement& q : maps.at(areaId).placements)
          if (fmt::FamilyOf(q.kind) == fmt::PlacementFamily::kItem && q.id == p.exitExtra) {
            const mapc::Box b = mapc::ArrivalBox({q.x, q.y});
            const int c = (b.left + b.right) / 2 / run::kCell;
            places.push_back({c, run::LandingRow(maps.at(areaId), c, b.top / run::kCell)});
          }
  if (maps.count(areaId)) places.push_back(run::StartPlace(maps.at(areaId)));
  return places;
}

}  // namespace scenery
