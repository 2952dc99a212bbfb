// The hot-spring village: every villager's lines in order with their speakers, the old man in the
// bath counting his talks, the pairs (also with one of them gone), the earthquakes, the girl and
// her dog, the shop's owner and clerk, the inn and the bookshelves.
#include <string>
#include <vector>

#include "actors/player.h"
#include "platform/sound_system.h"
#include "platform/wave_sound.h"
#include "scene/events/scene_kinds.h"
#include "core/sound_list.h"
#include "texts/hot_spring.h"
#include "texts/quoted.h"
#include "village_fixture.h"
#include "scripts/story_flags.h"

namespace {

namespace t = texts::hot_spring;
namespace q = texts::quoted;

constexpr chars::Kind kAdult = chars::Kind::kAdult, kChild = chars::Kind::kChild;
using Lines = std::vector<std::string>;

// Runs one conversation at a time and checks what it leaves behind: lines, speakers, facings and
// marks. A villager may turn and turn back within a single talk, which checks made afterwards
// cannot see, so OnWorldStep can also follow one entity named in `watched` while the talk is
// running.
class HotSpringTest : public VillageTalkTest {
 protected:
  int32_t AreaId() const override { return 30200; }
  // Talks to a person of that kind and id standing ahead of her.
  void TalkTo(int32_t id, chars::Kind kind, int32_t dx = 800) {
    Forget();
    // The person stays in `target` after the talk so the caller can check facing and marks. A
    // positive dx puts them to her right and a negative one to her left. Person spawns them facing
    // away from her, so a turn towards her is the conversation's doing.
    target = Person(id, kind, dx);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(Examine(target), 0);
  }
  void TearDown() override {
    // Looping tests deactivate their person and null `target` themselves; a person still held here
    // is deactivated before the base tear-down runs.
    if (target) target->Deactivate();
    VillageTalkTest::TearDown();
  }
  // The facing of `watched` at each line, as the line is read.
  void OnWorldStep() override {
    // The base step is what adds to `said`, so the count is taken before it and compared after it.
    // One facing is pushed for each step in which the record grew, which keeps facings[i] matched
    // to said[i] while a step reads one line. Forget does not empty `facings`, so a test that
    // watches should do so for a single talk.
    const size_t lines = said.size();
    VillageTalkTest::OnWorldStep();
    if (watched && said.size() > lines) facings.push_back(watched->facing);
  }
  Character* target = nullptr;
  const Entity* watched = nullptr;
  std::vector<int32_t> facings;
};

TEST_F(HotSpringTest, EveryVillagerSaysHisLinesInOrder) {
  struct Case {
    int32_t id;
    chars::Kind kind;
    Lines lines;
    std::string speakers;
  };
  // The last string holds one letter per line, as Speakers builds it. For 2007, "ghg" means the
  // villager opens, the heroine asks the second line and the villager ends.
  const Case cases[] = {
      {2002, kAdult, {t::SPRING_FAMOUS, t::SPRING_OPEN, t::CLOTHES_ON, t::NEVER_MIND}, "gggg"},
      {2004, kAdult, {t::SPIRIT_BLESSING, t::BE_GRATEFUL}, "gg"},
      {2005, kAdult, {t::GOOD_FOR_SHOULDERS, t::DO_NOT_DROWN}, "gg"},
      {2007, kAdult, {t::NOT_PEEPING, t::HOW_UP_THE_TREE, t::DOUBT_ME}, "ghg"},
      {2008, kChild, {t::VOLCANO_VILLAGE}, "g"},
      {2009, kAdult, {t::WITCH_GIRL, t::VOLCANO_TO_THE_RIGHT, t::INN_FOR_THE_TIRED}, "ggg"},
      {2012, kChild, {t::BARK}, "g"},
      {2101, kAdult, {t::BABY_GIRL, t::FIERCE_TEMPER, t::GULP, t::HUSBAND_SIGH}, "gggg"},
      {2102, kAdult, {t::LADYLIKE, t::LAUGHS_AT_HERSELF, t::PARENTS_FEEL}, "ggg"},
      {2202, kChild, {t::GOOD_LUCK_SISTER, t::THANK_YOU_CHILD}, "gh"},
      {2203, kAdult, {t::ONLY_HOPE, t::LEAVE_IT_TO_ME}, "gh"},
      {2204, kAdult, {t::SUCH_A_SMALL_CHILD}, "g"},
      {2205, kAdult, {t::VILLAGE_IS_SAFE, t::BLUSHING}, "gh"},
      {2206, kChild, {t::UP_TO_IT, t::HOW_BOSSY}, "gh"},
      {2401, kAdult, {t::LEAVE_IT_TO_A_GIRL}, "g"},
      {2403, kAdult, {t::WIFE_AT_THE_SPRING, t::NO_BREAKFAST}, "gg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The villagers here stand to her right, so she starts out facing left (0). Ending at 1 proves
    // that she turned to them, and the villager, spawned facing right, has to end at 0 to be
    // facing her.
    heroine->facing = 0;
    TalkTo(c.id, c.kind);
    EXPECT_EQ(Texts(), c.lines);
    EXPECT_EQ(Speakers(target), c.speakers);
    EXPECT_EQ(heroine->facing, 1);
    EXPECT_EQ(target->facing, 0);
    EXPECT_TRUE(NoMark(heroine));
    EXPECT_TRUE(NoMark(target));
    // The next villager is placed on the same spot, so this one has to go first. Nulling the
    // pointer keeps TearDown from deactivating it a second time.
    target->Deactivate();
    target = nullptr;
  }
}

TEST_F(HotSpringTest, TheBookshelvesNameTheirBooks) {
  struct Case {
    int32_t id;
    const char* title;
    const char* remark;
  };
  const Case cases[] = {
      {2104, q::BOOK_BABY, nullptr},           {2207, q::BOOK_CHIEF, nullptr},
      {2208, q::BOOK_BONSAI, t::TEACHER_WOULD_LIKE}, {2404, q::BOOK_PRANKS, t::PRANK_ITEM},
      {2703, q::BOOK_POPULAR, nullptr},
  };
  // The expected line below is built from the quoted template, so the village's own copy has to be
  // identical to it.
  EXPECT_STREQ(t::BOOKSHELF, q::BOOKSHELF);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Forget();
    Gimmick* shelf = Thing(c.id, 542, 1);
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(Examine(shelf), 0);
    ASSERT_FALSE(said.empty());
    char line[256];
    std::snprintf(line, sizeof line, q::BOOKSHELF, c.title);
    EXPECT_EQ(said[0].text, line);
    // A shelf with a remark gives the narrated title and then the heroine's comment, "nh". For the
    // others the string is just "n", which also proves that no second line was read.
    EXPECT_EQ(Speakers(shelf), c.remark ? "nh" : "n");
    if (c.remark) { EXPECT_EQ(said[1].text, c.remark); }
    shelf->Deactivate();
  }
  // The first shelf again, now against a whole sentence instead of one put together from template
  // and title. Both forms have to agree for 2104.
  Forget();
  Gimmick* shelf = Thing(2104, 542, 1);
  Examine(shelf);
  EXPECT_EQ(Texts(), Lines{q::SHELF_BABY});
}

TEST_F(HotSpringTest, TheOldManInTheBathSaysHisFirstLineOnce) {
  Character* oldMan = Person(2003, kAdult, 800);
  ASSERT_NE(oldMan, nullptr);
  // The talk flag goes from 0 to 1 with the first line and then stays at 1, so the second and
  // third talks must give the same two lines. The third round is there to show that the flag does
  // not climb any further.
  const Lines expected[] = {{t::BATH_BLISS}, {t::NO_SPLASHING, t::SPLASH_FACE}, {t::NO_SPLASHING, t::SPLASH_FACE}};
  for (const Lines& lines : expected) {
    Forget();
    EXPECT_EQ(Examine(oldMan), 0);
    EXPECT_EQ(Texts(), lines);
    EXPECT_EQ(runner->GetFlag(flags::kBathOldManTalks), 1);
  }
  // At 2 he has nothing left to say, yet the talk still counts as handled: Examine returns 0, no
  // line is read and the flag is left alone.
  runner->SetFlag(flags::kBathOldManTalks, 2, 0);
  Forget();
  EXPECT_EQ(Examine(oldMan), 0);
  EXPECT_TRUE(said.empty());
  EXPECT_EQ(runner->GetFlag(flags::kBathOldManTalks), 2);
}

TEST_F(HotSpringTest, TheVisitorsFromTownSpeakInTurnAndOneAloneSaysHisOwn) {
  Character* first = Person(2006, kAdult, 800);
  Character* second = Person(2010, kAdult, -800);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // One stands on each side of her. Whichever of them she examines, the exchange is the same, so
  // the speakers are always worked out from `first`: two lines of his, then two of the other's.
  for (Character* c : {first, second}) {
    SCOPED_TRACE(c->id);
    Forget();
    EXPECT_EQ(Examine(c), 0);
    EXPECT_EQ(Texts(), (Lines{t::FROM_THE_TOWN, t::GOING_HOME, t::SOAK_LONGER, t::NO_CRATER}));
    EXPECT_EQ(Speakers(first), "ggoo");
    EXPECT_EQ(first->facing, 0);
    EXPECT_EQ(second->facing, 1);
    EXPECT_EQ(heroine->facing, 0) << "she turned to the second one last";
  }
  // With the first one gone, the second keeps the last two of the four lines and the opening pair
  // is dropped.
  first->Deactivate();
  Forget();
  EXPECT_EQ(Examine(second), 0);
  EXPECT_EQ(Texts(), (Lines{t::SOAK_LONGER, t::NO_CRATER}));
}

TEST_F(HotSpringTest, TheGirlAndHerDogFaceEachOtherAndNotTheHeroine) {
  Character* girl = Person(2011, kChild, 800);
  Character* dog = Person(2012, kChild, 1200);
  ASSERT_NE(girl, nullptr);
  ASSERT_NE(dog, nullptr);
  // Both stand to her right, so a heroine who still faces left at the end has not turned. The girl
  // already faced the dog when she was placed; the dog is the one that has to turn round.
  heroine->facing = 0;
  EXPECT_EQ(Examine(girl), 0);
  EXPECT_EQ(Texts(), (Lines{t::WHAT_FOR_DINNER, t::BARK}));
  EXPECT_EQ(Speakers(girl), "go");
  EXPECT_EQ(girl->facing, 1);
  EXPECT_EQ(dog->facing, 0);
  EXPECT_EQ(heroine->facing, 0);
  // The dog alone barks after the usual opening.
  Forget();
  EXPECT_EQ(Examine(dog), 0);
  EXPECT_EQ(Texts(), Lines{t::BARK});
  EXPECT_EQ(heroine->facing, 1);
}

TEST_F(HotSpringTest, TheHusbandsWifeHearsHimAndWithoutHerHeStillGulps) {
  Character* husband = Person(2101, kAdult, 800);
  Character* wife = Person(2102, kAdult, -800);
  ASSERT_NE(husband, nullptr);
  ASSERT_NE(wife, nullptr);
  EXPECT_EQ(Examine(husband), 0);
  // His wife's question comes third, the "o" in "ggogg". She stands on the heroine's other side,
  // so the heroine ends facing left and the wife ends facing right.
  EXPECT_EQ(Texts(), (Lines{t::BABY_GIRL, t::FIERCE_TEMPER, t::DID_YOU_SAY, t::GULP, t::HUSBAND_SIGH}));
  EXPECT_EQ(Speakers(husband), "ggogg");
  EXPECT_EQ(wife->facing, 1);
  EXPECT_EQ(heroine->facing, 0) << "she turned to the wife";
  EXPECT_TRUE(NoMark(husband));
  // Without her the same talk loses just that third line, and his four lines keep their order.
  wife->Deactivate();
  Forget();
  EXPECT_EQ(Examine(husband), 0);
  EXPECT_EQ(Texts(), (Lines{t::BABY_GIRL, t::FIERCE_TEMPER, t::GULP, t::HUSBAND_SIGH}));
}

TEST_F(HotSpringTest, EarthquakesShakeTheViewBeforeTheLinesOnEveryTalk) {
  struct Case {
    int32_t id;
    chars::Kind kind;
    Lines lines;
  };
  const Case cases[] = {
      {2103, kAdult, {t::SPIRITS_WRATH, t::CHARM}},
      {2201, kAdult, {t::QUAKE_SHRIEK, t::PLEASE_HURRY}},
      {2402, kChild, {t::NOT_ANOTHER_QUAKE, t::FIFTEENTH, t::NEW_RECORD}},
  };
  // Each villager is talked to twice, with a new person placed each time, so a quake that came
  // only on the first meeting would fail in round 1.
  for (const Case& c : cases)
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(testing::Message() << c.id << " round " << round);
      // The counter runs on through the whole test, so the shake is measured as a difference.
      // Offset and swings are checked afterwards because a view left shifted would carry over into
      // the next round.
      const int32_t before = steps;
      TalkTo(c.id, c.kind);
      EXPECT_EQ(Texts(), c.lines);
      EXPECT_GT(steps - before, 16) << "the shake took its swings";
      EXPECT_EQ(camera.shakeSwings, 0) << "the shake has ended";
      EXPECT_EQ(camera.shakeOffsetX, 0);
      EXPECT_TRUE(NoMark(heroine));
      if (c.id != 2402) { EXPECT_TRUE(NoMark(target)) << "the child's note may still be playing"; }
      target->Deactivate();
      target = nullptr;
    }
}

