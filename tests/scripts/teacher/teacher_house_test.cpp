// The teacher's house entered by the story: which scene the stage flags choose, the spirit of a
// report called, walking over or missing, the teacher's leaving and the last talk.
#include <algorithm>
#include <string>
#include <vector>

#include "actors/companion.h"
#include "scripts/dispatchers.h"
#include "scripts/teacher/teacher_house_fixture.h"
#include "texts/teacher.h"
#include "scripts/story_flags.h"

namespace {

namespace t = texts::teacher;
constexpr int32_t kWind = core::kWindSpirit, kFire = core::kFireSpirit, kWater = core::kWaterSpirit,
                  kEarth = core::kEarthSpirit;

// Runs the house script from chosen stage flags. Some of what the tests ask about is gone when the
// script returns, such as the teacher's facing before he leaves or the spirit's place during its
// introduction, so those are recorded on each world step.
class HouseEntryTest : public TeacherHouseTest {
 protected:
  void SetUp() override {
    TeacherHouseTest::SetUp();
    // With 2 a new game's opening talk is left out, so the first stage opens without a line.
    gg.g_SystemSettings[core::SystemSettings::kPrologue] = 2;
    runner->ClearFlags(1);
    // A request left from before would otherwise pass for one made by the scene.
    gg.ClearTransition();
  }
  // The teacher as he was last seen in the world.
  void OnWorldStep() override {
    TeacherHouseTest::OnWorldStep();
    // Read only while he is active, so the value from before he leaves survives his going.
    if (teacher->active) teacherFacing = teacher->facing;
    // Where the wind spirit floats while she names it.
    if (!said.empty() && said.back().text == t::WIND_HEROINE_INTRODUCES)
      if (Companion* c = Spirit(kWind)) spiritOffset = c->x - heroine->x;
  }
  // Signed distance from the heroine, rewritten on each step while the introduction is the last
  // line said; it ends as the last value of that line, or 0 if no spirit was there.
  int32_t spiritOffset = 0;
  // Leaves the active mark out of the question, so it also finds a spirit that has come and
  // vanished, as its slot keeps the kind. Together with Spirit, which wants an active one, it
  // tells a spirit that left from one that never came.
  static bool EverSetUp(int32_t kind) {
    for (Companion* c : gg.g_CompanionPool)
      if (c && c->kind == kind) return true;
    return false;
  }
  int32_t teacherFacing = -1;
  static Companion* Spirit(int32_t kind) {
    for (Companion* c : gg.g_CompanionPool)
      if (c && c->active && c->kind == kind) return c;
    return nullptr;
  }
};

// One visit gives at most one report, for the first cleared stage in order, and the counsel
// follows it in the same visit if no stage is open. So {2, 2, 0, 0, 0} becomes {3, 2, 1, 0, 0}:
// the wind is reported, the lake waits, and the volcano opens because a cleared lake does not hold
// it back.
TEST_F(HouseEntryTest, TheStageFlagsChooseOneSceneAndItsLines) {
  struct Case {
    const char* what;
    std::vector<int32_t> before, after;
    std::vector<int32_t> spirits;
    std::vector<std::string> lines;  // every line said, in order
  };
  const std::vector<std::string> close = {t::CLOSE_TEACHER_WELL_DONE, t::CLOSE_TEACHER_KEEP_IT_UP,
                                          t::CLOSE_HEROINE_YES_TEACHER};
  // Takes the first list by value and returns it with the second appended, so nested calls read in
  // the order the lines are spoken.
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // In the house {3, 0, 0, 0, 0} stays as it is, although the counsel run by itself would open the
  // lake from there: with nothing to report, this visit does not reach it.
  const Case cases[] = {
      {"a new game without the prologue: the counsel opens the hill silently", {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {}, {}},
      {"the hill still open: nothing", {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {}, {}},
      {"the hill reported, nothing cleared: nothing", {3, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, {}, {}},
      {"hill and lake cleared: only the wind report; the counsel opens the volcano",
       {2, 2, 0, 0, 0},
       {3, 2, 1, 0, 0},
       {kWind, kWater},
       with({t::WIND_LEAD_HEROINE_LOOK, t::PACT_TEACHER_YOU_MADE_A_PACT, t::WIND_HEROINE_INTRODUCES},
            with(close, {t::NEXT_ASK, t::VOLCANO_TEACHER_FIRE_SPIRIT, t::VOLCANO_HEROINE_TO_THE_VILLAGE,
                         t::VOLCANO_TEACHER_ONE_MORE_THING, t::VOLCANO_TEACHER_BRING_A_PRESENT,
                         t::VOLCANO_HEROINE_ALL_RIGHT}))},
      {"the lake report, the counsel silent while the volcano is open",
       {3, 2, 1, 0, 0},
       {3, 3, 1, 0, 0},
       {kWind, kWater},
       with({t::WATER_LEAD_HEROINE_I_DID_IT, t::PACT_TEACHER_YOU_MADE_A_PACT, t::WATER_HEROINE_INTRODUCES},
            close)},
      {"the fire report's nine lines before the spirit",
       {3, 3, 2, 0, 0},
       {3, 3, 3, 1, 0},
       {kFire},
       with({t::FIRE_LEAD_HEROINE_A_YEAR_OF_BUNS, t::FIRE_LEAD_TEACHER_LOOKS_FORWARD,
             t::FIRE_LEAD_HEROINE_VILLAGE_AT_PEACE, t::FIRE_LEAD_TEACHER_SPIRITS_CLOSE_BY,
             t::FIRE_LEAD_TEACHER_MISUNDERSTANDINGS, t::FIRE_LEAD_TEACHER_YOU_PREVENTED_IT,
             t::FIRE_LEAD_HEROINE_SHY, t::FIRE_LEAD_HEROINE_OH_YES, t::FIRE_LEAD_HEROINE_A_SURPRISE,
             t::PACT_TEACHER_YOU_MADE_A_PACT, t::FIRE_HEROINE_INTRODUCES},
            with(close, {t::NEXT_ASK, t::GNOME_TEACHER_EARTH_SPIRIT, t::GNOME_HEROINE_WHERE,
                         t::GNOME_TEACHER_ROCKY_HILL, t::GNOME_TEACHER_TAKE_CARE,
                         t::GNOME_HEROINE_WILL_TAKE_CARE}))},
      {"a fourth report with the fifth stage already open: the closing lines and a silent counsel",
       {3, 3, 3, 2, 1},
       {3, 3, 3, 3, 1},
       {kEarth},
       with({t::EARTH_LEAD_TEACHER_WHAT_OF_THE_GOBLINS, t::EARTH_LEAD_HEROINE_GOBLINS_PROMISED,
             t::EARTH_LEAD_HEROINE_GEM_RETURNED, t::EARTH_LEAD_TEACHER_GOBLIN_PRANKS,
             t::EARTH_LEAD_HEROINE_NO_PRANK, t::EARTH_LEAD_HEROINE_TRAPPED_IN_THE_PIT,
             t::EARTH_LEAD_TEACHER_SAFE_AND_A_PACT, t::EARTH_LEAD_HEROINE_CAME_FOR_FOOD,
             t::EARTH_SPIRIT_PROTESTS, t::EARTH_HEROINE_INTRODUCES, t::EARTH_SPIRIT_GREETS},
            close)},
      {"the earth report without the earth spirit: its two lines left out",
       {3, 3, 3, 2, 1},
       {3, 3, 3, 3, 1},
       {},
       with({t::EARTH_LEAD_TEACHER_WHAT_OF_THE_GOBLINS, t::EARTH_LEAD_HEROINE_GOBLINS_PROMISED,
             t::EARTH_LEAD_HEROINE_GEM_RETURNED, t::EARTH_LEAD_TEACHER_GOBLIN_PRANKS,
             t::EARTH_LEAD_HEROINE_NO_PRANK, t::EARTH_LEAD_HEROINE_TRAPPED_IN_THE_PIT,
             t::EARTH_LEAD_TEACHER_SAFE_AND_A_PACT, t::EARTH_LEAD_HEROINE_CAME_FOR_FOOD,
             t::EARTH_HEROINE_INTRODUCES},
            close)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new world, so spirits, lines and flags do not carry over. Taking down first
    // pairs with the set-up already done by the framework, and the last set-up is left for the
    // framework to take down.
    TearDown();
    SetUp();
    for (int32_t kind : c.spirits) heroine->AddSpirit(kind);
    SetStageFlags(c.before);
    story::RunTeacherHouseScript(*runner);
    EXPECT_EQ(StageFlags(), c.after);
    EXPECT_EQ(Texts(), c.lines);
    // Still 0 even after a fourth report, because in those cases the fifth flag was already 1; he
    // leaves only when that report finds it at 0.
    EXPECT_EQ(runner->GetFlag(flags::kTeacherAway), 0);
  }
}

// The lines are the same in all three cases; only what becomes of the companion differs, so the
// checks after the script look at the pool and not at the text.
TEST_F(HouseEntryTest, TheSpiritOfAReportComesForTheSceneOrWalksOverAndStays) {
  struct Case {
    const char* what;
    bool owned, alreadyOut;
  };
  for (const Case& c : {Case{"called for the scene", true, false}, Case{"already out", true, true},
                        Case{"not owned", false, false}}) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    if (c.owned) heroine->AddSpirit(kWind);
    Companion* out = nullptr;
    if (c.alreadyOut) {
      heroine->noDamage = 1;       // no magic paid for the call
      gg.g_Progress.mp = 1000000;  // nor does it run out of it and leave
      out = heroine->SummonSpirit(0);
      ASSERT_NE(out, nullptr);
      // Lets the summoning finish before the scene starts, so the spirit is found at rest in state
      // 0. The limit of 1000 updates keeps a spirit that never settles from hanging the test.
      for (int i = 0; i < 1000 && out->state != 0; ++i) out->Update();
    }
    SetStageFlags({2, 0, 0, 0, 0});
    story::RunTeacherHouseScript(*runner);
    // Three lines of report and three of closing leave six for the lake.
    EXPECT_EQ(Texts().size(), 12u);  // the report and its closing lines, the lake's counsel: always
    Companion* spirit = Spirit(kWind);
    if (!c.owned) {
      EXPECT_EQ(spirit, nullptr);
      EXPECT_FALSE(EverSetUp(kWind));
    } else if (c.alreadyOut) {
      // The same object as before the scene, so the spirit was not replaced by a newly called one.
      ASSERT_EQ(spirit, out);
      EXPECT_NE(spirit->state, CompanionAction::kVanish);  // it stays
      // The spirit has to float 160 to 480 units from her, on the side that her facing gives.
      EXPECT_NEAR(spiritOffset, heroine->SignByFacing(320), 160);
    } else {
      EXPECT_TRUE(EverSetUp(kWind));
      EXPECT_EQ(spirit, nullptr);  // it has vanished after the report
    }
  }
}

// The fifth flag at 0 is what makes this report end in the departure, which takes the place of
// both the closing lines and the counsel.
TEST_F(HouseEntryTest, TheFourthReportSendsTheTeacherAwayAndLeavesTheCatToFeed) {
  heroine->AddSpirit(kEarth);
  SetStageFlags({3, 3, 3, 2, 0});
  story::RunTeacherHouseScript(*runner);
  EXPECT_EQ(StageFlags(), (std::vector<int32_t>{3, 3, 3, 3, 1}));
  EXPECT_EQ(runner->GetFlag(flags::kTeacherAway), 1);
  const std::vector<std::string> texts = Texts();
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts.back(), t::DEPART_HEROINE_GOODBYE);
  EXPECT_EQ(std::find(texts.begin(), texts.end(), t::CLOSE_TEACHER_WELL_DONE), texts.end());  // no closing lines
  EXPECT_EQ(std::find(texts.begin(), texts.end(), t::NEXT_ASK), texts.end());  // no counsel
  // The cat was spawned at 5600, so it has moved 480 to the left; its feet are still on the upper
  // floor, row 22 * 320 = 7040.
  EXPECT_EQ(cat->x, 5120);
  EXPECT_EQ(cat->y + cat->height, 7040);
  // 1280 is column 4, within the ten columns of lower floor by the door. His position can still be
  // read after he has left, while his facing comes from the last step on which he was active.
  EXPECT_EQ(teacher->x, 1280);
  EXPECT_EQ(teacherFacing, 1);
  EXPECT_FALSE(teacher->active);  // gone to the castle
  EXPECT_EQ(heroine->facing, 0);
}

TEST_F(HouseEntryTest, TheLastTalkHasNineteenLinesAndAsksForTheEnding) {
  SetStageFlags({3, 3, 3, 3, 2});
  story::RunTeacherHouseScript(*runner);
  EXPECT_EQ(said.size(), 19u);
  // The other six lines are not his.
  EXPECT_EQ(CountBy(teacher), 13);
  EXPECT_EQ(Texts().back(), t::FINAL_TEACHER_THAT_IS_THE_SPIRIT);
  EXPECT_EQ(runner->GetFlag(flags::kStageLabyrinth), 3);
  // The request is known by its kind, 6; exit, area and arrival stay 0 because it names no place
  // to go to.
  ExpectRequest(0, 0, 0, 6);
  EXPECT_EQ(runner->Staging().hudHidden, 1);
}

// Tries both sides of the limit. y grows downwards, so a view at target + 1 is one unit too low
// and has to climb, while a view exactly at target must be left alone.
TEST_F(HouseEntryTest, TheCameraClimbsToTheTeacherOnlyWhenHeStandsAboveTheView) {
  for (bool above : {true, false}) {
    SCOPED_TRACE(above ? "above the view" : "already seen");
    TearDown();
    SetUp();
    SetStageFlags({2, 0, 0, 0, 0});
    // The view's top edge one unit below the place the camera would climb to, or at it.
    const int32_t target = teacher->y - 2080;
    // View and target start equal, so the camera is at rest and a later change of targetY comes
    // from the scene; it also lets one saved value serve for both.
    camera.viewY = camera.targetY = above ? target + 1 : target;
    const int32_t before = camera.viewY;
    story::RunTeacherHouseScript(*runner);
    if (above) EXPECT_NE(camera.targetY, before);
    else EXPECT_EQ(camera.targetY, before);
  }
}

}  // namespace
