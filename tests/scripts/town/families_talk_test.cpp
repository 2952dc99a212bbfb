// The households: each branch's lines in order, the stages the neighbours open, the counters
// capped at one, the mothers' chat in chapter 3 and the threads of the broom and the hot spring.
#include "scripts/story_flags.h"
#include "texts/town_families.h"
#include "town_case.h"

namespace {

namespace tf = texts::town_families;
using namespace town_case;
constexpr FlagId kChapter = flags::kChapter, kAway = flags::kTeacherAway, kGnomes = flags::kStageGnomes;

// Examines one neighbour at a time and compares the whole transcript and the named flags with a
// case. A case gives its label, the id examined, the flags set before the talk, the lines expected
// in order and the flags expected after it. H marks the heroine's lines. An empty line list means
// that the talk must say nothing, and an empty last list leaves the flags unchecked.
class FamiliesTalkTest : public TownCaseTest {
 protected:
  void SetUp() override {
    TownCaseTest::SetUp();
    // Everybody is placed for every test, because some talks draw in a second neighbour: the
    // chapter 3 chat needs both 1052 and 1402, whichever of them is examined.
    PlaceAll({{1051, Kind::kAdult, 8}, {1052, Kind::kAdult, 24}, {1061, Kind::kAdult, 32}, {1302, Kind::kAdult, 64},
              {1303, Kind::kChild, 40}, {1304, Kind::kAdult, 40}, {1401, Kind::kAdult, 48}, {1402, Kind::kAdult, 24}});
  }
};

// Several rows also fix which branch wins when more than one could apply. With the teacher's flag
// at 2 and chapter 3 together, 1052 speaks of the missing friend and not with the other mother. In
// chapter 3, 1051 gives the gnome hint while the gnome stage is 0, but talks of the mother's
// whereabouts once it is 3.
TEST_F(FamiliesTalkTest, EachBranchSaysItsLinesInOrder) {
  // The hot spring thread runs through three neighbours. 1302 first moves the chain from 0 to 1,
  // and her next talk opens the volcano stage from 0 to 1 without moving the chain. Only with the
  // volcano at 3 and the chain at 1 does 1304 agree and set the chain to 2, which changes the
  // lines of 1302 and 1303. At volcano 2, or with the chain still 0, he says his ordinary line and
  // the chain stays. Rows count on flags they do not name being zero.
  const Case cases[] = {
      {"1051 friend missing", 1051, {{kAway, 2}}, {L(1051, tf::FATHER_WAIT)}, {{flags::kGnomesMentioned, 0}}},
      {"1051 gnome hint, chapter 3", 1051, {{kChapter, 3}},
       {L(1051, tf::FATHER_TRAINING), L(H, tf::SEEK_SPIRITS), L(1051, tf::GNOMES_KNOW), L(H, tf::HOW_MEET_GNOMES),
        L(1051, tf::CANNOT_REMEMBER), L(H, tf::NEVER_REMEMBERS)},
       {{flags::kGnomesMentioned, 1}, {flags::kFatherTalks, 0}}},
      {"1051 chapter 2", 1051, {{kChapter, 2}, {kGnomes, 1}}, {L(1051, tf::STEW)}, {{flags::kFatherTalks, 0}}},
      {"1051 chapter 3", 1051, {{kChapter, 3}, {kGnomes, 3}}, {L(H, tf::WHERE_IS_MOTHER), L(1051, tf::AT_FRIENDS)}, {}},
      {"1052 friend missing", 1052, {{kAway, 2}, {kChapter, 3}}, {L(1052, tf::MOTHER_PROMISE)}, {}},
      {"1052 chapter 3", 1052, {{kChapter, 3}},
       {L(1052, tf::MOTHERS_SURPRISED), L(1402, tf::MOTHERS_EVERY_DAY), L(H, tf::MOTHERS_TOO_BUSY)}, {}},
      {"1402 chapter 3", 1402, {{kChapter, 3}},
       {L(1052, tf::MOTHERS_SURPRISED), L(1402, tf::MOTHERS_EVERY_DAY), L(H, tf::MOTHERS_TOO_BUSY)}, {}},
      {"1052 chapter 1", 1052, {{kChapter, 1}},
       {L(H, tf::HOME_AGAIN), L(1052, tf::MUDDY), L(1052, tf::GO_CHANGE), L(H, tf::ALL_RIGHT), L(H, tf::KEEP_SECRET)},
       {}},
      {"1052 chapter 2", 1052, {{kChapter, 2}},
       {L(1052, tf::POTATOES), L(H, tf::NO_TIME), L(1052, tf::SO_COLD), L(H, tf::GIVE_IN)}, {}},
      {"1402 friend missing keeps her daily words", 1402, {{kAway, 2}},
       {L(1402, tf::FRIENDS_MOTHER_WELCOME), L(H, tf::HELLO_NEIGHBOUR), L(1402, tf::STAY_FRIENDS), L(H, tf::YES_MAAM)},
       {{flags::kFriendsMotherTalks, 1}}},
      {"1402 second talk", 1402, {{flags::kFriendsMotherTalks, 1}}, {L(1402, tf::COME_TO_PLAY)},
       {{flags::kFriendsMotherTalks, 1}}},
      {"1401 lake new", 1401, {},
       {L(1401, tf::LAKE_A_CAVE_NEAR_TOWN), L(1401, tf::LAKE_DEEP_INSIDE), L(1401, tf::LAKE_ONCE_GUARDED),
        L(1401, tf::LAKE_MONSTERS_NOW), L(H, tf::WATER_SPIRIT_THOUGHT), L(1401, tf::NEVER_GO),
        L(H, tf::PROMISE_FATHER)},
       {{flags::kStageLake, 1}}},
      {"1401 lake open", 1401, {{flags::kStageLake, 1}}, {L(1401, tf::LAKE_DANGER)}, {{flags::kStageLake, 1}}},
      {"1401 lake cleared: nothing", 1401, {{flags::kStageLake, 2}}, {}, {{flags::kStageLake, 2}}},
      {"1401 lake reported", 1401, {{flags::kStageLake, 3}}, {L(1401, tf::LAKE_SAFE)}, {}},
      {"1061 broom", 1061, {{flags::kBroom, 1}, {kChapter, 1}},
       {L(1061, tf::LOST_BROOM), L(H, tf::CLEANING_BROOM), L(1061, tf::GRANDDAUGHTER_BROOM), L(H, tf::THAT_YOUNG_WOMAN)},
       {{flags::kBroom, 2}}},
      {"1061 chapter 0", 1061, {}, {L(1061, tf::MONSTERS_OUTSIDE)}, {}},
      {"1061 chapter 1 after the broom", 1061, {{kChapter, 1}, {flags::kBroom, 2}},
       {L(1061, tf::WEAK_POINT_EVERY_BIG_MONSTER), L(1061, tf::WEAK_POINT_STRIKE_IT),
        L(1061, tf::WEAK_POINT_RIDE_THEM)}, {{flags::kBroom, 2}}},
      {"1061 chapter 2", 1061, {{kChapter, 2}}, {L(1061, tf::MAGIC_ONLY)}, {}},
      {"1061 chapter 4", 1061, {{kChapter, 4}},
       {L(1061, tf::PATTERNS_FOLLOW_OR_REPEAT), L(1061, tf::PATTERNS_READ_THEIR_HABITS)}, {}},
      {"1302 first wish", 1302, {}, {L(1302, tf::WORN_OUT), L(1302, tf::HOT_SPRING_WISH)},
       {{flags::kHotSpringChain, 1}, {flags::kStageVolcano, 0}}},
      {"1302 opens the volcano", 1302, {{flags::kHotSpringChain, 1}},
       {L(1302, tf::FIRE_SPIRIT_NEAR), L(H, tf::FIRE_SPIRIT_THOUGHT), L(1302, tf::WHATS_THE_MATTER), L(H, tf::NOTHING)},
       {{flags::kStageVolcano, 1}, {flags::kHotSpringChain, 1}}},
      {"1302 wishes again once it is open", 1302, {{flags::kHotSpringChain, 1}, {flags::kStageVolcano, 3}},
       {L(1302, tf::WORN_OUT), L(1302, tf::HOT_SPRING_WISH)}, {{flags::kHotSpringChain, 1}}},
      {"1302 invited", 1302, {{flags::kHotSpringChain, 2}}, {L(1302, tf::INVITED), L(1302, tf::THINKS_OF_US)}, {}},
      {"1303", 1303, {{flags::kHotSpringChain, 1}}, {L(1303, tf::SOLDIER)}, {}},
      {"1303 going", 1303, {{flags::kHotSpringChain, 2}},
       {L(1303, tf::GOING_TO_CORAT), L(1303, tf::BUNS), L(H, tf::NO_THANK_YOU), L(H, tf::PLENTY_ANYWAY)}, {}},
      {"1304 agrees", 1304, {{flags::kHotSpringChain, 1}, {flags::kStageVolcano, 3}},
       {L(1304, tf::QUAKES_STOPPED), L(1304, tf::LONG_SOAK), L(H, tf::WIFE_WANTS_TOO), L(1304, tf::TAKE_GRANDCHILD)},
       {{flags::kHotSpringChain, 2}}},
      {"1304 volcano not reported", 1304, {{flags::kHotSpringChain, 1}, {flags::kStageVolcano, 2}},
       {L(1304, tf::HAPPY_WOMAN)}, {{flags::kHotSpringChain, 1}}},
      {"1304 before the wish", 1304, {{flags::kStageVolcano, 3}}, {L(1304, tf::HAPPY_WOMAN)}, {{flags::kHotSpringChain, 0}}},
  };
  // All rows share one SetUp, so a case that removes a neighbour would spoil those after it; the
  // one for the missing mother has a test of its own below.
  for (const Case& c : cases) Play(c);
}

TEST_F(FamiliesTalkTest, TheParentsCountersStopAtOne) {
  for (int i = 0; i < 3; ++i) {
    // std::min hands each round the value the talk before should have left: 0, 1, 1. The third
    // round therefore starts at 1 and must still end at 1, where a plain count would reach 2.
    Play({"father", 1051, {{kGnomes, 1}, {flags::kFatherTalks, std::min(i, 1)}},
          i == 0 ? std::vector<TownTalkTest::Said>{L(1051, tf::FATHER_WELCOME)}
                 : std::vector<TownTalkTest::Said>{L(1051, tf::FATHER_SUPPORT), L(H, tf::THANK_FATHER)},
          {{flags::kFatherTalks, 1}}});
    // The mother's counter follows the same rule apart from the father's: the long welcome at 0,
    // the dinner lines from then on.
    Play({"mother", 1052, {{flags::kMotherTalks, std::min(i, 1)}},
          i == 0 ? std::vector<TownTalkTest::Said>{L(1052, tf::MOTHER_WELCOME), L(H, tf::HOME_AGAIN),
                                                   L(1052, tf::NOTHING_DANGEROUS), L(H, tf::I_KNOW), L(1052, tf::PLEASE)}
                 : std::vector<TownTalkTest::Said>{L(1052, tf::DINNER), L(H, tf::NO_TIME)},
          {{flags::kMotherTalks, 1}}});
  }
}

TEST_F(FamiliesTalkTest, WithoutTheOtherMotherChapterThreeShowsNothing) {
  // With 1402 gone the chat must be dropped whole: neither 1052's opening line nor the heroine's
  // closing remark may be said alone.
  Of(1402)->Deactivate();
  Play({"1052 alone", 1052, {{kChapter, 3}}, {}, {}});
}

TEST_F(FamiliesTalkTest, TheLakeIsOpenedOnlyFromNew) {
  // A stage opened by the teacher already is not opened again, and the kept value stays.
  runner->SetFlag(flags::kStageLake, 0, 0);
  // Examine is called directly here, not through a case, so that the flag set by the first talk is
  // the one the second talk reads.
  said.clear();
  EXPECT_EQ(Examine(Of(1401)), 0);
  EXPECT_EQ(Flag(flags::kStageLake), 1);
  // Without this the seven lines of the first talk would stand before LAKE_DANGER, and the
  // comparison of the whole transcript would fail.
  said.clear();
  EXPECT_EQ(Examine(Of(1401)), 0);
  EXPECT_EQ(Transcript(), (std::vector<Said>{S(1401, tf::LAKE_DANGER)}));
}

}  // namespace