// With the sound system there: the rumble plays all through the shake and is stopped after it.
class QuakeSoundTest : public HotSpringTest {
 protected:
  void SetUp() override {
    HotSpringTest::SetUp();
    // The base set-up leaves these tests without sound, so this class creates the sound system and
    // loads the rumble into the slot the quake is expected to play from. Creation has to come
    // first, because Init takes the new system as its argument.
    ASSERT_EQ(root.CreateSoundSystem(&gg.g_SoundSystem, nullptr), 1);
    ASSERT_EQ(rumble.Init(gg.g_SoundSystem, 1202, 1, 1), 1);
    gg.g_SoundSlots[61] = &rumble;
  }
  void TearDown() override {
    // The slot points at a member of this fixture, so it is emptied before the tear-down goes on.
    // The global sound system pointer is dropped last, after the base tear-down.
    gg.g_SoundSlots[61] = nullptr;
    HotSpringTest::TearDown();
    gg.g_SoundSystem = nullptr;
  }
  void OnWorldStep() override {
    if (camera.shakeSwings > 0) {
      // The loop test is made once, on the first step of the shake. Up to 600 blocks of 4410
      // stereo frames are rendered, and the loop stops early if the rumble falls silent, which
      // leaves `looping` false.
      if (++shakeSteps == 1) {
        // A minute of output: a rumble played once would have ended long before.
        std::vector<int16_t> out(2 * 4410);
        for (int i = 0; i < 600 && Rumbling(); ++i) host->GetMixer().Render(out.data(), 4410);
        looping = Rumbling();
      }
      // Both counters advance on the same steps, so they are equal at the end only if the rumble
      // was playing on every step of the shake.
      rumbling += Rumbling() ? 1 : 0;
    }
    HotSpringTest::OnWorldStep();
  }
  bool Rumbling() { return rumble.buffers && rumble.buffers[0] && host->GetMixer().IsPlaying(rumble.buffers[0]->buffer); }
  SoundList rumble;
  int shakeSteps = 0, rumbling = 0;
  bool looping = false;
};

