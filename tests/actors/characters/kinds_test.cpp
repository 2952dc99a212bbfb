// Setting characters up from the kind table: values by difficulty, names, flags and spawning.
#include <cstring>
#include <string>

#include "characters_fixture.h"
#include "core/voice_bank.h"
#include "texts/characters.h"

namespace chars_test {
namespace {

struct KindCase {
  Kind kind;
  int32_t difficulty;
  int32_t width, height;
  int32_t hp, score;
  int32_t mapClass;
  int32_t side;
  int32_t alwaysAwake, canRide, stompProof, defeatState;
};

class KindTableTest : public CharacterTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindTableTest, SetsUpBoxHitPointsScoreAndFlags) {
  const KindCase k = GetParam();
  Tear();
  Build(k.difficulty);
  Character* c = SpawnCharacter(0, k.kind, 0, 6400, kFloorY, 1, nullptr, 1);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->kind, k.kind);
  EXPECT_EQ(c->width, k.width);
  EXPECT_EQ(c->height, k.height);
  EXPECT_EQ(*c->hp, k.hp);
  EXPECT_EQ(*c->hpMax, k.hp);
  EXPECT_EQ(c->score, k.score);
  EXPECT_EQ(c->mapClass, k.mapClass);
  EXPECT_EQ(c->side, k.side);
  EXPECT_EQ(c->alwaysAwake, k.alwaysAwake);
  EXPECT_EQ(c->canRide, k.canRide);
  EXPECT_EQ(c->stompProof, k.stompProof);
  EXPECT_EQ(c->defeatState, k.defeatState);
  EXPECT_EQ(c->y + c->height, kFloorY);  // yIsBottom
  EXPECT_EQ(c->target, p);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindTableTest,
    ::testing::Values(KindCase{Kind::kAdult, 2, 240, 800, 1, 0, 0, 0, 0, 1, 0, 0},
                      KindCase{Kind::kSlime, 2, 440, 200, 2, 80, 0, 2, 0, 1, 0, 0},
                      KindCase{Kind::kDrake, 2, 560, 320, 7, 600, 1, 2, 0, 0, 0, 0},
                      KindCase{Kind::kArmadillo, 1, 480, 200, 2, 200, 0, 2, 0, 1, 1, 0},
                      KindCase{Kind::kChainPiston, 3, 320, 320, 4, 160, 4, 2, 1, 0, 1, 0},
                      KindCase{Kind::kChainLift, 3, 320, 320, 4, 160, 4, 0, 1, 0, 0, 0},
                      KindCase{Kind::kSealingStone, 2, 320, 320, 10, 0, 0, 0, 0, 1, 0, 0},
                      // Bosses by difficulty: 1 easy, 2 normal, anything else hard.
                      KindCase{Kind::kKingSlime, 1, 960, 960, 24, 1600, 0, 2, 1, 0, 0, 30},
                      KindCase{Kind::kKingSlime, 2, 960, 960, 28, 2000, 0, 2, 1, 0, 0, 30},
                      KindCase{Kind::kKingSlime, 3, 960, 960, 36, 2400, 0, 2, 1, 0, 0, 30},
                      KindCase{Kind::kKingSlime, 7, 960, 960, 36, 2400, 0, 2, 1, 0, 0, 30},
                      KindCase{Kind::kSalamander, 1, 720, 400, 120, 5600, 4, 2, 1, 0, 0, 30},
                      KindCase{Kind::kGoblinTank, 2, 3200, 960, 160, 8000, 4, 0, 1, 0, 0, 30},
                      KindCase{Kind::kRivalWitch, 3, 240, 560, 320, 16000, 0, 2, 1, 1, 0, 30},
                      KindCase{Kind::kDarkWitch, 2, 800, 800, 800, 100000, 0, 2, 0, 1, 0, 0}));

TEST(PickByDifficulty, FirstSecondOrThird) {
  const int32_t saved = gg.g_Difficulty;
  const struct {
    int32_t difficulty, expected;
  } cases[] = {{1, 10}, {2, 20}, {3, 30}, {0, 30}, {-1, 30}, {4, 30}};
  for (const auto& c : cases) {
    gg.g_Difficulty = c.difficulty;
    EXPECT_EQ(gg.PickByDifficulty(10, 20, 30), c.expected) << c.difficulty;
  }
  gg.g_Difficulty = saved;
}

TEST_F(CharacterTest, TownsfolkTakeTheirNameFromTheVariant) {
  const struct {
    Kind kind;
    int32_t variant;
    const char* name;
    int32_t voice, rightOffset, wanders;
  } cases[] = {
      {Kind::kAdult, 8, texts::characters::UNCLE, 1500, 4, 0},  {Kind::kAdult, 48, texts::characters::UNCLE, 1500, 4, 0},
      {Kind::kAdult, 4, "", 0, 4, 0},                           {Kind::kAdult, 200, "", 0, 4, 0},
      {Kind::kChild, 0, texts::characters::GIRL, 5000, 8, 1},   {Kind::kChild, 40, texts::characters::BOY, 4000, 4, 0},
      {Kind::kChild, 64, texts::characters::DOG, -1000, 4, 0},  {Kind::kCat, 9, texts::characters::CAT, 4500, 4, 0},
  };
  for (const auto& t : cases) {
    Character* c = SpawnCharacter(0, t.kind, static_cast<uint16_t>(t.variant), 3200, kFloorY, 0, nullptr, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->name, t.name) << Id(t.kind) << "/" << t.variant;
    EXPECT_EQ(c->voice, t.voice) << Id(t.kind) << "/" << t.variant;
    EXPECT_EQ(c->baseFrame, t.variant);
    EXPECT_EQ(c->rightFrameOffset, t.rightOffset);
    EXPECT_EQ(c->wanders, t.wanders);
    EXPECT_EQ(c->side, 0);
    c->Remove();
  }
}

