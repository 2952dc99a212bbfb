// Actor orders reaching their targets through the actor's own command words.
#include "core/hook_table.h"
#include "runner_fixture.h"
#include "world/entity.h"

namespace {

// A walker that moves 10 units a step by its horizontal word (20 when running) and 10 by its
// vertical word, as an actor's update would.
Actor* g_walker = nullptr;
// Runs once per world step in place of the area update and reaches the actor through g_walker, as
// the hook passes only the area. Ten units are one pixel. The two words are read separately, so a
// flying actor can move diagonally in one step, and only horizontal movement turns it.
void MoveWalker(Area&) {
  Actor& a = *g_walker;
  switch (a.commands.move) {
    case cmd::kLeft: a.x -= 10; a.facing = 0; break;
    case cmd::kRight: a.x += 10; a.facing = 1; break;
    case cmd::kRunLeft: a.x -= 20; a.facing = 0; break;
    case cmd::kRunRight: a.x += 20; a.facing = 1; break;
    default: break;
  }
  if (a.commands.vertical == cmd::kUp) a.y -= 10;
  if (a.commands.vertical == cmd::kDown) a.y += 10;
}

class ActorCommandTest : public RunnerTest {
 protected:
  // The base must go first: it installs its own step counter as updateArea, which the walker then
  // replaces. areaSteps therefore stays at 0 in these tests.
  void SetUp() override {
    RunnerTest::SetUp();
    actor_.isActor = true;
    actor_.active = 1;
    g_walker = &actor_;
    TestHooks().updateArea = MoveWalker;
  }
  Actor actor_;
};

TEST_F(ActorCommandTest, MovesArriveWithinSixteenPixels) {
  using enum ActorCommand;
  struct Case {
    const char* what;
    ActorCommand command;
    int32_t x, y, facing;
  };
  const Case cases[] = {
      {"walk right", kWalkTo, 2000, 0, 0},
      {"walk left, end facing right", kWalkTo, -1500, 0, 1},
      {"fly down and right", kFlyTo, 800, 900, 1},
      {"run, turning at the end", kRunTo, 3000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one actor, so each starts again from the origin, facing right.
    actor_.x = actor_.y = 0;
    actor_.facing = 1;
    runner_.QueueActorMove(c.command, &actor_, c.x, c.y, c.facing, nullptr);
    EXPECT_EQ(runner_.Playing().waitState, WaitState::kActors);
    runner_.RunFrames();
    // The extra 20 is the length of one running step.
    EXPECT_LT(std::abs(actor_.x - c.x), 160 + 20);
    EXPECT_LT(std::abs(actor_.y - c.y), 160);
    // Walking right sets facing to 1, so the 0 wanted by the first and last cases can only come
    // from the order's final turn.
    EXPECT_EQ(actor_.facing, c.facing);
    // A word left set would keep the walker moving in later world steps.
    EXPECT_EQ(actor_.commands.move, cmd::kNone);
  }
}

TEST_F(ActorCommandTest, WalkToNearMirrorsByTheReferenceFacing) {
  Actor reference;
  reference.x = 10000;
  reference.y = 5000;
  reference.facing = 0;
  actor_.x = 10000;
  actor_.y = 5000;
  // Only x is mirrored: 10000 + 640 = 10640, while y is 5000 - 240 = 4760. Both offsets exceed the
  // tolerance of 160, so an actor that never moved would fail.
  runner_.QueueActorMove(ActorCommand::kWalkToNear, &actor_, -640, -240, 0, &reference);
  runner_.RunFrames();
  EXPECT_NEAR(actor_.x, 10640, 160);  // 64 pixels to the right of a reference facing left
  EXPECT_NEAR(actor_.y, 4760, 160);
}

TEST_F(ActorCommandTest, QueueReplacesAndDrops) {
  using enum ActorCommand;
  Actor others[16];
  runner_.QueueActorCommand(kWaitIdle, &actor_);
  runner_.QueueActorCommand(kWaitLanded, &others[0]);
  runner_.QueueActorCommand(kWaitGone, &actor_);  // replaces the first order, in the lowest free slot
  EXPECT_EQ(runner_.Playing().actorCommands[0].command, kWaitGone);
  EXPECT_EQ(runner_.Playing().actorCommands[1].actor, &others[0]);
  // The first of these replaces its own order in slot 1, the next fourteen fill slots 2 to 15, and
  // the last finds no slot free.
  for (Actor& a : others) runner_.QueueActorCommand(kWaitIdle, &a);
  int busy = 0;
  for (const ActorCommandSlot& s : runner_.Playing().actorCommands) busy += s.command != kNone;
  EXPECT_EQ(busy, 16);  // the seventeenth order was dropped
  EXPECT_EQ(runner_.Playing().waitState, WaitState::kActors);
}

// Steps a local slot by hand with no world running, so a condition changes only when the test sets
// the actor's field. Each waiting order is stepped once with its condition unmet, to show that it
// holds, and once with it met.
TEST_F(ActorCommandTest, WaitingOrdersFreeOnTheirCondition) {
  using enum ActorCommand;
  ActorCommandSlot slot{&actor_, kStop, 0, 0, 0, 0, nullptr};
  actor_.vx = 0;
  runner_.StepActorCommand(&slot);
  EXPECT_EQ(slot.command, kNone);  // kStop on a standing actor frees at once
  slot.command = kWaitLanded;
  actor_.airborne = 1;
  runner_.StepActorCommand(&slot);
  EXPECT_EQ(slot.command, kWaitLanded);
  actor_.airborne = 0;
  runner_.StepActorCommand(&slot);
  EXPECT_EQ(slot.command, kNone);
  // The actor is still active from SetUp, so this order has to wait until the flag is cleared.
  slot.command = kWaitGone;
  runner_.StepActorCommand(&slot);
  EXPECT_EQ(slot.command, kWaitGone);
  actor_.active = 0;
  runner_.StepActorCommand(&slot);
  EXPECT_EQ(slot.command, kNone);
}

}  // namespace