TEST_F(QuakeSoundTest, TheRumbleLastsTheShakeAndStopsAfterIt) {
  TalkTo(2103, kAdult);
  // Checked first, because with no shake at all the two counters would agree at 0 and prove
  // nothing.
  EXPECT_GT(shakeSteps, 0);
  EXPECT_EQ(rumbling, shakeSteps) << "the rumble plays through the whole shake";
  EXPECT_TRUE(looping) << "it loops";
  EXPECT_FALSE(Rumbling()) << "and is stopped after it";
}

TEST_F(HotSpringTest, TheMotherAndHerSonTalkToEachOther) {
  Character* mother = Person(2502, kAdult, 800);
  Character* son = Person(2503, kChild, 1200);
  ASSERT_NE(mother, nullptr);
  ASSERT_NE(son, nullptr);
  // Starting from either of them gives the same exchange. Speakers is asked about the mother both
  // times, so "ogo" reads as son, mother, son.
  for (Character* c : {mother, son}) {
    Forget();
    heroine->facing = 0;
    EXPECT_EQ(Examine(c), 0);
    EXPECT_EQ(Texts(), (Lines{t::SCARED_GO_HOME, t::ONE_MORE_BATH, t::AWW}));
    EXPECT_EQ(Speakers(mother), "ogo");
    EXPECT_EQ(heroine->facing, 0) << "nobody turns";
  }
}

