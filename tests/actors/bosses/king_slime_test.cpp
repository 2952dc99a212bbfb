// The king slime's cycle of leaps and throws, and where the thrown slime flies.
#include "actors/characters/characters_fixture.h"

namespace chars_test {
namespace {

using BossTest = CharacterTest;

TEST_F(BossTest, KingSlimeLeapsEvery560StepsAndThrowsHalfWayBetween) {
  Character* slime = Stand(Kind::kKingSlime, 9600, 0);
  ASSERT_NE(slime, nullptr);
  PutHeroine(1600, kFloorY);
  slime->ticks = 1;  // the cycle is counted on its step clock
  int32_t leaps[3] = {}, throws[3] = {};
  int32_t nLeaps = 0, nThrows = 0, last = 0;
  for (int32_t step = 1; step <= 1800; ++step) {
    slime->UpdateAi();
    if (slime->state != last && slime->state == 36 && nLeaps < 3) leaps[nLeaps++] = step;
    if (slime->state != last && slime->state == 37 && nThrows < 3) throws[nThrows++] = step;
    last = slime->state;
    slime->Update();
    *p->hp = 5;  // the minions must not end the heroine's part in this
  }
  ASSERT_EQ(nLeaps, 3);
  ASSERT_EQ(nThrows, 3);
  EXPECT_EQ(leaps[1] - leaps[0], 560);
  EXPECT_EQ(leaps[2] - leaps[1], 560);
  // The cycle starts on a throw-free stretch: each leap is followed by a throw 256 steps on.
  const int32_t k = throws[0] < leaps[0] ? 1 : 0;
  EXPECT_EQ(throws[k] - leaps[0], 256);
  EXPECT_EQ(throws[k + 1] - leaps[1], 256);
}

TEST_F(BossTest, KingSlimeLeapLeavesTheGroundAndLandsBackInItsIdle) {
  Character* slime = Stand(Kind::kKingSlime, 9600, 0);
  ASSERT_NE(slime, nullptr);
  PutHeroine(1600, kFloorY);
  const int32_t floorY = slime->y;
  slime->ticks = 560;  // the decision reads the step clock before the step counts it
  Step(*slime);
  ASSERT_EQ(slime->state, Action::kSlimeLeap);
  int32_t highest = slime->y;
  for (int i = 0; i < 400 && slime->state == 36; ++i) {
    Step(*slime);
    highest = std::min(highest, slime->y);
  }
  EXPECT_EQ(slime->state, Action::kNormal);
  EXPECT_LT(highest, floorY - 1000) << "a leap of some height";
  EXPECT_EQ(slime->y, floorY);
  EXPECT_EQ(slime->airborne, 0);
}

struct ThrowCase {
  const char* name;
  int32_t heroineBottomAbove;  // tenths her bottom edge is above the floor
  int32_t vy, vx;
};

class KingSlimeThrow : public CharacterTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(KingSlimeThrow, MinionFliesByTheHeroinesHeight) {
  const ThrowCase& t = GetParam();
  Character* slime = Stand(Kind::kKingSlime, 9600, 0);
  ASSERT_NE(slime, nullptr);
  PutHeroine(6400, kFloorY - t.heroineBottomAbove);
  slime->ticks = 256;
  Step(*slime);
  ASSERT_EQ(slime->state, Action::kSlimeThrow);
  Character* minion = nullptr;
  for (int i = 0; i < 200 && !minion; ++i) {
    Step(*slime);
    for (Character* c : gg.g_CharacterPool)
      if (c->active && c->kind == Kind::kSlime) minion = c;
  }
  ASSERT_NE(minion, nullptr);
  // Thrown this very step: the throw is the speed it was given.
  EXPECT_EQ(minion->vy, t.vy);
  EXPECT_EQ(minion->vx, t.vx);
  EXPECT_EQ(minion->x, slime->x + slime->width / 2);
  for (int i = 0; i < 100 && slime->state == 37; ++i) Step(*slime);
  EXPECT_EQ(slime->state, Action::kNormal);
}

INSTANTIATE_TEST_SUITE_P(Heights, KingSlimeThrow,
                         ::testing::Values(ThrowCase{"level", 0, -250, -350},
                                           // Her top is above the slime's only when she stands high.
                                           ThrowCase{"above", 800, -500, -200}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(BossTest, KingSlimeWithAFullPoolThrowsNothingAndGoesOn) {
  Character* slime = Stand(Kind::kKingSlime, 9600, 0);
  ASSERT_NE(slime, nullptr);
  for (Character* c : gg.g_CharacterPool)
    if (!c->active) c->Init({.kind = Kind::kCat, .passive = true});
  slime->ticks = 256;
  Step(*slime);
  ASSERT_EQ(slime->state, Action::kSlimeThrow);
  for (int i = 0; i < 200 && slime->state == 37; ++i) Step(*slime);
  EXPECT_EQ(slime->state, Action::kNormal);
}

}  // namespace
}  // namespace chars_test
