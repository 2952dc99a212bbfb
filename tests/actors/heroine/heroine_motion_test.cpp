// The heroine's creation, walking, jumping, falling, liquids, hazards, pits, stomps and idles,
// driven through her command words.
#include "actors/player_setup.h"
#include "world/magic_circle.h"
#include "heroine_fixture.h"
#include "assets/maps/heroine_jump.h"
#include "assets/maps/walk_off.h"
#include "world/entity_list.h"

namespace heroine_test {
namespace {

int Registered(EntityList* list, const Entity* e) {
  int n = 0;
  for (Entity* x : *list) n += x == e;
  return n;
}

TEST_F(HeroineTest, CreationAtAnEntranceAndAtTheStart) {
  area->itemCount = 2;
  area->items[0] = {3010, 0, 1000, 2000};
  area->items[1] = {3010, 7, 4800, 6400};
  area->startFacing = 0;
  struct Case {
    int32_t entrance, x, y, facing;
  };
  // Entrance 0 always takes the start, even with a placement of id 0; an unknown one too.
  for (const Case c : {Case{7, 4800, 6400 - 32, 1}, Case{0, 3200, kFloorY, 0}, Case{9, 3200, kFloorY, 0}}) {
    SCOPED_TRACE(c.entrance);
    CreatePlayerInArea(*area, c.entrance);
    EXPECT_EQ(p->respawnX, c.x);
    EXPECT_EQ(p->respawnY, c.y);
    EXPECT_EQ(p->facing, c.facing);
    // Entered again without an unload: one registration each, one circle of her own.
    EXPECT_EQ(Registered(gg.g_EntitiesById, p), 1);
    EXPECT_EQ(Registered(gg.g_Riders, p), 1);
    EXPECT_EQ(Registered(gg.g_Combatants, p), 1);
    ASSERT_NE(p->magicCircle, nullptr);
    EXPECT_EQ(p->magicCircle->owner, p);
  }
  EXPECT_EQ(p->nameColour, 0xc080ff);
  EXPECT_EQ(p->voice, 5000);
  EXPECT_EQ(p->kind, chars::Kind::kHeroine);
  EXPECT_EQ(p->hp, &gg.g_Progress.hp);
}

TEST_F(HeroineTest, JumpWindUpAndHeight) {
  Settle();
  ASSERT_EQ(Feet(), kFloorY);
  ASSERT_EQ(p->airborne, 0);
  Command(cmd::kNone, true);
  Steps(10);
  EXPECT_EQ(p->motion, 1);
  EXPECT_EQ(p->vy, 10);
  Steps(1);
  EXPECT_EQ(p->motion, 2);
  // The rise starts at -450 and the next step begins to slow it.
  Steps(1);
  EXPECT_LT(Feet(), kFloorY);
  EXPECT_EQ(p->vy, -440);
  // Letting go cuts the rise by 50 a step.
  Command(cmd::kNone, false);
  Steps(1);
  EXPECT_EQ(p->vy, -390);
  Steps(200);
  EXPECT_EQ(Feet(), kFloorY);
  EXPECT_EQ(p->airborne, 0);
}

TEST_F(HeroineTest, RunningJumpIsHigher) {
  p->vx = 400;
  p->motion = 1;
  p->motionTimer = 0;
  p->commands.jump = cmd::kJump;
  p->commands.lastJump = cmd::kJump;
  p->commands.move = cmd::kRunRight;
  Steps(1);
  EXPECT_EQ(p->vy, -650);
}

TEST_F(HeroineTest, HardLandingFromFullFallSpeed) {
  struct Case {
    int32_t vy, motion;
  };
  for (const Case c : {Case{400, 3}, Case{390, 0}}) {
    SCOPED_TRACE(c.vy);
    Settle();
    p->y -= 20;
    p->vy = c.vy;
    p->airborne = 1;
    Command(cmd::kNone);
    Steps(1);
    EXPECT_EQ(p->airborne, 0);
    EXPECT_EQ(p->motion, c.motion);
  }
  // A hard landing slows her to half speed for ten steps.
  p->motion = 3;
  p->motionTimer = 10;
  p->vx = 200;
  const int32_t x0 = p->x;
  Command(cmd::kRight);
  Steps(1);
  EXPECT_EQ(p->x - x0, 10);
}

TEST_F(HeroineTest, FallSpeedCaps) {
  for (int c = 0; c < area->cols; ++c) Block(c, kFloorRow, 0);
  area->rows = 300;
  area->height = 300 * 320;
  struct Case {
    const char* name;
    bool liquid, charging;
    int32_t cap;
  };
  for (const Case c : {Case{"air", false, false, 400}, Case{"liquid", true, false, 160},
                       Case{"charge float", false, true, 40}}) {
    SCOPED_TRACE(c.name);
    CreatePlayerInArea(*area, 0);
    if (c.liquid) Liquid(0, 59, 0, 299, 1);
    else Liquid(0, 59, 0, 299, 0);
    Command(cmd::kNone);
    if (c.charging) {
      p->magicState = 2;
      p->charge = 3000;
      p->commands.magic = cmd::kMagic;
      gg.g_Progress.summonChargeRate = gg.g_Progress.spellChargeRate = 0;
    }
    int32_t most = 0;
    for (int i = 0; i < 100; ++i) {
      Steps(1);
      most = std::max(most, p->vy);
    }
    EXPECT_EQ(most, c.cap);
  }
}

TEST_F(HeroineTest, LiquidDamageAndTheLight) {
  struct Case {
    const char* name;
    int32_t type, topRow;  // liquid from topRow down to the floor
    int32_t lightState;
    int32_t lost;
  };
  const Case cases[] = {
      {"feet in water", 1, 19, 0, 0},  {"head in water", 1, 17, 0, 1},  {"feet in lava", 2, 19, 0, 2},
      {"light on under water", 1, 17, 2, 0}, {"light fading, lava", 2, 19, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Liquid(0, 59, 0, 19, 0);
    Liquid(0, 59, c.topRow, 19, c.type);
    gg.g_Progress.hp = 10;
    gg.g_Progress.spirits[1].state = c.lightState;
    gg.g_Progress.spirits[1].gauge = 1000;
    gg.g_Progress.spirits[1].companionOut = 1;
    CreatePlayerInArea(*area, 0);
    Command(cmd::kNone);
    Steps(5);
    EXPECT_EQ(10 - gg.g_Progress.hp, c.lost);
    if (c.lost) {
      EXPECT_GT(p->hurtTimer[0], 300);
    }
  }
}

TEST_F(HeroineTest, HazardCornersCostOnePoint) {
  gg.g_Progress.hp = 5;
  // Both lower corners stand in hazard cells.
  Liquid(0, 59, 19, 19, 3);
  Command(cmd::kNone);
  Steps(1);
  EXPECT_EQ(gg.g_Progress.hp, 4);
  EXPECT_EQ(p->hurtTimer[0], 320);
  // A pose ignores hazards.
  p->hurtTimer[0] = 0;
  p->SetAction(4);
  EXPECT_EQ(p->TouchHazard(1), 0);
  EXPECT_EQ(gg.g_Progress.hp, 4);
}

TEST_F(HeroineTest, KnockOutAlarmsTheSpirits) {
  GiveSpirit(core::kWindSpirit);
  gg.g_Progress.spirits[0].companionOut = 1;
  CreatePlayerInArea(*area, 0);
  ASSERT_NE(p->GetCompanion(0), nullptr);
  gg.g_Progress.hp = 5;
  EXPECT_EQ(p->LoseHp(4), 0);
  EXPECT_EQ(p->GetCompanion(0)->state, CompanionAction::kFollow);
  EXPECT_EQ(p->TouchHazard(7), 1);
  EXPECT_EQ(gg.g_Progress.hp, 0);
  EXPECT_EQ(p->state, 1);
  EXPECT_EQ(p->GetCompanion(0)->state, CompanionAction::kAlarmed);
}

TEST_F(HeroineTest, PitCostsByDifficultyAndRespawns) {
  for (int c = 20; c < 30; ++c) Block(c, kFloorRow, 0);
  struct Case {
    int32_t difficulty, lost;
  };
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 2}}) {
    SCOPED_TRACE(c.difficulty);
    gg.g_Progress.difficulty = c.difficulty;
    gg.g_Progress.hp = 6;
    CreatePlayerInArea(*area, 0);
    p->x = 25 * 320;
    Command(cmd::kNone);
    int guard = 0;
    while (p->state != 2 && guard++ < 500) Steps(1);
    ASSERT_EQ(p->state, 2);
    while (p->state == 2 && guard++ < 2000) Steps(1);
    EXPECT_EQ(6 - gg.g_Progress.hp, c.lost);
    EXPECT_EQ(p->x, 3200 - p->hotspotX * 10);
    EXPECT_EQ(p->hurtTimer[0], 320);
    EXPECT_EQ(gg.g_Camera->viewX, gg.g_Camera->targetX);
  }
}

