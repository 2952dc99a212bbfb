// The volcano's scenes: the remark at its way in, the fire-magic lesson and the cliff advice with
// and without the fire spirit, the Salamander's first meeting and later entries, and the fire
// spirit of its room who joins her, also when she comes back with her own fire spirit out.
#include "scripts/story_scene_fixture.h"
#include "scripts/story_flags.h"

#include "texts/area_exit.h"
#include "texts/heroine.h"
#include "texts/stage3.h"

namespace {

namespace t = texts::stage3;
constexpr int32_t kFire = core::kFireSpirit, kWater = core::kWaterSpirit;
constexpr int32_t kVanishing = 19;

using VolcanoTest = StorySceneTest;

TEST_F(VolcanoTest, VolcanoEntranceRemarkPlaysOnceWithOrWithoutTheWaterSpirit) {
  for (bool owned : {true, false}) {
    SCOPED_TRACE(owned);
    runner->ClearFlags(1);
    Prepare(30300, owned ? std::vector<int32_t>{kWater} : std::vector<int32_t>{});
    Leave(1, 30301, 1);
    ExpectRequest(1, 30301, 0, 1);
    EXPECT_EQ(said.size(), owned ? 4u : 1u);
    EXPECT_EQ(said.back().text, Cells(owned ? t::HEROINE_HOTTER_INSIDE : t::HEROINE_WAY_IN_ALONE));
    if (owned) {
      EXPECT_EQ(said.back().speakerMark, talk::kFlyingDrops);
      ASSERT_NE(FindActive(kWater), nullptr);
      EXPECT_NE(FindActive(kWater)->state, kVanishing) << "the water spirit stays out";
    }
    EXPECT_EQ(runner->GetFlag(flags::kVolcanoRemark), 1);
    Prepare(30300, {kWater});
    Leave(1, 30301, 1);
    EXPECT_TRUE(said.empty());
  }
}

TEST_F(VolcanoTest, TheFireSpiritsLessonsOnceEach) {
  struct Case {
    const char* what;
    int32_t area, flag;
    bool owned;
    size_t lines;
  };
  const Case cases[] = {
      {"fire magic with the fire spirit", 30400, 243, true, 9},
      {"fire magic without him", 30400, 243, false, 0},
      {"the cliff with the fire spirit", 30402, 244, true, 2},
      {"the cliff without him", 30402, 244, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runner->ClearFlags(1);
    Prepare(c.area, c.owned ? std::vector<int32_t>{kFire} : std::vector<int32_t>{});
    Enter();
    EXPECT_EQ(said.size(), c.lines);
    EXPECT_EQ(runner->GetFlag(FlagId{c.flag}), 1);
    runner->SetFlag(FlagId{c.flag}, 0, 0);
    runner->ApplyKeptFlags();
    EXPECT_EQ(runner->GetFlag(FlagId{c.flag}), 1) << "kept";
    Prepare(c.area, {kFire});
    Enter();
    EXPECT_TRUE(said.empty());
  }
  // In the lesson she takes her explaining pose, and turns right before asking him to help.
  runner->ClearFlags(1);
  Prepare(30400, {kFire});
  Enter();
  const Said* silence = Find(t::SILENCE);
  ASSERT_NE(silence, nullptr);
  EXPECT_EQ(silence->speaker->kind, kFire);
  EXPECT_EQ(silence->speakerMark, talk::kFlyingDrops);
  EXPECT_EQ(Find(t::HEROINE_IN_HIS_PLACE)->heroineState, 4) << "her explaining pose";
  EXPECT_EQ(GetPlayer()->facing, 1);
}

TEST_F(VolcanoTest, SalamanderTalksOnItsFirstMeetingThenComesStraightUp) {
  Prepare(30501, {kFire});
  Enter();
  ASSERT_NE(gg.g_Boss, nullptr);
  const Character* salamander = gg.g_Boss;
  EXPECT_EQ(said.size(), 11u);
  EXPECT_EQ(said[0].text, Cells(t::SALAMANDER_HOT_BATH));
  EXPECT_EQ(said[0].plate, Cells(t::UNKNOWN_SPEAKER));
  EXPECT_EQ(said[0].speakerMark, talk::kSong);
  EXPECT_EQ(Find(t::SALAMANDER_HUMAN_SHRIMP)->plate, std::string(salamander->name));
  EXPECT_EQ(Find(t::HEROINE_SHRIMP)->speakerMark, talk::kPuffs);
  EXPECT_EQ(Find(t::VUDO_COMING)->speaker->kind, kFire);
  EXPECT_NEAR(salamander->x, 3000, 320);
  EXPECT_EQ(salamander->state, chars::Action::kSalamanderTurnAbout);
  EXPECT_EQ(runner->GetFlag(flags::kSalamanderMet), 1);
  EXPECT_EQ(GetPlayer()->bossFraming, 1);

  Prepare(30501, {kFire});
  const int32_t before = steps;
  Enter();
  EXPECT_LT(steps - before, 600) << "it flies there in the world's steps, not put there after waiting";
  EXPECT_TRUE(said.empty());
  ASSERT_NE(gg.g_Boss, nullptr);
  EXPECT_NEAR(gg.g_Boss->x, 3000, 320);
  EXPECT_EQ(gg.g_Boss->state, chars::Action::kSalamanderTurnAbout);
  int armed = 0;
  for (const BossTrigger& t : game->bossTriggers) armed += t.armed;
  EXPECT_EQ(armed, 4);

  // Without the fire spirit its warnings are left out and the rest plays.
  runner->ClearFlags(1);
  Prepare(30501);
  Enter();
  EXPECT_EQ(said.size(), 9u);
  EXPECT_EQ(Count(t::VUDO_A_SALAMANDER), 0);
  EXPECT_EQ(Count(t::SALAMANDER_HURT_YOU), 1);
  EXPECT_EQ(runner->GetFlag(flags::kSalamanderMet), 1);
}

TEST_F(VolcanoTest, TheFireSpiritOfItsRoomJoinsHer) {
  Prepare(30306);
  Enter();
  EXPECT_EQ(gg.g_StageTimer.on, 0) << "she rests here";
  Companion* waiting = FindActive(kFire);
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(waiting->owner, nullptr);
  Leave(1, 30307, 1);
  ExpectRequest(1, 30307, 0, 1);
  EXPECT_TRUE(Owns(kFire));
  EXPECT_EQ(waiting->state, kVanishing);
  EXPECT_EQ(Find(t::VUDO_ALWAYS_THIS_FACE)->plate, Cells(t::UNKNOWN_SPEAKER));
  EXPECT_EQ(Find(t::VUDO_ALWAYS_THIS_FACE)->speakerMark, talk::kSweat);
  EXPECT_EQ(Find(t::VUDO_NOT_ANGRY)->plate, Cells(texts::heroine::FIRE_SPIRIT));
  EXPECT_EQ(said.back().text, Cells(texts::area_exit::FIRE_SPIRIT_JOINS));
  EXPECT_EQ(gg.g_StageTimer.on, 1);
}

// Her own fire spirit carries the same kind as the one waiting here: coming back with it out,
// the scene talks with the one the entry placed and leaves hers at her side.
TEST_F(VolcanoTest, ComingBackWithHerOwnFireSpiritOutTheWaitingOneStillJoins) {
  Prepare(30306, {kFire});
  Player* heroine = GetPlayer();
  heroine->noDamage = 1;
  gg.g_Progress.mp = 1000000;
  Companion* own = heroine->SummonSpirit(2);
  ASSERT_NE(own, nullptr);
  Enter();
  Companion* waiting = nullptr;
  for (Companion* c : gg.g_CompanionPool)
    if (c && c->active && c->kind == kFire && c != own) waiting = c;
  ASSERT_NE(waiting, nullptr);
  Leave(1, 30307, 1);
  EXPECT_EQ(waiting->state, kVanishing);
  EXPECT_TRUE(own->active);
  EXPECT_NE(own->state, kVanishing) << "her own spirit is not sent away";
  EXPECT_EQ(heroine->GetCompanion(2), own);
  EXPECT_EQ(Find(t::VUDO_NOT_ANGRY)->speaker, waiting);
}

}  // namespace