TEST_F(CharacterTest, PlacementNameReplacesTheKindsAndIsCutOnACharacterBoundary) {
  Character* named = SpawnCharacter(0, Kind::kAdult, 8, 3200, kFloorY, 0, "Teacher", 1);
  EXPECT_STREQ(named->name, "Teacher");
  Character* empty = SpawnCharacter(0, Kind::kAdult, 8, 3200, kFloorY, 0, "", 1);
  EXPECT_STREQ(empty->name, texts::characters::UNCLE);

  // 30 single bytes and a two-byte character: the pair does not fit in 31 bytes.
  std::string longName(30, 'a');
  longName += "\x82\xA0xx";
  Character* cut = SpawnCharacter(0, Kind::kAdult, 8, 3200, kFloorY, 0, longName.c_str(), 1);
  EXPECT_EQ(std::strlen(cut->name), 30u);
  std::string fits(29, 'a');
  fits += "\x82\xA0xx";
  Character* kept = SpawnCharacter(0, Kind::kAdult, 8, 3200, kFloorY, 0, fits.c_str(), 1);
  EXPECT_EQ(std::string(kept->name), fits.substr(0, 31));
}

TEST_F(CharacterTest, UnknownKindLeavesTheSlotFree) {
  const int32_t before = ActiveCharacters();
  EXPECT_EQ(SpawnCharacter(5, static_cast<chars::Kind>(6999), 0, 3200, kFloorY, 0, nullptr, 1), nullptr);
  EXPECT_EQ(SpawnMinion(static_cast<chars::Kind>(6001), 0, 3200, 3200, 0, 0), nullptr);
  EXPECT_EQ(ActiveCharacters(), before);
  EXPECT_EQ(FindEntityById(5), nullptr);
}

TEST_F(CharacterTest, FullPoolSpawnsNothing) {
  for (Character* c : gg.g_CharacterPool) c->active = 1;
  EXPECT_EQ(SpawnMinion(Kind::kBeetleHatchling, 0, 3200, 3200, 0, 0), nullptr);
  EXPECT_EQ(SpawnCharacter(0, Kind::kSlime, 0, 3200, kFloorY, 0, nullptr, 1), nullptr);
  for (Character* c : gg.g_CharacterPool) c->active = 0;
}

TEST_F(CharacterTest, PassiveTakesNoSideAndNeverAttacks) {
  Character* c = FirstFreeSlot(gg.g_CharacterPool);
  c->Init({.kind = Kind::kToad, .x = 3200, .y = kFloorY, .passive = true, .yIsBottom = true});
  EXPECT_EQ(c->side, 0);
  PutHeroine(3200 - 1000, kFloorY);
  Step(*c, 5);
  EXPECT_NE(c->state, Action::kMain);
}

TEST_F(CharacterTest, TravelSpeedOfPistonAndLift) {
  const struct {
    Kind kind;
    int32_t param1, expected;
  } cases[] = {{Kind::kChainPiston, 0, 10}, {Kind::kChainLift, 0, 10}, {Kind::kChainPiston, 25, 25},
               {Kind::kChainLift, -30, 30}};
  for (const auto& t : cases) {
    Character* c = FirstFreeSlot(gg.g_CharacterPool);
    c->Init({.kind = t.kind, .x = 3200, .y = 3200, .zone = {0, 1600, 6400, 4800}, .param1 = t.param1});
    EXPECT_EQ(c->param1, t.expected) << Id(t.kind) << " " << t.param1;
    c->Remove();
  }
}

TEST_F(CharacterTest, LiftIsSolidFromTheStartAndWhoStandsOnItRidesIt) {
  Character* lift = Stand(Kind::kChainLift, 3200);
  EXPECT_TRUE(gg.g_SolidEntities->Contains(lift));
  Character* rider = SpawnCharacter(0, Kind::kSlime, 0, 3200, lift->y - 5, 0, nullptr, 1);
  EXPECT_EQ(rider->ridingOn, lift);
}

}  // namespace
}  // namespace chars_test

namespace chars_test {
namespace {

TEST_F(CharacterTest, RivalWitchOwnsHerVoiceBankWithItsScriptedRolls) {
  Character* witch = Stand(Kind::kRivalWitch, 6400);
  ASSERT_NE(witch, nullptr);
  ASSERT_NE(witch->voiceBank, nullptr);
  const struct {
    int32_t group, length;
    uint8_t rolls[6];
  } cases[] = {{1, 4, {0, 100, 30, 100}}, {2, 4, {0, 100, 30, 100}}, {5, 2, {0, 50}}, {9, 6, {0, 30, 0, 50, 0, 70}},
               {3, 0, {}}, {8, 0, {}}};
  for (const auto& t : cases) {
    const VoiceGroup& g = witch->voiceBank->groups[t.group];
    ASSERT_EQ(g.orderLength, t.length) << "group " << t.group;
    for (int i = 0; i < t.length; ++i) EXPECT_EQ(g.order[i], t.rolls[i]) << "group " << t.group << " roll " << i;
  }
  witch->Remove();
  EXPECT_EQ(witch->voiceBank, nullptr);
}

}  // namespace
}  // namespace chars_test
