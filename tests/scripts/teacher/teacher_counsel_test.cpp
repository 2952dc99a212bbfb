// The teacher's counsel and the teacher's house: which stage is opened next, and what is said.
#include <string>
#include <vector>

#include "actors/actor_pools.h"
#include "actors/character.h"
#include "actors/player.h"
#include "scene/scene_host_fixture.h"
#include "scripts/dispatchers.h"
#include "texts/teacher.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "scripts/story_flags.h"

namespace {

constexpr int32_t kTeacher = 1101;

// Sets up the least the counsel needs: a teacher in a pool slot and in the id list, an active
// heroine near him, and scripted key presses that read whatever is said. The tests then set the
// stage flags, run a script and compare the flags.
class TeacherCounselTest : public SceneHostTest {
 protected:
  void SetUp() override {
    SceneHostTest::SetUp();
    // The pools have to exist before a slot is taken from them below; TearDown frees them before
    // the base fixture goes, in the reverse order.
    CreateEntityPools();
    gg.g_SystemSettings[core::SystemSettings::kMessageSpeed] = 2;
    gg.g_SystemSettings[core::SystemSettings::kPrologue] = 1;
    Character* teacher = FirstFreeSlot(gg.g_CharacterPool);
    teacher->active = 1;
    teacher->id = kTeacher;
    teacher->x = 4000;
    teacher->y = 3000;
    // The slot is filled by hand instead of being spawned, so it has to be entered in the id list
    // by hand too.
    gg.g_EntitiesById->Add(teacher);
    GetPlayer()->active = 1;
    GetPlayer()->x = 3000;
    GetPlayer()->y = 3000;
    // Every line is read: Enter twice a line (the first finishes the typing).
    std::vector<uint32_t> taps;
    // This gives 399 presses, enough for 199 lines at two a line. Each key is released 20 after
    // its press, well before the next press 150 later.
    for (uint32_t t = 200; t < 60000; t += 150) taps.push_back(t);
    std::vector<sys::ScriptedInput> in;
    for (uint32_t t : taps) {
      in.push_back({sys::ScriptedInput::Kind::kKey, t, input::kKeyEnter, true, 0});
      in.push_back({sys::ScriptedInput::Kind::kKey, t + 20, input::kKeyEnter, false, 0});
    }
    Input(in);
  }
  void TearDown() override {
    FreeEntityPools();
    SceneHostTest::TearDown();
  }
  // Value i goes to flag 10 + i; a shorter list leaves the later flags as they were.
  void Flags(std::vector<int32_t> values) {
    for (size_t i = 0; i < values.size(); ++i) runner->SetFlag(FlagId{10 + static_cast<int32_t>(i)}, values[i], 0);
  }
  std::vector<int32_t> FlagsNow() const {
    std::vector<int32_t> v;
    for (int32_t f = 10; f <= 14; ++f) v.push_back(runner->GetFlag(FlagId{f}));
    return v;
  }
};

// A stage flag reads 0 for never opened, 1 for open, 2 for cleared and 3 for reported. The counsel
// sets the first 0 among the first four to 1, but only while none of them is 1: {2, 0, 0, 0, 0}
// becomes {2, 1, 0, 0, 0}, and {3, 1, 0, 0, 0} stays.
TEST_F(TeacherCounselTest, OpensTheFirstStageNeverOpenedOnceTheOpenedOnesAreCleared) {
  struct Case {
    const char* what;
    int32_t prologue;
    std::vector<int32_t> before, after;
    const char* lastLine;  // null: nothing is said
  };
  const Case cases[] = {
      {"a new game: the opening talk", 1, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0},
       texts::teacher::OPEN_TEACHER_WIND_HILL_FIRST},
      {"a new game without the prologue: silently", 2, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, nullptr},
      {"the wind hill reported: the lake", 1, {3, 0, 0, 0, 0}, {3, 1, 0, 0, 0},
       texts::teacher::LAKE_HEROINE_OFF_AT_ONCE},
      {"then the volcano", 1, {3, 3, 0, 0, 0}, {3, 3, 1, 0, 0}, texts::teacher::VOLCANO_HEROINE_ALL_RIGHT},
      {"then the gnome village, never the fifth", 1, {3, 3, 3, 0, 0}, {3, 3, 3, 1, 0},
       texts::teacher::GNOME_HEROINE_WILL_TAKE_CARE},
      {"the lake still to be cleared: nothing", 1, {3, 1, 0, 0, 0}, {3, 1, 0, 0, 0}, nullptr},
      {"a cleared stage not yet reported still counts as done", 1, {2, 0, 0, 0, 0}, {2, 1, 0, 0, 0},
       texts::teacher::LAKE_HEROINE_OFF_AT_ONCE},
      {"all four reported: nothing", 1, {3, 3, 3, 3, 0}, {3, 3, 3, 3, 0}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runner->ClearFlags(1);
    // The window keeps its last text, so without this a silent case would find the line of the
    // case before it.
    runner->Windows().message.ClearText();
    gg.g_SystemSettings[core::SystemSettings::kPrologue] = c.prologue;
    Flags(c.before);
    EXPECT_EQ(story::RunTeacherCounsel(*runner), 0);
    EXPECT_EQ(FlagsNow(), c.after);
    if (c.lastLine) EXPECT_EQ(WindowText(), c.lastLine);  // the last line said
    else
      EXPECT_EQ(runner->Windows().message.text.count, 0u);
  }
}

// Each visit turns a cleared stage into a reported one and opens the next in the same call. The
// fifth flag, which the counsel alone leaves at 0, is opened here by the visit that reports the
// fourth.
TEST_F(TeacherCounselTest, TheHouseCountsEachClearedStageAsReportedAndSendsHerOn) {
  gg.g_SystemSettings[core::SystemSettings::kPrologue] = 2;
  story::RunTeacherHouseScript(*runner);
  EXPECT_EQ(FlagsNow(), (std::vector<int32_t>{1, 0, 0, 0, 0}));
  story::RunTeacherHouseScript(*runner);  // not cleared yet: nothing moves
  EXPECT_EQ(FlagsNow(), (std::vector<int32_t>{1, 0, 0, 0, 0}));
  // First round: stage 10 is marked done, the visit makes it 3 and sets flag 11 to 1, which the
  // next round marks done in turn.
  for (int32_t stage = 10; stage <= 13; ++stage) {
    runner->MarkFlagDone(FlagId{stage});
    story::RunTeacherHouseScript(*runner);
  }
  EXPECT_EQ(FlagsNow(), (std::vector<int32_t>{3, 3, 3, 3, 1}));
  EXPECT_EQ(runner->GetFlag(flags::kTeacherAway), 1);  // the teacher has left for the castle
}

}  // namespace
