// The rival witch's actions: the charge before a big spell, her summons fading in, the spiral,
// the aimed fans, the flinch, the gloat and the rise.
#include <algorithm>

#include "actors/characters/characters_fixture.h"

namespace chars_test {
namespace {

// Puts the witch on the stage and gathers what she made from the shared pools. The tests mostly
// update her alone and count those updates, so the step numbers they expect are counted from
// SetAction.
class WitchTest : public CharacterTest {
 protected:
  Character* Witch(int32_t facing) {
    Character* w = Stand(Kind::kRivalWitch, 6400, facing);
    // A failed spawn is passed on as null for the test's own ASSERT_NE to report.
    if (w) w->noDamage = 1;
    return w;
  }
  static std::vector<Character*> Allies(Kind kind) {
    std::vector<Character*> v;
    for (Character* c : gg.g_CharacterPool)
      if (c->active && c->kind == kind) v.push_back(c);
    return v;
  }
  // Sorted because pool order need not be firing order. Equal headings are kept, so the number of
  // shots is compared too.
  static std::vector<int32_t> Headings(ShotKind kind) {
    std::vector<int32_t> h;
    for (Shot* s : gg.g_ShotPool)
      if (s->active && s->Kind() == kind) h.push_back(s->motionA);
    std::sort(h.begin(), h.end());
    return h;
  }
};

TEST_F(WitchTest, BigSpellWaitsForTheWholeChargeAndTheCircleShrinksAfter) {
  Character* w = Witch(1);
  ASSERT_NE(w, nullptr);
  // Her centre is taken before the spell starts, since the allies' places are measured from it.
  const int32_t cx = w->x + w->width / 2, cy = w->y + w->height / 2;
  w->SetAction(Action::kWitchSummonTwo);
  int32_t first = -1, full = -1;
  for (int32_t step = 1; step <= 400 && first < 0; ++step) {
    w->Update();
    // Only the first step at full size is kept; the circle holds that size afterwards.
    if (full < 0 && w->circleSize == 10000) full = step;
    if (!Allies(Kind::kGhost).empty()) first = step;
  }
  EXPECT_EQ(first, 303) << "the first ally comes in the action's 303rd step";
  EXPECT_EQ(full, 201) << "full size after 200 steps of charging";
  // This makes 7302: 303 updates have run, but only 302 of them gave a point back.
  EXPECT_EQ(w->magicReserve, 10000 - 3000 + 302) << "the spell's cost, refilled one a step";
  const std::vector<Character*> allies = Allies(Kind::kGhost);
  ASSERT_EQ(allies.size(), 1u);
  const Character& a = *allies[0];
  EXPECT_EQ(a.x, cx + 1600);
  // Smaller y is higher, so the ally appears 320 above her centre.
  EXPECT_EQ(a.y, cy - 320);
  EXPECT_EQ(a.state, Action::kHeld) << "held until its glow is full";
  EXPECT_EQ(a.side, 0);
  EXPECT_EQ(a.drawMode, 0);
  EXPECT_EQ(ActiveEffects(EffectKind::kShadowGlow), 1);

  int32_t ended = -1;
  // Step 303 has already run in the first loop, so the count goes on from 304 and the end falls at
  // step 554.
  for (int32_t step = 304; step <= 700 && ended < 0; ++step) {
    w->Update();
    EXPECT_EQ(w->circleSize, 10000) << "full while the attacks run, step " << step;
    if (w->state == 0) ended = step;
  }
  EXPECT_EQ(ended, 303 + 251) << "251 steps of attacks, then the end";
  EXPECT_EQ(Allies(Kind::kGhost).size(), 2u);
  EXPECT_EQ(w->cooldown, 100);
  // The circle is still there after 199 further updates and gone at the 200th, which also puts the
  // charge phase back to 0.
  for (int i = 0; i < 199; ++i) w->Update();
  EXPECT_GT(w->circleSize, 0);
  w->Update();
  EXPECT_EQ(w->circleSize, 0);
  EXPECT_EQ(w->chargePhase, 0);
}

TEST_F(WitchTest, FacingLeftHerFourAlliesArePlacedMirrored) {
  Character* w = Witch(0);
  ASSERT_NE(w, nullptr);
  const int32_t cx = w->x + w->width / 2, cy = w->y + w->height / 2;
  w->SetAction(Action::kWitchSummonFour);
  // The first 303 updates bring the first ally, and 200 more leave time for the other three. The
  // offsets are then sorted, so the order of summoning does not matter.
  for (int i = 0; i < 303 + 200; ++i) w->Update();
  std::vector<std::pair<int32_t, int32_t>> at;
  for (Character* a : Allies(Kind::kImp)) at.emplace_back(a->x - cx, a->y - cy);
  std::sort(at.begin(), at.end());
  const std::vector<std::pair<int32_t, int32_t>> expected = {{-800, -320}, {-400, 320}, {400, 320}, {800, -320}};
  EXPECT_EQ(at, expected);
}

TEST_F(WitchTest, SummonWithoutAFreeSlotMakesNothingAndTheSpellGoesOn) {
  Character* w = Witch(1);
  ASSERT_NE(w, nullptr);
  // Taking up the free slots with passive cats leaves no room for a ghost. The spell must still
  // reach its end, well within the 700 updates allowed.
  for (Character* c : gg.g_CharacterPool)
    if (!c->active) c->Init({.kind = Kind::kCat, .passive = true});
  w->SetAction(Action::kWitchSummonTwo);
  for (int i = 0; i < 700 && w->state == 41; ++i) w->Update();
  EXPECT_EQ(w->state, Action::kNormal);
  EXPECT_TRUE(Allies(Kind::kGhost).empty());
}

TEST_F(WitchTest, SpiralFiresFourVolleysAtRightAnglesTurningThirtyDegrees) {
  Character* w = Witch(1);
  ASSERT_NE(w, nullptr);
  w->SetAction(Action::kWitchSpiral);
  for (int i = 0; i < 700 && w->state == 42; ++i) w->Update();
  std::vector<int32_t> expected;
  // Headings are in hundredths of a degree and are not wrapped at a full turn. Volley 1 gives
  // 3000, 12000, 21000 and 30000; volley 3 gives 9000, 18000, 27000 and 36000. So 9000, 18000 and
  // 27000 occur twice among the sixteen, and 36000 stands beside the first volley's 0.
  for (int32_t v = 0; v < 4; ++v)
    for (int32_t d : {0, 9000, 18000, 27000}) expected.push_back(3000 * v + d);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Headings(ShotKind::kSpiral), expected);
}

TEST_F(WitchTest, SecondFanFillsTheGapsAlongTheFirstAim) {
  Character* w = Witch(1);
  ASSERT_NE(w, nullptr);
  PutHeroine(w->x + 4000, kFloorY);
  w->SetAction(Action::kWitchFans);
  int i = 0;
  // Stops in the very step the first fan appears, so the aim is read before the heroine moves. The
  // counter carries on into the second loop, whose limit of 600 covers both.
  for (; i < 300 && ActiveShots(ShotKind::kShadowShot) == 0; ++i) w->Update();
  ASSERT_EQ(ActiveShots(ShotKind::kShadowShot), 3);
  const int32_t aim = w->value;
  PutHeroine(w->x - 4000, kFloorY - 3000);  // she moves; the aim stays
  for (; i < 600 && w->state == 48; ++i) w->Update();
  EXPECT_EQ(w->state, Action::kNormal);
  std::vector<int32_t> expected;
  // Seven shots in all, so the second fan adds four to the first three. Together they lie 15
  // degrees apart, from 45 degrees on one side of the aim to 45 on the other.
  for (int32_t d : {-4500, -3000, -1500, 0, 1500, 3000, 4500}) expected.push_back(aim + d);
  EXPECT_EQ(Headings(ShotKind::kShadowShot), expected);
}

TEST_F(WitchTest, FlinchPushesHerBackWithoutWalkingOrShowingHerFigure) {
  Character* w = Witch(1);
  ASSERT_NE(w, nullptr);
  BossPart* figure = w->parts[0];
  ASSERT_NE(figure, nullptr);
  // The figure is shown beforehand, so a draw mode of 0 during the flinch proves that the flinch
  // hides it.
  figure->SetDrawMode(1, nullptr, 1);
  w->SetAction(Action::kWitchFlinch);
  // A speed and a run command to the right are both set, and neither may add to the push. She
  // faces right and is pushed left by 10 a step, 410 in all.
  w->vx = 600;
  w->commands.move = cmd::kRunRight;
  const int32_t x0 = w->x;
  int32_t steps = 0;
  for (; steps < 100 && w->state == 51; ++steps) {
    w->Update();
    EXPECT_EQ(figure->drawMode, 0);
  }
  EXPECT_EQ(steps, 41) << "over once the timer passes 40";
  EXPECT_EQ(w->x, x0 - 41 * 10) << "only the push moves her";
  EXPECT_EQ(ActiveEffects(EffectKind::kAfterimage), 0);
}

TEST_F(WitchTest, SheGloatsWhenTheHeroineFalls) {
  Character* w = Witch(1);
  ASSERT_NE(w, nullptr);
  *p->hp = 0;
  // Her own update notices the fallen heroine, with no decision step needed.
  w->Update();
  ASSERT_EQ(w->state, Action::kWitchGloat);
  // Sixty more updates move the gloat to its next stage without ending it.
  for (int i = 0; i < 60; ++i) w->Update();
  EXPECT_EQ(w->subState, 1);
  EXPECT_EQ(w->state, Action::kWitchGloat) << "she stays gloating";
}

TEST_F(WitchTest, RiseFliesUpWithHerFigureShownThenFrees) {
  Character* w = Witch(1);
  ASSERT_NE(w, nullptr);
  // Undoes the setting the fixture gave her.
  w->noDamage = 0;
  PutHeroine(0, kFloorY);  // far behind her
  w->SetAction(Action::kWitchRise);
  bool shown = false;
  int i = 0;
  for (; i < 1000 && w->state == 38; ++i) {
    Step(*w);
    // Noted during the flight, as the figure need not still be shown once the rise has ended.
    if (w->parts[0] && w->parts[0]->drawMode == 1) shown = true;
  }
  EXPECT_EQ(w->state, Action::kNormal);
  EXPECT_LT(w->y, 1600);
  EXPECT_TRUE(shown) << "the figure flies beside her";
}

// With 300 hit points the marks are 285 and 60, and she must be below a mark, not on it. Each mark
// adds one line.
TEST_F(WitchTest, DarkSpiritSpeaksBelowNinetyFiveAndTwentyPercent) {
  Character* w = Witch(1);
  ASSERT_NE(w, nullptr);
  *w->hpMax = 300;
  *w->hp = 290;
  w->Update();
  EXPECT_EQ(w->spiritLines, 0) << "no dark spirit in the room: nothing is said";
  *w->hp = 284;
  // She is below the first mark here, but without the spirit the line is not used up. It is still
  // to come when the spirit is present and she is at 284 again.
  w->Update();
  EXPECT_EQ(w->spiritLines, 0);

  // A stand-in registered under the dark spirit's kind.
  Character* spirit = SpawnCharacter(0, Kind::kCat, 0, 1000, kFloorY, 0, nullptr, 1);
  ASSERT_NE(spirit, nullptr);
  spirit->kind = core::kDarkSpirit;
  *w->hp = 285;
  w->Update();
  EXPECT_EQ(w->spiritLines, 0) << "285 of 300 is not below 95 percent";
  *w->hp = 284;
  w->Update();
  EXPECT_EQ(w->spiritLines, 1) << "counted whether or not the line was heard";
  *w->hp = 60;
  // At exactly 60 the second line is still held back; 59 brings it.
  w->Update();
  EXPECT_EQ(w->spiritLines, 1);
  *w->hp = 59;
  w->Update();
  EXPECT_EQ(w->spiritLines, 2);
  *w->hp = 1;
  w->Update();
  EXPECT_EQ(w->spiritLines, 2) << "two lines only";
}

}  // namespace
}  // namespace chars_test
