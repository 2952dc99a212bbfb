/*
 * Effects are spawned through a bare Player acting as owner, or directly at a point, and then
 * stepped alone with Update, so every expected number is a count of Update calls. An effect lives
 * in a slot of the shared pool and reports its end by clearing its active flag, which the step
 * counter watches. The tests pin lifetimes, how an effect's place follows its owner or the camera,
 * and what it writes back to its owner. Effects that would outlive their case are deactivated or
 * detached by the test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/blend_tables.h"
#include "items_fixture.h"
#include "world/anim_sequence.h"
#include "world/effect.h"

namespace {

using EffectTest = ItemsFixture;

// Steps until the effect's own rule removes it; 0: it never ends by itself.
int32_t StepsToEnd(Effect* e, int32_t limit = 2000) {
  // The removing step is counted, so an effect gone in its first Update gives 1. A result of 0
  // only says that it outlived the limit.
  for (int32_t step = 1; step <= limit; ++step) {
    e->Update();
    if (!e->active) return step;
  }
  return 0;
}

TEST_F(EffectTest, EachKindEndsOnItsOwnRule) {
  using enum EffectKind;
  struct Case {
    EffectKind kind;
    int32_t steps;
  } cases[] = {
      {kSmoke, 72}, {kRisingSmoke, 72}, {kExplosion, 42}, {kWaterSplash, 55}, {kOtherLiquidSplash, 55},
      {kSmallTrail, 20}, {kLargeTrail, 20}, {kSparkle, 48}, {kCoinSparkle, 28}, {kDebris, 82}, {kCastParticle, 30},
      {kFlamePuff, 40}, {kCartSpark, 12}, {kSweat, 130}, {kIdea, 64}, {kSurprise, 50}, {kHeart, 82}, {kSong, 82},
      {kSilentSweat, 162}, {kGustLeaf, 402},
      // Ended only by their owners.
      {kMarkerGlow, 0}, {kTorchFlame, 0}, {kFlyingDrops, 0}, {kPuffs, 0}, {kPuzzled, 0}, {kSweatStays, 0},
  };
  Player owner;
  owner.x = 2000;
  owner.y = 2000;
  owner.width = 240;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int32_t>(c.kind));
    Effect* e = owner.SpawnOwnedEffect(c.kind, 0, 0, 0, 0, 1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(StepsToEnd(e), c.steps);
    // The kinds expected at 0 are still active after 2000 steps and would otherwise keep their
    // slots for the rest of the loop.
    if (e->active) e->Deactivate();
  }
}

TEST_F(EffectTest, UnknownKindOrFullPoolGivesNoEffect) {
  Player owner;
  EXPECT_EQ(owner.SpawnOwnedEffect(static_cast<EffectKind>(8059), 0, 0, 0, 0, 0), nullptr);
  // A refused kind must not leave a claimed slot behind.
  EXPECT_EQ(Active(gg.g_EffectPool), 0);
  for (int i = 0; i < kEffectPoolSize; ++i)
    ASSERT_NE(owner.SpawnOwnedEffect(EffectKind::kDebris, 0, 0, 0, 0, 0), nullptr);
  EXPECT_EQ(owner.SpawnOwnedEffect(EffectKind::kDebris, 0, 0, 0, 0, 0), nullptr);
  SpawnEffect(EffectKind::kDebris, 0, 0, 0, 0);  // nothing, and no slot is overwritten
  EXPECT_EQ(Active(gg.g_EffectPool), kEffectPoolSize);
}

// A marker over a speaker stands on the mirrored side when she faces left and follows her turn.
TEST_F(EffectTest, AttachedMarkerFollowsAndMirrorsWithItsOwner) {
  Player speaker;
  speaker.x = 3000;
  speaker.y = 2000;
  speaker.width = 400;
  speaker.markerX = 100;
  speaker.markerY = -50;
  speaker.facing = 0;
  Effect* e = speaker.AttachEffect(EffectKind::kFlyingDrops);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(speaker.attached, e);
  // Gives 3040: the speaker's x, plus half her width, less 160. The marker's sideways offset of 20
  // is then taken off when she faces left (3020), and added when she faces right and has moved by
  // 500 (3560).
  const int32_t centre = 3000 + 200 - 160;
  EXPECT_EQ(e->x, centre - (100 - 80));  // follow offset = marker + the mark's own (-80, -320)
  EXPECT_EQ(e->y, 2000 - 50 - 320);
  speaker.facing = 1;
  speaker.x += 500;
  e->Update();
  EXPECT_EQ(e->x, centre + 500 + (100 - 80));
  EXPECT_EQ(e->facing, 1);
  speaker.DetachEffect();
  EXPECT_FALSE(e->active);
  EXPECT_EQ(speaker.attached, nullptr);
}

TEST_F(EffectTest, AfterimageFadesAfterItsTimeAndEnds) {
  Player source;
  source.width = 240;
  source.height = 480;
  source.baseFrame = 10;
  source.rightFrameOffset = 5;
  source.facing = 1;
  Effect* e = source.SpawnAfterimage(16, 24);
  ASSERT_NE(e, nullptr);
  // The source faces right, so its right-hand offset is added to the frame: 10 + 5.
  EXPECT_EQ(e->baseFrame, 15);
  EXPECT_EQ(e->drawMode, 2);
  EXPECT_EQ(e->blendTable, g_BlendTables[3]);
  // Age counts the Updates already done. Ages 0 to 16 keep the first table, 17 to 24 use the
  // fainter one, and the 26th Update removes the image.
  for (int32_t age = 0; age <= 24; ++age) {
    ASSERT_TRUE(e->active) << age;
    e->Update();
    EXPECT_EQ(e->blendTable, age <= 16 ? g_BlendTables[3] : g_BlendTables[2]) << age;
  }
  e->Update();  // the step at age 25
  EXPECT_FALSE(e->active);

  // A current frame of -1 shows nothing, so there is nothing to copy: the spawn gives null and
  // takes no slot.
  static constexpr AnimSeq hidden{{-1}, 1, 4, 0, 0};
  source.anim = &hidden;
  source.animFrame = 0;
  EXPECT_EQ(source.SpawnAfterimage(16, 24), nullptr);
  EXPECT_EQ(Active(gg.g_EffectPool), 0);
}

TEST_F(EffectTest, GlowPeaksInItsNinetyFirstStepAndFadesOut) {
  Player boss;
  boss.state = 25;
  Effect* e = boss.SpawnOwnedEffect(EffectKind::kShadowGlow, 1000, 1000, 0, 0, 0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->x, 1000 - 480);  // the given point is its centre
  for (int32_t step = 1; step <= 90; ++step) e->Update();
  EXPECT_EQ(boss.state, 25);
  // The glow writes to its owner: this 91st Update moves the state from 25 to 35, and not one step
  // sooner.
  e->Update();
  EXPECT_EQ(boss.state, 35);
  // Counted on top of the 91 steps already run, so the whole life is 203 steps.
  EXPECT_EQ(StepsToEnd(e), 112);
}

TEST_F(EffectTest, BubbleEndsWhenItsTopLeavesItsLiquid) {
  for (int32_t c = 0; c < 40; ++c)
    for (int32_t r = 5; r < 30; ++r) At(c, r).liquid = 1;
  Effect* e = nullptr;
  SpawnEffect(EffectKind::kWaterBubble, 3200, 5 * kCell + 100, 0, 0);
  // Reading slot 0 relies on the pool being empty before the spawn. The second bubble lands there
  // too, because the first has ended by then.
  e = gg.g_EffectPool[0];
  ASSERT_TRUE(e->active);
  // Rising 5 a step from 100 below the liquid's top: above it after step 21, gone in step 22.
  EXPECT_EQ(StepsToEnd(e), 22);
  SpawnEffect(EffectKind::kOtherLiquidBubble, 3200, 5 * kCell + 100, 0, 0);  // the other liquid: removed at once
  EXPECT_EQ(StepsToEnd(gg.g_EffectPool[0]), 1);
}

TEST_F(EffectTest, DebrisFliesUpFallsBackAndEnds) {
  Player owner;
  for (int32_t dir : {-500, 0, 500}) {
    Effect* e = owner.SpawnOwnedEffect(EffectKind::kDebris, 1000, 1000, 0, dir, 0);
    ASSERT_NE(e, nullptr);
    // A direction of 500 is a lean of 5 degrees from straight up at speed 300: the cosine part,
    // 298.86, rounds to 299 and the sine part, 26.1, to 26. The sign of the direction only mirrors
    // vx.
    EXPECT_EQ(e->vy, dir == 0 ? -300 : -RoundToInt(std::cos(5.0 * 3.14159265358979 / 180) * 300));
    EXPECT_EQ(e->vx, dir == 0 ? 0 : dir < 0 ? -26 : 26);
    EXPECT_EQ(StepsToEnd(e), 82);
  }
}

TEST_F(EffectTest, MeteorSparkleKeepsToTheScreenAndLivesTwentyToThirtyNineSteps) {
  Player owner;
  for (int i = 0; i < 50; ++i) {
    camera().viewX = 1000;
    camera().viewY = 0;
    Effect* e = owner.SpawnOwnedEffect(EffectKind::kMeteorSparkle, 2000, 3000, 0, 0, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->layer, 4);
    // The given x is a place on the screen, so the camera's 1000 is added to 2000. Moving the
    // camera to 1500 carries the sparkle along to 3500.
    EXPECT_EQ(e->x, 3000);
    camera().viewX = 1500;
    e->Update();
    EXPECT_EQ(e->x, 3500);
    EXPECT_EQ(e->y, 3000 - 10);
    // One Update has already run above, hence the 1 added to the remaining steps.
    const int32_t life = 1 + StepsToEnd(e);
    EXPECT_GE(life, 20);
    EXPECT_LE(life, 39);
  }
}

TEST(PolarOffsetTest, RoundsHalfAwayFromZero) {
  int32_t x = 0, y = 0;
  // A quarter turn puts the whole radius on x, 10 + 500. The tiny cosine left over from the
  // inexact pi vanishes in the rounding, so y stays 20.
  PolarOffset(500, 3.14159265358979 / 2, 10, 20, &x, &y);
  EXPECT_EQ(x, 510);
  EXPECT_EQ(y, 20);
  EXPECT_EQ(RoundToInt(-2.5), -3);
  EXPECT_EQ(RoundToInt(2.5), 3);
}

}  // namespace
