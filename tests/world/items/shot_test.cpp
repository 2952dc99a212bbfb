/*
 * Shots are spawned into the shared pool and stepped one by one with Update, on a block grid that
 * each test lays out for itself. Lifetime, walls, floor and hits all end a shot the same way, by
 * clearing its active flag, so the tests tell them apart by the step count or by what is left in
 * the pool. Steering is read from motionA, the heading in hundredths of a degree, with 9000
 * pointing right. Victims are found through the list of combatants, so enemies must be added to
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actors/character.h"
#include "items_fixture.h"
#include "world/entity_list.h"
#include "world/shot.h"

namespace {

using ShotTest = ItemsFixture;

int32_t StepsToEnd(Shot* s, int32_t limit = 70000) {
  // The ending step is counted, and 0 means still active at the limit. That limit lies above the
  // 16-bit range, so a lifetime wrapped round from 0 would show up as a wrong count.
  for (int32_t step = 1; step <= limit; ++step) {
    s->Update();
    if (!s->active) return step;
  }
  return 0;
}

Character& Enemy(int slot, int32_t x, int32_t y) {
  Character& c = *gg.g_CharacterPool[slot];
  c.InitBase({.side = 2, .width = 400, .height = 400, .drawMode = 1});
  c.x = x;
  c.y = y;
  c.hpValue = c.hpMaxValue = 10;
  gg.g_Combatants->Add(&c);
  return c;
}

TEST_F(ShotTest, BoltEndsAtAWallOrWhenItsLifetimeRunsOut) {
  struct Case {
    int32_t variant;
    bool wall;
    int32_t steps;
  } cases[] = {
      {30, false, 30},
      {30, true, 3},   // 40 a step: the wall 100 ahead of its front stops it in the third step
      {0, false, 1},   // no lifetime at all ends it at once instead of wrapping round
      {-5, false, 1},
  };
  for (const Case& c : cases) {
    // Writes the column in every case, since the wall of an earlier case would otherwise still
    // stand.
    for (int32_t r = 0; r < 30; ++r) At(20, r).block = c.wall ? 1 : 0;
    // The bolt is 200 wide, so its front starts 100 short of column 20. Moves of 40 bring it to
    // 40, 80 and then 120, past the wall's face in the third step.
    Shot* s = SpawnShot(ShotKind::kSpit, 1, 0, 20 * kCell - 200 - 100, 1000, c.variant, 0, 2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(StepsToEnd(s), c.steps) << c.variant << " wall " << c.wall;
  }
  Shot* flame = SpawnShot(ShotKind::kFlame, 0, 0, 1000, 1000, 0, 0, 2);
  ASSERT_NE(flame, nullptr);
  EXPECT_EQ(StepsToEnd(flame), 1);
}

TEST_F(ShotTest, UnknownKindOrFullPoolGivesNoShot) {
  EXPECT_EQ(SpawnShot(static_cast<ShotKind>(9065), 0, 0, 0, 0, 0, 0, 2), nullptr);
  EXPECT_EQ(Active(gg.g_ShotPool), 0);
  for (int i = 0; i < kShotPoolSize; ++i) ASSERT_NE(SpawnShot(ShotKind::kGlowingOrb, 0, 0, 0, 0, 0, 0, 2), nullptr);
  EXPECT_EQ(SpawnShot(ShotKind::kGlowingOrb, 0, 0, 0, 0, 0, 0, 2), nullptr);
}

TEST_F(ShotTest, HomingOrbTurnsFromItsTwentySecondStepUntilOnTarget) {
  Player target;
  Shot* s = SpawnShot(ShotKind::kHomingShot, 1, 0, 3000, 3000, 0, 0, 2);
  ASSERT_NE(s, nullptr);
  // At this distance the orb's own sideways movement hardly changes the bearing.
  target.x = 3000 + 100 + 100000;  // far to the right, level with the orb's centre
  target.y = 3000 + 100;
  s->target = &target;
  std::vector<int32_t> headings;
  for (int i = 0; i < 120; ++i) {
    // Keeps the target level with the orb's centre as the orb moves, so the wanted heading stays
    // at 9000.
    target.y = s->y + 100;
    s->Update();
    headings.push_back(s->motionA);
  }
  EXPECT_EQ(headings[20], 0);
  EXPECT_EQ(headings[21], 0);   // step 22 decides the direction
  EXPECT_EQ(headings[22], 100);
  // Index 110 is step 111. Turning began in step 23 at 100 a step, so 89 turns give 8900.
  EXPECT_EQ(headings[110], 8900);
  EXPECT_EQ(headings[119], headings[112]);  // within 100 of the target: straight on
}

TEST_F(ShotTest, BombExplodesIntoABlastCentredOnItWhenItLandsOrRunsOut) {
  for (int32_t c = 0; c < 40; ++c) At(c, 20).block = 1;
  Shot* bomb = SpawnShot(ShotKind::kBomb, 1, 0, 3000, 20 * kCell - 400, 0, 0, 2);
  ASSERT_NE(bomb, nullptr);
  // The count is not used here; what matters is that the bomb is gone within 240 steps, and the
  // blast found below shows how it ended.
  StepsToEnd(bomb, 240);
  ASSERT_FALSE(bomb->active);
  Shot* blast = nullptr;
  for (Shot* s : gg.g_ShotPool)
    if (s->active && s->Kind() == ShotKind::kBlast) blast = s;
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->width, 800);
  EXPECT_EQ(blast->y + 400, 20 * kCell - 80);  // the landed bomb's centre

  // Frees the first blast's slot along with the rest, so the second bomb starts from an empty
  // pool.
  for (Shot* s : gg.g_ShotPool) s->Deactivate();
  for (int32_t c = 0; c < 40; ++c) At(c, 20).block = 0;
  // With the floor removed, the area is made deep enough for the bomb to keep falling until its
  // 240 steps run out.
  area().rows = 300;
  area().height = 300 * kCell;
  bomb = SpawnShot(ShotKind::kBomb, 1, 0, 3000, 0, 0, 0, 2);
  EXPECT_EQ(StepsToEnd(bomb), 240);
}

TEST_F(ShotTest, BoomerangComesBackAndVanishesNearItsLaunchPoint) {
  for (bool longLife : {false, true}) {
    Shot* s = SpawnShot(ShotKind::kBoomerang, 1, 0, 5000, 2000, 0, 0, 2);
    ASSERT_NE(s, nullptr);
    // The usual lifetime ends the shot on its way back, so only a longer one lets it reach the
    // launch point.
    if (longLife) s->lifetime = 1000;
    int32_t farthest = 0, steps = 0, lastX = 0;
    while (s->active && steps < 1000) {
      // Holds the place before the step that removes the shot, which is what the check near the
      // launch point needs.
      lastX = s->x;
      s->Update();
      ++steps;
      farthest = std::max(farthest, s->x);
      if (s->active) {
        EXPECT_LE(s->y, 2000 + 400);
      }
    }
    // 31 steps of 40 make 1240, and slowing from 400 to 0 by 5 takes 80 steps and covers 1600, so
    // it turns at 7840.
    EXPECT_EQ(farthest, 5000 + 31 * 40 + 1600);  // out at 400, then slowing by 5 a step
    if (!longLife) {
      EXPECT_EQ(steps, 200);  // its lifetime ends it before it is back
    } else {
      EXPECT_LT(lastX, 5000 + 320 + 40);
      EXPECT_GE(lastX, 5000 + 320 - 40);
    }
  }
}

TEST_F(ShotTest, MeteorsKeepTheirPlaceOnTheScreen) {
  Shot* shower = SpawnShot(ShotKind::kMeteorShower, 1, 0, 0, 0, 0, 0, 1);
  ASSERT_NE(shower, nullptr);
  int meteors = 0;
  for (int step = 0; step < 350 && shower->active; ++step) {
    // The camera moves before the shots do, so each meteor has to take up the new view in the same
    // step to keep its offset.
    camera().viewX += 30;
    shower->Update();
    for (Shot* s : gg.g_ShotPool) {
      if (!s->active || s->Kind() != ShotKind::kMeteor) continue;
      s->Update();
      EXPECT_EQ(s->x - camera().viewX, s->offsetX);
    }
    if (step % 56 == 0) ++meteors;
  }
  EXPECT_EQ(meteors, 7);
}

TEST_F(ShotTest, PiercingShotHurtsOneCombatantPerStepAndABoltEndsAtItsFirstHit) {
  Character& a = Enemy(0, 3000, 3000);
  Character& b = Enemy(1, 3000, 3000);
  Shot* orb = SpawnShot(ShotKind::kGlowingOrb, 1, 9000, 3000, 3000, 0, 0, 1);
  orb->motionB = 0;
  orb->Update();
  // Both enemies overlap the orb, but only one point is lost out of 20. The sum leaves open which
  // of them was hit.
  EXPECT_EQ(a.hpValue + b.hpValue, 19);
  EXPECT_TRUE(orb->active);
  Shot* bolt = SpawnShot(ShotKind::kSpit, 1, 0, 3000, 3100, 30, 0, 1);
  bolt->motionB = 0;
  bolt->Update();
  // Its lifetime of 30 has barely begun, so it is the hit that ends the bolt.
  EXPECT_FALSE(bolt->active);
}

// The two pellets fly alike against walls; only the seeking one steers, and only at first.
TEST_F(ShotTest, SeekingPelletSteersForItsFirstHundredFiftyStepsAndThePlainOneNever) {
  struct Case {
    ShotKind kind;
    int32_t headingAt10, headingAt150, headingAt190;
  } cases[] = {
      {ShotKind::kPellet, 0, 0, 0},
      {ShotKind::kSeekingPellet, 1000, 9000, 9000},  // 100 a step toward the target on its right, then held
  };
  for (const Case& c : cases) {
    Player target;
    Shot* s = SpawnShot(c.kind, 1, 0, 6000, 6000, 0, 0, 2);
    ASSERT_NE(s, nullptr);
    s->target = &target;
    std::vector<int32_t> headings;
    for (int i = 0; i < 190 && s->active; ++i) {
      // Level with the pellet and far to its right, wherever it goes.
      target.x = s->x + 100000;
      target.y = s->y + s->height / 2;
      s->Update();
      headings.push_back(s->motionA);
    }
    // Makes sure that the pellet lived through all 190 steps, which also keeps the indexes below
    // in range.
    ASSERT_EQ(headings.size(), 190u) << static_cast<int32_t>(c.kind);
    // Index 9 is the tenth step: ten turns of 100 give 1000. At that rate 9000 is reached at step
    // 90, well inside the steering time.
    EXPECT_EQ(headings[9], c.headingAt10) << static_cast<int32_t>(c.kind);
    EXPECT_EQ(headings[149], c.headingAt150) << static_cast<int32_t>(c.kind);
    EXPECT_EQ(headings[189], c.headingAt190) << static_cast<int32_t>(c.kind);
    s->Deactivate();
  }
}

}  // namespace
