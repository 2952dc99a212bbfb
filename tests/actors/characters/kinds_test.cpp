// Setting characters up from the kind table: values by difficulty, names, flags and spawning.
#include <cstring>
#include <string>

#include "characters_fixture.h"
#include "actors/character_kinds.h"
#include "core/voice_bank.h"
#include "world/collision.h"
#include "texts/characters.h"

namespace chars_test {
namespace {

// What a kind's row does, for every kind and difficulty (easy, normal, anything else hard): a
// character of it stands in its body's box, the one the map compiler places it by, on the floor,
// after the heroine; it falls to the row's hit points in one-point hits, scoring the row's points,
// and then a boss is left dying where it stands while anything else is gone. No kind is weaker or
// worth less on a harder difficulty.
TEST_F(CharacterTest, EveryKindStandsInItsBodyAndFallsToItsRowsHitPoints) {
  for (const chars::Body& body : chars::kBodies) {
    const chars::KindDef& row = *chars::FindKind(Id(body.kind));
    int32_t hitsAt[3] = {}, pointsAt[3] = {};  // easy, normal, hard
    for (const int32_t difficulty : {1, 2, 3, 0, 7}) {
      SCOPED_TRACE(testing::Message() << "kind " << Id(body.kind) << ", difficulty " << difficulty);
      Tear();
      Build(difficulty);
      const int column = difficulty >= 1 && difficulty <= 3 ? difficulty - 1 : 2;
      Character* c = SpawnCharacter(0, body.kind, 0, 6400, kFloorY, 1, nullptr, 1);
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->kind, body.kind);
      EXPECT_EQ(c->width, body.width);
      EXPECT_EQ(c->height, body.height);
      EXPECT_EQ(c->y + c->height, kFloorY);
      EXPECT_EQ(c->target, p);
      EXPECT_EQ(*c->hp, *c->hpMax);

      gg.g_Progress.score = 0;
      int32_t hits = 0;
      while (c->active && c->state != Action::kDying && hits <= row.hp[column]) {
        c->hurtTimer[1] = 0;
        c->TakeDamage(1, 1);
        ++hits;
      }
      EXPECT_EQ(hits, row.hp[column]);
      EXPECT_EQ(gg.g_Progress.score, row.score[column]);
      const bool boss = (row.flags & chars::kBoss) != 0;
      EXPECT_EQ(c->active, boss ? 1 : 0);
      EXPECT_EQ(c->state == Action::kDying, boss);
      hitsAt[column] = hits;
      pointsAt[column] = gg.g_Progress.score;
    }
    SCOPED_TRACE(testing::Message() << "kind " << Id(body.kind) << " by difficulty");
    EXPECT_LE(hitsAt[0], hitsAt[1]);
    EXPECT_LE(hitsAt[1], hitsAt[2]);
    EXPECT_LE(pointsAt[0], pointsAt[1]);
    EXPECT_LE(pointsAt[1], pointsAt[2]);
  }
}

// And what its flags do, for every kind: a neutral one is in nobody's fight (the hits of the
// heroine's side pass it by); a stomp hurts it as any hit would unless it is stomp-proof; standing
// on a lift it rides it unless it never rides; walls and the area's top edge stop it as its
// collision class says; and once far outside the area it is gone unless it is always awake.
TEST_F(CharacterTest, EveryKindDoesWhatItsRowsFlagsSay) {
  constexpr int32_t kEmpty = 0, kSolid = 1;  // the blocks of an empty and a solid cell
  for (const chars::Body& body : chars::kBodies) {
    const chars::KindDef& row = *chars::FindKind(Id(body.kind));
    SCOPED_TRACE(testing::Message() << "kind " << Id(body.kind));
    Tear();
    Build(2);
    Character* lift = Stand(Kind::kChainLift, 3200);
    Character* rider = SpawnCharacter(0, body.kind, 0, 3200, lift->y, 1, nullptr, 1);
    ASSERT_NE(rider, nullptr);
    // (A swimmer out of the water moves nowhere: the empty cells hold it before the lift could.)
    const bool airFree = !collision::BlockStops(row.mapClass, kEmpty, true);
    EXPECT_EQ(rider->ridingOn == lift, airFree && (row.flags & chars::kNoRide) == 0);
    rider->Remove();
    lift->Remove();

    Character* c = Stand(body.kind, 9600);
    PutHeroine(c->x, kFloorY);
    EXPECT_EQ(p->DamageArea(0, 0, 0, p->side), (row.flags & chars::kNeutral) ? 0 : 1);
    EXPECT_EQ(c->CanBeHit(0), (row.flags & chars::kStompProof) ? 0 : c->CanBeHit(1));

    const int32_t wallColumn = (c->x + c->width - 1) / kCell + 1;
    for (int32_t r = 0; r < kFloorRow; ++r) Block(wallColumn, r, kSolid);
    int32_t dx = 0;
    c->ProbeMoveX(wallColumn * kCell - (c->x + c->width) + kCell, 0, &dx);
    EXPECT_EQ(dx < kCell, collision::BlockStops(row.mapClass, kSolid, false)) << "into a wall";
    const int32_t y = c->y;
    c->y = 0;
    int32_t dy = 0;
    c->ProbeMoveY(0, -kCell, &dy, nullptr);
    EXPECT_EQ(dy == 0, collision::EdgeStops(row.mapClass, collision::Edge::kTop)) << "through the top";
    c->y = y;

    c->y = area->height + 650;
    c->Update();
    EXPECT_EQ(c->active, (row.flags & chars::kAlwaysAwake) ? 1 : 0) << "far outside the area";
  }
}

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