TEST_F(HeroineTest, StompBouncesOffAnEnemy) {
  Character* enemy = gg.g_CharacterPool[0];
  enemy->InitBase({.id = 6100, .side = 2, .width = 320, .height = 320, .drawMode = 1});
  enemy->SetKind(6100);
  enemy->hpValue = enemy->hpMaxValue = 10;
  enemy->asleep = 0;
  enemy->x = p->x;
  enemy->y = kFloorY - 320;
  gg.g_Combatants->Add(enemy);
  p->y = enemy->y - p->height - 30;
  p->vy = 400;
  p->vx = 100;
  p->airborne = 1;
  Command(cmd::kNone);
  Steps(1);
  EXPECT_EQ(p->vy, -500 + 10);  // -450 - |100 / 2|, then gravity while held by jumpHold
  EXPECT_EQ(p->jumpHold, 15);
  EXPECT_EQ(enemy->hpValue, 10 - gg.g_Progress.stompDamage);
  EXPECT_EQ(enemy->lastHitKind, 0);
  EXPECT_EQ(enemy->hurtTimer[0], 40);
  EXPECT_EQ(voices.Total(), 1);
  EXPECT_EQ(voices.Count(0), 1);
}

TEST_F(HeroineTest, IdlesAfterStandingStill) {
  Settle();
  Command(cmd::kNone);
  int guard = 0;
  while (p->state == 0 && guard++ < 500) Steps(1);
  EXPECT_EQ(p->state, 7);
  EXPECT_NEAR(guard, 380, 10);
  // Any input ends it.
  Command(cmd::kRight);
  Steps(1);
  EXPECT_EQ(p->state, 0);
}

