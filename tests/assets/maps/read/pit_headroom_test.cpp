// The air over a pit is clear for her jump: a pit is a gap in a floor that drops out of the map or
// into burning liquid, and above its gap and above the one or two cells of floor she takes off
// from at each edge, as high as her held jump rises, no platform or solid cell waits to meet her.
// A full jump from the edge then carries her over, and never catches on a floor overhead to
// drop her short into the pit.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cell_blocks.h"
#include "core/catalogue_table.h"
#include "heroine_jump.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"

namespace {

using fmt::MapResource;

// Her real held jump: the search's figure is a cell short of it.
constexpr int kFullRise = jump::kRunUp.rise + 1;
constexpr uint32_t kBurning = 103;

int BlockAt(const MapResource& m, int c, int r) {
  if (c < 0 || r < 0 || c >= static_cast<int>(m.cols) || r >= static_cast<int>(m.rows)) return 0;
  return CellBlock(m, static_cast<uint32_t>(c), static_cast<uint32_t>(r));
}
bool Floor(const MapResource& m, int c, int r) { return BlockAt(m, c, r) == 1 || BlockAt(m, c, r) == 2; }
bool Burning(const MapResource& m, int c, int r) {
  return m.Cell(static_cast<uint32_t>(c), static_cast<uint32_t>(r), 0).kind == kBurning ||
         m.Cell(static_cast<uint32_t>(c), static_cast<uint32_t>(r), 1).kind == kBurning;
}
// A floor she stands on: her height free above it.
bool StandsOn(const MapResource& m, int c, int r) {
  return Floor(m, c, r) && BlockAt(m, c, r - 1) != 1 && BlockAt(m, c, r - 2) != 1;
}
bool Rail(const MapResource& m, int c, int r) {
  return RailPiece(m.Cell(static_cast<uint32_t>(c), static_cast<uint32_t>(r), 0).kind) ||
         RailPiece(m.Cell(static_cast<uint32_t>(c), static_cast<uint32_t>(r), 1).kind);
}
// A column of a pit on the level of floor row r: she walks into it there, and below it is nothing
// to land on down to the map's bottom, or burning liquid before anything else. A chasm under a
// cart's rail is the cart's to carry her over, not hers to jump.
bool PitAt(const MapResource& m, int c, int r) {
  if (c < 0 || c >= static_cast<int>(m.cols) || Floor(m, c, r)) return false;
  if (BlockAt(m, c, r - 1) == 1 || BlockAt(m, c, r - 2) == 1) return false;
  for (int y = r - 1; y < static_cast<int>(m.rows); ++y) {  // a track lies in the cell over its floor
    if (y >= 0 && Rail(m, c, y)) return false;
    if (y < r) continue;
    if (Burning(m, c, y)) return true;
    if (BlockAt(m, c, y) != 0) return false;  // a floor, or water she swims in
  }
  return true;
}

struct Pit {
  int floorRow, first, last;  // its columns on that floor's level
  bool operator<(const Pit& o) const {
    return std::tie(floorRow, first, last) < std::tie(o.floorRow, o.first, o.last);
  }
};
using Cell = std::pair<int, int>;

// Every pit with the platform and solid cells in the air she jumps through over it.
std::map<Pit, std::set<Cell>> CrowdedPits(const MapResource& m) {
  std::map<Pit, std::set<Cell>> out;
  for (int r = 0; r < static_cast<int>(m.rows); ++r)
    for (int c = 0; c < static_cast<int>(m.cols); ++c) {
      if (!StandsOn(m, c, r)) continue;
      for (int d : {1, -1}) {
        if (!PitAt(m, c + d, r)) continue;
        std::vector<int> columns = {c};
        if (StandsOn(m, c - d, r)) columns.push_back(c - d);  // a second cell of run-up
        int x = c + d;
        for (; PitAt(m, x, r); x += d) columns.push_back(x);
        const Pit pit{r, std::min(c + d, x - d), std::max(c + d, x - d)};
        std::set<Cell>& crowded = out[pit];
        for (int col : columns)
          for (int y = r - kFullRise; y < r; ++y)
            if (Floor(m, col, y)) crowded.insert({col, y});
        if (crowded.empty()) out.erase(pit);
      }
    }
  return out;
}

std::string Describe(const Pit& p, const std::set<Cell>& cells) {
  std::string s = "the pit at columns " + std::to_string(p.first) + "-" + std::to_string(p.last) + " (floor row " +
                  std::to_string(p.floorRow) + ") has overhead";
  for (const auto& [c, r] : cells) s += " " + std::to_string(c) + "," + std::to_string(r);
  return s;
}

TEST(PitHeadroom, NoFloorOverAPitWithinHerJump) {
  for (const catalogue::AreaRow& a : catalogue::kAreas) {
    if (!catalogue::GroupOf(a).timed) continue;
    sys::ResourceView v;
    MapResource m;
    ASSERT_TRUE(sys::FindResource("DATA", static_cast<uint32_t>(a.mapId), v) && fmt::ReadMap({v.data, v.size}, m))
        << a.areaId;
    for (const auto& [pit, cells] : CrowdedPits(m)) ADD_FAILURE() << a.areaId << ": " << Describe(pit, cells);
  }
}

// The rule over a small room: a floor on row 18 with a pit in columns 20-21 and what lies over it.
TEST(PitHeadroom, WhatCrowdsAPit) {
  auto room = [](uint32_t pitKind) {
    MapResource m = MapResource::Empty(40, 20);
    for (uint32_t c = 0; c < m.cols; ++c)
      for (uint32_t r = 18; r < 20; ++r) m.Cell(c, r, 0).kind = (c == 20 || c == 21) ? pitKind : 100;
    return m;
  };
  struct Case {
    const char* what;
    uint32_t pitKind;  // what the pit's columns hold below the floor's level
    int column, row;   // a cell put over it (column -1: none)
    uint32_t kind;
    bool crowded;
  };
  const int top = 18 - kFullRise;
  const Case cases[] = {
      {"a bottomless pit, clear", 0, -1, 0, 0, false},
      {"a platform over the gap at the top of her rise", 0, 20, top, 145, true},
      {"a platform a row above her rise", 0, 20, top - 1, 145, false},
      {"rock over the cell she takes off from", 0, 19, top + 1, 100, true},
      {"rock over the second cell of her run-up", 0, 18, 15, 100, true},
      {"rock over the third cell back", 0, 17, 15, 100, false},
      {"rock over the far edge", 0, 22, 14, 100, true},
      {"a pool of burning liquid is a pit", kBurning, 21, top, 145, true},
      {"a pool of water is not", 101, 21, top, 145, false},
      {"nor a chasm under a cart's rail", 240, 21, top, 145, false},
  };
  for (const Case& k : cases) {
    MapResource m = room(k.pitKind);
    if (k.column >= 0) m.Cell(static_cast<uint32_t>(k.column), static_cast<uint32_t>(k.row), 0).kind = k.kind;
    EXPECT_EQ(!CrowdedPits(m).empty(), k.crowded) << k.what;
  }
  // A pit over a floor further down is only a dip: nothing to fall into.
  MapResource dip = room(0);
  dip.Cell(20, 19, 0).kind = dip.Cell(21, 19, 0).kind = 100;
  dip.Cell(20, top, 0).kind = 145;
  EXPECT_TRUE(CrowdedPits(dip).empty());
}

}  // namespace
