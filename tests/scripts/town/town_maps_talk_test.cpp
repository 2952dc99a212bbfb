// The town's conversations on the town's own maps, after the area-entry script has placed who is
// there: the inn's night from the customer's spot, the two mothers in her friend's house in
// chapter 3, a spirit shown to her friend and the traveller game on the street.
#include <cstdlib>

#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "texts/town_families.h"
#include "texts/town_friend.h"
#include "texts/town_services.h"
#include "texts/town_street.h"
#include "town_map_fixture.h"

namespace {

// The area id is what EnterWith looks up to choose the map, so a fixture for another place needs
// no more than its own id.
class InnMapTest : public TownMapTest {
 protected:
  int32_t AreaId() const override { return 900107; }
};

// Starting with 150 and ending with 50 puts the price at 100. Health starts at 1 so that a night
// that healed nothing could not pass.
TEST_F(InnMapTest, FromTheCustomersSpotANightForOneGoldCoin) {
  // Comes before anything is looked up: entering rebuilds the entity pools and takes a new
  // heroine, so earlier pointers would be stale.
  EnterWith({{flags::kChapter, 1}});
  EXPECT_NE(FindEntityById(1074), nullptr) << "the father and child stay in chapter 1";
  EXPECT_EQ(FindEntityById(1075), nullptr) << "the travellers of chapter 0 have gone";
  Entity* keeper = FindEntityById(1071);
  ASSERT_NE(keeper, nullptr);
  StandAt(11, 12);
  gg.g_Progress.money = 150;
  gg.g_Progress.hp = 1;
  answers = {1};
  EXPECT_EQ(Examine(keeper), 0);
  EXPECT_EQ(gg.g_Progress.money, 50);
  EXPECT_EQ(gg.g_Progress.hp, gg.g_Progress.hpMax);
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(Transcript().back(), S(1071, texts::town_services::GLAD));
  // The target is 11 * 320 + 20 = 3540, inside the column she was stood in, with 200 units of
  // play.
  EXPECT_LT(std::abs(heroine->x - (11 * 320 + 20)), 200) << "back at the counter";
}

class FriendsHouseMapTest : public TownMapTest {
 protected:
  int32_t AreaId() const override { return 900104; }
};

TEST_F(FriendsHouseMapTest, InChapterThreeTheMothersChat) {
  EnterWith({{flags::kChapter, 3}});
  EXPECT_EQ(FindEntityById(1401), nullptr) << "her father is out";
  Entity* friendsMother = FindEntityById(1402);
  ASSERT_NE(friendsMother, nullptr);
  namespace tf = texts::town_families;
  // One expected chat for both mothers: whichever is examined, 1052 opens it.
  const std::vector<Said> chat = {S(1052, tf::MOTHERS_SURPRISED), S(1402, tf::MOTHERS_EVERY_DAY),
                                  S(kHeroine, tf::MOTHERS_TOO_BUSY)};
  EXPECT_EQ(Examine(friendsMother), 0);
  EXPECT_EQ(Transcript(), chat);
  said.clear();
  EXPECT_EQ(Examine(FindEntityById(1052)), 0);
  EXPECT_EQ(Transcript(), chat);
}

TEST_F(FriendsHouseMapTest, TheWindSpiritShownToHerFriend) {
  EnterWith({{flags::kChapter, 1}, {flags::kStageWindHill, 3}, {flags::kFriendsSpirit, 1}});
  // Given after EnterWith, as the heroine from before the entry is replaced there.
  heroine->AddSpirit(story::kWindSpirit);
  EXPECT_EQ(FindEntityById(1052), nullptr) << "the heroine's mother is at home";
  Entity* friendGirl = FindEntityById(1403);
  ASSERT_NE(friendGirl, nullptr);
  EXPECT_EQ(Examine(friendGirl), 0);
  EXPECT_EQ(Flag(flags::kShownWindSpirit), 1);
  EXPECT_EQ(Flag(flags::kFriendsSpirit), 2);
  EXPECT_LT(std::abs(heroine->x - 4640), 160);
  EXPECT_LT(std::abs(heroine->y - 3200), 160);
  bool spiritSpoke = false;
  // Looks for one line by the spirit anywhere in the talk, leaving the wording and order open.
  for (const Said& s : Transcript()) spiritSpoke |= s.who == story::kWindSpirit;
  EXPECT_TRUE(spiritSpoke);
}

class StreetMapTest : public TownMapTest {
 protected:
  int32_t AreaId() const override { return 900100; }
  void OnWorldStep() override {
    TownMapTest::OnWorldStep();
    // The map is loaded by EnterWith in the test body, so a step without a heroine is passed over.
    if (heroine) farthest = std::max(farthest, heroine->x);
  }
  int32_t farthest = 0;
};

TEST_F(StreetMapTest, TheTravellerGameWalksOutAndBackOnTheStreet) {
  EnterWith({{flags::kChapter, 1}, {flags::kTravellerBoy, 1}});
  Entity* boy = FindEntityById(1014);
  ASSERT_NE(boy, nullptr);
  // Her centre starts at 5 * 320 + 160 = 1760, yet she is expected back near 2240: the game ends
  // at a fixed spot, not where she stood.
  StandAt(5, 17);
  // Drops what the entry and the placing recorded, so that the far point comes from the game
  // alone.
  farthest = 0;
  EXPECT_EQ(Examine(boy), 0);
  EXPECT_EQ(Flag(flags::kTravellerBoy), 2);
  EXPECT_GE(farthest, 6400 - 160);
  EXPECT_LT(std::abs(heroine->x - 2240), 160);
  EXPECT_EQ(heroine->y, 18 * 320 - heroine->height);
  EXPECT_EQ(Transcript().back(), S(1014, texts::town_street::AGREED));
}

}  // namespace
