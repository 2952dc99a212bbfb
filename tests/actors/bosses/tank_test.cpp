// The tank: the cannon's special each twenty hit points, the guns and the hatch.
#include "actors/characters/characters_fixture.h"

namespace chars_test {
namespace {

using BossTest = CharacterTest;

// One decision of the tank; its world step is not needed for what it decides.
int32_t Decide(Character& tank) {
  tank.UpdateAi();
  return tank.state;
}

TEST_F(BossTest, TankSpecialLowersItsMarkByTwentyEachTime) {
  Character* tank = SpawnCharacter(0, Kind::kGoblinTank, 0, 9600, 3200, 0, nullptr, 0);
  ASSERT_NE(tank, nullptr);
  PutHeroine(1600, kFloorY);  // far to its left: no gun in reach
  tank->hpMark = 100;
  *tank->hp = 55;
  tank->cooldown = 1000;
  ASSERT_EQ(Decide(*tank), Action::kTankVolley);
  EXPECT_EQ(tank->hpMark, 80);
  EXPECT_EQ(tank->commands.move, cmd::kNone) << "it stops for the special";
  BossPart* cannon = tank->parts[17];
  ASSERT_NE(cannon, nullptr);
  EXPECT_EQ(cannon->state, Action::kMain);
  for (int i = 0; i < 400 && tank->state == Action::kTankVolley; ++i) {
    tank->Update();
    tank->y = 3200;  // no track in this room: held where it is
  }
  ASSERT_EQ(tank->state, Action::kNormal);
  EXPECT_EQ(tank->cooldown, 480);
  ASSERT_EQ(Decide(*tank), Action::kTankVolley) << "still more than twenty below the new mark";
  EXPECT_EQ(tank->hpMark, 60);
  tank->SetAction(Action::kNormal);
  EXPECT_EQ(Decide(*tank), Action::kNormal);
  EXPECT_EQ(tank->hpMark, 60);
  *tank->hp = 40;
  EXPECT_EQ(Decide(*tank), Action::kNormal);
  *tank->hp = 39;
  EXPECT_EQ(Decide(*tank), Action::kTankVolley);
  EXPECT_EQ(tank->hpMark, 40);
}

// Only the cannon can be hit: it must join the fighters when the area wakes what is near, or
// neither a stomp nor a spell finds it; the hatch and the wheels stay out of the fight.
TEST_F(BossTest, TankCannonJoinsTheFightersAndTakesHitsOffTheTank) {
  Character* tank = SpawnCharacter(0, Kind::kGoblinTank, 0, 9600, 3200, 0, nullptr, 0);
  ASSERT_NE(tank, nullptr);
  BossPart* cannon = tank->parts[17];
  ASSERT_NE(cannon, nullptr);
  area->frameCounter = 0;  // the wake pass runs on this step
  area->Update();
  ASSERT_NE(gg.g_Combatants, nullptr);
  EXPECT_TRUE(gg.g_Combatants->Contains(cannon));
  for (int slot : {1, 7, 8, 9})
    EXPECT_FALSE(gg.g_Combatants->Contains(tank->parts[slot])) << "part slot " << slot;
  ASSERT_TRUE(cannon->CanBeHit(0));
  const int32_t hp = *tank->hp;
  cannon->TakeDamage(2, 0);
  EXPECT_EQ(*tank->hp, hp - 2);
  EXPECT_FALSE(cannon->CanBeHit(0)) << "its hurt time guards the tank";
  tank->ReleaseParts();
  EXPECT_FALSE(gg.g_Combatants->Contains(cannon));
}

TEST_F(BossTest, TankGunsFireOnEitherSideByDistance) {
  Character* tank = SpawnCharacter(0, Kind::kGoblinTank, 0, 9600, 3200, 0, nullptr, 0);
  ASSERT_NE(tank, nullptr);
  tank->cooldown = 0;
  PutHeroine(tank->x - 7000, kFloorY);  // to its left, far from the left muzzle
  ASSERT_EQ(Decide(*tank), Action::kTankGunLeft);
  EXPECT_EQ(tank->commands.move, cmd::kLeft) << "it keeps driving";
  tank->Update();
  EXPECT_EQ(ActiveShots(ShotKind::kCannonShell), 3);
  EXPECT_EQ(tank->cooldown, gg.PickByDifficulty(400, 240, 240));
  EXPECT_EQ(tank->state, Action::kNormal);
  tank->cooldown = 0;
  tank->y = 3200;
  PutHeroine(tank->x + 5500, tank->y + tank->height);  // to its right, close to the right muzzle
  ASSERT_EQ(Decide(*tank), Action::kTankGunRight);
  tank->Update();
  EXPECT_EQ(ActiveShots(ShotKind::kBolt), 1);
}

struct HatchCase {
  const char* name;
  int32_t riders;
  int32_t minionCount;
  bool minion;
  Kind expectKind;
};

class TankHatch : public CharacterTest, public ::testing::WithParamInterface<HatchCase> {};

TEST_P(TankHatch, ReleasesAMinionUnlessThreeStandOnTheHatch) {
  const HatchCase& t = GetParam();
  Character* tank = SpawnCharacter(0, Kind::kGoblinTank, 0, 9600, 3200, 0, nullptr, 0);
  ASSERT_NE(tank, nullptr);
  BossPart* hatch = tank->parts[1];
  ASSERT_NE(hatch, nullptr);
  for (int i = 0; i < t.riders; ++i) {
    Character* r = SpawnCharacter(0, Kind::kCat, 0, 2000 + 400 * i, 1000, 0, nullptr, 0);
    ASSERT_NE(r, nullptr);
    r->ridingOn = hatch;
  }
  tank->cooldown = 0;
  tank->minionCount = t.minionCount;
  PutHeroine(tank->x + 1000, tank->y + tank->height);  // near, between the guns' reaches
  ASSERT_EQ(Decide(*tank), Action::kTankHatch);
  tank->Update();
  EXPECT_EQ(tank->state, Action::kNormal) << "the hatch returns at once";
  Character* minion = nullptr;
  for (Character* c : gg.g_CharacterPool)
    if (c->active && (c->kind == Kind::kToad || c->kind == Kind::kBomberGoblin)) minion = c;
  if (!t.minion) {
    EXPECT_EQ(minion, nullptr);
    EXPECT_EQ(tank->minionTimer, 0) << "the timer waits too";
    return;
  }
  ASSERT_NE(minion, nullptr);
  EXPECT_EQ(minion->kind, t.expectKind);
  EXPECT_EQ(minion->hurtTimer[0], 80);
  EXPECT_EQ(tank->minionTimer, 1);
  EXPECT_EQ(tank->minionCount, t.minionCount == 5 ? 0 : t.minionCount + 1);
}

INSTANTIATE_TEST_SUITE_P(Riders, TankHatch,
                         ::testing::Values(HatchCase{"none", 0, 0, true, Kind::kToad},
                                           HatchCase{"two", 2, 0, true, Kind::kToad},
                                           HatchCase{"three", 3, 0, false, {}},
                                           HatchCase{"sixth", 0, 5, true, Kind::kBomberGoblin}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(BossTest, TankHatchReleasesEvery501Steps) {
  Character* tank = SpawnCharacter(0, Kind::kGoblinTank, 0, 9600, 3200, 0, nullptr, 0);
  ASSERT_NE(tank, nullptr);
  tank->cooldown = 0;
  std::vector<int32_t> at;
  int32_t seen = 0;
  for (int32_t step = 0; step < 1100; ++step) {
    tank->y = 3200;
    PutHeroine(tank->x + 1000, tank->y + tank->height);
    tank->UpdateAi();
    tank->Update();
    int32_t n = 0;
    for (Character* c : gg.g_CharacterPool)
      if (c->active && c->kind == Kind::kToad) {
        ++n;
        c->Remove();
      }
    if (n > 0) at.push_back(step);
    seen += n;
  }
  ASSERT_EQ(seen, 3);
  EXPECT_EQ(at[1] - at[0], 501);
  EXPECT_EQ(at[2] - at[1], 501);
}

TEST_F(BossTest, TankDrivesItsTrackAndTurnsRoundAtItsEnd) {
  // A flat track along row 19, the cell's middle line 16 pixels above the floor, with a turning
  // piece for the way left at column 10.
  for (int c = 10; c < 60; ++c) gg.g_MapGrid[c][19][0].track = 1;
  gg.g_MapGrid[10][19][0].track = 8;
  const int32_t line = 19 * kCell + 160;
  Character* tank = SpawnCharacter(0, Kind::kGoblinTank, 0, 12800, line - 960, 0, nullptr, 0);
  ASSERT_NE(tank, nullptr);
  PutHeroine(24000, kFloorY);  // far to its right, out of the guns' reach
  tank->cooldown = 100000;
  const int32_t x0 = tank->x;
  int32_t leftmost = tank->x;
  for (int i = 0; i < 2000; ++i) {
    Step(*tank);
    leftmost = std::min(leftmost, tank->x);
    EXPECT_EQ(tank->y + tank->height, line) << "on the line, step " << i;
    if (tank->y + tank->height != line) break;
  }
  EXPECT_LT(leftmost, x0 - 5000) << "it drove left";
  EXPECT_LE(leftmost + tank->width / 2, 11 * kCell) << "as far as the turning piece";
  EXPECT_GT(tank->x, leftmost) << "and back";
  EXPECT_LT(tank->motionA, 18000) << "heading right now";
  EXPECT_GT(tank->vx, 0);
  EXPECT_EQ(tank->parts[7]->anim != nullptr, true) << "the wheels turn";
}

}  // namespace
}  // namespace chars_test
