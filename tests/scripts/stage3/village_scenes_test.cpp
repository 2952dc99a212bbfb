// The hot-spring village's scenes: the three arrivals by the spirits she owns and the girl who
// leads her to the chief, the chief's request and thanks by the fire quest's flag, and the
// travelling wizard who arrives at dusk as she leaves.
#include "scripts/story_scene_fixture.h"
#include "scripts/story_flags.h"

#include "render/palette_modes.h"
#include "texts/area_exit.h"
#include "texts/characters.h"
#include "texts/stage3.h"

namespace {

namespace t = texts::stage3;
constexpr int32_t kWind = core::kWindSpirit, kFire = core::kFireSpirit, kWater = core::kWaterSpirit,
                  kEarth = core::kEarthSpirit;
// The tests place the girl under this id and look her up by it again to see whether she is still
// in the room.
constexpr int32_t kGirl = 2001;

using VillageTest = StorySceneTest;

TEST_F(VillageTest, ArrivalByTheSpiritsSheOwnsThenTheGirlLeadsHerOn) {
  struct Case {
    const char* what;
    std::vector<int32_t> spirits;
    const char* first;  // the branch's first line
    int32_t speakerKind;  // who says it: a spirit's kind, 0 for the heroine
  };
  // The earth spirit decides first, whoever else is with her. The wind and water spirits count as
  // a pair only without him, and the wind spirit alone gets the same opening as nobody.
  const Case cases[] = {
      {"A: the earth spirit", {kEarth}, t::VEV_ALREADY_HERE, kEarth},
      {"A even with the wind and water spirits", {kWind, kWater, kEarth}, t::VEV_ALREADY_HERE, kEarth},
      {"B: the wind and water spirits", {kWind, kWater}, t::HEROINE_FINALLY, 0},
      {"C: the wind spirit alone", {kWind}, t::HEROINE_SMELLS_HOT_SPRING, 0},
      {"C: nobody", {}, t::HEROINE_SMELLS_HOT_SPRING, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runner->ClearFlags(1);
    Prepare(30200, c.spirits);
    // She is placed after Prepare and before Enter, so that the scene finds her in the room when
    // it starts.
    Character* girl = Place(kGirl, chars::Kind::kChild, 32, 320);
    ASSERT_NE(girl, nullptr);
    Enter();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said[0].text, Cells(c.first));
    // A spirit is recognised by its kind, but the heroine by being the very same object, so 0
    // never has to match a real kind.
    if (c.speakerKind) EXPECT_EQ(said[0].speaker->kind, c.speakerKind);
    else EXPECT_EQ(said[0].speaker, GetPlayer());
    // This compares pointers, not words. It works because the table holds the same constant that
    // is named here.
    EXPECT_EQ(Count(t::RUR_SULPHUR), c.first == t::HEROINE_FINALLY ? 1 : 0);
    EXPECT_EQ(Count(t::VEV_CANNOT_WAIT), c.speakerKind == kEarth ? 1 : 0);
    ASSERT_NE(Find(t::GIRL_ARE_YOU_THE_WITCH), nullptr);
    EXPECT_EQ(Find(t::GIRL_ARE_YOU_THE_WITCH)->speaker, girl);
    EXPECT_EQ(said.back().text, Cells(t::HEROINE_WAIT_FOR_ME));
    // Anything from x 40 to 360 is accepted.
    EXPECT_NEAR(girl->x, 200, 160) << "she ran back toward the chief's house (within the arrival margin)";
    EXPECT_EQ(girl->facing, 1);
    // Nobody calls Leave in this test: the entry scene itself asks for the move to the chief's
    // house.
    ExpectRequest(0, 30202, 0, 1);
    // Meeting the girl must not start the quest. The flag first moves in the chief's house, where
    // 0 becomes 1.
    EXPECT_EQ(runner->GetFlag(flags::kFireQuest), 0);
  }
}

TEST_F(VillageTest, WithoutTheGirlNobodyMeetsHerAndTheWayStillLeadsToTheChief) {
  Prepare(30200);
  Enter();
  // No girl was placed, so her lines must drop out while the heroine's own opening and the move to
  // 30202 stay the same.
  EXPECT_EQ(Count(t::GIRL_ARE_YOU_THE_WITCH), 0);
  EXPECT_EQ(Count(t::HEROINE_SMELLS_HOT_SPRING), 1);
  ExpectRequest(0, 30202, 0, 1);
}

TEST_F(VillageTest, AfterTheRequestTheGirlIsGoneAndNothingPlays) {
  runner->SetFlag(flags::kFireQuest, 1, 0);
  Prepare(30200, {kEarth});
  Place(kGirl, chars::Kind::kChild, 32, 320);
  Enter();
  EXPECT_TRUE(said.empty());
  // She was placed just before the entry, so her absence now means that the entry took her out.
  EXPECT_EQ(FindEntityById(kGirl), nullptr);
  // All zeros means that no move was requested, so the heroine stays in the village.
  ExpectRequest(0, 0, 0, 0);
}

TEST_F(VillageTest, TheChiefsHouseByTheFireQuest) {
  struct Case {
    const char* what;
    int32_t quest;
    int32_t questAfter;
    int lines;
    std::vector<int32_t> request;
  };
  // Even quest values play a scene and step on by one, 0 to 1 and 2 to 3. Odd values are silent
  // and stay put, and only the thanks at 2 sends her elsewhere.
  const Case cases[] = {
      {"0: his request", 0, 1, 18, {0, 0, 0, 0}},
      {"1: nothing more to say", 1, 1, 0, {0, 0, 0, 0}},
      {"2: his thanks and the fire spirit's pact", 2, 3, 17, {0, 900101, 0, 3}},
      {"3: nothing more to say", 3, 3, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runner->ClearFlags(1);
    // The quest is set after the flags are cleared; the other way round every case would run as
    // quest 0.
    runner->SetFlag(flags::kFireQuest, c.quest, 0);
    runner->SetFlag(flags::kChapter, 2, 0);
    runner->SetFlag(flags::kStageVolcano, 1, 0);
    // The fire spirit has to be among them, since at quest 2 he is expected to speak a line
    // himself.
    Prepare(30202, {kWind, kWater, kFire});
    Character* chief = Place(2201, chars::Kind::kAdult, 32, 4800);
    Character* girl = Place(2202, chars::Kind::kChild, 32, 4160);
    Character* villager = Place(2203, chars::Kind::kAdult, 8, 5440);
    Enter();
    EXPECT_EQ(said.size(), static_cast<size_t>(c.lines));
    EXPECT_EQ(runner->GetFlag(flags::kFireQuest), c.questAfter);
    ExpectRequest(c.request[0], c.request[1], c.request[2], c.request[3]);
    if (c.quest == 0) {
      EXPECT_EQ(said[0].speaker, girl);
      // The chief carries 12 of the 18 lines of his request.
      EXPECT_EQ(CountBy(chief), 12);
      EXPECT_EQ(Find(t::HEROINE_UM)->speakerMark, talk::kFlyingDrops);
    }
    if (c.quest == 2) {
      EXPECT_EQ(runner->GetFlag(flags::kChapter), 3);
      EXPECT_EQ(runner->GetFlag(flags::kStageVolcano), 2);
      EXPECT_EQ(Find(t::SILENCE)->speaker->kind, kFire);
      EXPECT_EQ(Find(t::GIRL_FIRE_SPIRIT)->speaker, girl);
      EXPECT_EQ(Find(t::VILLAGER_THE_REAL_ONE)->speaker, villager);
      EXPECT_EQ(Find(t::VILLAGER_THE_REAL_ONE)->speakerMark, talk::kFlyingDrops);
      // The pact notice comes last and belongs to nobody: it has no speaker, an empty plate and a
      // voice of -1000.
      const Said& notice = said.back();
      EXPECT_EQ(notice.text, Cells(t::FIRE_SPIRIT_TRUE_PACT));
      EXPECT_EQ(notice.speaker, nullptr);
      EXPECT_TRUE(notice.plate.empty());
      EXPECT_EQ(notice.voice, -1000);
    } else {
      // This covers quests 0, 1 and 3: taking on the request does not advance the chapter, only
      // the thanks does.
      EXPECT_EQ(runner->GetFlag(flags::kChapter), 2);
    }
  }
}

// With no villagers placed and no spirits owned, the 17 lines of thanks shrink to 2, yet the quest
// flag and the move must come out as in the full scene.
TEST_F(VillageTest, TheChiefsHouseWithNobodyInItStillMovesTheQuestOn) {
  runner->SetFlag(flags::kFireQuest, 2, 0);
  Prepare(30202);
  Enter();
  // Only her refusal of a reward, and the notice.
  EXPECT_EQ(said.size(), 2u);
  EXPECT_EQ(said.back().text, Cells(t::FIRE_SPIRIT_TRUE_PACT));
  EXPECT_EQ(runner->GetFlag(flags::kFireQuest), 3);
  ExpectRequest(0, 900101, 0, 3);
}

TEST_F(VillageTest, TheTravellingWizardArrivesAtDuskOnEveryYes) {
  // Both palette values start at 0, so the 1 found later is the scene's doing. They are set once,
  // before the loop, and not again for the second pass.
  g_PaletteMode = 0;
  area->paletteMode = 0;
  // The second pass clears no flags, so the wizard must come again although he has already been
  // met.
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    Prepare(30200);
    // The answer has to be in place before Leave, because the question is asked while she is
    // leaving.
    answer = kYes;
    Leave(99, 0, 2);
    ExpectRequest(99, 0, 0, 2);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said[0].text, Cells(texts::area_exit::LEAVE_QUESTION));
    const Said* first = Find(t::WIZARD_ANYONE);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->speaker, nullptr);
    EXPECT_EQ(first->plate, Cells(texts::characters::WIZARD));
    // He may stand anywhere from x 320 to 960 by the end of the scene.
    EXPECT_NEAR(first->speaker->x, 640, 320);
    // The leave question is one of the six, which leaves five lines for the talk that follows a
    // yes.
    EXPECT_EQ(said.size(), 6u);
    EXPECT_EQ(g_PaletteMode, 1) << "the evening stays";
    EXPECT_EQ(area->paletteMode, 1);
  }
  Prepare(30200);
  answer = kNo;
  Leave(99, 0, 2);
  // A no cancels the exit altogether: where a yes kept 99, 0, 0, 2, the request is now all zeros.
  ExpectRequest(0, 0, 0, 0);
  EXPECT_EQ(said.size(), 1u) << "only the question";
}

}  // namespace
