// The gnomes: each villager's lines in order, the mine-cart question answered both ways, the two
// gnomes after work (also with one of them gone), the gatekeeper before and after the elder, the
// elder's meeting with its tune and its warning afterwards, the inn and the shop.
#include <string>
#include <vector>

#include "actors/player.h"
#include "scene/events/scene_kinds.h"
#include "core/bgm.h"
#include "texts/gnome_village.h"
#include "texts/quoted.h"
#include "texts/scenes.h"
#include "village_fixture.h"
#include "scripts/story_flags.h"

namespace {

namespace t = texts::gnome_village;
namespace q = texts::quoted;

// Constants of the village shared by the tests below; the gate flag runs 0 before the elder's
// meeting, 1 once it has played and 2 later, when he has no lines left.
constexpr chars::Kind kGnome = chars::Kind::kGnome;
constexpr FlagId kGateFlag = flags::kGnomeGate;

// The fixture stages a talk in four steps: Forget drops what the last talk recorded, Person puts a
// villager beside the heroine, Examine plays the scene, and Texts and Speakers give back what was
// said. The records said, plates and scenes share one index per line, so said[i], plates[i] and
// scenes[i] describe the same moment.
class GnomeVillageTest : public VillageTalkTest {
 protected:
  int32_t AreaId() const override { return 40307; }
};

TEST_F(GnomeVillageTest, EveryVillagerSaysHisLinesInOrder) {
  struct Case {
    int32_t id;
    std::vector<std::string> lines;
    // One letter for each line in order: g for the villager handed to Speakers, h for the heroine.
    // "ggh" means he says two lines and she answers with the third.
    std::string speakers;
  };
  const Case cases[] = {
      {40202, {t::CART_NOT_ENOUGH, t::CART_THINK}, "gg"},
      {40301, {t::WELCOME}, "g"},
      {40302, {t::NO_DOORS, t::THROUGH_EVERY_HOUSE, t::UNSETTLING}, "ggh"},
      {40303, {t::GEMS_TRADED, t::MINERALS}, "gg"},
      {40304, {t::GOBLINS_TOO}, "g"},
      {40309, {t::SIGH, t::WHAT_IS_WRONG, t::MINE_RAIDED}, "ghg"},
      {40310, {t::PRECIOUS_GEMS, t::SEVEN_STARS}, "gg"},
      {40311, {t::READY_TO_FIGHT}, "g"},
      {40312, {t::ELDER_AGE, t::LONG_LIVES, t::BIRTHDAY_PRESENTS, t::WELL_WELL}, "ghhg"},
      {40314, {t::BUILDING_WORK}, "g"},
      {40315, {t::SCOLDING, t::SORRY, t::GO_BACK, t::YES_SIR}, "ghgh"},
      {40316, {t::CANNOT_STOP}, "g"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Forget();
    // He stands 800 ahead, so turning to him means facing 1. Starting from 0 in each case makes
    // the turn visible; otherwise the facing left by the previous villager would satisfy the
    // check.
    heroine->facing = 0;
    Character* gnome = Person(c.id, kGnome, 800);
    ASSERT_NE(gnome, nullptr);
    EXPECT_EQ(Examine(gnome), 0);
    EXPECT_EQ(Texts(), c.lines);
    EXPECT_EQ(Speakers(gnome), c.speakers);
    EXPECT_EQ(heroine->facing, 1) << "she turned to him";
    EXPECT_EQ(gnome->facing, 0) << "he turned to her";
    EXPECT_TRUE(NoMark(heroine)) << "her marks are taken away";
    for (size_t i = 0; i < said.size(); ++i)
      if (said[i].speaker == gnome) { EXPECT_EQ(plates[i], q::GNOME_PLATE) << "a gnome's plate from his kind"; }
    // Taken out of play before the next case puts another gnome on the same spot.
    gnome->Deactivate();
  }
}

TEST_F(GnomeVillageTest, TheMineCartGnomeExplainsOnlyWhenAskedAndIsThankedEitherWay) {
  struct Case {
    int32_t answer;
    std::vector<std::string> lines;
  };
  // The greeting and the thanks frame both answers; yes adds the three explaining lines between
  // them, so five lines against two.
  const Case cases[] = {
      {ToInt(ResultCode::kYes), {t::CART_GREETING, t::CART_STARTS, t::CART_SPLITS, t::CART_CROUCH, t::CART_THANKS}},
      {ToInt(ResultCode::kNo), {t::CART_GREETING, t::CART_THANKS}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Forget();
    Character* gnome = Person(40201, kGnome, 800);
    ASSERT_NE(gnome, nullptr);
    // The reply is the value of a menu entry, not its position; it must be queued before Examine,
    // because the scene asks while it plays.
    answers = {c.answer};
    EXPECT_EQ(Examine(gnome), 0);
    EXPECT_EQ(Texts(), c.lines);
    // Asserted rather than expected, since the entries are indexed right below.
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].size(), 2u);
    EXPECT_EQ(menus[0][0].value, ToInt(ResultCode::kYes));
    EXPECT_EQ(menus[0][0].text, texts::scenes::YES);
    EXPECT_EQ(menus[0][1].value, ToInt(ResultCode::kNo));
    EXPECT_EQ(menus[0][1].text, texts::scenes::NO);
    EXPECT_EQ(runner->Windows().shownMenu, nullptr) << "the menu is closed before the answer is read";
    gnome->Deactivate();
  }
}

TEST_F(GnomeVillageTest, TheTwoGnomesAfterWorkHaveOneExchangeWhicheverIsTalkedTo) {
  Character* bath = Person(40305, kGnome, 800);
  Character* beer = Person(40306, kGnome, 1200);
  ASSERT_NE(bath, nullptr);
  ASSERT_NE(beer, nullptr);
  // Each is examined in turn, yet the same two lines come in the same order. The speakers are
  // compared by pointer, so the beer line must be the second gnome's even when she examined the
  // first.
  for (Character* target : {bath, beer}) {
    SCOPED_TRACE(target->id);
    Forget();
    heroine->facing = 0;
    EXPECT_EQ(Examine(target), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{t::COLD_BEER, t::HOT_BATH}));
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0].speaker, beer);
    EXPECT_EQ(said[1].speaker, bath);
    EXPECT_EQ(heroine->facing, 0) << "nobody turns";
    // Both stand to her right, so facing 1 is away from her: unlike the other villagers, they do
    // not turn when spoken to.
    EXPECT_EQ(bath->facing, 1);
    EXPECT_EQ(beer->facing, 1);
  }
  // Without his friend the one left says his own line.
  bath->Deactivate();
  Forget();
  // With the other gnome inactive the scene must still end normally, only without the line that
  // was his.
  EXPECT_EQ(Examine(beer), 0);
  EXPECT_EQ(Texts(), (std::vector<std::string>{t::COLD_BEER}));
}

