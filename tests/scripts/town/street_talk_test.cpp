// The street's townsfolk by chapter and by the kidnapping: each branch's speakers and lines in
// order and what it writes; the talk counters taking turns; the quiz's answers; the traveller
// game that walks the heroine out and back; a partner who is not in the street.
#include <functional>
#include <map>

#include "scripts/story_flags.h"
#include "texts/town_street.h"
#include "town_case.h"

namespace {

namespace st = texts::town_street;
using namespace town_case;
// A case that leaves either flag out runs with it at 0, since Play clears the flags first; that is
// why the chapter 0 rows list no flags. The rows named "friend missing" set kAway to 2 or 3, and
// the row for 1003 keeps the same lines out of chapter 1 that way: kAway is looked at before the
// chapter.
constexpr FlagId kChapter = flags::kChapter, kAway = flags::kTeacherAway;

// Adds two things to the table-driven base: a full cast under fixed ids, so that a row can name
// its speaker by id, and a hook that runs while a conversation is still going on. The hook is
// needed because Examine returns after the last line, when what was true at an earlier line can no
// longer be read.
class StreetTalkTest : public TownCaseTest {
 protected:
  // Everybody of the street a case may need, beside the heroine.
  void SetUp() override {
    TownCaseTest::SetUp();
    // PlaceAll sets the first person 400 from the heroine and each next one 20 further, so these
    // 21 end at 800 and stand closer than a cell's width of 320. The crowding does no harm to the
    // cases, because Examine is handed the person directly through Of(id). An id that is missing
    // here would make Of return null.
    PlaceAll({{1001, Kind::kAdult, 80},   {1002, Kind::kAdult, 8},    {1003, Kind::kAdult, 64},
              {1004, Kind::kAdult, 40},   {1005, Kind::kAdult, 32},   {1006, Kind::kAdult, 56},
              {1007, Kind::kAdult, 72},   {1008, Kind::kChild, 32},   {1009, Kind::kChild, 40},
              {1010, Kind::kAdult, 88},   {1011, Kind::kAdult, 48},   {1012, Kind::kCat, 0},
              {1014, Kind::kChild, 40},   {1015, Kind::kChild, 48},   {1016, Kind::kAdult, 24},
              {1017, Kind::kAdult, 56},   {1018, Kind::kChild, 40},   {1019, Kind::kChild, 56},
              {900101, Kind::kAdult, 80}, {900102, Kind::kChild, 64}, {900103, Kind::kChild, 32}});
  }
  // Lines are noticed by the growth of the transcript over one world step. The size has to be read
  // before the base step and compared after it; two lines added in the same step would give one
  // call.
  void OnWorldStep() override {
    const size_t before = said.size();
    TownCaseTest::OnWorldStep();
    // The hook is empty in the tests that do not set it, and calling an empty std::function
    // throws, hence the second condition.
    if (said.size() != before && onLine) onLine();
  }
  // Runs inside Examine, so it may capture the test's locals by reference as long as they outlive
  // that call. Each test gets a fresh fixture, so a hook does not carry over to the next one.
  std::function<void()> onLine;
};

// Each row is independent in its flags, which Play clears and sets anew, but the cast is shared:
// where people stand and look carries over from row to row. A row must therefore not depend on
// facing.
TEST_F(StreetTalkTest, EachBranchSaysItsLinesInOrder) {
  // The fields are the trace name, the person examined, the flags before, the lines and the flags
  // after. An empty last list checks no flag at all, so a flag that must stay as it was has to be
  // listed: "1001 friend missing" starts with kWomanTalks at 1 and expects 1 again, which shows
  // that this branch does not move the counter. The speaker may differ from the person examined,
  // as when 1006 is examined and 1007 speaks first.
  const Case cases[] = {
      {"1001 friend missing", 1001, {{kAway, 2}, {flags::kWomanTalks, 1}},
       {L(1001, st::LABYRINTH_DOOR_TO_DARKNESS), L(1001, st::LABYRINTH_NOBODY_HAS_LOOKED)},
       {{flags::kWomanTalks, 1}}},
      {"1002 friend missing", 1002, {{kAway, 3}}, {L(1002, st::VILLAIN)}, {}},
      {"1002", 1002, {}, {L(1002, st::GOOD_AND_BAD_WITCHES), L(1002, st::GOOD_AND_BAD_TAKE_CARE)}, {}},
      {"1003 friend missing", 1003, {{kAway, 2}, {kChapter, 1}},
       {L(1003, st::NO_GAME_DO_NOT_GO), L(1003, st::NO_GAME_THIS_IS_SERIOUS)},
       {{flags::kBroom, 0}}},
      {"1003 chapter 0", 1003, {}, {L(1003, st::ODD_CLOTHES), L(H, st::REAL_WITCH), L(1003, st::PLAYED_WITCH)}, {}},
      {"1003 chapter 1", 1003, {{kChapter, 1}},
       {L(1003, st::WITCH_TIP_OFFER), L(1003, st::WITCH_TIP_A_BROOM), L(1003, st::WITCH_TIP_PLAY_AGAIN),
        L(H, st::NOT_A_GAME)},
       {{flags::kBroom, 1}}},
      {"1003 chapter 2", 1003, {{kChapter, 2}}, {L(1003, st::LET_ME_JOIN)}, {{flags::kBroom, 0}}},
      {"1004 friend missing", 1004, {{kAway, 2}}, {L(1004, st::PRAYER)}, {}},
      {"1004", 1004, {{kChapter, 3}},
       {L(1004, st::GRATEFUL_SPIRITS_GUARD_THE_TOWN), L(1004, st::GRATEFUL_GIVE_THANKS)}, {}},
      {"1005 friend missing", 1005, {{kAway, 2}},
       {L(1005, st::TOO_OLD_WORRIED), L(1005, st::TOO_OLD_IF_I_WERE_YOUNGER)}, {}},
      {"1005 chapter 0", 1005, {}, {L(1005, st::RUNNING_PRESS_TWICE), L(1005, st::RUNNING_LIKE_A_CHILD)}, {}},
      {"1005 chapter 4", 1005, {{kChapter, 4}}, {L(1005, st::CHILDREN_RUN)}, {}},
      {"1006 friend missing", 1006, {{kAway, 2}, {flags::kPairSpeaker, 1}},
       {L(1007, st::SCARED), L(1006, st::CHASE_AWAY)}, {{flags::kPairSpeaker, 1}}},
      {"1008 friend missing", 1008, {{kAway, 2}, {kChapter, 1}},
       {L(1008, st::KIDNAPPED_A_GIRL_TAKEN), L(1008, st::KIDNAPPED_MONSTERS_RUMOUR),
        L(1008, st::KIDNAPPED_NO_SCHOOL)}, {}},
      {"1008 chapter 2", 1008, {{kChapter, 2}}, {L(1008, st::HERO_AT_INN)}, {}},
      {"1008 chapter 3", 1008, {{kChapter, 3}}, {L(1008, st::HERO_AT_INN)}, {}},
      {"1008 chapter 0", 1008, {},
       {L(1008, st::COINS_COPPER_SILVER_GOLD), L(1008, st::COINS_TEN_MAKE_ONE),
        L(1008, st::COINS_LEARNT_AT_SCHOOL)}, {}},
      {"1008 chapter 4", 1008, {{kChapter, 4}},
       {L(1008, st::COINS_COPPER_SILVER_GOLD), L(1008, st::COINS_TEN_MAKE_ONE),
        L(1008, st::COINS_LEARNT_AT_SCHOOL)}, {}},
      {"1009 friend missing", 1009, {{kAway, 2}},
       {L(1009, st::SKELETON_I_SAW_IT), L(1009, st::SKELETON_WALKED_BY), L(1009, st::SKELETON_TOOK_FRIEND)}, {}},
      {"1009 chapter 0", 1009, {},
       {L(1009, st::SNEAKED_OUT), L(H, st::WHAT_FOR), L(1009, st::STOMPING), L(H, st::STOMPING_ECHO),
        L(1009, st::STOMP_HOW), L(1009, st::STOMP_MISS)},
       {}},
      {"1009 chapter 1", 1009, {{kChapter, 1}},
       {L(1009, st::BIRTHDAY_SPIKE_SHOES), L(1009, st::BIRTHDAY_FOR_STOMPING)}, {}},
      {"1009 chapter 2", 1009, {{kChapter, 2}}, {L(1009, st::NEW_SHOES), L(H, st::SUITS_YOU), L(1009, st::BLUE_SLIME)}, {}},
      {"1009 chapter 3", 1009, {{kChapter, 3}}, {L(1009, st::GREAT_SHOES), L(1009, st::BUSTER_SHOES)}, {}},
      {"1010 friend missing", 1010, {{kAway, 2}},
       {L(1010, st::MAGIC_HELP), L(H, st::WILL_RESCUE), L(1010, st::EVEN_WITCHES_FAIL)}, {{flags::kGossipTalks, 0}}},
      {"1010 chapter 2", 1010, {{kChapter, 2}}, {L(1010, st::HOUSEWORK), L(H, st::NOT_THAT_MAGIC), L(1010, st::OH_REALLY)},
       {}},
      {"1010 chapter 3", 1010, {{kChapter, 3}},
       {L(1010, st::DRUNKARD_HUSBAND), L(1010, st::DRUNKARD_EVERY_NIGHT), L(1010, st::DRUNKARD_MAGIC_CURE),
        L(H, st::DONT_ASK_ME)}, {}},
      {"1011 friend missing", 1011, {{kAway, 2}}, {L(1011, st::PEACEFUL_TOWN)}, {{flags::kSlimeFearTalks, 0}}},
      {"1011 chapter 0", 1011, {},
       {L(1011, st::WINDMILL_WIND_NEVER_STOPS), L(1011, st::WINDMILL_GRIND_WHEAT)},
       {{flags::kSlimeFearTalks, 0}}},
      {"1012 chapter 0", 1012, {}, {L(1012, st::PURR)}, {}},
      {"1012 chapter 1", 1012, {{kChapter, 1}}, {L(H, st::VIEW), L(1012, st::MEOW)}, {}},
      {"1012 chapter 2", 1012, {{kChapter, 2}}, {L(H, st::SUNBATHING), L(1012, st::MEW)}, {}},
      {"1012 chapter 4", 1012, {{kChapter, 4}}, {L(H, st::FINE_WEATHER), L(1012, st::MEOW_LONG)}, {}},
      {"1014 chapter 0", 1014, {}, {L(1014, st::WELCOME_TOWN), L(1014, st::ONLY_YOU), L(1014, st::WISH_TRAVELLER)},
       {{flags::kTravellerBoy, 0}}},
      {"1014 first question", 1014, {{kChapter, 1}}, {L(H, st::NO_TRAVELLER_YET), L(1014, st::NONE_EVER)},
       {{flags::kTravellerBoy, 1}}},
      {"1014 after the game", 1014, {{kChapter, 2}, {flags::kTravellerBoy, 2}},
       {L(H, st::NO_TRAVELLER_YET), L(1014, st::NONE_EVER)}, {{flags::kTravellerBoy, 2}}},
      {"1015 chapter 0", 1015, {}, {L(1015, st::LESSON_TODAY), L(H, st::YES), L(1015, st::MOTHER_FORBIDS)},
       {{flags::kWardrobeReminder, 0}}},
      {"1015 chapter 1", 1015, {{kChapter, 1}},
       {L(1015, st::NICE_OUTFIT), L(H, st::MOTHER_MADE_IT), L(H, st::OTHER_COLOURS), L(1015, st::ENVY)},
       {{flags::kWardrobeReminder, 1}}},
      {"1015 chapter 2", 1015, {{kChapter, 2}},
       {L(1015, st::TRAINING_WHAT), L(H, st::TRAINING_IS), L(1015, st::ALONE_OUTSIDE), L(1015, st::NOT_AFRAID_QUESTION),
        L(H, st::NOT_AT_ALL), L(1015, st::AMAZING)},
       {}},
      {"1015 chapter 3", 1015, {{kChapter, 3}}, {L(1015, st::VIOLIN), L(H, st::GOOD_LUCK), L(1015, st::HAPPY_YES)}, {}},
      {"1016 friend missing", 1016, {{kAway, 2}}, {L(1016, st::SAD_PARK)}, {}},
      {"1016", 1016, {{kChapter, 1}},
       {L(1016, st::JUMP_MOST_IMPORTANT), L(1016, st::JUMP_SHORT_AND_LONG), L(1016, st::JUMP_RUNNING),
        L(1016, st::JUMP_PRACTISE_HERE)}, {}},
      {"1017 friend missing", 1017, {{kAway, 2}}, {L(1017, st::GO_HOME)}, {}},
      {"1017 chapter 0", 1017, {}, {L(1017, st::SLIDE)}, {}},
      {"1017 chapter 1", 1017, {{kChapter, 1}},
       {L(1017, st::WALL_JUMP_BEFORE_A_WALL), L(1017, st::WALL_JUMP_STRAIGHT_UP)}, {}},
      {"1017 chapter 2", 1017, {{kChapter, 2}},
       {L(1017, st::TURN_HIT_A_WALL), L(1017, st::TURN_PRESS_BACK), L(1017, st::TURN_NEEDED)}, {}},
      {"1017 chapter 3", 1017, {{kChapter, 3}}, {L(1017, st::NEW_TRICKS)}, {}},
      {"1018 chapter 0", 1018, {}, {L(1018, st::AT_THE_TOP)}, {}},
      {"1018 chapter 1", 1018, {{kChapter, 1}}, {L(1018, st::CANNOT_GET_DOWN)}, {}},
      {"1018 chapter 2", 1018, {{kChapter, 2}}, {L(1018, st::GOT_DOWN)}, {}},
      {"1019 chapter 0", 1019, {}, {L(1019, st::CANNOT_CLIMB)}, {}},
      {"1019 chapter 1", 1019, {{kChapter, 1}}, {L(1019, st::THIS_TIME)}, {}},
      {"1019 chapter 3", 1019, {{kChapter, 3}}, {L(1019, st::MADE_IT)}, {}},
      {"900101 chapter 1", 900101, {{kChapter, 1}}, {L(900101, st::PEE_AGAIN)}, {}},
      {"900101 chapter 3", 900101, {{kChapter, 3}}, {L(900101, st::PEE_AGAIN)}, {}},
      {"900101 chapter 0", 900101, {}, {L(900101, st::COME_ALONG)}, {}},
      {"900101 chapter 2", 900101, {{kChapter, 2}}, {L(900101, st::COME_ALONG)}, {}},
      {"900102 chapter 1", 900102, {{kChapter, 1}}, {L(H, st::BIG_DOG), L(900102, st::DOG_SILENCE)}, {}},
      {"900102 chapter 2", 900102, {{kChapter, 2}}, {L(H, st::HELLO_JOHN), L(900102, st::HAPPY_WHINE)}, {}},
  };
  // Play uses EXPECT, so one failing row does not hide those after it, and its trace gives the
  // row's name.
  for (const Case& c : cases) Play(c);
}

// Unlike the branch table, this keeps the flags from one talk to the next, because the value a
// talk leaves behind chooses the set of the following talk.
TEST_F(StreetTalkTest, CountersTakeTurnsThroughTheirSets) {
  struct Step {
    std::vector<const char*> lines;
    // The value expected after this talk, and so also the index of the set the next step should
    // show.
    int32_t counterAfter;
  };
  struct Counter {
    const char* name;
    int32_t id;
    FlagId flag;
    // Flags set once before the first talk, to reach the branch that uses the counter; the counter
    // itself is left out and starts at 0.
    Flags flags;
    std::vector<Step> steps;
  };
  // Two kinds of counter are covered. 1001 goes 0, 1, 2, 3 and back to 0, and its fifth step shows
  // the first set again; 900103 does the same with three sets. 1010 and 1011 go from 0 to 1 and
  // stay there, so their second set repeats for good, which the third step proves.
  const Counter counters[] = {
      {"1001",
       1001,
       flags::kWomanTalks,
       {},
       {{{st::SPIRITS_PROTECT_US, st::SPIRITS_IN_EVERYTHING}, 1},
        {{st::SPIRITS_PLAYED_IN_THE_FOREST, st::SPIRITS_NOT_SEEN_NOW}, 2},
        {{st::SPIRITS_FOREST_OF_LIGHT}, 3},
        {{st::SPIRITS_CHILDREN_SEE_THEM, st::SPIRITS_ONLY_WITCHES_WHEN_GROWN, st::SPIRITS_A_LITTLE_SAD}, 0},
        {{st::SPIRITS_PROTECT_US, st::SPIRITS_IN_EVERYTHING}, 1}}},
      {"1010 capped",
       1010,
       flags::kGossipTalks,
       {{kChapter, 1}},
       {{{st::HELLO_GOSSIP, st::AT_TEACHERS, st::COURT_WIZARD, st::SMALL_TOWN}, 1},
        {{st::CASTLE_VISITORS}, 1},
        {{st::CASTLE_VISITORS}, 1}}},
      {"1011 capped",
       1011,
       flags::kSlimeFearTalks,
       {{kChapter, 2}},
       {{{st::HELLO_MAN, st::HELLO_BACK, st::OUTSIDE, st::AFRAID}, 1},
        {{st::RED_SLIME_HURT_AS_A_CHILD, st::RED_SLIME_AFRAID_EVER_SINCE}, 1},
        {{st::RED_SLIME_HURT_AS_A_CHILD, st::RED_SLIME_AFRAID_EVER_SINCE}, 1}}},
      {"900103 wraps at 3",
       900103,
       flags::kChildTalks,
       {},
       {{{st::MOTHER_SAYS, st::BRAKE_RUN, st::DID_YOU_KNOW}, 1},
        {{st::MOTHER_SAYS_JUMP, st::BRAKE_JUMP_IN_THE_AIR, st::BRAKE_JUMP_PRESS_BACK, st::DID_YOU_KNOW}, 2},
        {{st::PAPA_OUT}, 0},
        {{st::MOTHER_SAYS, st::BRAKE_RUN, st::DID_YOU_KNOW}, 1}}},
  };
  for (const Counter& c : counters) {
    SCOPED_TRACE(c.name);
    // Cleared per counter and not per step: a clear inside the inner loop would put the counter
    // back to 0 and show the first set every time.
    runner->ClearFlags(1);
    for (auto [flag, value] : c.flags) runner->SetFlag(flag, value, 0);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(i);
      said.clear();
      EXPECT_EQ(Examine(Of(c.id)), 0);
      std::vector<Said> expected;
      for (const char* line : c.steps[i].lines) {
        // The sets hold bare lines, so the heroine's two replies are picked out here. The
        // comparison is of addresses, not of text: it works because the table names the very same
        // constants. A further line of hers in a set has to be added here, or it is expected from
        // the townsperson.
        const bool hers = line == st::HELLO_GOSSIP || line == st::HELLO_BACK;
        expected.push_back(S(hers ? H : c.id, line));
      }
      EXPECT_EQ(Transcript(), expected);
      EXPECT_EQ(Flag(FlagId{c.flag}), c.steps[i].counterAfter);
    }
  }
}

