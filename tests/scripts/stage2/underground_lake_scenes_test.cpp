// The underground lake's scenes as the area-entry and area-exit scenes play them: the ghost fish
// (unnamed until the water spirit names it), the water spirit's thanks and the lake's deepest
// part, the remark at the way in, the water spirit rising from the lake to join her (with and
// without the wind spirit's teasing, and with no companion record left), and the sealing stone.
#include "scripts/story_scene_fixture.h"
#include "scripts/story_flags.h"

#include "texts/area_exit.h"
#include "texts/heroine.h"
#include "texts/stage2.h"

namespace {

namespace t = texts::stage2;
// These kinds are used two ways: as the list of spirits Prepare gives her, and to pick a companion
// out of the pool by its kind.
constexpr int32_t kWind = core::kWindSpirit, kWater = core::kWaterSpirit;
// Compared directly with a companion's state. It is a bare number here, so it has to follow if
// that state is ever renumbered.
constexpr int32_t kVanishing = 19;

using UndergroundLakeTest = StorySceneTest;

// Each case enters twice. The first entry must play the talk and set kGhostFishMet; the second
// must be silent because of that flag, while the boss framing is set both times.
TEST_F(UndergroundLakeTest, GhostFishSingsOnTheFirstEntryOnly) {
  struct Case {
    const char* what;
    std::vector<int32_t> spirits;
    int lines;
  };
  // The two counts differ by one line, RUR_THIS_IS_THE_FISH, which is counted separately below: 9
  // with the water spirit, 8 without.
  const Case cases[] = {{"with the water spirit", {kWater}, 9}, {"without it: its warning left out", {}, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before has left kGhostFishMet set. Without clearing it, the second case would find
    // the fish already met and hear nothing.
    runner->ClearFlags(1);
    Prepare(20401, c.spirits);
    Enter();
    ASSERT_NE(gg.g_Boss, nullptr);
    const Entity* fish = gg.g_Boss;
    EXPECT_EQ(said.size(), static_cast<size_t>(c.lines));
    ASSERT_NE(Find(t::FISH_SONG_EATS_ANYTHING), nullptr);
    EXPECT_EQ(Find(t::FISH_SONG_EATS_ANYTHING)->speaker, fish);
    // The plate changes in the middle of the scene. The song and FISH_MY_FINE_VOICE still show the
    // unknown speaker, and by FISH_WATER_CHILD the plate must be the fish's own name.
    EXPECT_EQ(Find(t::FISH_SONG_EATS_ANYTHING)->plate, Cells(t::UNKNOWN_SPEAKER));
    EXPECT_EQ(Find(t::FISH_SONG_SWALLOWS_ALL)->speakerMark, talk::kSong);
    EXPECT_EQ(Find(t::FISH_MY_FINE_VOICE)->plate, Cells(t::UNKNOWN_SPEAKER));
    EXPECT_EQ(Find(t::FISH_WATER_CHILD)->plate, std::string(fish->name));
    EXPECT_EQ(Count(t::RUR_THIS_IS_THE_FISH), c.spirits.empty() ? 0 : 1);
    EXPECT_EQ(runner->GetFlag(flags::kGhostFishMet), 1);
    EXPECT_EQ(GetPlayer()->bossFraming, 1);
    // No flags are cleared before this second entry, since the flag from the first is what is
    // being tested.
    Prepare(20401, c.spirits);
    Enter();
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(GetPlayer()->bossFraming, 1);
  }
}

TEST_F(UndergroundLakeTest, AfterTheGhostFishTheStageMovesOnWithOrWithoutTheWaterSpirit) {
  for (bool owned : {true, false}) {
    SCOPED_TRACE(owned);
    Prepare(20402, owned ? std::vector<int32_t>{kWater} : std::vector<int32_t>{});
    // A value other than 0 is planted so that the 0 expected after the scene proves a reset. It is
    // planted in both cases, so the reset must not depend on her owning the spirit.
    gg.g_Progress.spirits[1].state = 5;
    Enter();
    EXPECT_EQ(said.size(), owned ? 7u : 0u);
    // Without the spirit nothing is said, and reading said[0] would run past the end of an empty
    // list.
    if (owned) { EXPECT_EQ(said[0].text, Cells(t::RUR_THANK_YOU)); }
    EXPECT_EQ(gg.g_Progress.spirits[1].state, 0) << "the water spirit's slot starts over";
    ExpectRequest(0, 20500, 0, 2);
  }
}

TEST_F(UndergroundLakeTest, DeepestPartOnceWithTheWaterSpirit) {
  for (bool owned : {true, false}) {
    SCOPED_TRACE(owned);
    runner->ClearFlags(1);
    Prepare(20500, owned ? std::vector<int32_t>{kWater} : std::vector<int32_t>{});
    Enter();
    EXPECT_EQ(said.size(), owned ? 5u : 0u);
    // The flag is set even when nobody spoke, so a first visit without the water spirit uses the
    // scene up.
    EXPECT_EQ(runner->GetFlag(flags::kLakeDepths), 1);
    // The second visit has the water spirit in both cases. The silence can then only come from the
    // flag, not from the spirit being absent.
    Prepare(20500, {kWater});
    Enter();
    EXPECT_TRUE(said.empty());
  }
}

TEST_F(UndergroundLakeTest, LakeEntranceRemarkPlaysOnceAcrossBothWaysIn) {
  struct Case {
    const char* what;
    std::vector<int32_t> spirits;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {"with the wind spirit", {kWind}, {t::VUVE_COLD_WIND, t::HEROINE_LAKE_ENTRANCE}},
      {"alone", {}, {t::HEROINE_LAKE_ENTRANCE_ALONE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runner->ClearFlags(1);
    Prepare(20101, c.spirits);
    // The way back is tried first, with the flag still clear. If it wrongly set kLakeRemark, the
    // way on just below would be silent and the line count would fail.
    Leave(2, 20100, 1);
    EXPECT_TRUE(said.empty()) << "only the way on";
    Leave(1, 20102, 1);
    // This has to stop the test on a mismatch, because the loop below indexes said by the number
    // of expected lines.
    ASSERT_EQ(said.size(), c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(said[i].text, Cells(c.lines[i]));
    // The remark must not alter the exit she took: Leave(1, 20102, 1) comes back as the request 1,
    // 20102, 0, 1.
    ExpectRequest(1, 20102, 0, 1);
    EXPECT_EQ(runner->GetFlag(flags::kLakeRemark), 1);
    Prepare(20603, c.spirits);
    Leave(99, 20300, 2);
    EXPECT_TRUE(said.empty()) << "the other way in has heard it too";
  }
}

TEST_F(UndergroundLakeTest, TheWaterSpiritRisesFromTheLakeAndJoins) {
  struct Case {
    const char* what;
    int32_t area;
    std::vector<int32_t> spirits;
  };
  const Case cases[] = {{"20201 with the wind spirit", 20201, {kWind}},
                        {"20602 with the wind spirit", 20602, {kWind}},
                        {"20201 alone", 20201, {}}};
  // No flags are cleared between cases. Area 20201 comes up twice, and the meeting must play in
  // full both times.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool vuve = !c.spirits.empty();
    Prepare(c.area, c.spirits);
    Leave(99, 20300, 2);
    ExpectRequest(99, 20300, 0, 2);
    EXPECT_TRUE(Owns(kWater));
    Companion* rur = nullptr;
    // The spirit brought out by the scene is told apart by having no owner. She owns him in her
    // progress by now, but this companion was never tied to her.
    for (Companion* s : gg.g_CompanionPool)
      if (s && s->active && s->kind == kWater && !s->owner) rur = s;
    ASSERT_NE(rur, nullptr);
    EXPECT_EQ(rur->state, kVanishing);
    // Behind means to her left. With her at x 5000, he may stand anywhere from 3000 to 3800.
    EXPECT_NEAR(rur->x, GetPlayer()->x - 1600, 400) << "he rises behind her";
    EXPECT_EQ(Find(t::RUR_HELLO)->plate, Cells(t::UNKNOWN_SPEAKER));
    EXPECT_EQ(Find(t::RUR_I_AM)->plate, Cells(t::UNKNOWN_SPEAKER));
    EXPECT_EQ(Find(t::RUR_WAITED)->plate, Cells(texts::heroine::WATER_SPIRIT));
    EXPECT_EQ(Find(t::RUR_WAITED)->speaker, rur);
    // She came looking for spirits, and without a key her question follows on the same page.
    const Said* runOn = Find(t::HEROINE_CAME_FOR_SPIRITS);
    ASSERT_NE(runOn, nullptr);
    // A page made of two texts is recorded twice: first the opening text, which does not wait,
    // then both texts joined, which does. The loop below looks for that joined record.
    EXPECT_FALSE(runOn->waits);
    const std::string page = Cells(t::HEROINE_CAME_FOR_SPIRITS) + Cells(t::HEROINE_WHAT_DO_YOU_MEAN);
    bool samePage = false;
    for (const Said& s : said)
      if (s.text == page) samePage = s.waits && s.speakerMark == talk::kPuzzled;
    EXPECT_TRUE(samePage);
    // The wind spirit's presence swaps lines as well as adding them. Of the NAMED and plain
    // trouble lines exactly one plays, and likewise of the two big lake lines.
    EXPECT_EQ(Count(t::VUVE_ONLY_AN_APPRENTICE), vuve ? 1 : 0);
    EXPECT_EQ(Count(t::HEROINE_HUFF), vuve ? 1 : 0);
    EXPECT_EQ(Count(t::HEROINE_WHAT_TROUBLE_NAMED), vuve ? 1 : 0);
    EXPECT_EQ(Count(t::HEROINE_WHAT_TROUBLE), vuve ? 0 : 1);
    EXPECT_EQ(Count(t::VUVE_BIG_LAKE), vuve ? 1 : 0);
    EXPECT_EQ(Count(t::HEROINE_BIG_LAKE_ALONE), vuve ? 0 : 1);
    EXPECT_EQ(said.back().text, Cells(texts::area_exit::WATER_SPIRIT_JOINS));
    EXPECT_EQ(said.back().speaker, nullptr);
  }
  // Every exit plays it again; with no companion record left only the notice remains.
  Prepare(20201);
  // With every record marked active there is none free for the water spirit to appear in. This
  // comes after Prepare, so only the exit scene meets the full pool.
  for (Companion* s : gg.g_CompanionPool) s->active = 1;
  Leave(99, 20300, 2);
  // The records are released again so that the full pool does not outlast the scene. Ownership
  // must have been granted even though he never appeared.
  for (Companion* s : gg.g_CompanionPool) s->active = 0;
  EXPECT_TRUE(Owns(kWater));
  EXPECT_EQ(Count(t::RUR_HELLO), 0);
  EXPECT_EQ(said.back().text, Cells(texts::area_exit::WATER_SPIRIT_JOINS));
}

TEST_F(UndergroundLakeTest, TheSealingStoneGoesBackOnItsAltar) {
  // Both flags start at 1 so that the scene's step to 2 can be seen.
  runner->SetFlag(flags::kChapter, 1, 0);
  runner->SetFlag(flags::kStageLake, 1, 0);
  Prepare(20503, {kWind, kWater});
  // The timer is stopped by hand, so finding it on afterwards shows that the scene started it.
  gg.g_StageTimer.on = 0;
  Character* stone = Place(20501, chars::Kind::kSealingStone, 0, 6400);
  ASSERT_NE(stone, nullptr);
  // A state other than 0 makes the 0 checked below evidence that the scene reset the stone.
  stone->state = 3;
  Leave(1, 20504, 1);
  EXPECT_EQ(stone->x, 13920);
  EXPECT_GE(stone->y, 2560) << "on the altar, or fallen from its place where this room has none";
  EXPECT_EQ(stone->state, 0);
  ASSERT_NE(Find(texts::area_exit::SEALING_STONE_BACK), nullptr);
  EXPECT_EQ(Find(texts::area_exit::SEALING_STONE_BACK)->speaker, nullptr);
  EXPECT_EQ(said.back().text, Cells(texts::area_exit::WATER_SPIRIT_TRUE_PACT));
  EXPECT_EQ(Find(t::RUR_PUT_IT_BACK)->speaker, FindActive(kWater));
  EXPECT_EQ(said.size(), 12u);
  EXPECT_EQ(gg.g_StageTimer.on, 1);
  EXPECT_EQ(runner->GetFlag(flags::kChapter), 2);
  EXPECT_EQ(runner->GetFlag(flags::kStageLake), 2);
  // Here the scene replaces the exit she took: she left for 20504, but the request names 900101.
  ExpectRequest(0, 900101, 0, 2);

  // Without a stone in the room the notice still shows.
  runner->SetFlag(flags::kChapter, 1, 0);
  Prepare(20503, {kWater});
  Leave(1, 20504, 1);
  EXPECT_EQ(Count(texts::area_exit::SEALING_STONE_BACK), 1);
  ExpectRequest(0, 900101, 0, 2);

  // Without the water spirit only the first beats: she walks on as the map says.
  runner->SetFlag(flags::kChapter, 1, 0);
  Prepare(20503);
  Place(20501, chars::Kind::kSealingStone, 0, 6400);
  // Stopped again, because the full scene above turned it on. It must stay off when the scene
  // breaks off early.
  gg.g_StageTimer.on = 0;
  Leave(1, 20504, 1);
  EXPECT_TRUE(said.empty());
  EXPECT_EQ(runner->GetFlag(flags::kChapter), 1);
  EXPECT_EQ(gg.g_StageTimer.on, 0);
  // The exit passes through unchanged, unlike the redirect to 900101 when the water spirit is
  // there.
  ExpectRequest(1, 20504, 0, 1);
}

}  // namespace