TEST_F(GnomeVillageTest, TheGatekeeperLetsHerPassOnlyOnceTheElderHasMetHer) {
  struct Case {
    int32_t flag;
    std::vector<std::string> lines;
    std::string speakers;
  };
  const Case cases[] = {
      {0, {t::NO_ENTRY, t::WHAT_LIES_BEYOND, t::SILENCE, t::SECRET, t::PROTEST}, "ghggh"},
      {1, {t::ELDER_TOLD_ME, t::SANCTUARY, t::SILENCE, t::TAKE_CARE}, "gggg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    Forget();
    // The flag is set directly, so the gatekeeper is tested without playing the elder's meeting
    // first.
    runner->SetFlag(kGateFlag, c.flag, 0);
    Character* gnome = Person(40317, kGnome, 800);
    ASSERT_NE(gnome, nullptr);
    EXPECT_EQ(Examine(gnome), 0);
    EXPECT_EQ(Texts(), c.lines);
    EXPECT_EQ(Speakers(gnome), c.speakers);
    // He only reads the flag; talking to him must not open or close the way by itself.
    EXPECT_EQ(runner->GetFlag(kGateFlag), c.flag);
    gnome->Deactivate();
  }
}

// Adds the elder's wide hall and two tunes, so that a test can tell silence, his tune and the
// area's tune apart. The globals point at tracks owned by this fixture, so TearDown has to stop
// the music and clear those pointers before the fixture is destroyed.
class ElderTest : public GnomeVillageTest {
 protected:
  void SetUp() override {
    GnomeVillageTest::SetUp();
    // A hall as wide as the elder's, the camera free to go where he sits.
    area->cols = 101;
    area->width = 101 * 320;
    // The scroll limits are set from the new width, 101 * 320 = 32320 units; they have to be given
    // again after the area is widened.
    camera.SetScrollLimits(area->width, area->height);
    gg.g_MusicSlots[13] = &elderTune;
    gg.g_RequestedBgm = &areaTune;
    // The area's tune is already playing when the meeting starts, which lets the test see it come
    // back at the end.
    PlayMusic(&areaTune, 1);
    elder = Person(40313, kGnome, 800, nullptr);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use elder
    // without checking it.
    ASSERT_NE(elder, nullptr);
  }
  void TearDown() override {
    // The music stops while both tracks and the host still exist; the base TearDown comes last.
    PlayMusic(nullptr, 0);
    gg.g_MusicSlots[13] = nullptr;
    gg.g_RequestedBgm = nullptr;
    gg.g_CurrentBgm = nullptr;
    GnomeVillageTest::TearDown();
  }
  MidiTrack elderTune, areaTune;
  Character* elder = nullptr;
};

TEST_F(ElderTest, TheMeetingPlaysOnceWithItsTuneAndThenHeWarnsHer) {
  EXPECT_EQ(Examine(elder), 0);
  EXPECT_EQ(runner->GetFlag(kGateFlag), 1);
  ASSERT_EQ(said.size(), 16u);
  EXPECT_EQ(said[0].text, t::ELDER_HELLO);
  EXPECT_EQ(said[1].speaker, elder);
  EXPECT_EQ(plates[1], t::ELDER_UNKNOWN_PLATE) << "he has not said who he is yet";
  EXPECT_EQ(plates[4], q::ELDER_PLATE) << "then his own";
  EXPECT_EQ(said[15].text, t::ELDER_THANKS);
  // Before the letterbox the music is off; then his tune loops under the bars.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(scenes[i].tune, nullptr) << i;
    EXPECT_EQ(scenes[i].letterbox, 0) << i;
  }
  // From the fourth line on, indexes 3 to 15, each of the thirteen remaining lines was said with
  // the bars up and his tune looping.
  for (size_t i = 3; i < said.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(scenes[i].tune, &elderTune);
    EXPECT_EQ(scenes[i].loop, 1);
    EXPECT_EQ(scenes[i].letterbox, 1);
    if (said[i].speaker == elder) { EXPECT_EQ(plates[i], t::ELDER_PLATE); }
  }
  for (const Scene& s : scenes) {
    EXPECT_EQ(s.hudHidden, 1);
  }
  // Where the camera looks (his seat at the back of the hall) is held on the real hall, where
  // he sits there: DefaultMapTalkTest.TheEldersMeetingInHisHall. This room puts him anywhere, and
  // the camera follows whoever speaks.
  EXPECT_EQ(runner->LetterboxWanted(), 0) << "the bars are gone";
  // The scene must let go of the track it loaded, besides switching back to the area's tune.
  EXPECT_EQ(elderTune.loaded, 0) << "his tune is released";
  EXPECT_EQ(gg.g_CurrentBgm, &areaTune) << "the area's own tune again";
  EXPECT_EQ(gg.g_BgmLoop, 1);

  Forget();
  EXPECT_EQ(Examine(elder), 0);
  EXPECT_EQ(Texts(), (std::vector<std::string>{t::ELDER_WARNING, t::ELDER_WARNING_THANKS}));
  EXPECT_EQ(runner->GetFlag(kGateFlag), 1);

  Forget();
  // At 2 neither the meeting nor the warning plays; the talk still counts as handled and returns
  // 0.
  runner->SetFlag(kGateFlag, 2, 0);
  EXPECT_EQ(Examine(elder), 0);
  EXPECT_TRUE(said.empty()) << "only the opening";
}

}  // namespace

