// Contact damage: who is hit by whom, the heroine's knock-back, safe time and knock-out, and the
// box with its margins.
#include <gtest/gtest.h>

#include "actors/character.h"
#include "actors/companion.h"
#include "world/magic_circle.h"
#include "items_fixture.h"
#include "world/anim_sequence.h"
#include "world/effect.h"
#include "world/entity_list.h"
#include "world/gimmick.h"
#include "world/shot.h"

namespace {

class ContactDamageTest : public ItemsFixture {
 protected:
  static constexpr int32_t kAt = 3200;

  void SetUp() override {
    ItemsFixture::SetUp();
    Player& p = heroine();
    p.progress = &gg.g_Progress;
    p.hp = &gg.g_Progress.hp;
    p.hpMax = &gg.g_Progress.hpMax;
    gg.g_Progress.hp = 3;
    gg.g_Progress.hpMax = 3;
    p.InitBase({.side = 1, .width = 200, .height = 400, .drawMode = 1});
    p.kind = chars::Id(chars::Kind::kHeroine);
    p.x = kAt;
    p.y = kAt;
    p.magicCircle = &circle_;
    circle_.Init(&p, 0);
    gg.g_Combatants->Add(&p);
  }
  void TearDown() override {
    heroine().magicCircle = nullptr;
    ItemsFixture::TearDown();
  }
  static Player& heroine() { return *GetPlayer(); }
  // The attacker: a bare record of that side whose box is the given one.
  static Entity& Attacker(int32_t side, int32_t x = kAt, int32_t y = kAt, int32_t w = 200, int32_t h = 200) {
    Entity& a = *gg.g_GimmickPool[0];
    a.InitBase({.side = side, .width = w, .height = h, .drawMode = 1});
    a.x = x;
    a.y = y;
    return a;
  }
  static Character& Enemy(int slot, int32_t side = 2, int32_t x = kAt, int32_t y = kAt) {
    Character& c = *gg.g_CharacterPool[slot];
    c.InitBase({.side = side, .width = 400, .height = 400, .drawMode = 1});
    c.x = x;
    c.y = y;
    c.hpValue = c.hpMaxValue = 10;
    gg.g_Combatants->Add(&c);
    return c;
  }

