// Stage behaviour: patrols and probes on small rooms, and each attack's timing and shots.
#include "characters_fixture.h"

namespace chars_test {
namespace {

// SetWalkCommand takes the turn relative to the facing and not as a side: facing 1 with turn 1 and
// run 1 must give kRunLeft. One character serves all the rows, so each sets its facing anew.
TEST_F(CharacterTest, SetWalkCommandForwardReverseAndRun) {
  Character* c = Stand(Kind::kSlime, 6400, 0);
  const struct {
    int32_t facing, turn, run, command;
  } cases[] = {{0, 0, 0, cmd::kLeft},    {0, 1, 0, cmd::kRight},   {1, 0, 0, cmd::kRight},
               {1, 1, 0, cmd::kLeft},    {0, 0, 1, cmd::kRunLeft}, {1, 1, 1, cmd::kRunLeft}};
  for (const auto& t : cases) {
    c->facing = t.facing;
    c->SetWalkCommand(t.turn, t.run);
    EXPECT_EQ(c->commands.move, t.command);
  }
}

}  // namespace
}  // namespace chars_test

namespace chars_test {
namespace {

// A walker heading right toward a wall of that many cells, or a gap of that width and depth.
struct PatrolCase {
  const char* what;
  int32_t wallCells;   // 0: none
  int32_t gapCells;    // 0: none
  int32_t gapDepth;    // cells removed below the floor row
  int32_t expectedState;
  int32_t expectedCommand;  // heading right: cmd::kRight on, cmd::kLeft turned
};

class PatrolTest : public CharacterTest, public ::testing::WithParamInterface<PatrolCase> {};

TEST_P(PatrolTest, GroundPatrolJumpsOrTurns) {
  const PatrolCase t = GetParam();
  const int col = 20;
  for (int i = 0; i < t.wallCells; ++i) Block(col, kFloorRow - 1 - i, 1);
  // Both gap cases clear rows 20 to 29 and differ only in width: two cells are jumped with state
  // 32, five make the walker turn back.
  for (int g = 0; g < t.gapCells; ++g)
    for (int d = 0; d < t.gapDepth; ++d) Block(col + g, kFloorRow + d, 0);
  // Walls are met 40 units ahead; a gap is met once the box hangs half over it.
  Character* c = Stand(Kind::kHoppingSlime, t.gapCells ? col * kCell - 160 : col * kCell - 440 - 40, 1);
  PutHeroine(200, kFloorY);
  c->Update();  // settle on the floor
  c->UpdateAi();
  EXPECT_EQ(c->state, t.expectedState) << t.what;
  // A jump is judged by its state alone; the rows that expect 31 or 32 carry 0 as a command that
  // is not compared.
  if (t.expectedState == 0) {
    EXPECT_EQ(c->commands.move, t.expectedCommand) << t.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Walls, PatrolTest,
                         ::testing::Values(PatrolCase{"open floor", 0, 0, 0, 0, cmd::kRight},
                                           PatrolCase{"one-cell step", 1, 0, 0, 31, 0},
                                           PatrolCase{"high wall", 3, 0, 0, 0, cmd::kLeft},
                                           PatrolCase{"gap with floor beyond", 0, 2, 10, 32, 0},
                                           PatrolCase{"deep drop", 0, 5, 10, 0, cmd::kLeft}));

TEST_F(CharacterTest, SpitFiresOnceAtItsFourthFrameAndReturnsToWalking) {
  Character* c = Stand(Kind::kToad, 6400, 0);
  PutHeroine(6400 - 1500, kFloorY);
  Step(*c);
  ASSERT_EQ(c->state, Action::kMain);
  EXPECT_EQ(c->cooldown, 150);
  int steps = 0;
  // One step is already spent on the decision, so the count starts after it. The loop ends when
  // the state leaves 25, which is kMain, or at 500 steps if the action hangs.
  while (c->state == 25 && steps < 500) {
    Step(*c);
    ++steps;
  }
  EXPECT_EQ(ActiveShots(ShotKind::kSpit), 1);
  EXPECT_LT(steps, 6 * 16);
  EXPECT_EQ(c->state, Action::kNormal);
}

// A single Step covers the whole attack: by its end the decision is made, three pellets are out
// and the plant is back in its normal state.
TEST_F(CharacterTest, UpwardFanThreeShotsAtOnce) {
  Character* c = Stand(Kind::kSporePlant, 6400, 0);
  PutHeroine(6400, kFloorY - 1000);
  Step(*c);
  EXPECT_EQ(ActiveShots(ShotKind::kPellet), 3);
  EXPECT_EQ(c->state, Action::kNormal);
}

TEST_F(CharacterTest, HatchingCostsAHitPointAndStopsAtTwo) {
  Character* c = Stand(Kind::kBeetle, 6400, 0);
  PutHeroine(6400 - 1000, kFloorY);
  int hatched = 0;
  for (int i = 0; i < 3000; ++i) {
    const int32_t before = ActiveCharacters();
    Step(*c);
    // The young are removed after each step, so the count before the next one is the beetle alone
    // and a rise means a new hatching.
    hatched += ActiveCharacters() > before ? 1 : 0;
    for (Character* o : gg.g_CharacterPool)
      if (o != c && o->active) o->Remove();
    // She is put 1000 ahead again whichever way the beetle now faces, so that its walking does not
    // end the hatching early.
    PutHeroine(c->facing == 0 ? c->x - 1000 : c->x + 1000, kFloorY);
  }
  // Five hatchings at one hit point each and the two left over mean it began with seven.
  EXPECT_EQ(hatched, 5);
  EXPECT_EQ(*c->hp, 2);
}

TEST_F(CharacterTest, HiddenCasterTakesNoSideUntilItEmerges) {
  Character* c = FirstFreeSlot(gg.g_CharacterPool);
  c->Init({.kind = Kind::kGhost, .x = 6400, .y = kFloorY, .param1 = 1, .yIsBottom = true});
  PutHeroine(20000, kFloorY);
  Step(*c);
  EXPECT_EQ(c->side, 0);
  PutHeroine(6400 - 1000, kFloorY);
  Step(*c, 100);
  EXPECT_EQ(c->param1, 0);
  EXPECT_EQ(c->side, 2);
  c->lastHitKind = 1;
  c->state = 0;
  c->UpdateAi();
  EXPECT_EQ(c->state, Action::kMain) << "a hit makes it hide again";
  EXPECT_EQ(c->lastHitKind, -1) << "a hit counts for one decision only";
}

TEST_F(CharacterTest, CallNumbersTheFliersAround) {
  Character* a = SpawnCharacter(0, Kind::kBat, 0, 6400, 3200, 0, nullptr, 0);
  Character* b = SpawnCharacter(0, Kind::kBat, 0, 7000, 3200, 0, nullptr, 0);
  Character* far = SpawnCharacter(0, Kind::kBat, 0, 16000, 3200, 0, nullptr, 0);
  PutHeroine(6400 - 1000, 3200 + 360);
  // Only the first bat is stepped, so the second, 600 away, can have its number only from the
  // call; the third, 9600 away, keeps 0.
  Step(*a);
  EXPECT_EQ(a->aiPhase, 1);
  EXPECT_EQ(b->aiPhase, 2);
  EXPECT_EQ(far->aiPhase, 0);
}

TEST_F(CharacterTest, HeldCharacterDecidesNothing) {
  Character* c = Stand(Kind::kSlime, 6400, 0);
  c->SetAction(Action::kHeld);
  c->cooldown = 5;
  c->UpdateAi();
  EXPECT_EQ(c->commands.move, cmd::kNone);
  EXPECT_EQ(c->cooldown, 5);
}

}  // namespace
}  // namespace chars_test
