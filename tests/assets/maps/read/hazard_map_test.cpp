// The default maps' hazards and placements as a player reads them: burning liquid is drawn as
// lava on every sheet it stands on, every dressed or strewn cell is one its sheet has drawn, no
// hazard hides under the head-up display's bottom row, nothing is placed inside rock and no coin
// covers a character where the area begins.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "actors/character_kinds.h"
#include "area_maps.h"
#include "cell_blocks.h"
#include "core/catalogue_table.h"
#include "map_text.h"
#include "palette.h"
#include "platform/formats/dib.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"
#include "tile_layout.h"
#include "world/background_sheets.h"

namespace {

using fmt::MapPlacement;
using fmt::MapResource;

constexpr int kCell = 32;
constexpr uint32_t kBurning = 103;  // the cell kind of liquid 2
constexpr uint32_t kDressKind = 181;

// The tile sheet the cells of a map are drawn from (S0), by the area's background kind, as the
// area loader pairs them.
int GroundSheet(int32_t backgroundKind) { return area_sheets::BackgroundOf(backgroundKind).sheets[0].bitmap; }

const std::map<int32_t, MapResource>& Maps() {
  static const std::map<int32_t, MapResource> maps = LoadAreaMaps();
  return maps;
}

std::string At(int c, int r) { return " at " + std::to_string(c) + "," + std::to_string(r); }

::testing::AssertionResult LoadSheet(int sheet, fmt::DibImage& img) {
  sys::ResourceView v;
  if (!sys::FindResource("BITMAP", static_cast<uint32_t>(sheet), v))
    return ::testing::AssertionFailure() << "no sheet " << sheet;
  std::string err;
  if (!fmt::ReadDib({v.data, v.size}, img, err)) return ::testing::AssertionFailure() << sheet << ": " << err;
  return ::testing::AssertionSuccess();
}

bool Solid(const MapResource& m, int c, int r) {
  return c >= 0 && r >= 0 && c < static_cast<int>(m.cols) && r < static_cast<int>(m.rows) &&
         CellBlock(m, static_cast<uint32_t>(c), static_cast<uint32_t>(r)) == 1;
}

bool IsItem(const MapPlacement& p) {
  return fmt::FamilyOf(p.kind) == fmt::PlacementFamily::kItem && !(p.kind >= 3011 && p.kind <= 3013);
}
bool IsCoin(const MapPlacement& p) { return p.kind == 2010 || p.kind == 2020 || p.kind == 2030; }

// The pixels a placement covers at the area's start: an item its 32-pixel cell from its point, a
// character its box; false for a character kind the game does not set up.
bool Covers(const MapPlacement& p, mapc::Box& box) {
  if (IsItem(p)) {
    box = {p.x, p.y, p.x + kCell, p.y + kCell};
    return true;
  }
  return fmt::FamilyOf(p.kind) == fmt::PlacementFamily::kCharacter && mapc::CharacterBox(p.kind, {p.x, p.y}, box);
}

// The cells down the middle of a box, a pixel in from its top and bottom (a box standing on a
// floor touches its top). A wide box may brush the walls of the hollow it stands in; its middle
// is never in rock.
template <class F>
void ForEachMiddleCell(const mapc::Box& b, F f) {
  const int c = (b.left + b.right) / 2 / kCell;
  for (int r = (b.top + 1) / kCell; r <= (b.bottom - 2) / kCell; ++r) f(c, r);
}

// Burning liquid is dressed over from the front layer by the lava cells of its sheet, in the
// cell's own shape.
TEST(HazardMaps, EveryBurningLiquidIsDressedAsLava) {
  for (const catalogue::AreaRow& a : catalogue::kAreas) {
    auto it = Maps().find(a.areaId);
    if (it == Maps().end()) continue;
    const MapResource& m = it->second;
    for (uint32_t r = 0; r < m.rows; ++r)
      for (uint32_t c = 0; c < m.cols; ++c) {
        if (m.Cell(c, r, 0).kind != kBurning) continue;
        const fmt::MapCell over = m.Cell(c, r, 1);
        const bool lava = over.kind == kDressKind && over.param >= art::tiles::kLava && over.param < art::tiles::kLava + 14;
        EXPECT_TRUE(lava) << a.areaId << ": burning liquid" << At(c, r) << " drawn as kind " << over.kind
                          << " frame " << over.param;
      }
  }
}

// Every frame a map dresses its burning liquid in is drawn in the fire's colours on the sheet
// of that area's background kind, and so is every lava cell of the three ground sheets: a
// sheet without lava cells would show empty cells or water.
TEST(HazardMaps, TheLavaCellsOfEverySheetAreDrawnInFire) {
  std::map<int, std::set<uint16_t>> framesOf;  // sheet, frames dressed on it
  for (const catalogue::AreaRow& a : catalogue::kAreas) {
    auto it = Maps().find(a.areaId);
    if (it == Maps().end()) continue;
    const MapResource& m = it->second;
    for (uint32_t r = 0; r < m.rows; ++r)
      for (uint32_t c = 0; c < m.cols; ++c)
        if (m.Cell(c, r, 0).kind == kBurning && m.Cell(c, r, 1).kind == kDressKind) {
          ASSERT_NE(GroundSheet(a.backgroundKind), 0) << a.areaId;
          framesOf[GroundSheet(a.backgroundKind)].insert(m.Cell(c, r, 1).param);
        }
  }
  // Every ground sheet holds all its lava shapes, used today or not.
  for (int sheet : {503, 504, 506})
    for (int v = 0; v < 14; ++v) framesOf[sheet].insert(static_cast<uint16_t>(art::tiles::kLava + v));
  for (const auto& [sheet, frames] : framesOf) {
    fmt::DibImage img;
    ASSERT_TRUE(LoadSheet(sheet, img));
    const int perRow = img.width / kCell;
    for (uint16_t frame : frames) {
      SCOPED_TRACE("sheet " + std::to_string(sheet) + " frame " + std::to_string(frame));
      ASSERT_LT(frame / perRow, img.height / kCell);
      int fire = 0;
      for (int y = 0; y < kCell; ++y) {
        const uint8_t* row = img.TopRow(frame / perRow * kCell + y) + frame % perRow * kCell;
        for (int x = 0; x < kCell; ++x) fire += art::pal::kFire.Contains(row[x]) || art::pal::kLava.Contains(row[x]);
      }
      EXPECT_GE(fire, kCell * kCell * 9 / 10);
    }
  }
}

// Every cell a map draws from its ground sheet by its param (dressed ground, strewn or placed
// scenery) is a cell the sheet holds and has drawn: a frame past the sheet's end, or an empty
// cell, leaves the ground undressed or the scenery missing without any other sign.
TEST(HazardMaps, EveryDressedOrStrewnFrameIsADrawnCellOfItsSheet) {
  constexpr uint32_t kDrawnByParam[] = {kDressKind, 300, 301};
  std::map<int, std::map<uint16_t, std::string>> framesOf;  // sheet, frame, where it was first met
  for (const catalogue::AreaRow& a : catalogue::kAreas) {
    auto it = Maps().find(a.areaId);
    const int sheet = GroundSheet(a.backgroundKind);
    if (it == Maps().end() || sheet == 0) continue;
    const MapResource& m = it->second;
    for (uint32_t layer = 0; layer < fmt::kMapLayers; ++layer)
      for (uint32_t r = 0; r < m.rows; ++r)
        for (uint32_t c = 0; c < m.cols; ++c) {
          const fmt::MapCell& cell = m.Cell(c, r, layer);
          if (std::find(std::begin(kDrawnByParam), std::end(kDrawnByParam), cell.kind) != std::end(kDrawnByParam))
            framesOf[sheet].try_emplace(cell.param, "area " + std::to_string(a.areaId) + At(c, r));
        }
  }
  for (const auto& [sheet, frames] : framesOf) {
    fmt::DibImage img;
    ASSERT_TRUE(LoadSheet(sheet, img));
    const int perRow = img.width / kCell, rows = img.height / kCell;
    for (const auto& [frame, where] : frames) {
      SCOPED_TRACE("sheet " + std::to_string(sheet) + " frame " + std::to_string(frame) + ", " + where);
      ASSERT_LT(frame / perRow, rows);
      int drawn = 0;
      for (int y = 0; y < kCell; ++y) {
        const uint8_t* row = img.TopRow(frame / perRow * kCell + y) + frame % perRow * kCell;
        for (int x = 0; x < kCell; ++x) drawn += row[x] != art::pal::kKey;
      }
      EXPECT_GT(drawn, 0);
    }
  }
}

// The view follows her feet at its middle row, held inside the map; the display's bottom row
// (time, money) covers the last 32 lines of it. Over every burning surface and hazard gimmick,
// from each place she stands or rides in its column or the next, the hazard is either below the
// screen or wholly above that row.
constexpr int kViewHeight = 480, kHudRow = 32;
constexpr int kCartFeet = 40 - 16;  // on a cart she stands 40 pixels over the rail's line, 16 down its cell
constexpr uint32_t kHazardGimmicks[] = {502, 512, 560, 561};

// She is under two cells tall: a floor she stands on has two free cells over it, inside the map.
bool HeadRoom(const MapResource& m, int c, int r) { return r >= 2 && !Solid(m, c, r - 1) && !Solid(m, c, r - 2); }

// Where her feet are when she stands or rides on cell (c, r), or -1 when she cannot.
int FeetAt(const MapResource& m, int c, int r) {
  if (!HeadRoom(m, c, r)) return -1;
  if (RailPiece(m.Cell(c, r, 0).kind) || RailPiece(m.Cell(c, r, 1).kind)) return r * kCell - kCartFeet;
  const int b = CellBlock(m, static_cast<uint32_t>(c), static_cast<uint32_t>(r));
  return b == 1 || b == 2 ? r * kCell : -1;
}

// Whether a hazard whose top is in row `top` shows above the bottom row for feet at `feet`.
bool SeenAboveTheHud(const MapResource& m, int feet, int top) {
  const int viewTop = std::clamp(feet - kViewHeight / 2, 0, std::max(0, static_cast<int>(m.rows) * kCell - kViewHeight));
  const int y = top * kCell - viewTop;
  return y >= kViewHeight || y + kCell <= kViewHeight - kHudRow;
}

// Each hazard (column and top row) hidden under the bottom row, with the place it is hidden from.
struct Hidden {
  int column, top, fromColumn, fromRow;
};
std::vector<Hidden> HiddenHazards(const MapResource& m) {
  std::vector<std::pair<int, int>> hazards;  // column, top row
  for (uint32_t r = 0; r < m.rows; ++r)
    for (uint32_t c = 0; c < m.cols; ++c)
      if (m.Cell(c, r, 0).kind == kBurning && (r == 0 || m.Cell(c, r - 1, 0).kind != kBurning))
        hazards.push_back({static_cast<int>(c), static_cast<int>(r)});
  for (const MapPlacement& p : m.placements)
    if (std::find(std::begin(kHazardGimmicks), std::end(kHazardGimmicks), p.kind) != std::end(kHazardGimmicks))
      hazards.push_back({p.x / kCell, p.y / kCell});
  std::vector<Hidden> hidden;
  for (const auto& [hc, top] : hazards)
    for (int c = std::max(hc - 1, 0); c <= std::min(hc + 1, static_cast<int>(m.cols) - 1); ++c)
      for (int r = 0; r <= std::min(top + 1, static_cast<int>(m.rows) - 1); ++r) {
        const int feet = FeetAt(m, c, r);
        if (feet >= 0 && !SeenAboveTheHud(m, feet, top)) hidden.push_back({hc, top, c, r});
      }
  return hidden;
}

TEST(HazardMaps, NoHazardHidesUnderTheDisplaysBottomRow) {
  for (const auto& [areaId, m] : Maps())
    for (const Hidden& h : HiddenHazards(m))
      ADD_FAILURE() << areaId << ": hazard" << At(h.column, h.top) << " under the bottom row seen from"
                    << At(h.fromColumn, h.fromRow);
}

// The rule over a room of 20 rows with a floor on row 15 and a pool in it: a pool whose
// surface is a row under the floor shows from the floor beside it and from a rail three rows
// over the floor; two rows lower it shows from the floor but hides from the cart; a spiked ball
// in a slot down to the map's bottom hides from the floor beside it, one on the floor does not.
TEST(HazardRule, AHazardHidesWhereTheViewPutsItUnderTheBottomRow) {
  struct Case {
    const char* what;
    int poolTop;       // the pool's surface row (two rows deep), -1 none
    int railRow;       // a rail over the pool, -1 none
    int ballRow;       // a spiked ball's row in column 10, -1 none
    bool hidden;
  };
  constexpr Case kCases[] = {
      {"surface under the floor, no rail", 16, -1, -1, false},
      {"surface under the floor, a cart above", 16, 12, -1, false},
      {"surface at the bottom but one, no rail", 18, -1, -1, false},
      {"surface at the bottom but one, a cart above", 18, 12, -1, true},
      {"a spiked ball in the last row", -1, -1, 19, true},
      {"a spiked ball on the floor", -1, -1, 14, false},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.what);
    MapResource m = MapResource::Empty(30, 20);
    for (uint32_t c = 0; c < 30; ++c)
      for (uint32_t r = 15; r < 20; ++r) m.Cell(c, r, 0).kind = 100;
    if (k.poolTop >= 0)
      for (uint32_t c = 8; c < 14; ++c) {
        for (uint32_t r = 15; r < static_cast<uint32_t>(k.poolTop); ++r) m.Cell(c, r, 0).kind = 0;
        m.Cell(c, static_cast<uint32_t>(k.poolTop), 0).kind = kBurning;
        m.Cell(c, static_cast<uint32_t>(k.poolTop) + 1, 0).kind = kBurning;
      }
    if (k.railRow >= 0)
      for (uint32_t c = 6; c < 16; ++c) m.Cell(c, static_cast<uint32_t>(k.railRow), 0).kind = 240;
    if (k.ballRow >= 0) {
      for (uint32_t r = 15; r <= static_cast<uint32_t>(k.ballRow); ++r) m.Cell(10, r, 0).kind = 0;
      MapPlacement ball;
      ball.kind = 502;
      ball.x = 10 * kCell;
      ball.y = k.ballRow * kCell;
      m.placements.push_back(ball);
    }
    EXPECT_EQ(!HiddenHazards(m).empty(), k.hidden);
  }
}