// He watches her from behind, at her right: she turns right to speak to him, then back to the
// counter.
TEST_F(HotSpringTest, TheShopOwnerDotesOnHisClerk) {
  Character* owner = Person(2701, kAdult, 1600);
  Character* clerk = Person(2702, kAdult, 800);
  ASSERT_NE(owner, nullptr);
  ASSERT_NE(clerk, nullptr);
  // Person placed her facing right, away from the heroine. She is turned to the counter by hand,
  // so that her turn to the owner shows up as a change from 0 to 1.
  clerk->facing = 0;
  watched = clerk;
  EXPECT_EQ(Examine(owner), 0);
  EXPECT_EQ(Texts(), (Lines{t::CUTE_HELPER, t::MUST_BE_STRICT, t::EXCUSE_ME_BOSS, t::BABY_TALK}));
  EXPECT_EQ(Speakers(owner), "ggog");
  // The clerk speaks the third line, which is facings[2]. The size is asserted first so that the
  // index is valid.
  ASSERT_EQ(facings.size(), 4u);
  EXPECT_EQ(facings[2], 1) << "she turns right to speak to him";
  EXPECT_EQ(clerk->facing, 0) << "she turned back to the counter";
  EXPECT_TRUE(NoMark(heroine));
  EXPECT_TRUE(NoMark(clerk));
  watched = nullptr;
}

