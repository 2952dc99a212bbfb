// Charging, fizzling, commanding, summoning and the four spells; the air jump and the light.
#include "world/magic_circle.h"
#include "actors/player_setup.h"
#include "actors/spirit_world.h"
#include "heroine_fixture.h"

namespace heroine_test {
namespace {

// Drives the heroine's magic through held and released command words, and in places by setting her
// cast state or calling a spell directly, then reads back charge, MP, companions, shots and
// voices. Her progress is global, so a test writes the spirits there before creating her again,
// and she takes up companions marked as out. Pool contents and MP are set after that creation, so
// that it cannot disturb them.
class MagicTest : public HeroineTest {
 protected:
  void Out(int32_t kind) {
    GiveSpirit(kind);
    gg.g_Progress.spirits[p->FindSpiritSlot(kind)].companionOut = 1;
  }
  // Holds magic until the state leaves wind-up and charging, or the step limit.
  int HoldUntilFull() {
    // Magic is still held on return, so the caller must let go. The loop watches the charge alone:
    // the result is the steps taken to 10000, or 1001 if the limit of 1000 steps ends it.
    Command(cmd::kNone, false, true);
    int n = 0;
    while (p->charge < 10000 && n++ < 1000) Steps(1);
    return n;
  }
  void Release(int steps) {
    Command(cmd::kNone);
    Steps(steps);
  }
};

TEST_F(MagicTest, FullChargeTimingFizzleAndDrain) {
  GiveSpirit(core::kWindSpirit);
  Settle();
  const int steps = HoldUntilFull();
  // 24 steps of wind-up, then 200 of charging, which is about 50 a step up to 10000.
  EXPECT_NEAR(steps, 24 + 200, 3);
  EXPECT_EQ(p->magicCircle->visible, 1);
  EXPECT_EQ(p->magicCircle->size, 100);
  EXPECT_EQ(p->magicCircle->sparkle, 1);

  CreatePlayerInArea(*area, 0);
  Settle();
  Command(cmd::kNone, false, true);
  while (p->charge < 9000) Steps(1);
  // Letting go short of 10000 summons nothing: the state goes to 3 at once, reaches 7 while the
  // charge drains, and is back at 0 when the drain is over.
  Release(1);
  EXPECT_EQ(p->magicState, 3);
  const int16_t before = p->charge;
  Steps(30);
  EXPECT_EQ(p->magicState, 7);
  EXPECT_LT(p->charge, before);
  Steps(200);
  EXPECT_EQ(p->magicState, 0);
  EXPECT_EQ(p->charge, 0);
  EXPECT_EQ(p->magicCircle->visible, 0);
}

TEST_F(MagicTest, SummonNeedsMpAndAFreeCompanionSlot) {
  GiveSpirit(core::kWaterSpirit);
  struct Case {
    const char* name;
    int32_t mp;
    bool poolFull;
    bool summoned;
  };
  for (const Case c : {Case{"enough", 60000, false, true}, Case{"too little to start", 49999, false, false},
                       Case{"pool full", 60000, true, false}}) {
    SCOPED_TRACE(c.name);
    // The first case leaves the spirit out, so each case calls it home before she is created.
    gg.g_Progress.spirits[1].companionOut = 0;
    CreatePlayerInArea(*area, 0);
    // Done after the creation, so this has the last word on which records are free.
    for (Companion* k : gg.g_CompanionPool) k->active = c.poolFull ? 1 : 0;
    gg.g_Progress.mp = c.mp;
    Settle();
    // A case whose charge never fills still ends here, by the step limit.
    HoldUntilFull();
    Release(40);
    EXPECT_EQ(gg.g_Progress.spirits[1].companionOut, c.summoned ? 1 : 0);
    if (c.summoned) {
      EXPECT_EQ(gg.g_Progress.mp, c.mp - 10000);
      ASSERT_NE(p->GetCompanion(1), nullptr);
      EXPECT_EQ(p->GetCompanion(1)->state, CompanionAction::kArrive);
    } else {
      // Nothing paid but the light's drain (none here) when no record was free.
      EXPECT_EQ(gg.g_Progress.mp, c.mp);
      EXPECT_EQ(p->companions[1], nullptr);
    }
  }
}

TEST_F(MagicTest, SpellsCostsAndShots) {
  struct Case {
    int32_t kind, cost, voice;
    ShotKind shotKind;
    int32_t shots;
  };
  const Case cases[] = {
      {core::kWindSpirit, 24000, 11, ShotKind::kCrescent, 12},
      {core::kWaterSpirit, 24000, 12, ShotKind::kWave, 4},
      {core::kFireSpirit, 38000, 13, ShotKind::kMeteorShower, 1},
      {core::kEarthSpirit, 24000, 14, ShotKind{}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // With the other spirits wiped, only the one under test can answer.
    for (auto& s : gg.g_Progress.spirits) s = {};
    Out(c.kind);
    gg.g_Progress.selectedSpirit = p->FindSpiritSlot(c.kind);
    CreatePlayerInArea(*area, 0);
    for (Shot* s : gg.g_ShotPool) s->active = 0;
    gg.g_Progress.mp = 80000;
    // Puts her straight into casting, without the charge that leads there.
    p->magicState = 4;
    p->castMode = 2;
    p->castSlot = p->FindSpiritSlot(c.kind);
    p->castTimer = 0;
    voices.Clear();
    // Only the spell's own clock runs, 0 to 169. Without Steps, neither her update nor a
    // companion's can touch the MP or the shots being counted.
    for (int t = 0; t < 170; ++t) p->CastSpell(p->castSlot, t);
    EXPECT_EQ(gg.g_Progress.mp, 80000 - c.cost);
    EXPECT_EQ(voices.Total(), 1);
    EXPECT_EQ(voices.Count(c.voice), 1);
    if (c.shotKind != ShotKind{}) {
      EXPECT_EQ(CountActive(c.shotKind), c.shots);
    }
    if (c.kind == core::kEarthSpirit) {
      EXPECT_EQ(area->quakeActive, 1);
    }
  }
  // A spell that empties MP plays the out-of-power voice.
  gg.g_Progress.mp = 1000;
  // The cast slot is still earth's from the last case. Its cost of 24000 is more than the 1000
  // left, so MP must stop at 0 and not go negative.
  voices.Clear();
  p->CastSpell(p->castSlot, 0);
  EXPECT_EQ(gg.g_Progress.mp, 0);
  EXPECT_EQ(voices.Last(), 15);
}

TEST_F(MagicTest, TapCommandsEarthOverWater) {
  Out(core::kWaterSpirit);
  Out(core::kEarthSpirit);
  gg.g_Progress.selectedSpirit = 1;
  CreatePlayerInArea(*area, 0);
  Settle();
  const int32_t mp0 = gg.g_Progress.mp;
  Command(cmd::kNone, false, true);
  Steps(25);  // the wind-up, then the first charging step
  Release(1);
  EXPECT_EQ(p->magicState, 4);
  // Slot 1, the water spirit, is selected, yet the tap goes to earth in slot 3.
  EXPECT_EQ(p->commandSlot, 3);
  EXPECT_EQ(p->commandCost, 3000);
  Steps(30);
  EXPECT_EQ(p->GetCompanion(3)->state == 15 || p->GetCompanion(3)->state == 0, true);
  EXPECT_LE(gg.g_Progress.mp, mp0 - 3000);
}

TEST_F(MagicTest, AirJumpCostsAndLimit) {
  Out(core::kWindSpirit);
  gg.g_Progress.selectedSpirit = 1;  // a selected idle spirit would leave by itself at MP 0
  CreatePlayerInArea(*area, 0);
  for (int c = 0; c < area->cols; ++c) Block(c, kFloorRow, 0);
  // The floor is gone and the room is made 300 rows deep, so she stays in the air through all
  // three attempts.
  area->rows = 300;
  area->height = 300 * 320;
  gg.g_Progress.mp = 0;
  int jumps = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Jump is let go first, so that the next press counts as a new one.
    Command(cmd::kNone, false);
    Steps(40);  // falling again
    ASSERT_GT(p->vy, 0);
    Command(cmd::kNone, true);
    // A refused jump never sets windBoost, so the third attempt waits out all 60 steps.
    for (int i = 0; i < 60 && p->windBoost == 0; ++i) Steps(1);
    if (p->windBoost) ++jumps;
    Command(cmd::kNone, false);
    Steps(1);
  }
  // With no MP the two air jumps are still made; the third before landing is refused.
  EXPECT_EQ(jumps, 2);
  EXPECT_EQ(p->airJumps, 2);
  EXPECT_EQ(gg.g_Progress.mp, 0);
}

TEST_F(MagicTest, LightDrainsMp) {
  Out(core::kWaterSpirit);
  CreatePlayerInArea(*area, 0);
  gg.g_Progress.spirits[1].state = 1;
  gg.g_Progress.spirits[1].gauge = 0;
  gg.g_Progress.mp = 5000;
  Command(cmd::kNone);
  Steps(100);
  EXPECT_EQ(gg.g_Progress.spirits[1].state, 2);
  // 1000 MP over 100 steps is 10 a step. The 5 set next is less than one step's drain, so it must
  // end at 0.
  EXPECT_EQ(gg.g_Progress.mp, 4000);
  gg.g_Progress.mp = 5;
  Steps(2);
  EXPECT_EQ(gg.g_Progress.mp, 0);
}

TEST_F(MagicTest, QuakeListsAtMostSixtyFourCells) {
  // A ceiling of single cells across the whole view, every other column.
  for (int c = 0; c < area->cols; c += 1) Block(c, 5, 1);
  hero::StartQuake(*area);
  EXPECT_EQ(area->quakeCellCount, Area::kQuakeCells);
  EXPECT_EQ(area->quakeTimer, 300);
  // A lone ceiling cell is listed four times over.
  for (int c = 0; c < area->cols; ++c) Block(c, 5, 0), Block(c, kFloorRow, 0);
  Block(3, 5, 1);
  // The second quake starts its list afresh: 4 cells, not 4 added to the full list before.
  hero::StartQuake(*area);
  EXPECT_EQ(area->quakeCellCount, 4);
}

TEST_F(MagicTest, ChargeStaysInRangeWithAHugeRate) {
  // 40000 is too big for 16 bits, and INT32_MAX added to any charge above 0 overflows 32 bits, so
  // the sum has to be limited before it is stored.
  for (int32_t rate : {40000, INT32_MAX}) {
    SCOPED_TRACE(rate);
    GiveSpirit(core::kWindSpirit);
    gg.g_Progress.summonChargeRate = rate;
    Settle();
    Command(cmd::kNone, false, true);
    Steps(40);
    EXPECT_EQ(p->charge, 10000);
    Release(60);
  }
}

// The shown magic follows the real one by 250 a step, even from one end of the range to the other.
TEST_F(MagicTest, ShownMagicFollowsAcrossTheWholeRange) {
  struct Case {
    int32_t shown, mp, mpMax, after;
  };
  // From INT32_MIN to INT32_MAX the gap itself does not fit in 32 bits. The second case shows that
  // the maximum wins over the step, and the last that a gap of 100, under 250, is closed exactly.
  for (Case c : {Case{0, INT32_MIN, 80000, -250}, Case{0, 1000, INT32_MIN, INT32_MIN},
                 Case{INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN + 250},
                 Case{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX - 250}, Case{100, 200, 80000, 200}}) {
    SCOPED_TRACE(std::to_string(c.shown) + " to " + std::to_string(c.mp));
    // Settling comes before the values are set, since its 20 steps would move the shown magic too.
    Settle();
    p->shownMp = c.shown;
    gg.g_Progress.mp = c.mp;
    gg.g_Progress.mpMax = c.mpMax;
    Steps(1);
    EXPECT_EQ(p->shownMp, c.after);
  }
}

}  // namespace
}  // namespace heroine_test