  MagicCircle circle_;
};

// The heroine's own reaction: thrown away from where she looks and safe for 320 steps, and no
// hit at all while she is safe, in a special state or not to be damaged.
TEST_F(ContactDamageTest, HeroineIsKnockedBackAwayFromWhereSheLooksAndThenSafe) {
  struct Case {
    const char* what;
    int32_t facing, hurtTimer, state, noDamage;
    int32_t result, hp, vx, vy, safeAfter;
  } cases[] = {
      {"facing right", 1, 0, 0, 0, 1, 2, -200, -500, 320},
      {"facing left", 0, 0, 0, 0, 1, 2, 200, -500, 320},
      {"one safe step left", 1, 1, 0, 0, 0, 3, 0, 0, 1},
      {"in a special state", 1, 0, 2, 0, 0, 3, 0, 0, 0},
      {"not to be damaged", 1, 0, 0, 1, 0, 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player& p = heroine();
    gg.g_Progress.hp = 3;
    p.facing = c.facing;
    p.hurtTimer[0] = c.hurtTimer;
    p.state = c.state;
    p.noDamage = c.noDamage;
    p.vx = p.vy = 0;
    p.runMeter = 50;
    EXPECT_EQ(Attacker(2).DamageArea(1, 0, 0, 2), c.result);
    EXPECT_EQ(gg.g_Progress.hp, c.hp);
    EXPECT_EQ(p.vx, c.vx);
    EXPECT_EQ(p.vy, c.vy);
    EXPECT_EQ(p.hurtTimer[0], c.safeAfter);
    EXPECT_EQ(p.runMeter, c.result ? 0 : 50);
    EXPECT_EQ(p.state, c.state);
  }
  // Straight after a hit the same touch finds her safe.
  heroine().noDamage = 0;
  EXPECT_EQ(Attacker(2).DamageArea(1, 0, 0, 2), 1);
  EXPECT_EQ(Attacker(2).DamageArea(1, 0, 0, 2), 0);
  EXPECT_EQ(gg.g_Progress.hp, 2);
}

TEST_F(ContactDamageTest, LastHitPointKnocksHerOutAndRecallsHerCompanions) {
  Player& p = heroine();
  gg.g_Progress.hp = 1;
  p.facing = 1;
  Companion& spirit = *gg.g_CompanionPool[0];
  spirit.active = 1;
  spirit.state = 3;
  spirit.stateTimer = 9;
  p.companions[0] = &spirit;
  gg.g_Progress.spirits[0].companionOut = 1;
  p.magicState = 4;
  circle_.Update(1, 80, 1);

  EXPECT_EQ(Attacker(2).DamageArea(2, 0, 0, 2), 1);
  EXPECT_EQ(gg.g_Progress.hp, 0);
  EXPECT_EQ(p.state, 1);
  EXPECT_EQ(p.vx, -200);
  EXPECT_EQ(p.vy, -300);
  EXPECT_EQ(p.hurtTimer[0], 0);  // no safe time: she is out
  EXPECT_EQ(spirit.state, CompanionAction::kAlarmed);
  EXPECT_EQ(spirit.stateTimer, 0);
  EXPECT_EQ(p.magicState, 0);
  EXPECT_EQ(circle_.visible, 0);
  ASSERT_NE(p.anim, nullptr);
  EXPECT_EQ(p.anim->frames[0], 48);
  EXPECT_EQ(p.anim->frames[1], 49);
  Effect* mark = nullptr;
  for (Effect* e : gg.g_EffectPool)
    if (e->active && e->Kind() == EffectKind::kKnockedOut) mark = e;
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->owner, &p);
  EXPECT_EQ(mark->vx, -150);
  EXPECT_EQ(mark->vy, -320);
  p.companions[0] = nullptr;
}

// A full effect pool leaves the knock-out without its effect and nothing else.
TEST_F(ContactDamageTest, KnockOutWithAFullEffectPoolStillHappens) {
  for (Effect* e : gg.g_EffectPool) e->active = 1;
  gg.g_Progress.hp = 1;
  EXPECT_EQ(Attacker(2).DamageArea(1, 0, 0, 2), 1);
  EXPECT_EQ(heroine().state, 1);
  for (Effect* e : gg.g_EffectPool) e->active = 0;
}

TEST_F(ContactDamageTest, SidesDecideWhoCanBeHit) {
  // A shot of her own side passes over her.
  Shot* own = SpawnShot(ShotKind::kSpit, 1, 0, kAt, kAt, 30, 0, 1);
  ASSERT_NE(own, nullptr);
  own->motionB = 0;
  own->Update();
  EXPECT_TRUE(own->active);
  EXPECT_EQ(gg.g_Progress.hp, 3);
  EXPECT_EQ(Attacker(1).DamageArea(1, 0, 0, 1), 0);
  EXPECT_EQ(Attacker(1).DamageArea(0, 0, 0, 1), 0);

  // A combatant of side 0 is never hit, not even found by an overlap test.
  heroine().x = 20000;
  Character& none = Enemy(0, 0);
  EXPECT_EQ(Attacker(2).DamageArea(0, 0, 0, 2), 0);
  EXPECT_EQ(Attacker(1).DamageArea(3, 0, 0, 1), 0);
  EXPECT_EQ(none.hpValue, 10);
  // Nor does an attacker hit itself.
  Character& self = Enemy(1);
  EXPECT_EQ(self.DamageArea(3, 0, 0, 0), 0);
  EXPECT_EQ(self.hpValue, 10);
}

// Who among the other combatants takes a hit, and that a pure overlap test (damage 0) reports
// them all, the immune and the dying too.
TEST_F(ContactDamageTest, OtherCombatantsTakeHitsUnlessImmuneOrDying) {
  heroine().x = 20000;
  struct Case {
    const char* what;
    int32_t noDamage, hurtTimer1, dying, parentImmune;
    int32_t hit;
  } cases[] = {
      {"plain", 0, 0, 0, 0, 1},
      {"no damage", 1, 0, 0, 0, 0},
      {"hurt a moment ago", 0, 5, 0, 0, 0},
      {"dying", 0, 0, 1, 0, 0},
      {"part of an immune parent", 0, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Character& parent = Enemy(5, 2, 20000, 20000);
    parent.noDamage = c.parentImmune;
    Character& e = Enemy(0);
    e.noDamage = c.noDamage;
    e.hurtTimer[1] = c.hurtTimer1;
    e.defeatState = c.dying ? 30 : 0;
    e.state = c.dying ? 30 : 0;
    e.parent = c.parentImmune ? &parent : nullptr;
    EXPECT_EQ(Attacker(1).DamageArea(0, 0, 0, 1), 1);
    EXPECT_EQ(Attacker(1).DamageArea(3, 0, 0, 1), c.hit);
    EXPECT_EQ(e.hpValue, c.hit ? 7 : 10);
    if (c.hit) {
      EXPECT_GT(e.hurtTimer[1], 0);
    }
    e.parent = nullptr;
    gg.g_Combatants->Remove(&e);
    gg.g_Combatants->Remove(&parent);
  }
}

// Edges are inclusive; a margin widens the box on both sides, a negative one narrows it.
TEST_F(ContactDamageTest, MarginsWidenOrShrinkTheTouchingBox) {
  heroine().x = 20000;
  struct Case {
    int32_t gap;  // from the attacker's right edge to the victim's left edge, tenths
    int32_t margin;
    int32_t hit;
  } cases[] = {
      {-1, 0, 1},    // last column shared
      {0, 0, 0},     // side by side
      {20, 20, 0},   // the margin reaches the column just before it
      {19, 20, 1},
      {-20, -20, 0}, // an overlap of 20 is taken away by a margin of -20
      {-21, -20, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gap " << c.gap << " margin " << c.margin);
    Character& e = Enemy(0, 2, kAt + 200 + c.gap, kAt);
    EXPECT_EQ(Attacker(1).DamageArea(0, c.margin, 0, 1), c.hit);
    e.x = kAt;
    e.y = kAt + 200 + c.gap;
    EXPECT_EQ(Attacker(1).DamageArea(0, 0, c.margin, 1), c.hit) << "vertically";
    gg.g_Combatants->Remove(&e);
  }
}

}  // namespace