namespace {

// The inn is area 40305, while its keeper is character 40307; area and character numbers overlap
// in this village, so the same number can name both. He stands 3000 ahead, which leaves the
// heroine room on his left.
class GnomeInnTest : public GnomeVillageTest {
 protected:
  int32_t AreaId() const override { return 40305; }
  void SetUp() override {
    GnomeVillageTest::SetUp();
    keeper = Person(40307, kGnome, 3000);
    ASSERT_NE(keeper, nullptr);
  }
  // She stands gap units left of the keeper's box, dy lower than his floor.
  void StandAt(int32_t gap, int32_t dy = 0) {
    // Her right edge ends up gap units before his left edge. Her feet are level with his at dy 0;
    // since y grows downward, a positive dy puts her lower.
    heroine->x = keeper->x - heroine->width - gap;
    heroine->y = keeper->y + keeper->height - heroine->height + dy;
  }
  Character* keeper = nullptr;
};

TEST_F(GnomeInnTest, FromBesideHimOrAnotherFloorOnlyTheReminder) {
  const std::vector<std::string> reminder = {t::INN_WELCOME, t::INN_BATHS, t::INN_ACROSS};
  StandAt(0);
  EXPECT_EQ(Examine(keeper), 0);
  EXPECT_EQ(Texts(), reminder);
  // He stands on a ledge two cells up; she is below it, at the customer's distance.
  const int32_t col = keeper->x / 320;
  // Four cells around his column make the ledge. Two rows up is 2 * 320 = 640 units, the same
  // amount he is raised by, so he stands on it.
  for (int32_t c = col - 1; c <= col + 2; ++c) gg.g_MapGrid[c][kFloorRow - 2][0].block = 1;
  keeper->y -= 640;
  Forget();
  // The 640 cancels his rise and leaves her on the room's floor. The gap of 300 is the one that
  // gets the stay offered in the next test, so here only the difference in floors rules it out.
  StandAt(300, 640);
  EXPECT_EQ(Examine(keeper), 0);
  EXPECT_EQ(Texts(), reminder);
  EXPECT_TRUE(menus.empty());
}

TEST_F(GnomeInnTest, AcrossTheCounterTheStayDeclinedTooPoorOrSpent) {
  struct Case {
    int32_t money, answer;
    std::vector<std::string> after;  // the lines after the question
    int32_t moneyAfter;
  };
  // The price is 100: 99 is one short and changes nothing, while exactly 100 is enough and leaves
  // 0. The refusal is tried with 500, so that money cannot be the reason.
  const Case cases[] = {
      {500, 0, {t::INN_PITY}, 500},
      {99, 1, {t::INN_TOO_POOR}, 99},
      {100, 1, {t::INN_ENJOY, "", t::INN_GOOD_MORNING, t::INN_HOW_WAS_BATH, t::INN_LOVED_IT, t::INN_COME_AGAIN}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    Forget();
    StandAt(300);
    gg.g_Progress.money = c.money;
    gg.g_Progress.hp = 1;
    answers = {c.answer};
    EXPECT_EQ(Examine(keeper), 0);
    std::vector<std::string> lines = Texts();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], t::INN_PRICE);
    // Greeting, baths and price open every case alike; they are dropped so that what remains can
    // be compared with the lines after the question. The size check above keeps this erase in
    // range.
    lines.erase(lines.begin(), lines.begin() + 3);
    // The night's own morning line is the inn's; it is not this village's text.
    if (c.after.size() > 1 && lines.size() > 1) lines[1].clear();
    EXPECT_EQ(lines, c.after);
    EXPECT_EQ(gg.g_Progress.money, c.moneyAfter);
    // Health starts at 1, so only the paid night brings it to the maximum; refusing or being too
    // poor must leave it at 1.
    EXPECT_EQ(gg.g_Progress.hp, c.answer == 1 && c.money >= 100 ? gg.g_Progress.hpMax : 1);
  }
}

