// Talking to the teacher and his cat in his house: the teacher's question and lesson by chapter,
// the cat's lines, and the kidnapping, with and without a character record for the mother.
#include <string>
#include <vector>

#include "scene/events/scene_kinds.h"
#include "scripts/teacher/teacher_house_fixture.h"
#include "texts/teacher.h"
#include "scripts/story_flags.h"

namespace {

namespace t = texts::teacher;

// Plays talks with the teacher and the cat through the scene runner, then checks what each left
// behind: lines said, menus shown, flags, and the request made at the end. What holds only while a
// scene runs is sampled in OnWorldStep and read by the tests afterwards.
class HouseTalkTest : public TeacherHouseTest {
 protected:
  // The table tests also call this by hand between rounds on the same object, so the observations
  // have to be reset here as well as in their initialisers, or the mother of one round would be
  // found in the next.
  void SetUp() override {
    TeacherHouseTest::SetUp();
    runner->ClearFlags(1);
    gg.ClearTransition();
    mother = nullptr;
    hudShownDuringScene = false;
  }
  int32_t Examine(Entity* target) { return ToInt(runner->PlayScene(SceneKind::kTalk, target)); }
  void OnWorldStep() override {
    TeacherHouseTest::OnWorldStep();
    // Latched: one step with the HUD visible is enough, and later hidden steps do not clear it.
    if (examining && !runner->Staging().hudHidden) hudShownDuringScene = true;
    // Looked up on each step because she is spawned by the scene; the last record found is kept
    // for the checks after it.
    if (Entity* m = FindEntityById(kMotherId)) mother = m;
  }
  static constexpr int32_t kMotherId = 1402;
  bool examining = false, hudShownDuringScene = false;
  Entity* mother = nullptr;
};

TEST_F(HouseTalkTest, TheTeacherQuizzesHerByChapter) {
  struct Case {
    int32_t chapter, answer;  // 0: no question is asked
    size_t lines;
    const char* first;
    bool asked;
  };
  const Case cases[] = {
      {0, 0, 1, t::TAKE_CARE, false},
      {1, ToInt(ResultCode::kYes), 2, t::QUIZ_PRAISE, true},
      {1, ToInt(ResultCode::kNo), 16, t::BASIC_HEROINE_FORGOT, true},
      {2, ToInt(ResultCode::kYes), 2, t::QUIZ_PLEASED, true},
      {2, ToInt(ResultCode::kNo), 7, t::GREAT_TEACHER_SUMMON_FIRST, true},
      {3, 0, 1, t::TAKE_CARE, false},
      {4, 0, 1, t::TAKE_CARE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chapter " << c.chapter << " answer " << c.answer);
    // Each row needs a fresh house. The framework's own SetUp precedes the first TearDown and its
    // TearDown follows the last SetUp, so the calls stay paired.
    TearDown();
    SetUp();
    runner->SetFlag(flags::kChapter, c.chapter, 0);
    if (c.answer) answers.push_back(c.answer);
    EXPECT_EQ(Examine(teacher), 0);
    ASSERT_EQ(said.size(), c.lines);
    EXPECT_EQ(said.front().text, c.first);
    // A one-line talk ends on the line already checked as its first, so only longer ones must
    // close with the farewell.
    if (c.lines > 1) {
      EXPECT_EQ(said.back().text, t::FAREWELL);
    }
    ASSERT_EQ(menus.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(menus[0][0].value, ToInt(ResultCode::kYes));
      EXPECT_EQ(menus[0][1].value, ToInt(ResultCode::kNo));
    }
  }
}

TEST_F(HouseTalkTest, TheCatsLinesByTheStory) {
  struct Case {
    int32_t chapter, away;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {0, 0, {t::CAT_PURR, t::CAT_GOOD_HEROINE_BE_GOOD}},
      {2, 0, {t::CAT_ASK_HEROINE_WERE_YOU_GOOD, t::CAT_MEOW}},
      {5, 3,
       {t::CAT_FAREWELL_HEROINE_MIND_THE_HOUSE, t::CAT_PROTEST, t::CAT_FAREWELL_THINK_FOOD_FORGOTTEN,
        t::CAT_FAREWELL_HEROINE_WILL_RESCUE, t::CAT_FAREWELL_THINK_ALL_FORGOTTEN}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    TearDown();
    SetUp();
    runner->SetFlag(flags::kChapter, c.chapter, 0);
    runner->SetFlag(flags::kTeacherAway, c.away, 0);
    EXPECT_EQ(Examine(cat), 0);
    EXPECT_EQ(Texts(), c.lines);
    // These talks leave the flag as it was, 3 in the last row; only the feeding below moves it on.
    EXPECT_EQ(runner->GetFlag(flags::kTeacherAway), c.away);
  }
}

TEST_F(HouseTalkTest, FeedingTheCatBringsTheNewsAndSendsHerToTheStreet) {
  for (bool poolFull : {false, true}) {
    SCOPED_TRACE(poolFull ? "no record left for the mother" : "the mother comes");
    TearDown();
    SetUp();
    // Spawning until null takes every free character record, so the scene's own spawn of the
    // mother must fail.
    if (poolFull)
      while (SpawnCharacter(0, chars::Kind::kAdult, 0, 320, 320, 0, nullptr, 0)) {
      }
    runner->SetFlag(flags::kChapter, 4, 0);
    runner->SetFlag(flags::kTeacherAway, 1, 0);
    examining = true;
    EXPECT_EQ(Examine(cat), 0);
    examining = false;
    EXPECT_FALSE(hudShownDuringScene);
    EXPECT_EQ(runner->GetFlag(flags::kTeacherAway), 2);
    ExpectRequest(1, 900100, 1, 1);
    EXPECT_FALSE(heroine->active) << "she has run off";
    EXPECT_NEAR(heroine->x, 960, 160) << "from the door";
    if (poolFull) {
      EXPECT_EQ(mother, nullptr);
      // Her ten lines are dropped, not spoken without a speaker.
      EXPECT_EQ(CountBy(nullptr), 0);
    } else {
      ASSERT_NE(mother, nullptr);
      EXPECT_TRUE(mother->active) << "she stays in the house";
      EXPECT_EQ(mother->kind, chars::Kind::kAdult);
      EXPECT_EQ(std::string(mother->name), t::FRIENDS_MOTHER);
      EXPECT_EQ(CountBy(mother), 10);
    }
    // Her lines and the cat's play either way.
    EXPECT_EQ(CountBy(cat), 3);
    EXPECT_EQ(CountBy(heroine), 12);
    EXPECT_EQ(said.back().text, t::KID_CAT_THINK);
  }
}

}  // namespace
