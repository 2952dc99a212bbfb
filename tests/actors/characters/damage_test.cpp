// Hits and hurt timers, defeat with its score and heals, the dying of bosses, leaving the area.
#include "characters_fixture.h"
#include "render/blend_tables.h"

namespace chars_test {
namespace {

TEST_F(CharacterTest, HitKindsSetTheirOwnHurtTimers) {
  Character* c = Stand(Kind::kBomberGoblin, 6400);
  c->TakeDamage(1, 0);
  EXPECT_EQ(c->hurtTimer[0], 40);
  EXPECT_EQ(c->hurtTimer[1], 0);
  EXPECT_EQ(c->lastHitKind, 0);
  // The hit of kind 1 lands while the timer of kind 0 still stands at 40, and each kind fills only
  // its own timer.
  c->TakeDamage(1, 1);
  EXPECT_EQ(c->hurtTimer[1], 80);
  EXPECT_EQ(*c->hp, 6);
  EXPECT_EQ(c->blinkMode, 0);
  // Blinking is chosen in Update, not when the hit lands, and the same Update counts the timers
  // down: 40 becomes 39.
  c->Update();
  EXPECT_EQ(c->blinkMode, 2);
  EXPECT_EQ(c->hurtTimer[0], 39);
  EXPECT_FALSE(c->CanBeHit(0));
  EXPECT_FALSE(c->CanBeHit(1));
}

// The rows give n as 2, 6, 4 and again 6: a larger box makes more effects, but the one of 3200
// makes no more than the one of 960.
TEST_F(CharacterTest, ExplosionBurstHasTwoNPlusOneEffects) {
  const struct {
    int32_t w, h, effects;
  } cases[] = {{440, 200, 5}, {960, 960, 13}, {640, 640, 9}, {3200, 3200, 13}};
  for (const auto& t : cases) {
    for (Effect* e : gg.g_EffectPool) e->active = 0;
    SpawnExplosionBurst(3200, 3200, t.w, t.h);
    EXPECT_EQ(ActiveEffects(EffectKind::kExplosion), t.effects) << t.w << "x" << t.h;
  }
}

TEST_F(CharacterTest, DefeatScoresAndCrossingAThresholdHealsOrGivesCoins) {
  const struct {
    int32_t score, points, hpBelowMax, heals, coins;
  } cases[] = {
      {7900, 150, 1, 1, 0},       // normal threshold 8000
      {7900, 150, 0, 0, 100},     // full hearts: a hundred coins
      {7900, 16000, 2, 2, 0},     // 8000 and 16000 both passed
      {100, 150, 1, 0, 0},
  };
  for (const auto& t : cases) {
    gg.g_Progress.score = t.score;
    gg.g_Progress.money = 0;
    // The missing hit points decide what a crossed threshold gives: 7900 and 150 make 8050, which
    // heals one point if one is missing and pays a hundred coins if none is.
    gg.g_Progress.hp = gg.g_Progress.hpMax - t.hpBelowMax;
    Character* c = Stand(Kind::kRedFish, 6400);
    c->score = t.points;
    c->Defeat();
    EXPECT_EQ(c->active, 0);
    EXPECT_EQ(gg.g_Progress.score, t.score + t.points);
    EXPECT_EQ(gg.g_Progress.hp, gg.g_Progress.hpMax - t.hpBelowMax + t.heals);
    EXPECT_EQ(gg.g_Progress.money, t.coins);
  }
  // The score saturates rather than wrapping.
  gg.g_Progress.score = 2147483000;
  // Only 647 is left up to the largest int32_t, so adding 100000 must stop at that limit.
  Character* c = Stand(Kind::kRedFish, 6400);
  c->score = 100000;
  c->Defeat();
  EXPECT_EQ(gg.g_Progress.score, 2147483647);
}

TEST_F(CharacterTest, LastHitDefeatsWithBurstAndTouchSceneAfterLeavingTheWorld) {
  Character* c = SpawnCharacter(321, Kind::kSlime, 0, 6400, kFloorY, 0, nullptr, 1);
  c->TakeDamage(1, 1);
  EXPECT_EQ(c->active, 1);
  EXPECT_GE(ActiveEffects(EffectKind::kExplosion), 5);
  // The first hit started this timer; it is cleared so that the second can land without stepping
  // through the wait.
  c->hurtTimer[1] = 0;
  c->TakeDamage(1, 1);
  EXPECT_EQ(c->active, 0);
  EXPECT_EQ(*c->hp, 0);
  ASSERT_EQ(g_Scenes.size(), 1u);
  EXPECT_EQ(g_Scenes[0].kind, SceneKind::kTouch);
  EXPECT_EQ(g_Scenes[0].argument, c);
  // The handler copied the active flag at the moment of the call, so 0 here proves the order and
  // not only the final state.
  EXPECT_EQ(g_Scenes[0].argumentActive, 0) << "deactivated before the scene";
  EXPECT_EQ(FindEntityById(321), nullptr);

  // Already defeated: nothing again.
  const int32_t score = gg.g_Progress.score;
  c->Defeat();
  EXPECT_EQ(gg.g_Progress.score, score);
  EXPECT_EQ(g_Scenes.size(), 1u);
}

TEST_F(CharacterTest, PartDamageComesOffTheParent) {
  Character* shell = Stand(Kind::kHermitCrab, 6400);
  BossPart* part = shell->parts[0];
  ASSERT_NE(part, nullptr);
  part->parent = shell;
  const int32_t hp = *shell->hp;
  part->TakeDamage(1, 1);
  EXPECT_EQ(*shell->hp, hp - 1);
  // The hurt timer stays with the part that was struck, though the damage goes to the owner's hit
  // points.
  part->hurtTimer[1] = 0;
  part->TakeDamage(5, 1);
  EXPECT_EQ(shell->active, 0) << "the owner is defeated, not the part";
  EXPECT_EQ(part->active, 0) << "and its parts go with it";
  EXPECT_EQ(shell->parts[0], nullptr);
}

TEST_F(CharacterTest, DyingBossDefeatsTheOthersThenExplodesFor321Steps) {
  Character* boss = Stand(Kind::kKingSlime, 3200);
  Character* enemy = Stand(Kind::kSlime, 12000);
  Character* town = Stand(Kind::kAdult, 14000);
  gg.g_Progress.score = 0;
  boss->Defeat();
  EXPECT_EQ(boss->state, Action::kDying);
  EXPECT_EQ(gg.g_Progress.score, boss->score);
  boss->Defeat();  // dying already: no second score
  EXPECT_EQ(gg.g_Progress.score, boss->score);
  boss->Update();
  // The others fall in the boss's first update, not in Defeat itself; the slime still pays its 80,
  // and the town character is spared.
  EXPECT_EQ(enemy->active, 0);
  EXPECT_EQ(town->active, 1);
  EXPECT_EQ(gg.g_Progress.score, boss->score + 80);
  EXPECT_FALSE(boss->CanBeHit(1));
  // The update above is the first of the 321, so the count starts at 1.
  int steps = 1;
  while (boss->active && steps < 1000) {
    boss->Update();
    ++steps;
  }
  EXPECT_EQ(steps, 321);
  EXPECT_EQ(boss->blinkMode, 1);
}

TEST_F(CharacterTest, TwoDyingBossesDoNotRestartEachOther) {
  Character* a = Stand(Kind::kKingSlime, 3200);
  Character* b = Stand(Kind::kKingSlime, 9600);
  a->Defeat();
  b->Defeat();
  for (int i = 0; i < 10; ++i) {
    a->Update();
    b->Update();
  }
  // A dying boss defeats the others in its first update; if that began the other's dying anew, a
  // timer would stand below 10 here.
  EXPECT_EQ(a->stateTimer, 10);
  EXPECT_EQ(b->stateTimer, 10);
}

TEST_F(CharacterTest, LeavingTheAreaDefeatsEnemiesAndRemovesOthers) {
  Character* enemy = Stand(Kind::kSlime, 6400);
  Character* town = Stand(Kind::kAdult, 8000);
  Character* boss = Stand(Kind::kKingSlime, 9600);
  gg.g_Progress.score = 0;
  // At 650 below the area's height an enemy is past the limit, while the one placed at 639 further
  // down is still inside, so the limit lies between the two.
  for (Character* c : {enemy, town, boss}) c->y = area->height + 650;
  enemy->Update();
  town->Update();
  boss->Update();
  EXPECT_EQ(enemy->active, 0);
  EXPECT_EQ(town->active, 0);
  EXPECT_EQ(gg.g_Progress.score, 80) << "only the enemy scores";
  EXPECT_EQ(boss->active, 1) << "bosses never leave";

  Character* edge = Stand(Kind::kSlime, 6400);
  edge->y = area->height + 639;
  edge->Update();
  EXPECT_EQ(edge->active, 1);
}

TEST_F(CharacterTest, ContactKnocksTheHeroineBackAndGivesHerSafeTime) {
  Character* c = Stand(Kind::kSlime, 6400);
  PutHeroine(6400 + 100, kFloorY);
  p->facing = 1;
  const int32_t hp = *p->hp;
  c->Update();
  EXPECT_EQ(*p->hp, hp - 1);
  // She stands 100 to the right of the slime yet is thrown left: the push follows her facing of 1
  // and not the side the enemy is on.
  EXPECT_EQ(p->vx, -200) << "thrown away from where she looks";
  EXPECT_EQ(p->vy, -500);
  EXPECT_EQ(p->hurtTimer[0], 320);
  c->Update();
  EXPECT_EQ(*p->hp, hp - 1) << "safe while her timer runs";

  // Whether the enemy may touch at all, with her safe time spent each time.
  p->hurtTimer[0] = 0;
  c->hurtTimer[0] = 10;
  c->Update();
  EXPECT_EQ(*p->hp, hp - 1) << "a stomped enemy does not hurt by contact";
  // Cleared again so that the held state alone can be what stops the contact.
  c->hurtTimer[0] = 0;
  c->SetAction(Action::kHeld);
  c->Update();
  EXPECT_EQ(*p->hp, hp - 1) << "a held character does not hurt";
}

TEST_F(CharacterTest, ContactWithHerLastHitPointKnocksHerOut) {
  Character* c = Stand(Kind::kSlime, 6400);
  PutHeroine(6400 + 100, kFloorY);
  p->facing = 0;
  *p->hp = 1;
  c->Update();
  EXPECT_EQ(*p->hp, 0);
  EXPECT_EQ(p->state, 1);
  EXPECT_EQ(p->vx, 200);
  // A knock-out throws her up less than a plain hit does, 300 against 500, with the same 200
  // sideways.
  EXPECT_EQ(p->vy, -300);
  EXPECT_EQ(ActiveEffects(EffectKind::kKnockedOut), 1);
}

TEST_F(CharacterTest, TankWheelHurtsTheHeroineLikeAnyEnemy) {
  Character* tank = Stand(Kind::kGoblinTank, 6400);
  BossPart* wheel = nullptr;
  for (BossPart* part : tank->parts)
    if (part && part->kind == Kind::kTankWheel) wheel = part;
  ASSERT_NE(wheel, nullptr);
  PutHeroine(wheel->x, wheel->y + wheel->height);
  p->facing = 1;
  const int32_t hp = *p->hp;
  wheel->Update();
  EXPECT_EQ(*p->hp, hp - 1);
  EXPECT_EQ(p->hurtTimer[0], 320);
  EXPECT_EQ(p->vx, -200);
}

TEST_F(CharacterTest, HurtBlinkDrawsThroughTheRedTable) {
  Character* c = Stand(Kind::kBomberGoblin, 6400);
  BossPart* wheel = Stand(Kind::kGoblinTank, 16000)->parts[7];
  ASSERT_NE(wheel, nullptr);
  PutHeroine(1600, kFloorY);
  for (Character* hurt : {c, static_cast<Character*>(wheel)}) {
    hurt->TakeDamage(1, 1);
    bool blinked = false;
    // The blink follows the frame clock, so 20 is added before each update, and up to four tries
    // are given to meet the phase drawn with mode 2.
    for (int i = 0; i < 4 && !blinked; ++i) {
      gg.g_FrameTime += 20;
      if (hurt == wheel) wheel->Update(); else c->Update();
      blinked = hurt->drawMode == 2;
    }
    ASSERT_TRUE(blinked) << hurt->kind;
    EXPECT_EQ(hurt->blendTable, g_BlendTables[BLEND_RED]) << hurt->kind;
  }
}

}  // namespace
}  // namespace chars_test
