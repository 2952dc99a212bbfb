// The awake rule, positional sound, the splash, the animation step, hit points and the facing helpers.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

#include "actors/actor_pools.h"
#include "platform/wave_sound.h"
#include "core/game_globals.h"
#include "core/sound_list.h"
#include "world/anim_sequence.h"
#include "world/camera.h"
#include "world/effect.h"
#include "world/entity.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/movement_sound.h"

namespace {

// Gives each test its own camera and an empty combatant list, reached through the globals the
// actors read. The camera is a member of the fixture, so its global is only cleared, while the
// list is owned here and deleted.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gg.g_Camera = &camera;
    gg.g_Combatants = new EntityList(32);
  }
  void TearDown() override {
    gg.g_Camera = nullptr;
    delete gg.g_Combatants;
    gg.g_Combatants = nullptr;
  }
  Camera camera;
};

// An actor is awake strictly between 4000 before the view's corner and 10400 past it across, or
// 8800 past it down. With the view at x 5000 the limit is 15400: 15399 is awake and 15400 is not.
TEST_F(ServicesTest, AwakeRuleAtItsEdges) {
  struct Case {
    int32_t viewX, viewY, x, y, awake;
  };
  const Case cases[] = {
      {0, 0, 10399, 0, 1},   {0, 0, 10400, 0, 0},   {0, 0, -3999, 0, 1},     {0, 0, -4000, 0, 0},
      {0, 0, 0, 8799, 1},    {0, 0, 0, 8800, 0},    {0, 0, 0, -3999, 1},     {0, 0, 0, -4000, 0},
      {5000, 2000, 15399, 10799, 1}, {5000, 2000, 15400, 2000, 0}, {5000, 2000, 1001, -1999, 1},
      {5000, 2000, 1000, 2000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.viewX << "," << c.viewY << " at " << c.x << "," << c.y);
    camera.viewX = c.viewX;
    camera.viewY = c.viewY;
    Actor a;
    a.x = c.x;
    a.y = c.y;
    a.asleep = c.awake;  // the opposite, so the change is reported
    EXPECT_EQ(a.InAwakeRange(), c.awake == 1);
    // The return value reports a change, not the state, so the second call with nothing moved
    // gives 0.
    EXPECT_EQ(a.UpdateSleepFlag(), 1);
    EXPECT_EQ(a.asleep, 1 - c.awake);
    EXPECT_EQ(a.UpdateSleepFlag(), 0);
    // alwaysAwake overrides the distance, so even the cases out of range must end awake.
    a.alwaysAwake = 1;
    a.UpdateSleepFlag();
    EXPECT_EQ(a.asleep, 0);
  }
}

TEST_F(ServicesTest, SleepingCombatantLeavesTheCombatantsAndForgetsItsCommands) {
  Actor a;
  a.side = 2;
  a.asleep = 1;
  // Waking a combatant adds it to the list in the same call that clears its flag.
  EXPECT_EQ(a.UpdateSleepCombatant(), 1);
  EXPECT_TRUE(gg.g_Combatants->Contains(&a));
  a.commands.crouch = cmd::kCrouch;
  // 20000 lies past the limit of 10400, so the next update puts the actor to sleep, takes it off
  // the list and resets its commands.
  a.x = 20000;
  EXPECT_EQ(a.UpdateSleepCombatant(), 1);
  EXPECT_FALSE(gg.g_Combatants->Contains(&a));
  EXPECT_EQ(a.commands.crouch, cmd::kNone);
  // Side 0 takes no part in combat, asleep or awake.
  Actor bystander;
  bystander.asleep = 1;
  bystander.UpdateSleepCombatant();
  EXPECT_EQ(bystander.asleep, 0);
  EXPECT_FALSE(gg.g_Combatants->Contains(&bystander));
  // Relocating far away puts it to sleep at once.
  bystander.Relocate(-9000, 0, 1, 0);
  EXPECT_EQ(bystander.asleep, 1);
  EXPECT_EQ(bystander.facing, 1);
}

TEST_F(ServicesTest, PositionalSoundRule) {
  // The view centre is (3200, 2400).
  struct Case {
    int32_t dx, dy, volume, attenuation;
    bool heard;
    int32_t outVolume, pan;
  };
  // Distance is |dx| + |dy|. Up to 6400 the volume is untouched, then it drops by the attenuation
  // over the next 3200: 6400 + 1600 = 8000 is 1600 into the fade, so 2000 * 1600 / 3200 = 1000 is
  // lost. The pan follows dx alone: 3000 * 2000 / 6400 = 937.5, cut to 937.
  const Case cases[] = {
      {0, 0, -300, 2000, true, -300, 0},
      {6400, 0, 0, 2000, true, 0, 2000},
      {-6400, 0, 0, 2000, true, 0, -2000},
      {3000, -3400, -100, 2000, true, -100, 937},
      {6400, 1600, 0, 2000, true, -1000, 2000},  // half way through the fade
      {0, 9600, 0, 2000, true, -2000, 0},
      {9600, 0, -9000, 2000, true, -10000, 3000},  // never below the quietest volume
      {9601, 0, 0, 2000, false, 0, 0},
      {-4801, -4800, 0, 1000, false, 0, 0},
      {-1, 0, 500, 2000, true, 0, 0},  // never above full volume; the pan truncates toward 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    const HeardSound s = HearAt(3200 + c.dx, 2400 + c.dy, c.volume, c.attenuation);
    EXPECT_EQ(s.heard, c.heard);
    if (!c.heard) continue;
    EXPECT_EQ(s.volume, c.outVolume);
    EXPECT_EQ(s.pan, c.pan);
  }
  // Far-apart points do not wrap around into hearing distance.
  EXPECT_FALSE(HearAt(INT32_MAX, INT32_MIN, 0, 2000).heard);
}

