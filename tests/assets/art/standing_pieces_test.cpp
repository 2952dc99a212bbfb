// Nothing hangs in the air: every picture that stands on the floor (scenery, furniture, the rail
// and its cart) reaches its cell's foot, and the heads of the columns that carry a roof or a rail
// reach their cell's top.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "palette.h"
#include "platform/formats/dib.h"
#include "platform/sys/resources.h"
#include "tile_layout.h"

namespace {

namespace tiles = art::tiles;

const fmt::DibImage& Bitmap(int id) {
  static std::map<int, fmt::DibImage> loaded;
  auto [it, fresh] = loaded.try_emplace(id);
  if (fresh) {
    sys::ResourceView v;
    std::string err;
    EXPECT_TRUE(sys::FindResource("BITMAP", static_cast<uint32_t>(id), v) && fmt::ReadDib({v.data, v.size}, it->second, err))
        << id << ": " << err;
  }
  return it->second;
}

// The first and the last row of a sheet cell holding a drawn pixel, -1 for an empty cell.
struct Rows {
  int top = -1, bottom = -1;
};
Rows DrawnRows(int bitmap, int cellW, int cellH, int k) {
  const fmt::DibImage& img = Bitmap(bitmap);
  Rows rows;
  const int cols = cellW > 0 ? img.width / cellW : 0;
  if (cols == 0 || (k / cols + 1) * cellH > img.height) return rows;
  const int x0 = (k % cols) * cellW, y0 = (k / cols) * cellH;
  for (int y = 0; y < cellH; ++y)
    for (int x = 0; x < cellW; ++x)
      if (img.TopRow(y0 + y)[x0 + x] != art::pal::kKey) {
        if (rows.top < 0) rows.top = y;
        rows.bottom = y;
      }
  return rows;
}

void ExpectStands(const tiles::Cells& c, const char* what) {
  for (int k = c.first; k < c.first + c.count; ++k) {
    const Rows rows = DrawnRows(c.bitmap, c.cellW, c.cellH, k);
    EXPECT_EQ(rows.bottom, c.cellH - 1) << what << ": BITMAP " << c.bitmap << " cell " << k
                                        << (rows.bottom < 0 ? " is empty" : " ends above its foot");
  }
}

TEST(StandingPieces, ScenerySitsOnTheFloor) {
  for (const int sheet : tiles::kGroundSheets)
    ExpectStands({sheet, 32, 32, tiles::kFirstDecor, tiles::kDecorCount}, "decor");
  for (const tiles::Cells& c : tiles::kFieldStanding) ExpectStands(c, "standing scenery");
  for (const int sheet : tiles::kCaveSheets)
    for (const tiles::CaveMaterial& m : tiles::kCaveMaterials) {
      ExpectStands({sheet, 32, 32, m.standing, m.standingCount}, "the caves' standing scenery");
      ExpectStands({sheet, 32, 32, m.column, 2}, "a column's foot and shaft");
      for (const int piece : {m.column + 1, m.column + 2})
        EXPECT_EQ(DrawnRows(sheet, 32, 32, piece).top, 0) << "BITMAP " << sheet << " cell " << piece
                                                         << ": a column's shaft and head reach the roof";
    }
}

// Each rail lies on a bed down to its cell's foot: on the ground, on the bed of the piece below
// or on the head of a post (which reaches its own cell's top, as above).
TEST(StandingPieces, TheRailSitsOnWhatCarriesIt) {
  for (int k = 0; k < tiles::kTrackPieces; ++k) {
    if (k == tiles::kNoTrackPiece) continue;
    EXPECT_EQ(DrawnRows(tiles::kTrackSheet, 32, 32, k).bottom, 31) << "track piece " << 240 + k;
  }
}

TEST(StandingPieces, FurnitureAndTheCartReachTheirFeet) {
  for (const tiles::Cells& c : tiles::kGimmickStanding) ExpectStands(c, "a gimmick's picture");
}

}  // namespace
