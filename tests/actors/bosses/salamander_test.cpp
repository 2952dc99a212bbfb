// The salamander's ring of fire at a middle distance and its breath close in front.
#include "actors/characters/characters_fixture.h"

namespace chars_test {
namespace {

using BossTest = CharacterTest;

TEST_F(BossTest, SalamanderRingsAtMiddleDistanceAndBreathesCloseInFront) {
  Character* sal = SpawnCharacter(0, Kind::kSalamander, 0, 9600, kFloorY - 400, 0, nullptr, 0);
  ASSERT_NE(sal, nullptr);
  // 3.5 cells-ish away to the left, level: not near (2500), but near (4800).
  PutHeroine(sal->x - 3500, sal->y + sal->height);
  sal->UpdateAi();
  ASSERT_EQ(sal->state, Action::kSalamanderRing);
  EXPECT_EQ(sal->cooldown, 240);
  sal->Update();
  EXPECT_EQ(ActiveShots(ShotKind::kFireRing), 8) << "a ring of eight";
  EXPECT_EQ(sal->state, Action::kNormal);

  // Close in front, standing a little lower than it: the breath, once the cooldown is over.
  sal->cooldown = 0;
  PutHeroine(sal->x - 1200, sal->y + sal->height + 200);
  sal->UpdateAi();
  ASSERT_EQ(sal->state, Action::kSalamanderBreath);
  EXPECT_EQ(sal->cooldown, 480);
  int32_t flames = 0;
  for (int i = 0; i < 400 && sal->state == 26; ++i) {
    sal->Update();
    flames = std::max(flames, ActiveShots(ShotKind::kFlame));
  }
  EXPECT_EQ(sal->state, Action::kNormal);
  EXPECT_EQ(flames, 8) << "one flame every five steps for forty steps";
}

TEST_F(BossTest, SalamanderTurnsAboutWhenTheHeroineClimbsAboveItNearTheTop) {
  Character* sal = SpawnCharacter(0, Kind::kSalamander, 0, 9600, 2000, 0, nullptr, 0);
  ASSERT_NE(sal, nullptr);
  sal->cooldown = 100;  // no attack replaces the turn-about
  PutHeroine(sal->x - 8000, 1800);
  sal->UpdateAi();
  EXPECT_EQ(sal->state, Action::kSalamanderTurnAbout);
  int i = 0;
  for (; i < 5000 && sal->state == 29; ++i) sal->Update();
  EXPECT_EQ(sal->state, Action::kNormal) << "out of the room and back";
  EXPECT_EQ(sal->facing, 1);
  EXPECT_GE(sal->x, 3000);
}

}  // namespace
}  // namespace chars_test