TEST_F(ServicesTest, SoundTooFarIsNotPlayedButTheListTurns) {
  WaveSound copies[2];
  SoundList list;
  list.count = 2;
  list.buffers = new WaveSound*[2]{&copies[0], &copies[1]};
  Actor a;
  a.x = 3200 + 9601;
  a.y = 2400;
  EXPECT_EQ(a.PlaySoundNear(&list, 0, 2000, 0), 0);
  // The index moves on even though nothing was played, and with two copies the next call wraps it
  // back to 0.
  EXPECT_EQ(list.nextIndex, 1);
  a.x = 3200 + 6400;
  EXPECT_EQ(a.PlaySoundNear(&list, 0, 2000, 0), 1);
  EXPECT_EQ(list.nextIndex, 0);
  EXPECT_EQ(a.PlaySoundNear(nullptr, 0, 2000, 0), 0);

  // The actor still stands 6400 away, within earshot, so the loop starts. Moving it out of range
  // must also clear the playing flag.
  a.loopSound = &copies[0];
  EXPECT_EQ(a.UpdateLoopSound(0, 2000, 0), 1);
  EXPECT_EQ(a.loopSoundPlaying, 1);
  a.x = 3200 + 9601;
  EXPECT_EQ(a.UpdateLoopSound(0, 2000, 0), 0);
  EXPECT_EQ(a.loopSoundPlaying, 0);
  // The copies are locals, not heap objects, so the slots are emptied and the list points to none
  // of them when it is destroyed.
  for (WaveSound*& b : std::span(list.buffers, 2)) b = nullptr;
}

TEST(AnimationStep, ReachingOrPassingTheCount) {
  AnimSeq loop;
  loop.frameCount = 4;
  // With 0 ticks per frame each step advances one frame, so steps map directly to frames: six
  // steps from 0 with a loop to 1 give 1, 2, 3, 1, 2, 3.
  loop.ticksPerFrame = 0;
  loop.loopIndex = 1;
  AnimSeq hold = loop;
  hold.holdLast = 1;
  struct Case {
    const char* what;
    const AnimSeq* seq;
    int32_t startFrame, steps, frame, done;
  };
  const Case cases[] = {
      {"loops back", &loop, 0, 4, 1, 0},
      {"runs on after looping", &loop, 0, 6, 3, 0},
      {"started past its count", &loop, 6, 1, 1, 0},
      {"holds the last frame", &hold, 0, 4, 3, 1},
      {"keeps holding", &hold, 0, 9, 3, 1},
      {"holding, started past its count", &hold, 9, 1, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Actor a;
    a.anim = c.seq;
    a.animFrame = c.startFrame;
    for (int i = 0; i < c.steps; ++i) a.StepAnimation();
    EXPECT_EQ(a.animFrame, c.frame);
    EXPECT_EQ(a.animDone, c.done);
  }
}

TEST(AnimationStep, TicksPerFrameAndBrokenSequences) {
  AnimSeq slow;
  slow.frameCount = 3;
  slow.ticksPerFrame = 2;
  Actor a;
  a.anim = &slow;
  int32_t frames[7];
  for (int32_t& f : frames) {
    a.StepAnimation();
    f = a.animFrame;
  }
  // The first step advances at once because the tick count starts at 0. After that a frame lasts
  // ticksPerFrame + 1 = 3 steps, and the seventh step passes the last frame and loops to 0.
  EXPECT_EQ((std::vector<int32_t>(frames, frames + 7)), (std::vector<int32_t>{1, 1, 1, 2, 2, 2, 0}));
  // An empty sequence or a loop index outside the list never leaves a negative or stray index.
  AnimSeq empty;
  empty.holdLast = 1;
  a.anim = &empty;
  // Clearing the ticks makes the next step advance at once instead of waiting out the current
  // frame, so the odd sequence is really exercised.
  a.animTicks = 0;
  a.StepAnimation();
  EXPECT_EQ(a.animFrame, 0);
  AnimSeq stray = slow;
  stray.ticksPerFrame = 0;
  stray.loopIndex = 40;
  a.anim = &stray;
  a.animFrame = 2;
  a.animTicks = 0;
  a.StepAnimation();
  EXPECT_EQ(a.animFrame, 0);
  a.anim = nullptr;
  a.StepAnimation();
  EXPECT_EQ(a.animFrame, 0);
}

TEST(HitPoints, LoseHp) {
  struct Case {
    int32_t hp;
    int16_t damage;
    int32_t left, gone;
  };
  // Hit points stop at 0 and the result is 1 once none are left, even if they were 0 before and
  // the damage is 0. Negative damage heals: 5 - (-2) = 7.
  for (const Case c : {Case{2, 3, 0, 1}, Case{3, 3, 0, 1}, Case{5, 3, 2, 0}, Case{5, -2, 7, 0}, Case{0, 0, 0, 1}}) {
    SCOPED_TRACE(c.hp * 100 + c.damage);
    int32_t hp = c.hp;
    Actor a;
    // The actor reaches its hit points through a pointer, so the loss is read back from the local
    // variable.
    a.hp = &hp;
    EXPECT_EQ(a.LoseHp(c.damage), c.gone);
    EXPECT_EQ(hp, c.left);
  }
  // An actor with no hit points attached is not reported as gone.
  Actor none;
  EXPECT_EQ(none.LoseHp(5), 0);
}

// Facing is 1 toward larger x and 0 toward smaller, with equal x counting as 1. Facing 0 negates a
// value in SignByFacing and swaps 0 and 1 in MirrorByFacing, where 7 gives 1 like 0 does.
TEST(Facing, Helpers) {
  Actor a, b;
  a.x = 100;
  b.x = 100;
  a.FaceToward(b);
  EXPECT_EQ(a.facing, 1);
  b.x = 99;
  a.FaceToward(b);
  EXPECT_EQ(a.facing, 0);
  EXPECT_EQ(a.SignByFacing(5), -5);
  EXPECT_EQ(a.MirrorByFacing(0), 1);
  EXPECT_EQ(a.MirrorByFacing(1), 0);
  EXPECT_EQ(a.MirrorByFacing(7), 1);
  a.TurnAround();
  EXPECT_EQ(a.facing, 1);
  EXPECT_EQ(a.SignByFacing(5), 5);
  EXPECT_EQ(a.MirrorByFacing(0), 0);
  // Only 0 and 1 are turned into each other; another value stays as it is.
  a.facing = 3;
  a.TurnAround();
  EXPECT_EQ(a.facing, 3);
}

}  // namespace

