// Speeds from commands, falling, flying, jumping and crossing the area.
#include "characters_fixture.h"

namespace chars_test {
namespace {

// The new speed comes back twice, as the return value and through the pointer, and both must
// agree. Going left mirrors going right with the signs turned: -295 with a target of 300 and an
// accel of 10 becomes -305.
TEST(ApproachSpeed, TowardTargetsAndBraking) {
  const struct {
    int32_t direction, target, accel, decel, from, expected;
  } cases[] = {
      {1, 300, 10, 5, 295, 305},   // may pass the target by less than accel
      {1, 300, 10, 5, 305, 300},   // falls by decel, not below
      {1, 300, 10, 5, 400, 395},   //
      {1, 300, 10, 5, 300, 300},   // at the target nothing changes
      {-1, 300, 10, 5, -295, -305},
      {-1, 300, 10, 5, -305, -300},
      {-1, 300, 10, 5, 0, -10},
      {0, 300, 10, 5, 3, 0},       // braking below 1 stops
      {0, 300, 10, 5, -3, 0},
      {0, 300, 10, 5, 20, 15},
      {2, 300, 10, 5, 42, 42},     // no such direction
  };
  for (const auto& c : cases) {
    int32_t s = c.from;
    EXPECT_EQ(ApproachSpeed(c.direction, c.target, c.accel, c.decel, &s), c.expected)
        << c.direction << " " << c.from;
    EXPECT_EQ(s, c.expected);
  }
}

TEST_F(CharacterTest, WalkingAndRunningByCommand) {
  const struct {
    int32_t command, facing, vxAfterManySteps;
  } cases[] = {{cmd::kLeft, 0, -50}, {cmd::kRight, 1, 50}, {cmd::kRunLeft, 0, -200}, {cmd::kRunRight, 1, 200}};
  // Each character starts facing away from its command, so the facing check proves that the
  // command turned it.
  for (const auto& t : cases) {
    Character* c = Stand(Kind::kSlime, 8000, 1 - t.facing);  // it turns to go
    for (int i = 0; i < 200; ++i) {
      c->commands.move = t.command;
      c->Update();
    }
    EXPECT_EQ(c->vx, t.vxAfterManySteps) << t.command;
    EXPECT_EQ(c->facing, t.facing);
    c->commands.move = cmd::kNone;
    // Braking has to end at exactly 0 from both speeds; from a run at 200, these 200 steps suffice
    // even at a loss of 1 a step.
    for (int i = 0; i < 200; ++i) c->Update();
    EXPECT_EQ(c->vx, 0) << "brakes to a stop";
    c->Remove();
  }
}

// No command is given, so each call only brakes. Which decel applies depends on the current speed
// against the walk speed of 70: 280 is above it and loses the run's 1, giving 279, while 60 is
// below it and loses the walk's 5, giving 55.
TEST_F(CharacterTest, WalkRunBrakesWithRunValuesAboveWalkSpeed) {
  Character* c = Stand(Kind::kArmadillo, 8000);
  c->vx = 280;
  c->WalkRunByCommand(70, 5, 5, 280, 5, 1);
  EXPECT_EQ(c->vx, 279);
  c->vx = 60;
  c->WalkRunByCommand(70, 5, 5, 280, 5, 1);
  EXPECT_EQ(c->vx, 55);
}

TEST_F(CharacterTest, FallingLandsOnTheFloorAndOnPlatforms) {
  Character* c = SpawnCharacter(0, Kind::kToad, 0, 4000, 3200, 0, nullptr, 0);
  for (int i = 0; i < 300; ++i) c->Update();
  EXPECT_EQ(c->y + c->height, kFloorY);
  EXPECT_EQ(c->airborne, 0);
  EXPECT_LE(c->vy, 400);

  Character* lift = SpawnCharacter(0, Kind::kChainLift, 0, 8000, 4800, 0, nullptr, 0);
  Character* rider = SpawnCharacter(0, Kind::kSlime, 0, 8000, 4000, 0, nullptr, 0);
  // Only the rider is updated, so the lift stays where it was placed and the landing height is
  // fixed.
  for (int i = 0; i < 100; ++i) rider->Update();
  EXPECT_EQ(rider->ridingOn, lift);
  EXPECT_EQ(rider->y + rider->height, lift->y);
  const int32_t y = rider->y;
  // Fall is called directly, outside Update, to show that it respects ridingOn by itself.
  rider->Fall(10, 1);
  EXPECT_EQ(rider->y, y) << "a rider does not fall through its platform";
}

TEST_F(CharacterTest, StepOffARisingPlatformKeepsItsLift) {
  Character* c = Stand(Kind::kSlime, 4000);
  Character* lift = Stand(Kind::kChainLift, 9000);
  // Only upward speed is handed over. Leaving at -300 gives -300 and then -290 after gravity; a
  // platform sinking at 300 gives nothing, so gravity alone leaves 10.
  const struct {
    int32_t platformVy, expectedVy;
  } cases[] = {{-300, -300}, {300, 0}};
  for (const auto& t : cases) {
    // Cleared for each case, or the speed left by the one before would add to the result.
    c->vy = 0;
    lift->vy = t.platformVy;
    lift->carryPercent = 100;
    c->ridingOn = lift;  // but standing far away: it has left the platform
    c->Update();
    EXPECT_EQ(c->ridingOn, nullptr);
    // One step of gravity follows the hand-over.
    EXPECT_EQ(c->vy, t.expectedVy + 10) << t.platformVy;
  }
}

TEST_F(CharacterTest, FlyerGroundedOnlyByTheFloor) {
  Character* c = SpawnCharacter(0, Kind::kDrake, 0, 4000, kFloorY - 330, 0, nullptr, 0);
  for (int i = 0; i < 40; ++i) {
    c->commands.vertical = cmd::kDown;
    c->Update();
  }
  // This 0 is also the starting point for the ceiling half: the 1 expected below must then be set
  // by the last Update.
  EXPECT_EQ(c->airborne, 0);
  Block(12, 16, 1);
  c->x = 12 * kCell;
  // The top edge starts 5 units under the block in row 16, close enough for one step upward to hit
  // it.
  c->y = 17 * kCell + 5;
  c->vy = -100;
  c->commands.vertical = cmd::kUp;
  c->Update();
  EXPECT_EQ(c->airborne, 1) << "a ceiling leaves it in the air";
}

TEST_F(CharacterTest, JumpRunsToItsEndInStateZero) {
  Character* c = Stand(Kind::kHoppingSlime, 6400, 1);
  const int32_t x0 = c->x;
  c->SetAction(Action::kJumpStep);
  int32_t steps = 0;
  int32_t highest = c->y;
  // The step limit keeps a jump that never ends from hanging the test; the state check after the
  // loop then fails instead.
  while (c->state == 31 && steps < 500) {
    c->Update();
    // Since y grows downward, the smallest value is the peak of the jump.
    highest = std::min(highest, c->y);
    ++steps;
  }
  EXPECT_EQ(c->state, Action::kNormal);
  EXPECT_LT(highest, c->y - 640) << "a high jump clears a cell";
  EXPECT_GT(c->x, x0);
  EXPECT_EQ(c->y + c->height, kFloorY);
}

TEST_F(CharacterTest, CrossAreaWithoutReturnGoesPastTheMarginThenBrakes) {
  Character* c = Stand(Kind::kBoulder, area->width - 400, 1);
  int32_t done = 0, steps = 0;
  while (!done && steps < 1000) {
    done = c->CrossArea(0, 320, 0, 300);
    // No Update runs here, so the test applies the speed itself, a tenth of vx a step; CrossArea
    // could not reach its margin otherwise.
    c->x += c->vx / 10;
    ++steps;
  }
  EXPECT_EQ(done, 1);
  EXPECT_GT(c->x, area->width + 320);
  // Past the margin, a further call takes 10 off the speed instead of holding it.
  const int32_t v = c->vx;
  c->CrossArea(0, 320, 0, 300);
  EXPECT_EQ(c->vx, v - 10);

  // Coming back: faces into the area, stops once inside.
  c->vx = 0;
  // With the third argument at 1, the character still outside is turned round and accelerates
  // inward from rest, 0 to -10, and the call returns 0 until it is inside.
  EXPECT_EQ(c->CrossArea(320, 320, 1, 300), 0);
  EXPECT_EQ(c->facing, 0);
  EXPECT_EQ(c->vx, -10);
  c->x = 3200;
  EXPECT_EQ(c->CrossArea(320, 320, 1, 300), 1);
  EXPECT_EQ(c->vx, 0);
}

TEST_F(CharacterTest, SteerToHeightAndBob) {
  Character* c = Stand(Kind::kDrake, 6400);
  c->vy = 0;
  // A target 1000 below is outside the tolerance of 50, so the call returns 0 and adds 10 to vy;
  // one 20 below is inside it and returns 1.
  EXPECT_EQ(c->SteerToHeight(c->y + 1000, 50, 100, 10, 5), 0);
  EXPECT_EQ(c->vy, 10);
  EXPECT_EQ(c->SteerToHeight(c->y + 20, 50, 100, 10, 5), 1);
  c->vy = 0;
  c->bobPhase = 0;
  int32_t top = 0;
  // The argument is not the peak itself: Bob(20) swings up to 22. The phase kept in bobPhase
  // carries the swing from call to call.
  for (int i = 0; i < 200; ++i) top = std::max(top, c->Bob(20));
  EXPECT_EQ(top, 22);
  EXPECT_NE(c->bobPhase, 0);
}

TEST_F(CharacterTest, MoveForwardCarriesRiders) {
  Character* lift = Stand(Kind::kChainLift, 6400);
  Character* rider = SpawnCharacter(0, Kind::kSlime, 0, 6400, lift->y, 0, nullptr, 1);
  rider->Update();
  ASSERT_EQ(rider->ridingOn, lift);
  lift->facing = 1;
  const int32_t rx = rider->x;
  EXPECT_EQ(lift->MoveForward(50), 1);
  // The rider is not updated after the move, so its 50 units can only come from the lift.
  EXPECT_EQ(rider->x, rx + 50);
  // A facing that is neither 0 nor 1 still makes the call return 1.
  lift->facing = 5;
  EXPECT_EQ(lift->MoveForward(50), 1);
}

}  // namespace
}  // namespace chars_test