TEST_F(HeroineTest, WalksRunsAndSkidsByCommandWords) {
  Settle();
  const int32_t x0 = p->x;
  Command(cmd::kRight);
  Steps(150);
  EXPECT_EQ(p->vx, 200);
  EXPECT_GT(p->x, x0);
  Command(cmd::kRunRight);
  Steps(200);
  EXPECT_EQ(p->vx, gg.g_Progress.runSpeedMax);
  EXPECT_GT(p->runMeter, 0);
  Command(cmd::kNone);
  Steps(1);
  EXPECT_EQ(p->skidding, 1);
  Steps(200);
  EXPECT_EQ(p->vx, 0);
  EXPECT_EQ(p->skidding, 0);
}

// The map checker's search follows her off a floor's end by walk_off.h: her real steps, the key
// held from a standstill, go where its steps go, one by one, until she has come down.
TEST_F(HeroineTest, AWalkOffAFloorsEndGoesWhereTheMapCheckerFollowsIt) {
  struct Case {
    const char* what;
    int col, dir;      // where she stands on the ledge, and the way she walks
    void (*build)();   // what lies beside and under the ledge
  };
  const Case cases[] = {
      {"off the ledge to the floor below", 9, 1, [] {}},
      {"from three cells before its end", 7, 1, [] {}},
      {"onto a platform under the ledge's end", 10, 1, [] { Row(22, 11, 13, walk::kPlatform); }},
      {"past a platform's end she drifts over", 7, 1, [] { Row(23, 11, 11, walk::kPlatform); }},
      {"down a wall she runs into in the air", 7, 1, [] {
         for (int r = 10; r < 25; ++r) Block(14, r, walk::kSolid);
       }},
      {"leftward into the map's side", 3, -1, [] {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ground::ClearMap();
    Row(kFloorRow, 2, 10, walk::kSolid);
    Row(29, 0, area->cols - 1, walk::kSolid);
    k.build();
    walk::Body model = walk::StandingIn(k.col, kFloorRow);
    p->x = model.x;
    p->y = model.y;
    p->vx = 0;
    Settle();
    ASSERT_EQ(p->x, model.x);
    ASSERT_EQ(Feet(), model.Feet());
    Command(k.dir > 0 ? cmd::kRight : cmd::kLeft);
    bool fell = false;
    for (int t = 0; t < 600 && !(fell && !model.airborne); ++t) {
      walk::Step(model, k.dir, area->cols, area->rows, [](int c, int r) { return gg.g_MapGrid[c][r][0].block; });
      Steps(1);
      fell |= model.airborne;
      ASSERT_EQ(p->x, model.x) << "step " << t;
      ASSERT_EQ(Feet(), model.Feet()) << "step " << t;
      ASSERT_EQ(p->airborne != 0, model.airborne) << "step " << t;
    }
    EXPECT_TRUE(fell);
    EXPECT_FALSE(model.airborne) << "she came down";
  }
}

}  // namespace
}  // namespace heroine_test

