// The villages' default maps hold everybody and everything their conversations talk to: each
// under its id, of the kind (and, where the look matters, the variant) the scripts expect, and
// every villager drawn as who they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cell_blocks.h"
#include "placement_points.h"
#include "tile_layout.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"
#include "core/catalogue_table.h"
#include "texts/villagemaps.h"
#include "town_looks.h"

namespace {

using fmt::MapPlacement;
using fmt::MapResource;

constexpr int32_t kAnyVariant = -1;

struct Placed {
  int32_t areaId;
  uint32_t kind;
  int32_t variant;
  int32_t id;
  // Who a villager is, by their conversation and their voice: the looks their variant may give.
  looks::Looks look = looks::kAny;
};

using namespace looks;

// The talk targets and the things the villages' scenes look up.
constexpr Placed kContract[] = {
    // The hot-spring village: its street, houses, inn and shop.
    {30200, 6031, kAnyVariant, 2001, kGirl},
    {30200, 6030, kAnyVariant, 2002, kMan},
    {30200, 6030, kAnyVariant, 2003, kOldMan},
    {30200, 6030, kAnyVariant, 2004, kOldMan},
    {30200, 6030, kAnyVariant, 2005, kWoman},
    {30200, 6030, kAnyVariant, 2006, kWoman},
    {30200, 6030, kAnyVariant, 2007, kOldMan},
    {30200, 6031, kAnyVariant, 2008, kChild},
    {30200, 6030, kAnyVariant, 2009, kGrownUp},
    {30200, 6030, kAnyVariant, 2010, kMale},
    {30200, 6031, kAnyVariant, 2011, kGirl},
    {30200, 6031, 64, 2012, kDog},
    {30201, 6030, kAnyVariant, 2101, kMan},
    {30201, 6030, kAnyVariant, 2102, kWoman},
    {30201, 6030, kAnyVariant, 2103, kOldMan},
    {30201, 542, 1, 2104},
    {30202, 6030, kAnyVariant, 2201, kOldMan},
    {30202, 6031, kAnyVariant, 2202, kChild},
    {30202, 6030, kAnyVariant, 2203, kWoman},
    {30202, 6030, kAnyVariant, 2204, kGrownUp},
    {30202, 6030, kAnyVariant, 2205, kOldMan},
    {30202, 6031, kAnyVariant, 2206, kChild},
    {30202, 542, 1, 2207},
    {30202, 542, 1, 2208},
    {30202, 542, 2, 8001},
    {30204, 6030, kAnyVariant, 2401, kGrownUp},
    {30204, 6031, kAnyVariant, 2402, kChild},
    {30204, 6030, kAnyVariant, 2403, kOldMan},
    {30204, 542, 1, 2404},
    {30204, 542, 2, 8006},
    {30205, 6030, kAnyVariant, 2501, kMale},
    {30205, 6030, kAnyVariant, 2502, kWoman},
    {30205, 6031, kAnyVariant, 2503, kBoy},
    {30205, 542, 2, 8008},
    {30207, 6030, kAnyVariant, 2701, kMale},
    {30207, 6030, kAnyVariant, 2702, kWoman},
    {30207, 542, 1, 2703},
    // The mine-cart tunnels and the gnome village: the gnomes, their furniture, the gate.
    {40201, 6040, kAnyVariant, 40201},
    {40202, 6040, kAnyVariant, 40202},
    {40300, 6040, kAnyVariant, 40301},
    {40300, 540, 12, 8010},
    {40300, 541, 13, 8015},
    {40301, 6040, kAnyVariant, 40302},
    {40301, 540, 12, 8010},
    {40302, 6040, kAnyVariant, 40303},
    {40302, 6040, kAnyVariant, 40304},
    {40302, 542, 2, 8006},
    {40302, 540, 12, 8010},
    {40302, 541, 13, 8015},
    {40302, 541, 14, 8016},
    {40302, 542, 1, 8053},
    {40303, 6040, kAnyVariant, 40317},
    {40303, 530, kAnyVariant, 40390},
    {40304, 6040, kAnyVariant, 40305},
    {40304, 6040, kAnyVariant, 40306},
    {40304, 540, 12, 8010},
    {40304, 541, 13, 8015},
    {40304, 541, 14, 8016},
    {40304, 542, 1, 8053},
    {40305, 6040, kAnyVariant, 40307},
    {40306, 6040, kAnyVariant, 40308},
    {40306, 542, 2, 8007},
    {40306, 541, 13, 8015},
    {40306, 541, 14, 8016},
    {40307, 6040, kAnyVariant, 40309},
    {40307, 6040, kAnyVariant, 40310},
    {40307, 6040, kAnyVariant, 40311},
    {40307, 6040, kAnyVariant, 40312},
    {40307, 6040, kAnyVariant, 40313},
    {40309, 542, 2, 8001},
    {40309, 542, 2, 8002},
    {40309, 540, 12, 8011},
    {40309, 540, 15, 8017},
    {40309, 542, 1, 8053},
    {40310, 6040, kAnyVariant, 40314},
    {40310, 6040, kAnyVariant, 40315},
    {40310, 6040, kAnyVariant, 40316},
    {40310, 540, 12, 8010},
    {40310, 541, 13, 8015},
    {40310, 541, 14, 8016},
    // The lake village, its houses, and the labyrinth door its altar opens.
    {50300, 6030, kAnyVariant, 50301, kGrownUp},
    {50300, 6030, kAnyVariant, 50302, kGrownUp},
    {50300, 6030, kAnyVariant, 50303, kGrownUp},
    {50300, 6030, kAnyVariant, 50304, kGrownUp},
    {50300, 6030, kAnyVariant, 50305, kGrownUp},
    {50300, 6030, kAnyVariant, 50308, kWoman},
    {50300, 6030, kAnyVariant, 50391, kMale},
    {50300, 6030, kAnyVariant, 50393, kWoman},
    {50300, 6031, kAnyVariant, 50307, kBoy},
    {50300, 6031, 64, 50392, kDog},
    {50300, 6031, kAnyVariant, 50394, kChild},
    {50300, 540, 17, 50306},
    {50301, 6031, kAnyVariant, 50311, kGirl},
    {50301, 6030, kAnyVariant, 50312, kWoman},
    {50301, 6031, kAnyVariant, 50313, kBoy},
    {50302, 6030, kAnyVariant, 50321, kMale},
    {50302, 6030, kAnyVariant, 50322, kMale},
    {50302, 542, kAnyVariant, 50323},
    {50303, 6030, kAnyVariant, 50331, kGrownUp},
    {50303, 6030, kAnyVariant, 50332, kOldMan},
    {50303, 6030, kAnyVariant, 50333, kMale},
    {50304, 6030, kAnyVariant, 50341, kOldMan},
    {50304, 6030, kAnyVariant, 50342, kOldWoman},
    {50304, 542, kAnyVariant, 50343},
    {50307, 530, kAnyVariant, 8040},
    // The goblins' inn.
    {50502, 6264, kAnyVariant, 50501},
    {50502, 6263, kAnyVariant, 50502},
    {50502, 6262, kAnyVariant, 50503},
    {50502, 6030, kAnyVariant, 50504, kWoman},
    // The sealed cave: the altar under the sealing stone and the skeletons.
    {40406, 540, 17, 40410},
    {40406, 6300, kAnyVariant, 40411},
    {40406, 541, 16, 40412},
    {40406, 541, 16, 40415},
    {40406, 541, 16, 40416},
    {40406, 541, 16, 40417},
};

class VillageMaps : public ::testing::Test {
 protected:
  static const MapResource* Map(int32_t areaId) {
    static std::map<int32_t, MapResource> maps;
    if (auto it = maps.find(areaId); it != maps.end()) return &it->second;
    const catalogue::AreaRow* row = catalogue::FindArea(areaId);
    sys::ResourceView v;
    if (!row || !sys::FindResource("DATA", static_cast<uint32_t>(row->mapId), v)) return nullptr;
    MapResource m;
    if (!fmt::ReadMap({v.data, v.size}, m)) return nullptr;
    return &(maps[areaId] = std::move(m));
  }
  static const MapPlacement* Find(int32_t areaId, int32_t id) {
    const MapResource* m = Map(areaId);
    if (!m) return nullptr;
    for (const MapPlacement& p : m->placements)
      if (p.id == id) return &p;
    return nullptr;
  }
};

TEST_F(VillageMaps, EveryTalkTargetIsPlacedAsItsConversationExpects) {
  for (const Placed& c : kContract) {
    SCOPED_TRACE(testing::Message() << c.areaId << " id " << c.id);
    const MapPlacement* p = Find(c.areaId, c.id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, c.kind);
    if (c.variant != kAnyVariant) { EXPECT_EQ(p->param, c.variant); }
    EXPECT_TRUE(Fits(p->kind, p->param, c.look))
        << "variant " << p->param << " draws " << Word(LookOf(p->kind, p->param));
  }
}

TEST_F(VillageMaps, TheNamedSpeakersCarryTheirPlates) {
  struct Named {
    int32_t areaId, id;
    const char* name;
  };
  const Named named[] = {
      {30202, 2201, texts::villagemaps::VILLAGE_CHIEF},
      {40307, 40313, texts::villagemaps::GNOME_ELDER},
  };
  for (const Named& n : named) {
    const MapPlacement* p = Find(n.areaId, n.id);
    ASSERT_NE(p, nullptr) << n.id;
    EXPECT_STREQ(p->name, n.name) << n.id;
  }
}

// The elder's hall is wide and high enough for the camera to look at his seat, and he sits in
// that view.
TEST_F(VillageMaps, TheEldersSeatIsInTheViewOfTheMeeting) {
  const MapResource* hall = Map(40307);
  ASSERT_NE(hall, nullptr);
  EXPECT_GE(hall->cols, 101u);
  EXPECT_GE(hall->rows, 19u);
  constexpr int32_t kViewX = 25800, kViewY = 1280, kViewW = 6400, kViewH = 4800;
  EXPECT_LE(kViewX + kViewW, static_cast<int32_t>(hall->cols) * 320);
  EXPECT_LE(kViewY + kViewH, static_cast<int32_t>(hall->rows) * 320);
  const MapPlacement* elder = Find(40307, 40313);
  ASSERT_NE(elder, nullptr);
  EXPECT_GT(elder->x * 10, kViewX);
  EXPECT_LT(elder->x * 10, kViewX + kViewW);
  EXPECT_GT(elder->y * 10, kViewY);
}

// The gate of the sanctuary stands between the gatekeeper and the way out.
TEST_F(VillageMaps, TheSanctuaryDoorGuardsTheWayOut) {
  const MapPlacement* door = Find(40303, 40390);
  const MapPlacement* keeper = Find(40303, 40317);
  ASSERT_NE(door, nullptr);
  ASSERT_NE(keeper, nullptr);
  const MapPlacement* way = nullptr;
  for (const MapPlacement& p : Map(40303)->placements)
    if (p.kind >= 3011 && p.kind <= 3013 && p.exitEntrance == 99) way = &p;
  ASSERT_NE(way, nullptr);
  EXPECT_LT(keeper->x, door->x);
  EXPECT_LT(door->x, way->x);
}

// The runaway cart of the building site runs on a short track with a buffer at each end, so it
// comes to rest within a second and the camera can reach the gnome riding it.
TEST_F(VillageMaps, TheRunawayCartHasAShortTrackWithBuffers) {
  const MapResource* site = Map(40310);
  ASSERT_NE(site, nullptr);
  const MapPlacement* cart = nullptr;
  for (const MapPlacement& p : site->placements)
    if (p.kind == 503) cart = &p;
  ASSERT_NE(cart, nullptr);
  const MapPlacement* rider = Find(40310, 40316);
  ASSERT_NE(rider, nullptr);
  EXPECT_GE(rider->x, cart->x);
  EXPECT_LT(rider->x, cart->x + 64);
  EXPECT_LE(rider->y, cart->y) << "he stands on the cart";
  // The rails under the cart, from buffer to buffer.
  const uint32_t row = static_cast<uint32_t>(cart->y / 32 + 1);
  int32_t left = cart->x / 32, right = left;
  while (left > 0 && site->Cell(left, row, 0).kind != 248) --left;
  while (right + 1 < static_cast<int32_t>(site->cols) && site->Cell(right, row, 0).kind != 249) ++right;
  EXPECT_EQ(site->Cell(left, row, 0).kind, 248u);
  EXPECT_EQ(site->Cell(right, row, 0).kind, 249u);
  EXPECT_LE(right - left, 6) << "a short track";
}

// Each inn's keeper stands behind a counter with his customer's spot to his left on his floor:
// from there she is 24 to 48 pixels from his box (not at the counter, within the examine band),
// and her bed (x + 400 of the night's place) lies on that floor on her side of the counter.
TEST_F(VillageMaps, InnKeepersStandBehindTheirCounters) {
  struct Inn {
    int32_t areaId, keeperId, spotCol, nightX;
  };
  const Inn inns[] = {
      {30205, 2501, 14, 1600},
      {40305, 40307, 14, 3520},
      {50303, 50333, 14, 2880},
  };
  constexpr int32_t kHeroineWidth = 280, kKeeperWidth = 240, kCellTenths = 320, kTownCellPx = 64;
  for (const Inn& inn : inns) {
    SCOPED_TRACE(inn.areaId);
    const MapResource* m = Map(inn.areaId);
    const MapPlacement* keeper = Find(inn.areaId, inn.keeperId);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(keeper, nullptr);
    // The placement is the corner of the keeper's 64-pixel sprite cell: the game stands his box
    // (24 pixels wide) a hot spot away from it, centred in the cell. The heroine at the spot
    // stands centred on her cell.
    const int32_t keeperLeft = keeper->x * 10 - mapc::HotSpot(kKeeperWidth, 0, 0, kTownCellPx, 0, 0).x * 10;
    const uint32_t keeperCol = static_cast<uint32_t>((keeperLeft + kKeeperWidth / 2) / kCellTenths), row = 12;
    const int32_t spotRight = inn.spotCol * kCellTenths + kCellTenths / 2 + kHeroineWidth / 2;
    EXPECT_GE(keeperLeft - spotRight, 240) << "not at the counter";
    EXPECT_LT(keeperLeft - spotRight, 480) << "within the examine band";
    for (int32_t c = keeperLeft / kCellTenths; c * kCellTenths < keeperLeft + kKeeperWidth; ++c)
      EXPECT_NE(m->Cell(static_cast<uint32_t>(c), row, 0).kind, 100u) << "he stands clear of the counter";
    bool counter = false;
    for (uint32_t c = static_cast<uint32_t>(inn.spotCol) + 1; c < keeperCol; ++c)
      counter |= CellBlock(*m, c, row) == 1;
    EXPECT_TRUE(counter) << "a counter between them";
    // Her floor runs from the spot to the bed without a wall.
    const int32_t bedCol = (inn.nightX + 400) / kCellTenths;
    for (int32_t c = bedCol; c <= inn.spotCol; ++c) {
      EXPECT_NE(CellBlock(*m, static_cast<uint32_t>(c), row), 1) << c;
      EXPECT_EQ(CellBlock(*m, static_cast<uint32_t>(c), row + 1), 1) << c;
    }
  }
}

// Every inn shows what its keeper and its night speak of: the counter he is spoken to across is a
// counter piece, the inn's guest book and bell on its top, and where she lies down for the night
// (her sprite's corner at the night's place + 400, her body from 18 to 62 pixels right of it) a
// guest's bed of the room's own pieces stands on her floor, its pillow end under her head and the
// middle of her.
TEST_F(VillageMaps, InnsShowTheirCountersAndTheBedSheSleepsIn) {
  namespace tiles = art::tiles;
  struct Inn {
    int32_t areaId;
    uint32_t counterCol;  // 0: the goblins' counter is a solid piece of furniture, not a cell
    int32_t nightX;       // 0: the night is spent where the guests' beds are not (upstairs)
  };
  const Inn inns[] = {{900107, 12, 0}, {30205, 15, 1600}, {40305, 15, 3520}, {50303, 15, 2880}, {50502, 0, 8960}};
  constexpr uint32_t kRoomPiece = 168, kTwoCellFurniture = 162, kInnPiece = 260, kScenery = 541;
  constexpr int32_t kGuestBookAndBell = 19;
  for (const Inn& inn : inns) {
    SCOPED_TRACE(inn.areaId);
    const MapResource* m = Map(inn.areaId);
    ASSERT_NE(m, nullptr);
    const uint32_t floor = inn.areaId == 50502 ? 10 : 13;
    if (inn.counterCol) {
      const fmt::MapCell counter = m->Cell(inn.counterCol, floor - 1, 0);
      EXPECT_EQ(counter.kind, kRoomPiece);
      EXPECT_TRUE(counter.param == tiles::room::kCounterFront || counter.param == tiles::cave::kCounter)
          << "the counter's cell shows piece " << counter.param;
      bool bell = false;
      for (const MapPlacement& p : m->placements)
        bell |= p.kind == kScenery && p.param == kGuestBookAndBell && p.x == static_cast<int32_t>(inn.counterCol) * 32 &&
                p.y == static_cast<int32_t>(floor - 3) * 32;
      EXPECT_TRUE(bell) << "the guest book and the bell on the counter";
    }
    if (inn.nightX) {
      const uint32_t middle = static_cast<uint32_t>(((inn.nightX + 400) / 10 + 40) / 32);
      const fmt::MapCell bed = m->Cell(middle - 1, floor - 2, 0);
      const bool guestBed =
          (bed.kind == kTwoCellFurniture && bed.param % tiles::room::kFurnitureStride == tiles::room::kGuestBed) ||
          (bed.kind == kRoomPiece && bed.param == tiles::cave::kPlasterBed) ||
          (bed.kind == kInnPiece && bed.param == tiles::inn::kGuestBed);
      EXPECT_TRUE(guestBed) << "a guest's bed at column " << middle - 1 << ", not kind " << bed.kind << " piece "
                            << bed.param;
    }
  }
}

// The goblins' innkeeper is moved to x 13660 on entering; a solid counter piece stands between
// him and his customer's spot (column 41) on the inn's raised floor, which reaches back to the
// night's place (x 8960 + 400).
TEST_F(VillageMaps, TheGoblinsInnHasItsCounterAndFloor) {
  const MapResource* m = Map(50502);
  ASSERT_NE(m, nullptr);
  constexpr int32_t kKeeperX = 13660, kSpotRight = 41 * 320 + 160 + 140, kCounterWidth = 240;
  const MapPlacement* counter = nullptr;  // his, the nearest before him (the shopkeeper has his own)
  for (const MapPlacement& p : m->placements)
    if (p.kind == 540 && p.param == 8 && p.x * 10 < kKeeperX && (!counter || p.x > counter->x)) counter = &p;
  ASSERT_NE(counter, nullptr);
  EXPECT_GE(counter->x * 10, kSpotRight - 10);
  EXPECT_LE(counter->x * 10 + kCounterWidth, kKeeperX);
  EXPECT_GE(kKeeperX - kSpotRight, 240);
  EXPECT_LT(kKeeperX - kSpotRight, 480);
  const uint32_t floorRow = static_cast<uint32_t>((counter->y * 10 + 450) / 320);
  for (uint32_t c = (8960 + 400) / 320; c <= 43; ++c) {
    EXPECT_EQ(m->Cell(c, floorRow, 0).kind, 100u) << c;
    EXPECT_NE(m->Cell(c, floorRow - 1, 0).kind, 100u) << c;
  }
  // The entry stands him on that floor, its top at y 3200, with his box (320 by 560) clear:
  // nothing there blocks (the hall's wall pieces stand behind him).
  constexpr int32_t kFloorY = 3200, kKeeperW = 320, kKeeperH = 560;
  EXPECT_EQ(floorRow * 320, static_cast<uint32_t>(kFloorY));
  for (uint32_t c = kKeeperX / 320; c <= (kKeeperX + kKeeperW - 1) / 320; ++c) {
    EXPECT_EQ(m->Cell(c, floorRow, 0).kind, 100u) << c;
    for (uint32_t r = (kFloorY - kKeeperH) / 320; r < floorRow; ++r) {
      EXPECT_EQ(Block(m->Cell(c, r, 0).kind), 0) << c << "," << r;
      EXPECT_EQ(Block(m->Cell(c, r, 1).kind), 0) << c << "," << r;
    }
  }
}

// The goblins keep an inn: they are placed passive, so that they take no side and do not fight.
TEST_F(VillageMaps, TheInnsGoblinsArePassive) {
  for (int32_t id : {50501, 50502, 50503}) {
    const MapPlacement* g = Find(50502, id);
    ASSERT_NE(g, nullptr) << id;
    EXPECT_NE(g->p4, 0) << id;
  }
}

// The girl's room has three pieces of furniture under the one talk id.
TEST_F(VillageMaps, TheGirlsRoomsThreePieces) {
  std::multiset<std::pair<uint32_t, int32_t>> pieces;
  for (const MapPlacement& p : Map(50503)->placements)
    if (p.id == 50506) pieces.insert({p.kind, p.param});
  const std::multiset<std::pair<uint32_t, int32_t>> expected = {{540, 2}, {540, 4}, {541, 10}};
  EXPECT_EQ(pieces, expected);
}

// The altar's switch marks the lake bottom's door open from afar: nothing in the village may carry
// the door's id, or the switch would open that instead.
TEST_F(VillageMaps, TheLabyrinthDoorIsOnlyAtTheLakeBottom) {
  EXPECT_EQ(Find(50300, 8040), nullptr);
  const MapPlacement* door = Find(50307, 8040);
  ASSERT_NE(door, nullptr);
  const MapPlacement* way = nullptr;
  for (const MapPlacement& p : Map(50307)->placements)
    if (p.kind >= 3011 && p.kind <= 3013 && p.exitEntrance == 99) way = &p;
  ASSERT_NE(way, nullptr);
  EXPECT_LT(door->x, way->x) << "the door stands before the way out";
}

TEST_F(VillageMaps, TheSealingStoneRestsOnItsAltar) {
  const MapPlacement* altar = Find(40406, 40410);
  const MapPlacement* stone = Find(40406, 40411);
  ASSERT_NE(altar, nullptr);
  ASSERT_NE(stone, nullptr);
  // The altar's 64-pixel picture cell and the stone's 32-pixel one share a column, the stone
  // above it.
  EXPECT_GE(stone->x, altar->x);
  EXPECT_LE(stone->x + 32, altar->x + 64);
  EXPECT_LT(stone->y, altar->y);
}

}  // namespace

