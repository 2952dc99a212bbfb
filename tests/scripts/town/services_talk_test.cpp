// The shop, the inn and its guests: the shopkeeper's introduction and first customer visit, the
// inn's offer only from the customer's side of the counter and the night it sells, the merchant
// who tells the way to the gnomes once, the pair at the inn and the children of the empty house.
#include "scripts/story_flags.h"
#include "texts/shop.h"
#include "texts/town_services.h"
#include "town_case.h"
#include "world/gimmick.h"

namespace {

namespace ts = texts::town_services;
using namespace town_case;
constexpr FlagId kChapter = flags::kChapter;

// Covers the shopkeeper, the merchant, the inn's guests and the children by the same cases as the
// other town tests, and scripts menu choices through answers. Each choice is used up by a menu in
// turn, and menus records what was offered, so a talk that must offer nothing is checked by an
// empty list.
class ServicesTalkTest : public TownCaseTest {
 protected:
  void SetUp() override {
    TownCaseTest::SetUp();
    PlaceAll({{1021, Kind::kAdult, 80}, {1072, Kind::kAdult, 16}, {1073, Kind::kAdult, 32}, {1074, Kind::kAdult, 48},
              {1075, Kind::kChild, 48}, {1076, Kind::kAdult, 40}, {1077, Kind::kAdult, 64}, {1078, Kind::kChild, 40},
              {1079, Kind::kChild, 40}, {1080, Kind::kAdult, 56}, {1081, Kind::kAdult, 72}, {1091, Kind::kChild, 40},
              {1092, Kind::kChild, 32}});
  }
  void OnWorldStep() override {
    const size_t before = said.size();
    TownCaseTest::OnWorldStep();
    // Catches the step in which the transcript goes from empty to one line and notes the shop flag
    // at that moment. It works only if the lines are empty when the talk starts.
    if (before == 0 && said.size() == 1) shopFlagAtFirstLine = Flag(flags::kShopkeeper);
  }
  // -1 means that no first line has been seen, which no flag value used here can be mistaken for.
  int32_t shopFlagAtFirstLine = -1;
};

TEST_F(ServicesTalkTest, TheShopkeeperIntroducesHerShopThenOpensItToACustomer) {
  // The flag goes 0, 1, 2: not met, introduced, customer. In chapter 0 the first talk only
  // introduces her and must not open the list.
  Play({"chapter 0, first talk: no shop", 1021, {},
        {L(1021, ts::SHOP_WELCOME), L(H, ts::HELLO_SHOP), L(1021, ts::BUY_TO_GROW)}, {{flags::kShopkeeper, 1}}});
  EXPECT_TRUE(menus.empty());

  const std::vector<TownTalkTest::Said> customer = {
      L(H, ts::HELLO_SHOP),    L(1021, ts::RECOGNISES),    L(H, ts::AS_CUSTOMER),
      L(1021, ts::MOST_WELCOME), L(H, ts::CANNOT_CHOOSE),  L(H, ts::RECOMMEND),
      L(1021, ts::LEAD_BOOTS), L(1021, ts::BOOKS_AND_POTIONS), L(1021, ts::TAKE_YOUR_TIME),
      L(1021, ts::COME_AGAIN_SHOP)};
  // Two ways into the same first visit: introduced earlier, or never met but already in chapter 2,
  // where the introduction is skipped and the flag goes straight from 0 to 2.
  for (const auto& [what, given] : std::vector<std::pair<const char*, Flags>>{
           {"introduced", {{flags::kShopkeeper, 1}}}, {"never met, chapter 2", {{kChapter, 2}}}}) {
    SCOPED_TRACE(what);
    menus.clear();
    answers = {0};  // she leaves the list at once
    // Reset for each round, or the second could pass on the value noted in the first.
    shopFlagAtFirstLine = -1;
    Play({what, 1021, given, customer, {{flags::kShopkeeper, 2}}});
    EXPECT_EQ(shopFlagAtFirstLine, 2) << "a customer before the first word";
    EXPECT_EQ(menus.size(), 1u) << "the shop's list";
  }
  // Cleared so that the count of one below belongs to this visit alone.
  menus.clear();
  answers = {0};
  Play({"a customer already", 1021, {{flags::kShopkeeper, 2}},
        {L(1021, ts::WHAT_TODAY), L(1021, ts::TAKE_YOUR_TIME), L(1021, ts::COME_AGAIN_SHOP)}, {{flags::kShopkeeper, 2}}});
  EXPECT_EQ(menus.size(), 1u);
}

TEST_F(ServicesTalkTest, TheShopSpeaksWithTheKeepersOwnLines) {
  // An item she cannot pay for: the keeper's no-money line, then the anything-else question.
  gg.g_Progress.money = 0;
  // She picks item 1101, is refused, and with 0 leaves the list when it comes back.
  answers = {1101, 0};
  Play({"a visit", 1021, {{flags::kShopkeeper, 2}},
        {L(1021, ts::WHAT_TODAY), L(1021, ts::TAKE_YOUR_TIME), L(1021, ts::NO_MONEY), L(1021, ts::ANYTHING_ELSE),
         L(1021, ts::COME_AGAIN_SHOP)},
        {}});
  // A refused purchase takes nothing, so the money does not go below zero.
  EXPECT_EQ(gg.g_Progress.money, 0);
}

TEST_F(ServicesTalkTest, TheMerchantTellsTheWayToTheGnomesOnceAfterTheFather) {
  const std::vector<TownTalkTest::Said> plain = {L(1072, ts::MERCHANTS), L(1072, ts::RARE_STONES)};
  Play({"before the father's hint", 1072, {}, plain, {{flags::kStageGnomes, 0}}});
  // The way to the gnomes is the plain talk with five more lines after it, not a talk of its own.
  std::vector<TownTalkTest::Said> way = plain;
  for (const TownTalkTest::Said& s : {L(H, ts::MEET_GNOMES), L(1072, ts::GNOME_VILLAGE), L(1072, ts::ROCKY_HILLS),
                                      L(H, ts::EARTH_SPIRIT_THOUGHT), L(H, ts::THANK_MERCHANT)})
    way.push_back(s);
  // The hint flag is the one 1051 sets in the families' talk. It opens the stage from 0 to 1, and
  // with the stage at 1 the same hint no longer brings the extra lines.
  Play({"after it", 1072, {{flags::kGnomesMentioned, 1}}, way, {{flags::kStageGnomes, 1}}});
  Play({"the village open", 1072, {{flags::kGnomesMentioned, 1}, {flags::kStageGnomes, 1}}, plain,
        {{flags::kStageGnomes, 1}}});
}

TEST_F(ServicesTalkTest, TheGuestsSayTheirLines) {
  // 1074 and 1078 share a talk. In chapter 1 both speak, in the same order whichever is examined;
  // in the chapter 0 and 2 rows the one examined says the journey lines alone.
  const Case cases[] = {
      {"1073", 1073, {}, {L(1073, ts::RETIRE)}, {}},
      {"1074 chapter 1", 1074, {{kChapter, 1}}, {L(1078, ts::MAMA_SAYS), L(1074, ts::NEVER_AGAIN)}, {}},
      {"1078 chapter 1, the same", 1078, {{kChapter, 1}}, {L(1078, ts::MAMA_SAYS), L(1074, ts::NEVER_AGAIN)}, {}},
      {"1074 chapter 2", 1074, {{kChapter, 2}},
       {L(H, ts::ON_A_JOURNEY), L(1074, ts::NO_JOURNEY), L(1074, ts::TURNED_OUT)}, {}},
      {"1078 chapter 0, the one examined", 1078, {},
       {L(H, ts::ON_A_JOURNEY), L(1078, ts::NO_JOURNEY), L(1078, ts::TURNED_OUT)}, {}},
      {"1075", 1075, {}, {L(1075, ts::WITH_GRANDMOTHER), L(1075, ts::CRATER)}, {}},
      {"1076", 1076, {}, {L(1076, ts::TIRED)}, {}},
      {"1077", 1077, {{kChapter, 2}}, {L(1077, ts::I_AM_A_HERO), L(H, ts::A_HERO), L(1077, ts::DIET_MUSHROOM)}, {}},
      {"1079 chapter 0", 1079, {},
       {L(1079, ts::HAIL), L(H, ts::ME), L(1079, ts::VISCOUNT), L(H, ts::UNIMPRESSED), L(1079, ts::SMALLER_THAN_CLOSET),
        L(H, ts::OF_COURSE_NOT)},
       {}},
      {"1079 chapter 1", 1079, {{kChapter, 1}},
       {L(1079, ts::AFTERNOON_TEA), L(H, ts::NO_TIME_FOR_TEA), L(1079, ts::BUSY_GIRLS), L(H, ts::CAPITAL_CHILDREN)}, {}},
  };
  for (const Case& c : cases) Play(c);
}

TEST_F(ServicesTalkTest, TheServantsTurnToNobody) {
  for (auto [id, line] : {std::pair{1080, ts::LESSONS}, std::pair{1081, ts::MEAL}}) {
    // Both facings are set to a known value and read again after the talk, to show that it changed
    // neither.
    Of(id)->facing = 0;
    heroine->facing = 0;
    Play({"servant", id, {}, {L(id, line)}, {}});
    EXPECT_EQ(Of(id)->facing, 0);
    EXPECT_EQ(heroine->facing, 0);
  }
}

TEST_F(ServicesTalkTest, TheSecretBaseChildrenSeeTheDoorOpened) {
  // The children's lines depend on whether this door is in the world, not on a flag: all four
  // cases give none, and only the door's removal halfway changes what is said.
  Gimmick* door = SpawnGimmick(900109, 530, 0, heroine->x + 2000, kFloorY - 960);
  ASSERT_NE(door, nullptr);
  Play({"1091 door shut", 1091, {}, {L(1091, ts::SECRET_BASE), L(1091, ts::NO_ENTRY)}, {}});
  Play({"1092 door shut", 1092, {}, {L(1092, ts::DOOR_SHUT)}, {}});
  door->Deactivate();
  Play({"1091 door gone", 1091, {}, {L(1091, ts::CAN_DO_MAGIC), L(1091, ts::AMAZING)}, {}});
  Play({"1092 door gone", 1092, {}, {L(1092, ts::DOOR_OPENED)}, {}});
}

TEST_F(ServicesTalkTest, WithoutTheChildInChapterOneTheFatherSaysHisPart) {
  // Unlike a chat that is dropped when a partner is missing, this one just loses the child's line.
  Of(1078)->Deactivate();
  Play({"1074 alone", 1074, {{kChapter, 1}}, {L(1074, ts::NEVER_AGAIN)}, {}});
}

// The inn: the keeper behind a one-cell counter, the customer's side to his left.
class InnTalkTest : public TownCaseTest {
 protected:
  void SetUp() override {
    TownCaseTest::SetUp();
    PlaceAll({{1071, Kind::kAdult, 8}});
    keeper = Of(1071);
    // One heart point left, so that a night's rest shows and a refused one can be seen to restore
    // nothing.
    gg.g_Progress.hp = 1;
  }
  // Places her left of the keeper with gap between her right edge and his left edge, and her feet
  // level with his. A negative dy lifts her: -320 puts her feet one cell higher, on top of the
  // counter.
  void StandInFront(int32_t gap, int32_t dy = 0) {
    heroine->x = keeper->x - heroine->width - gap;
    heroine->y = keeper->y + keeper->height - heroine->height + dy;
  }
  Character* keeper = nullptr;
};

TEST_F(InnTalkTest, NoOfferInChapterZero) {
  // She stands where the offer is made in later chapters, so only the chapter can be what holds it
  // back.
  StandInFront(320);
  Play({"chapter 0", 1071, {},
        {L(1071, ts::INN_HELLO), L(H, ts::TRAVELLERS_INN), L(1071, ts::YOU_TOO), L(1071, ts::HEARTS_RESTORED)}, {}});
  EXPECT_TRUE(menus.empty());
}

TEST_F(InnTalkTest, OnTheKeepersSideOrOnTheCounterNoOffer) {
  // With no gap she touches the keeper, inside the counter's cell, and is sent to the other side.
  StandInFront(0);
  Play({"at the counter", 1071, {{kChapter, 1}}, {L(1071, ts::INN_HELLO), L(1071, ts::OTHER_SIDE)}, {}});
  StandInFront(320, -320);
  Play({"on the counter", 1071, {{kChapter, 1}}, {L(1071, ts::OFF_THE_COUNTER), L(H, ts::SORRY)}, {}});
  EXPECT_TRUE(menus.empty());
}

TEST_F(InnTalkTest, InFrontOfTheCounterTheOfferAndItsAnswers) {
  struct Case {
    const char* what;
    int32_t money, answer;
    std::vector<TownTalkTest::Said> after;
    int32_t moneyAfter, hpAfter;
  };
  // A night costs 100. The second row accepts with 99, so the money is checked after her answer,
  // and neither gold nor hearts may change.
  const Case cases[] = {
      {"declined", 500, 0, {L(1071, ts::PITY)}, 500, 1},
      {"99: short of gold", 99, 1, {L(1071, ts::SHORT_OF_GOLD)}, 99, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StandInFront(320);
    gg.g_Progress.money = c.money;
    answers = {c.answer};
    std::vector<TownTalkTest::Said> lines = {L(1071, ts::STAY_TONIGHT), L(1071, ts::ONE_GOLD)};
    lines.insert(lines.end(), c.after.begin(), c.after.end());
    Play({c.what, 1071, {{kChapter, 2}}, lines, {}});
    EXPECT_EQ(gg.g_Progress.money, c.moneyAfter);
    EXPECT_EQ(gg.g_Progress.hp, c.hpAfter);
  }
}

TEST_F(InnTalkTest, TheNightRestoresHerHeartsForOneGoldCoin) {
  StandInFront(320);
  // Exactly the price, the least that is enough: it must leave 0.
  gg.g_Progress.money = 100;
  answers = {1};
  runner->SetFlag(kChapter, 1, 0);
  said.clear();
  // Examined directly, since only parts of this transcript are compared: its third line and its
  // last four.
  EXPECT_EQ(Examine(keeper), 0);
  EXPECT_EQ(gg.g_Progress.money, 0);
  EXPECT_EQ(gg.g_Progress.hp, gg.g_Progress.hpMax);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0][0].text, texts::shop::STAY);
  const auto lines = Transcript();
  // Two lines of offer, the good night and four of the morning make seven, so index 2 and the last
  // four exist and do not overlap.
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[2], L(1071, ts::REST_WELL));
  // After her waking line, the morning with the keeper.
  const std::vector<TownTalkTest::Said> morning = {L(H, ts::GOOD_MORNING), L(1071, ts::SLEPT_WELL), L(H, ts::SOUNDLY),
                                                   L(1071, ts::GLAD)};
  EXPECT_EQ(std::vector<TownTalkTest::Said>(lines.end() - 4, lines.end()), morning);
}

}  // namespace