namespace chars_test {
namespace {

// A lift that rides on a rider: mode 1 rises to the zone's top while carried, mode 2 sinks to its
// bottom; left alone, either goes back to where it was placed.
TEST_F(CharacterTest, LiftRideModesTravelWithARiderAndReturnHome) {
  // Each carriedTo is one end of the zone given below, 2000 its top and 5000 its bottom, with the
  // lift placed between them at 4000.
  const struct {
    int32_t mode, carriedTo;
  } cases[] = {{1, 2000}, {2, 5000}};
  for (const auto& t : cases) {
    Character* lift = gg.g_CharacterPool[0];
    lift->Init({.kind = Kind::kChainLift,
                .x = 6400,
                .y = 4000,
                .facing = 1,
                .zone = {6400, 2000, 6720, 5000},
                .param1 = 20,
                .param2 = t.mode});
    ASSERT_EQ(lift->active, 1);
    for (int i = 0; i < 10; ++i) lift->Update();
    EXPECT_EQ(lift->y, 4000) << "mode " << t.mode << " stays put without a rider";
    PutHeroine(lift->x, lift->y);
    // Set by hand because the heroine is never updated here; the lift alone has to move her.
    p->ridingOn = lift;
    // The longest trip is 2000 units, from 4000 up to 2000, so the lift must cover at least 10 a
    // step to arrive in time.
    for (int i = 0; i < 200; ++i) lift->Update();
    EXPECT_EQ(lift->y, t.carriedTo) << "mode " << t.mode;
    EXPECT_EQ(p->y + p->height, lift->y) << "the rider goes with it";
    // She is both detached and moved away, so that neither the pointer nor her position counts as
    // a rider on the way home.
    p->ridingOn = nullptr;
    PutHeroine(1600, kFloorY);
    for (int i = 0; i < 200; ++i) lift->Update();
    EXPECT_EQ(lift->y, 4000) << "mode " << t.mode << " comes home";
    lift->Remove();
  }
}

}  // namespace
}  // namespace chars_test