// The lake village stands by its lake: the street's view of the altar by the lake shows the
// water beside it (a half screen of it at least), not a field.
TEST_F(VillageMaps, TheLakeIsSeenBesideTheAltarOnTheStreet) {
  const MapResource* m = Map(50300);
  const MapPlacement* altar = Find(50300, 50306);
  ASSERT_NE(m, nullptr);
  ASSERT_NE(altar, nullptr);
  const int col = altar->x / 32, viewCols = 640 / 32;
  int water = 0;
  for (int c = std::max(0, col - viewCols / 2); c < std::min<int>(m->cols, col + viewCols / 2 + 1); ++c) {
    bool wet = false;
    for (uint32_t r = 0; r < m->rows; ++r) wet = wet || CellBlock(*m, static_cast<uint32_t>(c), r) == 3;
    water += wet ? 1 : 0;
  }
  EXPECT_GE(water, viewCols / 2 - 2) << "columns of water within half a screen of the altar";
}

// The rooms in the rock and the gnomes' street underground stand on plain flagstones: a cave
// ground cell draws its grassy top edge where the cell above it in layer 0 is nothing the
// ground's shaping counts (ground, liquid, breakable blocks, cliff faces) and takes its top-edge
// frame under a cliff face, so no floor or counter she walks on may be one.
TEST_F(VillageMaps, RoomsInTheRockHaveNoGrassyFloor) {
  constexpr int32_t kRockPlaces[] = {900108, 30206, 40300, 40301, 40302, 40303, 40304, 40305,
                                     40306,  40307, 40308, 40309, 40310, 50305, 50307};
  constexpr uint32_t kCaveGround = 100, kCliffFace = 181;
  constexpr uint32_t kShapedNeighbours[] = {100, 200, 230, 101, 201, 103, 102, 104, 202, 110, 111, 140, 181, 182, 261, 262};
  const auto shapedNeighbour = [&](uint32_t kind) {
    return std::find(std::begin(kShapedNeighbours), std::end(kShapedNeighbours), kind) != std::end(kShapedNeighbours);
  };
  for (int32_t id : kRockPlaces) {
    SCOPED_TRACE(id);
    const MapResource* m = Map(id);
    ASSERT_NE(m, nullptr);
    std::string grassy;
    for (uint32_t r = 1; r + 1 < m->rows; ++r)
      for (uint32_t c = 1; c + 1 < m->cols; ++c) {
        const uint32_t above = m->Cell(c, r - 1, 0).kind;
        if (m->Cell(c, r, 0).kind == kCaveGround && (!shapedNeighbour(above) || above == kCliffFace))
          grassy += " " + std::to_string(c) + "," + std::to_string(r);
      }
    EXPECT_EQ(grassy, "") << "cave ground cells showing their top edge (column,row)";
  }
}