// A counter beyond its sets must end the talk quietly, and what happens to it depends on its kind.
// The wrapping ones return to 0, so 1001 with 7 recovers at the next talk; the capped ones keep
// their value, so 1010 with 5 still has 5.
TEST_F(StreetTalkTest, ACounterOutsideItsSetsShowsNothing) {
  const struct {
    int32_t id;
    FlagId flag;
    int32_t value, after;
    Flags flags;
  } cases[] = {
      {1001, flags::kWomanTalks, 7, 0, {}},
      {1010, flags::kGossipTalks, 5, 5, {}},
      {1011, flags::kSlimeFearTalks, 4, 4, {{kChapter, 1}}},
      {900103, flags::kChildTalks, 9, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    runner->ClearFlags(1);
    for (auto [flag, value] : c.flags) runner->SetFlag(flag, value, 0);
    // Comes after the clear, which would otherwise wipe the value under test.
    runner->SetFlag(FlagId{c.flag}, c.value, 0);
    said.clear();
    // Zero means the talk was handled even though nobody spoke; an id the town does not know gives
    // kTalkNotHandled instead.
    EXPECT_EQ(Examine(Of(c.id)), 0) << "still the town's";
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(Flag(FlagId{c.flag}), c.after);
  }
}

// The chapter is set once and the quiz is asked three times in a row, so the test also shows that
// answering, rightly or wrongly, does not use it up.
TEST_F(StreetTalkTest, TheQuizRepeatsWithItsFiveEntriesAndThreeAnswers) {
  runner->SetFlag(kChapter, 1, 0);
  // The value is what the chosen menu row carries, not its position. Five rows share three values:
  // 0 belongs to the fourth row alone, while 1 and 2 stand on two rows each, which then get the
  // same reply.
  const struct {
    int32_t value;
    std::vector<const char*> answer;
  } cases[] = {{0, {st::QUIZ_RIGHT, st::QUIZ_FROM_SCHOOL}}, {1, {st::QUIZ_NOT_THE_ANSWER}}, {2, {st::QUIZ_WRONG}}};
  for (const auto& a : cases) {
    SCOPED_TRACE(a.value);
    said.clear();
    menus.clear();
    // Queued before Examine, because the menu opens and is answered inside that call.
    answers = {a.value};
    EXPECT_EQ(Examine(Of(1008)), 0);
    // An ASSERT, since menus[0] is read below and would be out of range if no menu had opened.
    ASSERT_EQ(menus.size(), 1u);
    const std::vector<std::pair<int32_t, const char*>> rows = {{1, st::QUIZ_THIEF},
                                                               {2, st::QUIZ_GOLD_21},
                                                               {2, st::QUIZ_SILVER_21},
                                                               {0, st::QUIZ_GOLD_3},
                                                               {1, st::QUIZ_RICH}};
    ASSERT_EQ(menus[0].size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(menus[0][i].value, rows[i].first);
      EXPECT_EQ(menus[0][i].text, rows[i].second);
    }
    // The four lines up to the question are the same for each answer; just the reply appended
    // after them differs.
    std::vector<Said> expected = {S(1008, st::QUIZ_HERE_IS_ONE), S(1008, st::QUIZ_PIRATE_SILVER),
                                  S(1008, st::QUIZ_TREASURE_FOUND), S(1008, st::QUIZ_QUESTION)};
    for (const char* line : a.answer) expected.push_back(S(1008, line));
    EXPECT_EQ(Transcript(), expected);
  }
}

// No flag is set, so this is the chapter 0 talk with its three lines. The final transcript cannot
// show when people turn, so the facings are sampled as each line appears.
TEST_F(StreetTalkTest, TheBoyAtTheEntranceSpeaksBeforeAnyoneTurnsAndEndsWithHisBackTurned) {
  Character* boy = Of(1014);
  boy->facing = 1;  // looking away from the heroine, who stands to his left
  // Facing 0 is left and 1 is right. With him to her right, both start out looking away from each
  // other, so a turn made too early would show in the first sample.
  heroine->facing = 0;
  std::vector<std::pair<int32_t, int32_t>> facings;  // the boy's and hers at each line
  onLine = [&] { facings.push_back({boy->facing, heroine->facing}); };
  EXPECT_EQ(Examine(boy), 0);
  // Stops here if a line is missing, because the samples are read by index below.
  ASSERT_EQ(facings.size(), 3u);
  EXPECT_EQ(facings[0], std::make_pair(1, 0)) << "his first line comes before anybody turns";
  EXPECT_EQ(facings[1], std::make_pair(0, 1)) << "then they face each other";
  EXPECT_EQ(boy->facing, 0) << "and he ends with his back to her";
  EXPECT_EQ(facings[2].first, 0);
}

// The steps build on one another: the pair's turn starts at 0, the friend-missing talk leaves it
// alone, the brother's line moves it to 1, and the sister's silent turn moves it back to 0. Were
// the turn to stay at 1 in her absence, the brother would not be heard again.
TEST_F(StreetTalkTest, APartnerWhoIsNotThereHasNoPartAndTheTurnStillMoves) {
  Of(1007)->Deactivate();
  runner->SetFlag(flags::kTeacherAway, 2, 0);
  EXPECT_EQ(Examine(Of(1006)), 0);
  EXPECT_EQ(Transcript(), (std::vector<Said>{S(1006, st::CHASE_AWAY)}));
  // Sets this one flag back instead of clearing them all, so that the pair's turn is carried on
  // from the talk before.
  runner->SetFlag(flags::kTeacherAway, 0, 0);
  said.clear();
  EXPECT_EQ(Examine(Of(1006)), 0);
  EXPECT_EQ(Transcript(), (std::vector<Said>{S(1006, st::BAD_COMPANY)}));
  said.clear();
  EXPECT_EQ(Examine(Of(1006)), 0);
  EXPECT_TRUE(said.empty()) << "the sister's turn, and she is not there";
  EXPECT_EQ(Flag(flags::kPairSpeaker), 0);

  // The second pair has no turn to keep: 900101 says the same line as in the chapter 0 row of the
  // table, where 900102 is present.
  Of(900102)->Deactivate();
  said.clear();
  EXPECT_EQ(Examine(Of(900101)), 0);
  EXPECT_EQ(Transcript(), (std::vector<Said>{S(900101, st::COME_ALONG)}));
  EXPECT_EQ(Of(900101)->facing, 0) << "she never turns to the heroine";
}

// The traveller game on a floor at the street's height: she walks out past the boy and back.
class TravellerGameTest : public TownTalkTest {
 protected:
  // A cell is 320 units, so the floor's surface is at 18 * 320 = 5760, and somebody standing on it
  // has y = 5760 minus their height.
  static constexpr int32_t kStreetRow = 18, kStreetFloorY = kStreetRow * 320;
  void SetUp() override {
    TownTalkTest::SetUp();
    heroine->facing = 0;
    FloorAt(kStreetRow, 2240);
    boy = SpawnCharacter(1014, chars::Kind::kChild, 40, 1400, kStreetFloorY, 1, nullptr, 1);
    // A fatal failure in SetUp keeps the test body from running, so the test may use the boy
    // without checking him again.
    ASSERT_NE(boy, nullptr);
  }
  // Start and end positions alone cannot tell a walk from a jump, so the path is measured at each
  // step: the greatest x reached and the largest change of x between two steps.
  void OnWorldStep() override {
    TownTalkTest::OnWorldStep();
    farthest = std::max(farthest, heroine->x);
    longestStride = std::max(longestStride, std::abs(heroine->x - lastX));
    lastX = heroine->x;
  }
  // Starts at the heroine's own x. From 0, the first step would count as a stride of 2240 and
  // break the limit of 160.
  int32_t lastX = 2240, longestStride = 0;
  Character* boy = nullptr;
  int32_t farthest = 0;
};

// The flag at 1 stands for the first question already asked; the game then moves it to 2, and at 2
// the talk falls back to the two opening lines. Both talks run in one test so that the second uses
// the flag the game itself wrote.
TEST_F(TravellerGameTest, PlayedOnceAfterTheFirstQuestion) {
  runner->SetFlag(flags::kChapter, 1, 0);
  runner->SetFlag(flags::kTravellerBoy, 1, 0);
  EXPECT_EQ(Examine(boy), 0);
  // Being set down at the far end would show as one stride of about 6400 - 2240 = 4160, far above
  // the limit of half a cell.
  EXPECT_LT(longestStride, 160) << "she walked both ways, not put there when a walk ran out of time";
  EXPECT_GE(farthest, 6400 - 160) << "she walked out to the traveller's place";
  EXPECT_NEAR(heroine->x, 2240, 160) << "and came back";
  EXPECT_EQ(heroine->y, kStreetFloorY - heroine->height) << "on her floor";
  EXPECT_EQ(heroine->facing, 0) << "facing the boy";
  EXPECT_EQ(Flag(flags::kTravellerBoy), 2);
  const std::vector<Said> expected = {
      S(H, st::NO_TRAVELLER_YET), S(1014, st::NONE_EVER),         S(H, st::IDEA_TRAVELLER), S(1014, st::REALLY),
      S(H, st::HERE_I_GO),        S(H, st::FROM_CORAT),           S(1014, st::WELCOME_TRAVELLER),
      S(H, st::THANK_YOU_KINDLY), S(1014, st::SILENCE),           S(H, st::SILENCE),        S(1014, st::SILENCE),
      S(H, st::POINTLESS),        S(1014, st::AGREED)};
  EXPECT_EQ(Transcript(), expected);

  said.clear();
  // Still holds the game's far point, above 6240, and would fail the check below. From 0 it climbs
  // to her present x, near 2240, which leaves some 760 units under the limit of 3000.
  farthest = 0;
  EXPECT_EQ(Examine(boy), 0);
  EXPECT_EQ(Transcript(), (std::vector<Said>{S(H, st::NO_TRAVELLER_YET), S(1014, st::NONE_EVER)}));
  EXPECT_LT(farthest, 3000) << "only the sigh";
}

}  // namespace