// Bosses swim and dive through the rock of their rooms.
bool IsBoss(const MapPlacement& p) {
  const chars::KindDef* def = chars::FindKind(static_cast<int32_t>(p.kind));
  return def && (def->flags & chars::kBoss);
}

// Coins, items and characters are placed in free cells: a coin in rock cannot be taken, a
// character in it is stuck or falls through.
TEST(HazardMaps, NothingIsPlacedInsideSolidCells) {
  for (const auto& [areaId, m] : Maps())
    for (const MapPlacement& p : m.placements) {
      mapc::Box box{};
      if (!Covers(p, box) || IsBoss(p)) continue;
      ForEachMiddleCell(box, [&](int c, int r) {
        if (Solid(m, c, r))
          ADD_FAILURE() << areaId << ": kind " << p.kind << " at " << p.x << "," << p.y << " inside solid cell" << At(c, r);
      });
    }
}

bool Overlap(const mapc::Box& a, const mapc::Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The first view of an area: the camera on her feet at the start, held inside the map.
mapc::Box StartView(const MapResource& m) {
  for (const MapPlacement& p : m.placements)
    if (p.kind == fmt::kStartKind) {
      const mapc::Point cell = mapc::StartCell({p.x, p.y});
      const int w = static_cast<int>(m.cols) * kCell, h = static_cast<int>(m.rows) * kCell;
      const int left = std::clamp(cell.x * kCell + kCell / 2 - 320, 0, std::max(0, w - 640));
      const int top = std::clamp((cell.y + 1) * kCell - kViewHeight / 2, 0, std::max(0, h - kViewHeight));
      return {left, top, left + 640, top + kViewHeight};
    }
  return {0, 0, 0, 0};
}

// On the screen an area opens on, every character stands clear of the coins, so that none is
// drawn over a face.
TEST(HazardMaps, NoCoinCoversACharacterAtTheStart) {
  for (const auto& [areaId, m] : Maps())
    for (const MapPlacement& coin : m.placements) {
      if (!IsCoin(coin)) continue;
      const mapc::Box a{coin.x, coin.y, coin.x + kCell, coin.y + kCell};
      for (const MapPlacement& p : m.placements) {
        mapc::Box b{};
        if (fmt::FamilyOf(p.kind) != fmt::PlacementFamily::kCharacter || !Covers(p, b) || !Overlap(b, StartView(m)))
          continue;
        if (Overlap(a, b))
          ADD_FAILURE() << areaId << ": coin at " << coin.x << "," << coin.y << " over character " << p.kind
                        << " at " << p.x << "," << p.y;
      }
    }
}

}  // namespace