// The planks of the streets (steps, walks, flat roofs) stand on something: each end of a run of
// them rests on the ground or wall it meets, or every cell under it down to the next floor shows a
// piece in layer 0 (a post, a wall).
TEST_F(VillageMaps, StreetPlanksStandOnPostsOrWalls) {
  constexpr int32_t kStreets[] = {900100, 30200, 40303, 50300};
  for (int32_t id : kStreets) {
    SCOPED_TRACE(id);
    const MapResource* m = Map(id);
    ASSERT_NE(m, nullptr);
    std::string floating;
    const auto holdsUp = [&](uint32_t c, uint32_t r) {
      for (uint32_t y = r + 1; y < m->rows; ++y) {
        if (CellBlock(*m, c, y) == 1 || CellBlock(*m, c, y) == 2) return true;
        if (m->Cell(c, y, 0).kind == 0) return false;
      }
      return false;
    };
    for (uint32_t r = 0; r < m->rows; ++r)
      for (uint32_t c = 0; c < m->cols; ++c) {
        if (CellBlock(*m, c, r) != 2) continue;
        const int before = c == 0 ? 0 : CellBlock(*m, c - 1, r), after = c + 1 == m->cols ? 0 : CellBlock(*m, c + 1, r);
        const bool open = before == 0 || before == 3 || after == 0 || after == 3;  // an end over the air
        if (open && !holdsUp(c, r)) floating += " " + std::to_string(c) + "," + std::to_string(r);
      }
    EXPECT_EQ(floating, "") << "plank ends over nothing (column,row)";
  }
}

