// The lake village: ids that are not its own, every villager's lines, the lake guide moving the
// errand on, the boy and his mother taking turns, the altar's switch with and without the wind
// spirit, the inn from both sides of its counter with and without the earth spirit, and the old
// couple in either order.
#include <string>
#include <vector>

#include "actors/companion.h"
#include "actors/player.h"
#include "scene/events/scene_kinds.h"
#include "scripts/dispatchers.h"
#include "texts/gimmicks.h"
#include "texts/lake_village.h"
#include "texts/quoted.h"
#include "village_fixture.h"
#include "scripts/story_flags.h"

namespace {

namespace t = texts::lake_village;
namespace q = texts::quoted;

constexpr chars::Kind kAdult = chars::Kind::kAdult, kChild = chars::Kind::kChild;
// The errand goes from 1 to 2 at the lake guide and from 4 to 5 at the altar. The boy's turn
// cycles through 0, 1 and 2, the couple's flag climbs from 0 to 2, and the inn's goes from 0 to 1
// once its scene has played.
constexpr FlagId kErrand = flags::kLakeVillage, kTempura = flags::kEarthSpiritAtInn, kBoyTurn = flags::kBoyAndMother,
                 kCouple = flags::kOldCouple;
constexpr int32_t kWind = core::kWindSpirit, kEarth = core::kEarthSpirit;
using Lines = std::vector<std::string>;

// Unlike a helper that places a person for each talk, TalkTo here takes somebody already standing
// in the room. The same villager can thus be asked several times while a story flag moves between
// the talks, which is what most of these tests are about.
class LakeVillageTest : public VillageTalkTest {
 protected:
  int32_t AreaId() const override { return 50300; }
  Character* Talker(int32_t id, chars::Kind kind = kAdult, int32_t dx = 800) {
    Character* c = Person(id, kind, dx);
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_NE(c, nullptr);
    return c;
  }
  Lines TalkTo(Entity* e) {
    // The record is wiped first, so the returned lines belong to this talk alone. A talk with
    // nothing to say returns an empty list but must still end with 0.
    Forget();
    EXPECT_EQ(Examine(e), 0);
    return Texts();
  }
  static int CountActive(int32_t kind) {
    int n = 0;
    // Empty pool slots are skipped, and a companion in state 19 is not counted even while it is
    // active. The tests use this after a talk to see that the spirit it called has gone.
    for (Companion* c : gg.g_CompanionPool) n += c && c->active && c->kind == kind && c->state != 19;
    return n;
  }
};

TEST_F(LakeVillageTest, IdsThatAreNotTheVillagesAreLeftToTheDispatch) {
  for (int32_t id : {50314, 50300, 50309, 50395}) {
    SCOPED_TRACE(id);
    Character* c = Talker(id);
    // Calling the script directly goes round Examine, so the test itself hands over the character
    // as the scene's argument. The script's 0 means the id is not its own, and the full talk then
    // comes back as not handled.
    runner->Playing().sceneArgument = c;
    EXPECT_EQ(story::RunLakeVillageTalkScript(*runner), 0);
    EXPECT_EQ(Examine(c), ToInt(ResultCode::kTalkNotHandled));
    c->Deactivate();
  }
  // Its own id answers 1 even when the story leaves it nothing to say.
  Gimmick* altar = Thing(50306, 540, 17);
  // The errand has not been set in this test, so the altar is silent. The 1 therefore tells "mine,
  // but nothing to say" apart from the 0 of a foreign id. Nothing is forgotten in between, so the
  // empty record covers the four talks above as well.
  runner->Playing().sceneArgument = altar;
  EXPECT_EQ(story::RunLakeVillageTalkScript(*runner), 1);
  EXPECT_TRUE(said.empty());
}

TEST_F(LakeVillageTest, EveryVillagerSaysHisLinesInOrder) {
  struct Case {
    int32_t id;
    chars::Kind kind;
    Lines lines;
    std::string speakers;
  };
  const Case cases[] = {
      {50301, kAdult, {t::LABYRINTH_QUESTION, t::JUST_A_RUMOUR}, "gg"},
      {50302, kAdult, {t::NOTHING_HERE, t::MAKE_YOURSELF_AT_HOME}, "gg"},
      {50303, kAdult, {t::WHERE_FROM, t::FROM_TORUKIN, t::POINTED_HATS, t::COUNTRY_TOO}, "ghgg"},
      {50304, kAdult, {t::MAN_MADE_LAKE, t::WHAT_IS_MAN_MADE, t::LAKE_MADE_BY_HAND, t::HOW_IS_A_LAKE_MADE}, "ghgh"},
      {50313, kChild, {t::SILLY_SISTER}, "g"},
      {50322, kAdult, {t::WHAT_IS_IT_MISS, t::THE_LABYRINTH, t::WHATEVER_COULD_THAT_BE, t::DO_MAKE_YOURSELF_AT_HOME}, "gggg"},
      {50332, kAdult, {t::MAHOGANY_WAND, t::GREAT_MAGIC}, "gg"},
      {50391, kAdult, {t::STATUS_WALK}, "g"},
      {50392, kChild, {t::BARK}, "g"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // She is turned away first, so ending at 1 shows that the talk made her face the villager on
    // her right.
    heroine->facing = 0;
    Character* v = Talker(c.id, c.kind);
    EXPECT_EQ(TalkTo(v), c.lines);
    EXPECT_EQ(Speakers(v), c.speakers);
    EXPECT_EQ(heroine->facing, 1);
    EXPECT_TRUE(NoMark(heroine));
    v->Deactivate();
  }
}

TEST_F(LakeVillageTest, ThePairsTalkToEachOtherAndAMissingOneIsLeftOut) {
  struct Case {
    int32_t first, second;
    Lines lines;
    std::string speakers;  // 'g' the first, 'o' the second
  };
  const Case cases[] = {
      {50312, 50311, {t::HATE_CARROTS, t::DARK_WITCH_TAKES_YOU, t::DARK_WITCH_SCARY}, "ogo"},
      {50393, 50394, {t::BIG_DOGGY, t::REALLY_BIG}, "og"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    Character* a = Talker(c.first, kAdult, 800);
    Character* b = Talker(c.second, kChild, 1200);
    // The talk is started from each side in turn. The speakers are still worked out from the first
    // one, so the string stays the same whoever is examined.
    for (Character* target : {a, b}) {
      heroine->facing = 0;
      EXPECT_EQ(TalkTo(target), c.lines);
      EXPECT_EQ(Speakers(a), c.speakers);
      EXPECT_EQ(heroine->facing, 0) << "nobody turns";
      EXPECT_TRUE(NoMark(a));
      EXPECT_TRUE(NoMark(b));
    }
    // Without the second only the first one's lines.
    b->Deactivate();
    // What is left without the partner is picked out by the letters. "ogo" keeps only the middle
    // line, DARK_WITCH_TAKES_YOU, and "og" keeps only REALLY_BIG.
    Lines alone;
    for (size_t i = 0; i < c.lines.size(); ++i)
      if (c.speakers[i] == 'g') alone.push_back(c.lines[i]);
    EXPECT_EQ(TalkTo(a), alone);
    a->Deactivate();
  }
}

TEST_F(LakeVillageTest, TheLakeGuideMovesTheErrandOnOnlyFromTheFirstVisit) {
  Character* guide = Talker(50305);
  const Lines lake = {t::LAKE_SOMARI, t::FEW_VISITORS};
  Lines withRemark = lake;
  withRemark.push_back(t::SO_WIDE);
  struct Case {
    int32_t before, after;
    Lines lines;
  };
  // Only an errand of 1 moves on, to 2, and only then does the extra remark follow the two lines
  // about the lake. The other values must come out unchanged, so a later visit cannot set the
  // story back.
  const Case cases[] = {{0, 0, lake}, {1, 2, withRemark}, {2, 2, lake}, {4, 4, lake}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    runner->SetFlag(kErrand, c.before, 0);
    EXPECT_EQ(TalkTo(guide), c.lines);
    EXPECT_EQ(runner->GetFlag(kErrand), c.after);
  }
}

TEST_F(LakeVillageTest, TheChiefsAssistantByTheErrand) {
  Character* assistant = Talker(50321);
  // The change comes between 3 and 4: up to 3 the chief is out, and from 4 on the assistant is
  // busy helping him.
  for (int32_t errand : {0, 1, 2, 3, 4, 5}) {
    SCOPED_TRACE(errand);
    runner->SetFlag(kErrand, errand, 0);
    EXPECT_EQ(TalkTo(assistant), errand <= 3 ? (Lines{t::CHIEFS_HOUSE, t::CHIEF_IS_OUT})
                                             : (Lines{t::HELPING_THE_CHIEF, t::BUSY_BUSY}));
  }
}

TEST_F(LakeVillageTest, TheBoyAndHisMotherTakeTurnsAndAStrayTurnStartsAgain) {
  Character* boy = Talker(50307, kChild, 800);
  Character* mother = Talker(50308, kAdult, 1200);
  const Lines exchanges[] = {
      {t::BUY_THE_SHOES, t::HESITATING},
      {t::WHY_SUCH_THINGS, t::AGAINST_MONSTERS},
      {t::SHOES_ARE_COOL},
      {t::BUY_THE_SHOES, t::HESITATING},
  };
  int i = 0;
  for (const Lines& lines : exchanges) {
    SCOPED_TRACE(i);
    // The boy and the mother are examined alternately, yet the exchange depends on the flag and
    // not on who was asked. The fourth talk starts with the mother and still gives the opening
    // exchange, because the third one brought the flag back to 0.
    EXPECT_EQ(TalkTo(i % 2 ? mother : boy), lines);
    EXPECT_EQ(runner->GetFlag(kBoyTurn), (i + 1) % 3);
    ++i;
  }
  EXPECT_EQ(boy->facing, 1);
  EXPECT_EQ(mother->facing, 0);
  // A value outside 0 to 2 says nothing and is set back to 0. That costs one silent talk, and the
  // next one starts the round again.
  for (int32_t stray : {3, 5, -1}) {
    SCOPED_TRACE(stray);
    runner->SetFlag(kBoyTurn, stray, 0);
    EXPECT_TRUE(TalkTo(boy).empty());
    EXPECT_EQ(runner->GetFlag(kBoyTurn), 0);
  }
  // Without his mother the boy still asks.
  mother->Deactivate();
  // The last stray value left the flag at 0, so this is the opening exchange, with the mother's
  // HESITATING left out.
  EXPECT_EQ(TalkTo(boy), Lines{t::BUY_THE_SHOES});
}

// Adds the altar and a door that exists here only as an entry in the area's placement list. The
// tests read the `state` of that entry, which is where opening a door in another part of the
// village has to be recorded.
class AltarTest : public LakeVillageTest {
 protected:
  void SetUp() override {
    LakeVillageTest::SetUp();
    // The door of the lake bottom, elsewhere in the village's group.
    area->gimmicks[0] = GimmickPlacement{};
    area->gimmicks[0].kind = 530;
    area->gimmicks[0].id = 8040;
    // The count is set to match the one entry filled in above, so the door is the only placement
    // in the list.
    area->gimmickCount = 1;
    altar = Thing(50306, 540, 17);
    ASSERT_NE(altar, nullptr);
  }
  Gimmick* altar = nullptr;
};

TEST_F(AltarTest, BeforeAndAfterTheSecretIsHeardTheAltarIsSilent) {
  // The spirit is with her, so the silence must come from the errand and not from a missing
  // companion. Stage 4, the one at which the altar speaks, is left out of the list.
  heroine->AddSpirit(kWind);
  for (int32_t errand : {0, 1, 2, 3, 5}) {
    SCOPED_TRACE(errand);
    runner->SetFlag(kErrand, errand, 0);
    EXPECT_TRUE(TalkTo(altar).empty());
    EXPECT_EQ(runner->GetFlag(kErrand), errand);
    EXPECT_EQ(area->gimmicks[0].state, 0);
  }
}

TEST_F(AltarTest, TheWindSpiritFindsTheSwitchWithHerAndTheFarDoorOpens) {
  heroine->AddSpirit(kWind);
  runner->SetFlag(kErrand, 4, 0);
  const Lines lines = TalkTo(altar);
  const Lines expected = {t::THE_ALTAR,   t::NOTHING_SPECIAL, t::LOOK_CLOSER,
                          t::ALL_RIGHT,   t::A_SWITCH,        t::PRESS_IT,
                          t::HERE_GOES,   texts::gimmicks::DOOR_OPENED_FAR,
                          t::WE_CAN_ENTER, t::FIND_THE_ENTRANCE};
  EXPECT_EQ(lines, expected);
  // The letters follow the lines one by one: "o" is the spirit, "h" the heroine, and the single
  // "n" is the narration that a far door has opened.
  EXPECT_EQ(Speakers(altar), "ohohhohnoh");
  EXPECT_EQ(area->gimmicks[0].state, 1) << "the door of the lake bottom is marked open";
  EXPECT_EQ(runner->GetFlag(kErrand), 5);
  EXPECT_EQ(CountActive(kWind), 0) << "the spirit called for it leaves";
  // The errand is 5 by now, so the same altar has nothing more to say even though she still has
  // the spirit.
  EXPECT_TRUE(TalkTo(altar).empty()) << "once only";
}

TEST_F(AltarTest, WithoutTheWindSpiritSheFindsTheSwitchAlone) {
  runner->SetFlag(kErrand, 4, 0);
  // These are the "h" and "n" lines of the scene with the spirit, in the same order: the spirit's
  // four lines drop out and six of the ten remain. The door and the errand must end up the same
  // either way.
  EXPECT_EQ(TalkTo(altar), (Lines{t::NOTHING_SPECIAL, t::ALL_RIGHT, t::A_SWITCH, t::HERE_GOES,
                                  texts::gimmicks::DOOR_OPENED_FAR, t::FIND_THE_ENTRANCE}));
  EXPECT_EQ(area->gimmicks[0].state, 1);
  EXPECT_EQ(runner->GetFlag(kErrand), 5);
}

class LakeInnTest : public LakeVillageTest {
 protected:
  // The inn's tests run in an area of their own, not in the one the rest of the village uses.
  int32_t AreaId() const override { return 50303; }
  void SetUp() override {
    LakeVillageTest::SetUp();
    keeper = Talker(50333, kAdult, 3000);
    ASSERT_NE(keeper, nullptr);
  }
  // Places her to the keeper's left, feet level with his, with `gap` between the two. Touching him
  // (0) counts as his side of the counter, and 300 as the customer's side.
  void StandAt(int32_t gap) {
    heroine->x = keeper->x - heroine->width - gap;
    heroine->y = keeper->y + keeper->height - heroine->height;
  }
  Character* keeper = nullptr;
};

TEST_F(LakeInnTest, FromHisSideOfTheCounterTheFishNeverTheRoom) {
  StandAt(0);
  EXPECT_EQ(TalkTo(keeper), (Lines{t::FISH_PLENTY, t::FISH_I_CAUGHT}));
  EXPECT_TRUE(menus.empty());
  // With the earth spirit the fish talk grows from two lines to five. The spirit must leave
  // afterwards, and the inn's flag must stay 0, so this chat does not use up the scene meant for
  // the other side of the counter.
  heroine->AddSpirit(kEarth);
  StandAt(0);
  EXPECT_EQ(TalkTo(keeper), (Lines{t::FISH_PLENTY, t::FISH_I_CAUGHT, t::SPIRIT_GENIUS, t::SAID_SOMETHING,
                                   t::NOTHING_AT_ALL}));
  EXPECT_TRUE(menus.empty());
  EXPECT_EQ(CountActive(kEarth), 0);
  EXPECT_EQ(runner->GetFlag(kTempura), 0);
}

TEST_F(LakeInnTest, TheTempuraWaitsForAVisitWithTheEarthSpiritAndPlaysOnce) {
  EXPECT_STREQ(t::INN_PRICE, q::LAKE_INN_PRICE);
  EXPECT_STREQ(t::INN_TOO_POOR, q::LAKE_INN_TOO_POOR);
  gg.g_Progress.money = 500;
  StandAt(300);
  answers = {0};
  // A visit without the spirit runs the plain talk and leaves the flag at 0, so the scene is still
  // to come.
  EXPECT_EQ(TalkTo(keeper), (Lines{t::INN_WELCOME, t::INN_PRICE, t::INN_PITY}));
  EXPECT_EQ(runner->GetFlag(kTempura), 0);

  heroine->AddSpirit(kEarth);
  StandAt(300);
  answers = {0};
  const Lines lines = TalkTo(keeper);
  // The scene is pushed in between the welcome and the price: the price moves from index 1 to
  // index 14, and one line follows it for the refusal. The size is asserted first because the
  // checks index into the list.
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[1], t::WHAT_IS_IT_VEV);
  EXPECT_EQ(lines[12], t::TEMPURA_CHEER);
  EXPECT_EQ(lines[13], t::SIGH);
  EXPECT_EQ(lines[14], t::INN_PRICE);
  EXPECT_EQ(runner->GetFlag(kTempura), 1);
  EXPECT_EQ(CountActive(kEarth), 0);
  EXPECT_EQ(heroine->facing, 1) << "she faces the keeper again";

  StandAt(300);
  answers = {0};
  // She still has the spirit, so it is the flag, now 1, that brings back the three plain lines.
  EXPECT_EQ(TalkTo(keeper), (Lines{t::INN_WELCOME, t::INN_PRICE, t::INN_PITY}));
}

TEST_F(LakeInnTest, TheStayTooPoorOrSpent) {
  // Marks the scene as already played, so that these cases see just the ordinary stay.
  runner->SetFlag(kTempura, 1, 0);
  struct Case {
    int32_t money;
    Lines lines;
    int32_t moneyAfter;
  };
  // The price is met exactly: 99 is refused and kept, while 100 is accepted and leaves 0. The
  // empty string stands for the line read during the night.
  const Case cases[] = {
      {99, {t::INN_WELCOME, t::INN_PRICE, t::INN_TOO_POOR}, 99},
      {100, {t::INN_WELCOME, t::INN_PRICE, t::INN_GOOD_REST, "", t::INN_MORNING, t::INN_COME_AGAIN}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    gg.g_Progress.money = c.money;
    gg.g_Progress.hp = 1;
    StandAt(300);
    answers = {1};
    Lines lines = TalkTo(keeper);
    // Only a paid stay has more than three lines, so the refusal at 99 is compared untouched.
    if (lines.size() > 3) lines[3].clear();  // the night's own morning line
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(gg.g_Progress.money, c.moneyAfter);
  }
}

TEST_F(LakeInnTest, TheToolShop) {
  EXPECT_STREQ(t::TOOL_NO_MONEY, q::TOOL_NO_MONEY);
  EXPECT_STREQ(t::TOOL_TRADE_IN, q::TOOL_TRADE_IN);
  EXPECT_STREQ(t::TOOL_ANYTHING_ELSE, q::TOOL_ANYTHING_ELSE);
  Character* shop = Talker(50331, kAdult, -800);
  answers = {0};
  // The shop speaks a welcome and a farewell around exactly one menu.
  EXPECT_EQ(TalkTo(shop), (Lines{t::TOOL_WELCOME, t::TOOL_THANKS}));
  EXPECT_EQ(menus.size(), 1u);
}

TEST_F(LakeVillageTest, TheOldCoupleInEitherOrder) {
  Character* oldMan = Talker(50341, kAdult, 800);
  Character* oldWoman = Talker(50342, kAdult, 1200);
  // The old man first: his sigh changes nothing.
  EXPECT_EQ(TalkTo(oldMan), Lines{t::THOSE_DAYS});
  // Talking to the old man at 0 does not move the flag; only his wife's question does. Asking her
  // again keeps it at 1, and he then answers and moves it to 2, where both have their closing
  // lines for good.
  EXPECT_EQ(runner->GetFlag(kCouple), 0);
  EXPECT_EQ(TalkTo(oldWoman), Lines{t::WHAT_BECAME_OF_IT});
  EXPECT_EQ(runner->GetFlag(kCouple), 1);
  EXPECT_EQ(TalkTo(oldWoman), Lines{t::WHAT_BECAME_OF_IT});
  EXPECT_EQ(runner->GetFlag(kCouple), 1);
  EXPECT_EQ(TalkTo(oldMan), Lines{t::HOME_TO_FISH});
  EXPECT_EQ(runner->GetFlag(kCouple), 2);
  EXPECT_EQ(TalkTo(oldMan), Lines{t::OUR_YOUNG_DAYS});
  EXPECT_EQ(TalkTo(oldWoman), Lines{t::SEE_IT_ONCE_MORE});
  EXPECT_EQ(runner->GetFlag(kCouple), 2);
  // At a value the story does not use, both talks are still handled but say nothing.
  runner->SetFlag(kCouple, 7, 0);
  EXPECT_TRUE(TalkTo(oldMan).empty());
  EXPECT_TRUE(TalkTo(oldWoman).empty());
}

TEST_F(LakeVillageTest, TheShelvesNarrateWhatIsOnThem) {
  EXPECT_STREQ(t::SHELF, q::SHELF);
  Gimmick* shelf = Thing(50343, 542, 1);
  // The photo shelf gives a line filled in from the template and then a remark. The bookshelf
  // below uses a different template and has no second line.
  const Lines lines = TalkTo(shelf);
  ASSERT_EQ(lines.size(), 2u);
  char line[256];
  std::snprintf(line, sizeof line, q::SHELF, t::OLD_PHOTO);
  EXPECT_EQ(lines[0], line);
  EXPECT_EQ(lines[1], t::LOOK_SO_HAPPY);
  shelf->Deactivate();
  Gimmick* books = Thing(50323, 542, 1);
  std::snprintf(line, sizeof line, q::BOOKSHELF, t::BOOK_LIVELY_VILLAGE);
  EXPECT_EQ(TalkTo(books), Lines{line});
}

}  // namespace
