// Every house whose trade the people speak of says what it is on the street: the sign of its trade
// hangs by its door, on its own house, and no sign hangs anywhere else, so that a player looking
// for the shop does not walk into the inn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "area_maps.h"
#include "placement_points.h"
#include "tile_layout.h"

namespace {

namespace front = art::tiles::front;
namespace gnome = art::tiles::gnome;
using fmt::MapPlacement;
using fmt::MapResource;

enum class Trade {
  kShop,     // sells the wares: a potion and a boot
  kInn,      // a night's rest: a bed
  kTeacher,  // the teacher who sends her out: a wizard's hat
};

const char* Name(Trade t) {
  switch (t) {
    case Trade::kShop: return "shop";
    case Trade::kInn: return "inn";
    case Trade::kTeacher: return "teacher";
  }
  return "?";
}

// How a street's fronts carry their signs: the outdoor streets hang a board of four cells from a
// bracket on a house's side; the gnomes' street, cut into the rock, hangs it on the stone over the
// doorway, one 64 x 64 piece put at its top-left cell.
enum class Fronts {
  kBoards,
  kStone,
};

struct TradeHouse {
  int32_t street;
  int32_t doorId;  // the door's placement on the street
  int32_t room;    // where the door leads: the room of the trade's keeper
  Trade trade;
};

constexpr TradeHouse kTradeHouses[] = {
    // The home town: the teacher everybody sends her to, the shop, the inn.
    {900100, 1, 900101, Trade::kTeacher},
    {900100, 2, 900102, Trade::kShop},
    {900100, 7, 900107, Trade::kInn},
    // The hot-spring village's inn and item shop.
    {30200, 14, 30205, Trade::kInn},
    {30200, 16, 30207, Trade::kShop},
    // The gnomes' inn and shop.
    {40303, 14, 40305, Trade::kInn},
    {40303, 15, 40306, Trade::kShop},
    // The lake village's house that is both the tool shop and the inn.
    {50300, 12, 50303, Trade::kShop},
    {50300, 12, 50303, Trade::kInn},
};

const std::map<int32_t, Fronts> kStreets = {
    {900100, Fronts::kBoards}, {30200, Fronts::kBoards}, {40303, Fronts::kStone}, {50300, Fronts::kBoards}};

// The first cell of each trade's boards, and its piece on the stone (-1: none).
struct TradePieces {
  Trade trade;
  int hanging;
  int stone;
};
constexpr TradePieces kPieces[] = {
    {Trade::kShop, front::kShopHanging, gnome::kShopSign},
    {Trade::kInn, front::kInnHanging, gnome::kInnSign},
    {Trade::kTeacher, front::kTeacherHanging, -1},
};
constexpr uint32_t kPieceKind = 168;
// One past the last cell of the boards: each trade's two ways of hanging, four cells each.
constexpr int kHangingEnd = front::kTeacherHanging + 2 * front::kSignCells;

// A sign found on a street: the cells it covers, and the column of the wall it is fixed to.
struct Sign {
  Trade trade;
  int col, row;  // its top-left cell; it covers two columns and two rows
  int wallCol;
};

std::string At(int c, int r) { return std::to_string(c) + "," + std::to_string(r); }

// Every sign of the street, and (in `strays`) every sign piece that is part of none.
std::vector<Sign> SignsOf(const MapResource& m, Fronts fronts, std::string& strays) {
  std::vector<Sign> signs;
  std::vector<bool> used(m.cols * m.rows, false);
  const auto piece = [&](uint32_t c, uint32_t r) -> int {
    if (c >= m.cols || r >= m.rows) return -1;
    const fmt::MapCell& cell = m.Cell(c, r, 0);
    return cell.kind == kPieceKind ? cell.param : -1;
  };
  for (uint32_t r = 0; r < m.rows; ++r)
    for (uint32_t c = 0; c < m.cols; ++c)
      for (const TradePieces& t : kPieces) {
        const int col = static_cast<int>(c), row = static_cast<int>(r);
        if (fronts == Fronts::kStone) {
          if (t.stone >= 0 && piece(c, r) == t.stone) {
            signs.push_back({t.trade, col, row, col});
            used[r * m.cols + c] = true;
          }
          continue;
        }
        for (int left = 0; left < 2; ++left) {
          const int first = t.hanging + left * front::kHangingLeft;
          bool whole = true;
          for (int k = 0; k < front::kSignCells; ++k) whole = whole && piece(c + k % 2, r + k / 2) == first + k;
          if (!whole) continue;
          signs.push_back({t.trade, col, row, left ? col + 2 : col - 1});
          for (int k = 0; k < front::kSignCells; ++k) used[(r + k / 2) * m.cols + c + k % 2] = true;
        }
      }
  for (uint32_t r = 0; r < m.rows; ++r)
    for (uint32_t c = 0; c < m.cols; ++c) {
      const int p = piece(c, r);
      const bool signPiece = fronts == Fronts::kStone ? p == gnome::kInnSign || p == gnome::kShopSign
                                                      : p >= front::kShopHanging && p < kHangingEnd;
      if (signPiece && !used[r * m.cols + c]) strays += " " + At(static_cast<int>(c), static_cast<int>(r));
    }
  return signs;
}

// A front piece of the outdoor streets' houses: the town's plaster or the villages' boards.
bool FrontPiece(const fmt::MapCell& cell) {
  return cell.kind == kPieceKind && cell.param >= front::kWall && cell.param < front::kPostTopLeft;
}

// A sign belongs to a door when it hangs over the door's top, no further than a few columns to
// its side, fixed to the front the door is in (every cell from the door to the sign's wall along
// the sign's row is a piece of that front).
constexpr int kReachCols = 4;

std::string Fault(const MapResource& m, Fronts fronts, const Sign& s, mapc::Point door) {
  const int lowest = s.row + 1, nearest = door.x < s.col ? s.col : door.x > s.col + 1 ? s.col + 1 : door.x;
  if (lowest != door.y - 2) return "its lowest row is " + std::to_string(lowest) + ", not the one over the door's top";
  if (std::abs(nearest - door.x) > kReachCols) return "it hangs " + std::to_string(std::abs(nearest - door.x)) + " columns away";
  if (fronts == Fronts::kStone) return s.col == door.x ? "" : "it is not over the doorway";
  for (int c = std::min(door.x, s.wallCol); c <= std::max(door.x, s.wallCol); ++c)
    if (c < 0 || c >= static_cast<int>(m.cols) || !FrontPiece(m.Cell(static_cast<uint32_t>(c), static_cast<uint32_t>(s.row), 0)))
      return "it is not fixed to the door's house (column " + std::to_string(c) + ")";
  return "";
}

const MapPlacement* Door(const MapResource& m, int32_t id) {
  for (const MapPlacement& p : m.placements)
    if (p.id == id && p.kind >= 3011 && p.kind <= 3013) return &p;
  return nullptr;
}

class TradeSigns : public ::testing::Test {
 protected:
  static const std::map<int32_t, MapResource>& Maps() {
    static const std::map<int32_t, MapResource> maps = LoadAreaMaps();
    return maps;
  }
};

TEST_F(TradeSigns, EveryTradeShowsItsSignByItsDoor) {
  for (const TradeHouse& h : kTradeHouses) {
    SCOPED_TRACE(testing::Message() << h.street << " door " << h.doorId << ": the " << Name(h.trade));
    ASSERT_EQ(Maps().count(h.street), 1u);
    const MapResource& m = Maps().at(h.street);
    const MapPlacement* door = Door(m, h.doorId);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->exitArea, h.room) << "the door leads to the trade's room";
    std::string strays;
    const mapc::Point cell = mapc::ExitCell({door->x, door->y});
    std::string faults;
    bool found = false;
    for (const Sign& s : SignsOf(m, kStreets.at(h.street), strays)) {
      if (s.trade != h.trade) continue;
      const std::string fault = Fault(m, kStreets.at(h.street), s, cell);
      if (fault.empty()) found = true;
      else faults += " the sign at " + At(s.col, s.row) + ": " + fault + ";";
    }
    EXPECT_TRUE(found) << "no sign of the " << Name(h.trade) << " by the door at " << At(cell.x, cell.y) << ";"
                       << faults;
  }
}

