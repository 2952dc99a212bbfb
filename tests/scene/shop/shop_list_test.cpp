// What a shop offers for the inventory the heroine has, the rows' texts, the trade-in line and
// money that never goes below nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "scene/shop/equipment.h"
#include "scene/shop/shop_list.h"
#include "core/game_globals.h"
#include "core/progress_record.h"
#include "texts/items.h"
#include "texts/shoptest.h"

namespace {

// These cases feed plain values to the shop's list, text and money functions and compare the
// results exactly. Only the offers depend on shared state: this helper resets gg.g_Progress to a
// new game, writes the owned ids into the leading slots, and returns the offered ids in list
// order. The record is not put back afterwards, so a case that needs one fills it first. The row
// and trade-in texts go into buffers whose size is passed along, which lets the cases test cutting
// as well.
std::vector<uint32_t> Offers(int32_t shop, std::vector<int32_t> owned) {
  core::FillNewGameProgress(gg.g_Progress, 2);
  for (size_t i = 0; i < owned.size(); ++i) gg.g_Progress.inventory[i] = owned[i];
  const EquipmentDef* rows[32];
  const int32_t n = ListShopOffers(shop, rows, 32);
  std::vector<uint32_t> ids;
  for (int32_t i = 0; i < n; ++i) ids.push_back(rows[i]->id);
  return ids;
}

// The vectors are compared in order, so the position of an offer matters as much as its presence.
TEST(ShopListTest, OffersFollowTheInventory) {
  using V = std::vector<uint32_t>;
  struct Case {
    const char* what;
    int32_t shop;
    std::vector<int32_t> owned;
    V offered;
  };
  // Shoes show the rule of two grades: with none owned 1101 and 1102 are offered, and with 1101
  // owned 1102 and 1103. With wand 1402 owned, 1404 comes before 1403 because the order follows
  // the level and not the id.
  const Case cases[] = {
      {"a new game", 1, {}, {1001, 1101, 1102, 1201, 1301, 1401, 1402, 1501, 1502, 2001}},
      {"shop 0 sells the same", 0, {}, {1001, 1101, 1102, 1201, 1301, 1401, 1402, 1501, 1502, 2001}},
      {"the next potion, book and drop once the first is owned", 1, {1001, 1201, 1301},
       {1002, 1101, 1102, 1202, 1302, 1401, 1402, 1501, 1502, 2001}},
      {"the last potion is never sold", 1, {1001, 1002, 1003, 1004},
       {1101, 1102, 1201, 1301, 1401, 1402, 1501, 1502, 2001}},
      {"shoes: the two grades above the owned one", 1, {1101}, {1001, 1102, 1103, 1201, 1301, 1401, 1402, 1501, 1502, 2001}},
      {"steel shoes: nothing above is sold", 1, {1104}, {1001, 1201, 1301, 1401, 1402, 1501, 1502, 2001}},
      {"wands: +2 owned brings +3 and the mahogany", 1, {1402}, {1001, 1101, 1102, 1201, 1301, 1404, 1403, 1501, 1502, 2001}},
      {"socks of the same grade, the other pair", 1, {1501}, {1001, 1101, 1102, 1201, 1301, 1401, 1402, 1502, 2001}},
      {"the stronger ring is not sold", 1, {2001}, {1001, 1101, 1102, 1201, 1301, 1401, 1402, 1501, 1502}},
      {"a shop number out of range sells nothing", 4, {}, {}},
      {"nor a negative one", -1, {}, {}},
      {"ids of a damaged record change nothing", 1, {-5, 77777}, {1001, 1101, 1102, 1201, 1301, 1401, 1402, 1501, 1502, 2001}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Offers(c.shop, c.owned), c.offered);
  }
  // The list never takes more than it is given room for.
  core::FillNewGameProgress(gg.g_Progress, 2);
  const EquipmentDef* three[3];
  // A new game has ten offers in this shop. The result is the number of rows written, not the
  // number available, so a caller can loop up to it.
  EXPECT_EQ(ListShopOffers(1, three, 3), 3);
}

TEST(ShopListTest, RowsPadTheNameAndShowTheGoldCoinsFullWidth) {
  char row[128];
  ShopRowText(*FindEquipmentDef(1101), row, sizeof row);
  // The name takes 12 bytes, so 28 spaces bring the price to byte 40.
  const std::string lead = std::string(texts::items::LEAD_SHOES) + std::string(40 - 12, ' ') + texts::shoptest::LEAD_PRICE;
  EXPECT_EQ(row, lead);
  ShopRowText(*FindEquipmentDef(1204), row, sizeof row);
  std::string book = texts::items::BOOK_ADVANCED_SORCERY;
  // The padding is counted from the name's length in bytes. A name over 40 bytes would make this
  // unsigned subtraction wrap round.
  book += std::string(40 - book.size(), ' ') + texts::shoptest::BOOK_ADVANCED_SORCERY_PRICE;
  EXPECT_EQ(row, book) << "a Latin title as the table writes it";
  ShopRowText(*FindEquipmentDef(1401), row, sizeof row);
  // Only the start of the row is compared, so this checks the widened name and leaves padding and
  // price aside.
  EXPECT_EQ(std::strncmp(row, texts::shoptest::OAK_1_WIDE, std::strlen(texts::shoptest::OAK_1_WIDE)), 0);
  // A short buffer is cut whole.
  char small[7];
  // Seven bytes hold six of text and the terminator, so the row ends halfway through the 12-byte
  // name, before any padding or price.
  ShopRowText(*FindEquipmentDef(1101), small, sizeof small);
  EXPECT_EQ(std::string(small), std::string(texts::items::LEAD_SHOES, 6));
}

// Latin text is shown in the one width the table writes it: a capital widened beside its small
// letters ("Ｔhe") reads as broken. Digits and capitals outside a Latin word are widened.
TEST(ShopListTest, RowsWidenCapitalsAndDigitsOutsideLatinWordsOnly) {
  namespace t = texts::shoptest;
  // Each pair is a name as the table would hold it and the same name as the row shows it. The last
  // one has to come through unchanged, apostrophe and space included.
  const std::pair<const char*, const char*> cases[] = {
      {t::NAME_LATIN, t::NAME_LATIN_ROW},
      {t::NAME_CAPITALS, t::NAME_CAPITALS_ROW},
      {t::NAME_ONE_CAPITAL, t::NAME_ONE_CAPITAL_ROW},
      {"Tesari's Cap", "Tesari's Cap"},
  };
  for (const auto& [name, shown] : cases) {
    SCOPED_TRACE(shown);
    // The piece is built by hand and is in no table, so the row text can depend only on the fields
    // passed in.
    EquipmentDef piece;
    piece.id = 1;
    piece.name = name;
    piece.price = 1200;
    char row[128];
    ShopRowText(piece, row, sizeof row);
    std::string expected = shown;
    // The padding is measured on the shown name, since widening adds bytes and the price must
    // still begin at byte 40. The price of 1200 is written as it is for the lead shoes.
    expected += std::string(40 - expected.size(), ' ') + t::LEAD_PRICE;
    EXPECT_EQ(row, expected);
  }
}

TEST(ShopListTest, TheTradeInLineFillsItsFormatOnce) {
  struct Case {
    const char* format;
    const char* name;
    int32_t coins;
    size_t size;
    std::string expected;
  };
  // Each placeholder is filled at its first appearance and copied as it stands after that, in
  // either order: "%d and %d, %s %s" with 5 and "x" gives "5 and %d, x %s". A lone percent sign at
  // the end is kept, size 4 leaves three letters and the terminator, and a null format gives an
  // empty text.
  const Case cases[] = {
      {"%s for %d", "boots", 29, 64, "boots for 29"},
      {"%d and %d, %s %s", "x", 5, 64, "5 and %d, x %s"},
      {"100%", "x", 1, 64, "100%"},
      {"%s!", "boots", 1, 4, "boo"},
      {nullptr, "x", 1, 64, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    char out[64];
    // The row's own size is passed instead of the buffer's, which is how the cut to "boo" comes
    // about. It must not exceed the 64 bytes of `out`.
    FillTradeInText(c.format, c.name, c.coins, out, c.size);
    EXPECT_EQ(std::string(out), c.expected);
  }
  char out[128];
  FillTradeInText(texts::shoptest::TRADE_IN, texts::items::BUSTER_SHOES, 29, out, sizeof out);
  EXPECT_STREQ(out, texts::shoptest::BUSTER_TRADED);
}

TEST(ShopListTest, MoneyNeverGoesBelowNothingNorWrapsRound) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    int32_t money;
    // The amount is wider than the purse, so the sum can pass the 32-bit limits before it is
    // clamped.
    int64_t amount;
    int32_t expected;
  };
  // The first row is a trade-in: 2900 - 11500 = -8600, and 9000 - 8600 leaves 400. A negative
  // purse counts as empty before the amount is added, so -300 and 200 give 200 and not 0.
  const Case cases[] = {
      {9000, 2900 - 11500, 400}, {500, -1000, 0}, {-300, 200, 200}, {kMax, 1, kMax}, {kMax - 5, 100, kMax},
      {std::numeric_limits<int32_t>::min(), 0, 0},
  };
  // The comparison is exact at both ends: too large a sum stays at the maximum, and the lowest
  // possible purse becomes 0 even when nothing is added.
  for (const Case& c : cases) EXPECT_EQ(AddMoney(c.money, c.amount), c.expected) << c.money << " " << c.amount;
}

}  // namespace
