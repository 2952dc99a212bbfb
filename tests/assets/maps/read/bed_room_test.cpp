// Nobody stands in a bed: in every room of every default map, no character's box (as the map
// compiler stands it on its cell's floor) overlaps the bedding of a bed, its mattress, blanket and
// pillow. People stand beside the beds, and the inns' guests by theirs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area_maps.h"
#include "core/catalogue_table.h"
#include "map_text.h"
#include "platform/formats/map_format.h"
#include "tile_layout.h"
#include "world/background_sheets.h"
#include "world/gimmick_kinds.h"

namespace {

using fmt::MapPlacement;
using fmt::MapResource;
namespace tiles = art::tiles;

constexpr int kCell = 32;

// A rectangle in pixels, right and bottom excluded.
struct Rect {
  int left, top, right, bottom;
  bool Overlaps(const Rect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// Which sheets a background kind draws its cells from (as the area loader pairs them).
enum class Sheets : uint8_t {
  kHouse,  // the houses: room pieces and their furniture
  kInn,    // the mine and labyrinth kinds: the goblins' inn and the girl's room
  kRock,   // the cave kinds: the rooms in the rock and the gnomes' homes
  kOther,  // no beds among their cells
};
Sheets SheetsOf(int32_t backgroundKind) {
  switch (backgroundKind) {
    case area_sheets::kHouseRooms: return Sheets::kHouse;
    case area_sheets::kMine: case area_sheets::kLabyrinth: return Sheets::kInn;
    case area_sheets::kRock: case area_sheets::kRockRecoloured: return Sheets::kRock;
    default: return Sheets::kOther;
  }
}

// The bed pieces of the cell sheets and where the bedding lies in each piece's picture, in pixels
// from the corner of the cell it is written at, as the art tools draw them.
struct BedPiece {
  Sheets sheets;
  uint32_t kind;
  int piece;
  int stride;  // the piece repeats every stride cells (the tinted furniture), 0 once
  Rect bedding;
};
constexpr BedPiece kBedPieces[] = {
    {Sheets::kHouse, 162, tiles::room::kBed, tiles::room::kFurnitureStride, {6, 30, 60, 52}},
    {Sheets::kHouse, 162, tiles::room::kGuestBed, tiles::room::kFurnitureStride, {4, 30, 58, 52}},
    {Sheets::kRock, 168, tiles::cave::kPlasterBed, 0, {8, 36, 54, 52}},
    {Sheets::kInn, 260, tiles::inn::kGuestBed, 0, {4, 37, 56, 53}},
};
// The bed among the furniture and scenery pictures (64 x 64): its bedding in the picture.
constexpr int kBedPicture = 2;
constexpr Rect kBedPictureBedding{8, 36, 64, 54};

bool IsPiece(const BedPiece& b, const fmt::MapCell& cell) {
  if (cell.kind != b.kind) return false;
  const int p = static_cast<int>(cell.param);
  return b.stride ? p % b.stride == b.piece : p == b.piece;
}

// Every bed's bedding in the map, in pixels, with where it is for a failure's message.
struct Bed {
  Rect bedding;
  std::string where;
};
std::vector<Bed> Beds(const MapResource& m, Sheets sheets) {
  std::vector<Bed> beds;
  for (uint32_t layer = 0; layer < fmt::kMapLayers; ++layer)
    for (uint32_t r = 0; r < m.rows; ++r)
      for (uint32_t c = 0; c < m.cols; ++c)
        for (const BedPiece& b : kBedPieces)
          if (b.sheets == sheets && IsPiece(b, m.Cell(c, r, layer))) {
            const int x = static_cast<int>(c) * kCell, y = static_cast<int>(r) * kCell;
            beds.push_back({{x + b.bedding.left, y + b.bedding.top, x + b.bedding.right, y + b.bedding.bottom},
                            "the bed at " + std::to_string(c) + "," + std::to_string(r)});
          }
  for (const MapPlacement& p : m.placements) {
    if (p.param != kBedPicture || (p.kind != gimmicks::kFurniture && p.kind != gimmicks::kScenery)) continue;
    // Furniture is placed by its box, its picture centred over it and standing on its foot;
    // scenery by its picture's corner.
    int x = p.x, y = p.y;
    if (p.kind == gimmicks::kFurniture) {
      const gimmicks::Size s = gimmicks::FurnitureSize(p.param);
      x += (s.width / 10 - 64) / 2;
      y += s.height / 10 - 64;
    }
    const Rect& b = kBedPictureBedding;
    beds.push_back({{x + b.left, y + b.top, x + b.right, y + b.bottom},
                    "the bed gimmick at " + std::to_string(p.x / kCell) + "," + std::to_string(p.y / kCell)});
  }
  return beds;
}

TEST(BedRooms, NobodyStandsInABed) {
  const std::map<int32_t, MapResource> maps = LoadAreaMaps();
  int beds = 0;
  for (const catalogue::AreaRow& a : catalogue::kAreas) {
    const auto it = maps.find(a.areaId);
    ASSERT_NE(it, maps.end()) << a.areaId;
    const MapResource& m = it->second;
    const std::vector<Bed> here = Beds(m, SheetsOf(a.backgroundKind));
    beds += static_cast<int>(here.size());
    for (const MapPlacement& p : m.placements) {
      mapc::Box box{};
      if (fmt::FamilyOf(p.kind) != fmt::PlacementFamily::kCharacter || !mapc::CharacterBox(p.kind, {p.x, p.y}, box))
        continue;
      const Rect body{box.left, box.top, box.right, box.bottom};
      for (const Bed& bed : here)
        EXPECT_FALSE(body.Overlaps(bed.bedding))
            << "area " << a.areaId << ": character " << p.kind << " id " << p.id << " at "
            << (box.left + box.right) / 2 / kCell << "," << box.bottom / kCell - 1 << " stands in " << bed.where;
    }
  }
  EXPECT_GT(beds, 0) << "the rooms have their beds";
}

// The measure on a small room: a person in the cell of the bed's pillow stands in it, one in the
// cell beside its foot does not, and the guest's bed is found in a tinted plaster's furniture.
TEST(BedRooms, TheCheckSeesSomeoneInTheBed) {
  MapResource m = MapResource::Empty(10, 6);
  m.Cell(3, 3, 0) = {162, static_cast<uint16_t>(2 * tiles::room::kFurnitureStride + tiles::room::kGuestBed)};
  const std::vector<Bed> beds = Beds(m, Sheets::kHouse);
  ASSERT_EQ(beds.size(), 1u);
  EXPECT_TRUE(Beds(m, Sheets::kRock).empty()) << "the same cell is no bed on the rock's sheet";
  // A grown-up's box (24 x 80 pixels) centred on column c, standing on the bed's floor.
  auto standing = [](int c) { return Rect{c * kCell + 4, 5 * kCell - 80, c * kCell + 28, 5 * kCell}; };
  EXPECT_TRUE(standing(4).Overlaps(beds[0].bedding)) << "at the pillow";
  EXPECT_TRUE(standing(3).Overlaps(beds[0].bedding)) << "at the foot";
  EXPECT_FALSE(standing(5).Overlaps(beds[0].bedding)) << "beside the head";
  EXPECT_FALSE(standing(2).Overlaps(beds[0].bedding)) << "beside the foot";
}

}  // namespace
