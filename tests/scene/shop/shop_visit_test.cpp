// Whole shop visits through the real frame runner, the player choosing on the keyboard: buying
// with and without enough money, trading in the owned piece of the same kind, a purchase that
// could not be carried, and the description window beside the list.
#include <string>

#include "scene/shop/equipment.h"
#include "shop_fixture.h"
#include "texts/items.h"
#include "texts/shop.h"
#include "texts/shoptest.h"

namespace {

namespace t = texts::shoptest;

class ShopVisitTest : public ShopTest {
 protected:
  int32_t Visit() { return VisitShop(1); }
  bool Offered(size_t menu, int32_t id) const {
    for (const Row& r : menus.at(menu))
      if (r.value == id) return true;
    return false;
  }
  std::vector<std::string> KeeperLines() const {
    std::vector<std::string> v;
    for (const Line& l : said) v.push_back(l.speaker == keeper ? l.text : "(" + l.text + ")");
    return v;
  }
};

TEST_F(ShopVisitTest, BuyingWithEnoughMoney) {
  gg.g_Progress.money = 1200;
  answers = {1101, 0};
  EXPECT_EQ(Visit(), 1);
  EXPECT_EQ(gg.g_Progress.money, 0) << "exactly the price";
  EXPECT_EQ(HasEquipment(1101), 1);
  EXPECT_EQ(gg.g_Progress.stompDamage, 3);
  EXPECT_EQ(KeeperLines(), std::vector<std::string>{t::ANYTHING_ELSE});
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 9), 1) << "the jingle once";
  ASSERT_EQ(menus.size(), 2u);
  // A new game's first list: ten pieces and the way out, the way out last.
  ASSERT_EQ(menus[0].size(), 11u);
  EXPECT_EQ(menus[0].back().value, 0);
  EXPECT_EQ(menus[0].back().text, texts::shop::BUY_NOTHING);
  EXPECT_EQ(menus[0].back().subText, "");
  EXPECT_EQ(menus[0][1].subText, texts::items::LEAD_SHOES_ABOUT);
  // The list is built again from the inventory: the shoes bought are gone, the next grade is in.
  EXPECT_FALSE(Offered(1, 1101));
  EXPECT_TRUE(Offered(1, 1103));
  EXPECT_EQ(runner->Windows().shownMenu, nullptr);
  EXPECT_EQ(runner->Windows().menu.rowHeight, 22);
  EXPECT_EQ(runner->Windows().menu.top, 16);
}

TEST_F(ShopVisitTest, NotEnoughMoneyBuysNothing) {
  gg.g_Progress.money = 1199;
  answers = {1101, 0};
  EXPECT_EQ(Visit(), 0);
  EXPECT_EQ(gg.g_Progress.money, 1199);
  EXPECT_EQ(HasEquipment(1101), 0);
  EXPECT_EQ(KeeperLines(), (std::vector<std::string>{t::NO_MONEY, t::ANYTHING_ELSE}));
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 9), 0);
}

TEST_F(ShopVisitTest, ADamagedNegativePurseBuysNothingAndStaysAsItWas) {
  gg.g_Progress.money = -50000;
  answers = {1201, 0};
  EXPECT_EQ(Visit(), 0);
  EXPECT_EQ(HasEquipment(1201), 0);
  EXPECT_EQ(gg.g_Progress.money, -50000);
}

TEST_F(ShopVisitTest, TradingInTheOwnedShoes) {
  // Half of the buster shoes' 58 gold coins, 29, goes toward the steel shoes' 115.
  gg.g_Progress.inventory[0] = 1001;
  gg.g_Progress.inventory[1] = 1103;
  gg.g_Progress.money = 9000;
  answers = {1104, 0};
  EXPECT_EQ(Visit(), 1);
  EXPECT_EQ(gg.g_Progress.money, 400);
  EXPECT_EQ(HasEquipment(1103), 0);
  EXPECT_EQ(HasEquipment(1104), 1);
  EXPECT_EQ(gg.g_Progress.inventory[1], 1104) << "into the slot the old shoes left";
  EXPECT_EQ(gg.g_Progress.stompDamage, 6);
  EXPECT_EQ(KeeperLines(), (std::vector<std::string>{t::BUSTER_TRADED, t::ANYTHING_ELSE}));
}

TEST_F(ShopVisitTest, TheTradeInCountsTowardThePriceOnlyWhenItReaches) {
  // 8000 and the 29 coins are short of 115: nothing changes hands, the shoes stay.
  gg.g_Progress.inventory[0] = 1103;
  gg.g_Progress.money = 8000;
  answers = {1104, 0};
  EXPECT_EQ(Visit(), 0);
  EXPECT_EQ(HasEquipment(1103), 1);
  EXPECT_EQ(gg.g_Progress.money, 8000);
  EXPECT_EQ(KeeperLines(), (std::vector<std::string>{t::NO_MONEY, t::ANYTHING_ELSE}));
}

TEST_F(ShopVisitTest, BearSocksTakeOffTheFeatherSocks) {
  GiveEquipment(1501);
  gg.g_Progress.money = 0;
  answers = {1502, 0};
  EXPECT_EQ(Visit(), 1);
  EXPECT_EQ(gg.g_Progress.money, 300) << "500 for the old pair, 200 for the new";
  EXPECT_EQ(gg.g_Progress.runSpeedMax, 400);
  EXPECT_EQ(gg.g_Progress.runSpeedMid, 350);
  EXPECT_EQ(gg.g_Progress.runSpeedLow, 250);
}

TEST_F(ShopVisitTest, APurchaseThatCannotBeCarriedKeepsTheMoney) {
  for (int32_t& slot : gg.g_Progress.inventory) slot = 77777;
  gg.g_Progress.money = 5000;
  answers = {1001, 0};
  EXPECT_EQ(Visit(), 0);
  EXPECT_EQ(gg.g_Progress.money, 5000);
  EXPECT_EQ(gg.g_Progress.hpMax, 4);
  EXPECT_EQ(KeeperLines(), (std::vector<std::string>{"(" + Unbroken(texts::shop::INVENTORY_FULL) + ")",
                                                     t::ANYTHING_ELSE}));
}

TEST_F(ShopVisitTest, TheDescriptionWindowShowsTheRowUnderTheCursor) {
  // Choosing the way out: the window is the list's description window, at its fixed place under
  // the list of eleven rows (16 + 11 x 22 + 48 = 306, and two pixels apart), three lines high.
  answers = {0};
  gg.g_Progress.money = 0;
  EXPECT_EQ(Visit(), 0);
  const MessageWindow& w = runner->Windows().message;
  EXPECT_EQ(w.fixed, 1);
  EXPECT_EQ(w.fixedX, 72);
  EXPECT_EQ(w.fixedY, 308);
  EXPECT_EQ(w.lines, 3);
  EXPECT_EQ(w.silent, 1);
  EXPECT_EQ(runner->Windows().menu.linkedWindow, &runner->Windows().message);
  // Down ten times to the way out, whose empty description is what it shows last.
  EXPECT_EQ(WindowText(), "");
  EXPECT_TRUE(said.empty());
}

}  // namespace