TEST_F(GnomeInnTest, TheShopkeeperOpensShopOneBetweenHisGreetingAndGoodbye) {
  Character* shopkeeper = Person(40308, kGnome, -1200);
  ASSERT_NE(shopkeeper, nullptr);
  answers = {0};  // leaves at once
  EXPECT_EQ(Examine(shopkeeper), 0);
  EXPECT_EQ(Texts(), (std::vector<std::string>{t::SHOP_WELCOME, t::SHOP_GOODBYE}));
  ASSERT_EQ(menus.size(), 1u) << "the shop's list";
  // More than one entry shows the shop had goods to list besides the way out.
  EXPECT_GT(menus[0].size(), 1u);
}

// Compares constants only, so it needs no room: the village's texts and the quoted ones must stay
// equal letter for letter.
TEST(GnomeShopTexts, TheKeepersTextsAsHeSaysThem) {
  EXPECT_STREQ(t::SHOP_TRADE_IN, texts::quoted::GNOME_TRADE_IN);
  EXPECT_STREQ(t::SHOP_NO_MONEY, texts::quoted::GNOME_NO_MONEY);
  EXPECT_STREQ(t::SHOP_ANYTHING_ELSE, texts::quoted::GNOME_ANYTHING_ELSE);
  EXPECT_STREQ(t::ELDER_PLATE, texts::quoted::ELDER_PLATE);
  EXPECT_STREQ(t::ELDER_UNKNOWN_PLATE, texts::quoted::UNKNOWN_PLATE);
}

}  // namespace