TEST_F(HotSpringTest, TheClerkJokesFromHerRightAndOpensTheShopFromHerLeft) {
  EXPECT_STREQ(t::CLERK_NO_MONEY, q::CLERK_NO_MONEY);
  EXPECT_STREQ(t::CLERK_TRADE_IN, q::CLERK_TRADE_IN);
  EXPECT_STREQ(t::CLERK_ANYTHING_ELSE, q::CLERK_ANYTHING_ELSE);
  // From her right: she faces right to see the heroine, and feels the owner's eyes.
  TalkTo(2702, kAdult, -800);
  // With a dx of -800 the heroine stands to the clerk's right. She gets a single line and no menu,
  // and the clerk ends facing left again, as she was placed.
  EXPECT_EQ(Texts(), Lines{t::EYES_ON_MY_BACK});
  EXPECT_TRUE(menus.empty()) << "no shop";
  EXPECT_EQ(target->facing, 0);
  target->Deactivate();
  // From her left the shop opens.
  answers = {0};
  // TalkTo clears `menus` too, so the count of 1 belongs to this talk alone.
  TalkTo(2702, kAdult, 800);
  EXPECT_EQ(Texts(), (Lines{t::CLERK_WELCOME, t::CLERK_THANKS}));
  EXPECT_EQ(menus.size(), 1u);
}

TEST_F(HotSpringTest, TheInnRemindsFromBesideAndLetsHerStayFromTheCustomersSpot) {
  Character* keeper = Person(2501, kAdult, 3000);
  ASSERT_NE(keeper, nullptr);
  // Puts the heroine to the keeper's left with `gap` between her right edge and his left edge,
  // feet level with his. A gap of 0 makes them touch and brings the reminder; 300 is the
  // customer's spot.
  auto standAt = [&](int32_t gap) {
    heroine->x = keeper->x - heroine->width - gap;
    heroine->y = keeper->y + keeper->height - heroine->height;
  };
  standAt(0);
  EXPECT_EQ(Examine(keeper), 0);
  EXPECT_EQ(Texts(), Lines{t::INN_ACROSS});

  const Lines welcome = {t::INN_WELCOME, t::INN_REST, t::INN_NO_DISCOUNT, t::INN_OH_NO, t::INN_PRICE};
  struct Case {
    int32_t money, answer;
    Lines after;
    int32_t moneyAfter;
  };
  // Answer 0 declines and 1 accepts. The two accepting cases sit on either side of the price: 99
  // is refused and kept, while 100 buys the night and leaves 0.
  const Case cases[] = {
      {500, 0, {t::INN_PITY}, 500},
      {99, 1, {t::INN_TOO_POOR}, 99},
      {100, 1, {t::INN_THANKS, "", t::INN_GOOD_MORNING, t::INN_SLEPT_WELL, t::INN_STILL_SLEEPY, t::INN_GOOD_LUCK}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    Forget();
    standAt(300);
    gg.g_Progress.money = c.money;
    gg.g_Progress.hp = 1;
    answers = {c.answer};
    EXPECT_EQ(Examine(keeper), 0);
    Lines lines = Texts();
    ASSERT_GE(lines.size(), welcome.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5), welcome);
    lines.erase(lines.begin(), lines.begin() + 5);
    // After the five welcome lines are cut off, index 1 is the line read during the night. It is
    // blanked to match the empty string in the table, so its wording is not tested here, only its
    // place.
    if (c.after.size() > 1 && lines.size() > 1) lines[1].clear();  // the night's own morning line
    EXPECT_EQ(lines, c.after);
    EXPECT_EQ(gg.g_Progress.money, c.moneyAfter);
    // Only the paid stay ends with no money, so a moneyAfter of 0 doubles as the sign that she
    // slept and her health went from 1 to the maximum.
    EXPECT_EQ(gg.g_Progress.hp, c.moneyAfter == 0 ? gg.g_Progress.hpMax : 1);
  }
}

TEST_F(HotSpringTest, TheGirlOfTheEntrySceneHasNoConversation) {
  Character* girl = Person(2001, kChild, 800);
  ASSERT_NE(girl, nullptr);
  // TalkTo is not used here, because it expects a result of 0 and this talk has to come back as
  // not handled.
  EXPECT_EQ(Examine(girl), ToInt(ResultCode::kTalkNotHandled));
  EXPECT_TRUE(said.empty());
}

}  // namespace