// The splash turns the splash list even when it is out of earshot, and its effect appears either way.
TEST(SplashTest, SoundAndEffectOfTheLiquid) {
  // The splash takes its effect from the pool, so the pools must exist before the first
  // PlaySplash.
  CreateEntityPools();
  Camera camera;
  gg.g_Camera = &camera;
  WaveSound copies[2];
  SoundList list;
  list.count = 2;
  list.buffers = new WaveSound*[2]{&copies[0], &copies[1]};
  SoundList* const saved = gg.g_SoundSlots[62];
  // The slot is shared by the whole program, so the local list only borrows it and the saved one
  // goes back before the local list ends.
  gg.g_SoundSlots[62] = &list;

  struct Case {
    int32_t liquid, x, y, height;
    EffectKind effectKind;
    // The effect sits in the middle of the 320-high row that holds the point 480 above the feet.
    // For y 1000 and height 320 that point is 1000 + 320 - 480 = 840, in the row from 640, so the
    // effect is at 800.
    int32_t effectY;
  } const cases[] = {
      {1, 3200, 2400, 480, EffectKind::kWaterSplash, 2240 + 160},   // 48 pixels above feet at 2880 lies in row 7
      {2, 3200, 2410, 480, EffectKind::kOtherLiquidSplash, 2240 + 160},
      {0, 3200, 1000, 320, EffectKind::kOtherLiquidSplash, 640 + 160},    // 840 lies in row 2
      {1, 3200, -100, 480, EffectKind::kWaterSplash, 160},          // -100 / 320 truncates toward zero, to row 0
      {1, 3200 + 9601, 2400, 480, EffectKind::kWaterSplash, 2400},  // too far to hear: still the effect
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "liquid " << c.liquid << " at " << c.x << "," << c.y);
    Actor a;
    a.x = c.x;
    a.y = c.y;
    a.height = c.height;
    a.facing = 1;
    // Two copies are needed for this check: with one, a turn would wrap to the same index and look
    // like no turn.
    const int32_t before = list.nextIndex;
    a.PlaySplash(c.liquid);
    EXPECT_NE(list.nextIndex, before);
    const Effect* made = nullptr;
    // The pool may have empty slots and other effects, so the new one is found by its owner.
    for (Effect* e : gg.g_EffectPool)
      if (e && e->active && e->owner == &a) made = e;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Kind(), c.effectKind);
    EXPECT_EQ(made->y, c.effectY);
    // The next case's actor may take the same address, so an effect left active could be mistaken
    // for that actor's own.
    const_cast<Effect*>(made)->Deactivate();
  }

  for (WaveSound*& b : std::span(list.buffers, 2)) b = nullptr;
  gg.g_SoundSlots[62] = saved;
  gg.g_Camera = nullptr;
  FreeEntityPools();
}