// The hot-spring village's street shows its spring: a pool of water (out of her reach, which the
// map checker holds) with steam rising over it from smoke sources whose boxes lie above the water.
TEST_F(VillageMaps, TheHotSpringSteamsOnTheStreet) {
  const MapResource* m = Map(30200);
  ASSERT_NE(m, nullptr);
  std::set<uint32_t> wet;
  for (uint32_t c = 0; c < m->cols; ++c)
    for (uint32_t r = 0; r < m->rows; ++r)
      if (CellBlock(*m, c, r) == 3) wet.insert(c);
  EXPECT_GE(wet.size(), 8u) << "columns of water";
  constexpr uint32_t kSmokeSource = 605;
  int steaming = 0;
  for (const MapPlacement& p : m->placements) {
    if (p.kind != kSmokeSource) continue;
    const bool overWater = wet.count(static_cast<uint32_t>(p.boxLeft / 32)) && wet.count(static_cast<uint32_t>((p.boxRight - 1) / 32));
    EXPECT_TRUE(overWater) << "a steam source beside the pool at " << p.boxLeft;
    steaming += overWater;
  }
  EXPECT_GE(steaming, 2);
}

// Every room of the town and the villages is a place of its own: no two share their cells (both
// layers, kinds and pictures), and the villages' rooms are furnished each in its own way: the
// furniture standing in layer 0 behind the people (kinds 160, 162, 165), the pieces of layer 1
// (all its drawn cells, not the invisible walls that make a floor solid) and the drawers, barrels
// and boxes placed as gimmicks, none of it repeated in another room.
TEST_F(VillageMaps, EveryRoomIsItsOwnPlace) {
  // The town's rooms: every area of the home town's group (stage 99) but its street, where the
  // town starts.
  const auto town = std::find_if(catalogue::kStages.begin(), catalogue::kStages.end(),
                                 [](const catalogue::StageRow& s) { return s.number == 99; });
  ASSERT_NE(town, catalogue::kStages.end());
  const catalogue::AreaRow* street = catalogue::FindArea(town->firstAreaId);
  ASSERT_NE(street, nullptr);
  std::vector<int32_t> rooms;
  for (const catalogue::AreaRow& row : catalogue::kAreas)
    if (row.group == street->group && row.areaId != street->areaId) rooms.push_back(row.areaId);
  ASSERT_FALSE(rooms.empty()) << "the town has no rooms";
  // The lake, the lake bottom and the cart's work site are no one's rooms.
  constexpr int32_t kVillageRooms[] = {30201, 30202, 30203, 30204, 30205, 30206, 30207, 40300, 40301, 40302,
                                       40304, 40305, 40306, 40307, 40308, 40309, 50301, 50302, 50303, 50304,
                                       50305};
  constexpr uint32_t kInvisibleWall = 120;
  const auto layout = [](const MapResource& m) {
    std::vector<std::pair<uint32_t, uint32_t>> cells;
    for (const fmt::MapCell& c : m.cells) cells.emplace_back(c.kind, c.param);
    return std::make_pair(std::make_pair(m.cols, m.rows), cells);
  };
  const auto furniture = [&](const MapResource& m) {
    std::set<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>> pieces;
    for (uint32_t r = 0; r < m.rows; ++r)
      for (uint32_t c = 0; c < m.cols; ++c) {
        const fmt::MapCell& back = m.Cell(c, r, 0);
        if (back.kind == 160 || back.kind == 162 || back.kind == 165) pieces.insert({c, r, back.kind, back.param});
        const fmt::MapCell& front = m.Cell(c, r, 1);
        if (front.kind != 0 && front.kind != kInvisibleWall) pieces.insert({c, r, front.kind, front.param});
      }
    for (const MapPlacement& p : m.placements)
      if (p.kind >= 540 && p.kind <= 542)
        pieces.insert({static_cast<uint32_t>(p.x), static_cast<uint32_t>(p.y), p.kind, static_cast<uint32_t>(p.param)});
    return pieces;
  };
  rooms.insert(rooms.end(), std::begin(kVillageRooms), std::end(kVillageRooms));
  for (size_t i = 0; i < rooms.size(); ++i)
    for (size_t j = i + 1; j < rooms.size(); ++j) {
      const MapResource* a = Map(rooms[i]);
      const MapResource* b = Map(rooms[j]);
      ASSERT_NE(a, nullptr) << rooms[i];
      ASSERT_NE(b, nullptr) << rooms[j];
      EXPECT_NE(layout(*a), layout(*b)) << rooms[i] << " and " << rooms[j] << " share their cells";
    }
  for (size_t i = 0; i < std::size(kVillageRooms); ++i) {
    const auto mine = furniture(*Map(kVillageRooms[i]));
    EXPECT_FALSE(mine.empty()) << kVillageRooms[i] << " has no furniture";
    for (size_t j = i + 1; j < std::size(kVillageRooms); ++j)
      EXPECT_NE(mine, furniture(*Map(kVillageRooms[j])))
          << kVillageRooms[i] << " and " << kVillageRooms[j] << " share their furniture";
  }
}