namespace heroine_test {
namespace {

class ReachTest : public HeroineTest {
 protected:
  // Holding jump and a direction from here, one step at a time until she is well below the floor
  // her feet were measured from (f0): she rises and travels at least a cell beyond what the map
  // checker's reach says, at every height.
  void ExpectReach(const jump::Reach& reach, int32_t f0, int32_t horizontal) {
    const int32_t x0 = p->x;
    Command(horizontal, true);
    int32_t highest = 0;
    int32_t furthest[jump::Reach::kMostRows] = {};  // furthest[i]: travel while her feet are at least (rise - i) cells up
    for (int t = 0; t < 600 && f0 - Feet() > (jump::Reach::kLowest - 1) * 320; ++t) {
      Steps(1);
      const int32_t up = f0 - Feet();
      highest = std::max(highest, up);
      for (int i = 0; reach.rise - i >= jump::Reach::kLowest; ++i)
        if (up >= (reach.rise - i) * 320) furthest[i] = std::max(furthest[i], p->x - x0);
    }
    EXPECT_GE(highest, (reach.rise + 1) * 320);
    for (int i = 0; reach.rise - i >= jump::Reach::kLowest; ++i)
      EXPECT_GE(furthest[i], (reach.across[i] + 1) * 320) << "at " << reach.rise - i << " rows up";
  }
};

// The map checker's search lets her land where these figures say: her real held jump on the
// hardest difficulty goes at least a cell higher and a cell further, over a floor that ends
// under her so the fall below her floor is measured too.
TEST_F(ReachTest, HeldJumpReachesTheMapCheckersFigures) {
  for (int c = 0; c < area->cols; ++c) Block(c, kFloorRow, c >= 2 && c <= 10 ? 1 : 0), Block(c, 29, 1);
  core::FillNewGameProgress(gg.g_Progress, 3);
  struct Case {
    const char* what;
    int run;  // cells of dash before the jump
    const jump::Reach& reach;
  };
  for (const Case& k : {Case{"from a standstill", 0, jump::kStanding}, Case{"after a cell's dash", 1, jump::kRunUp},
                        Case{"after a long dash", jump::kDashRun, jump::kDash}}) {
    SCOPED_TRACE(k.what);
    p->x = (9 - std::max(k.run, 1)) * 320;
    p->y = kFloorY - p->height;
    p->vx = p->vy = 0;
    Settle();
    ASSERT_EQ(p->airborne, 0);
    const int32_t x0 = p->x;
    Command(cmd::kRunRight);
    while (p->x - x0 < k.run * 320) Steps(1);
    ExpectReach(k.reach, Feet(), k.run ? cmd::kRunRight : cmd::kRight);
  }
}

// The checker lets her out of water as from a standstill on a floor a row under the water's top:
// a stroke from there, pressed as she sinks back in with her feet just under the top, falling as
// fast as water lets her, carries her at least a cell further.
TEST_F(ReachTest, AStrokeOutOfWaterReachesTheMapCheckersFigures) {
  for (int c = 0; c < area->cols; ++c) Block(c, kFloorRow, 1);
  core::FillNewGameProgress(gg.g_Progress, 3);
  constexpr int kTop = 10;  // the water's highest row, down to the floor
  Liquid(0, 59, kTop, kFloorRow - 1, 1);
  p->x = 8 * 320;
  p->y = kTop * 320 + 20 - p->height;
  p->vx = 0;
  p->vy = 160;
  p->airborne = p->immersion = p->liquidKind = 1;
  Command(cmd::kRight);
  Steps(1);
  ASSERT_NE(p->immersion, 0);
  ExpectReach(jump::kStanding, (kTop + 1) * 320, cmd::kRight);
}

// A spring throws her as jump::kSpring says, from a standstill on its top (the spring's own
// test holds the throw: 1000 up, the jump held for 80 steps).
TEST_F(ReachTest, ASpringsThrowReachesTheMapCheckersFigures) {
  for (int c = 0; c < area->cols; ++c) Block(c, kFloorRow, c >= 7 && c <= 9 ? 1 : 0), Block(c, 29, 1);
  core::FillNewGameProgress(gg.g_Progress, 3);
  p->x = 8 * 320;
  p->y = kFloorY - 320 - p->height;  // on a spring a cell high
  p->vx = 0;
  p->vy = -1000;
  p->jumpHold = 80;
  p->airborne = 1;
  ExpectReach(jump::kSpring, kFloorY - 320, cmd::kRight);
}

}  // namespace
}  // namespace heroine_test