// A sign by the wrong house sends a player in at the wrong door, and a piece torn from its board
// shows a broken picture: every sign on a street is whole and by a door of its trade.
TEST_F(TradeSigns, NoSignHangsWhereItsTradeIsNot) {
  for (const auto& [street, fronts] : kStreets) {
    SCOPED_TRACE(street);
    ASSERT_EQ(Maps().count(street), 1u);
    const MapResource& m = Maps().at(street);
    std::string strays;
    for (const Sign& s : SignsOf(m, fronts, strays)) {
      bool owned = false;
      for (const TradeHouse& h : kTradeHouses)
        if (h.street == street && h.trade == s.trade)
          if (const MapPlacement* door = Door(m, h.doorId))
            owned = owned || Fault(m, fronts, s, mapc::ExitCell({door->x, door->y})).empty();
      EXPECT_TRUE(owned) << "the " << Name(s.trade) << "'s sign at " << At(s.col, s.row) << " is by no door of its trade";
    }
    EXPECT_EQ(strays, "") << "sign pieces that are part of no whole sign (column,row)";
  }
}

// A board hangs out from its house into the air beside it: the next house's front stands off its
// free edge by a cell, so that the board neither fills the gap between the two houses nor touches
// the neighbour's wall or eaves. (On the gnomes' street the board hangs on the house's own stone.)
TEST_F(TradeSigns, EveryBoardHangsClearOfTheNextHouse) {
  for (const auto& [street, fronts] : kStreets) {
    if (fronts != Fronts::kBoards) continue;
    SCOPED_TRACE(street);
    ASSERT_EQ(Maps().count(street), 1u);
    const MapResource& m = Maps().at(street);
    std::string strays;
    for (const Sign& s : SignsOf(m, fronts, strays)) {
      const int free = s.wallCol < s.col ? s.col + 2 : s.col - 1;  // the column off its free edge
      for (int r = s.row; r < s.row + 2; ++r) {
        const bool open = free < 0 || free >= static_cast<int>(m.cols) ||
                          !FrontPiece(m.Cell(static_cast<uint32_t>(free), static_cast<uint32_t>(r), 0));
        EXPECT_TRUE(open) << "the " << Name(s.trade) << "'s board at " << At(s.col, s.row)
                          << " touches the front at " << At(free, r);
      }
    }
  }
}

}  // namespace
