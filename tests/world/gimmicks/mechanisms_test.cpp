// Flame jets, torches and braziers, smoke and coin holders.
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "gimmicks_fixture.h"
#include "world/effect.h"
#include "world/shot.h"

namespace {

using MechanismsTest = GimmicksFixture;

struct Flame {
  int32_t centreX, top, lifetime;
};

// Copies are returned in pool order, so a test that compares by index relies on flames filling the
// pool in the order they were fired. The centre is taken from x and width, so the checks hold for
// a flame of any width.
std::vector<Flame> Flames() {
  std::vector<Flame> out;
  for (Shot* s : gg.g_ShotPool)
    if (s && s->active && s->Kind() == ShotKind::kFlame) out.push_back({s->x + s->width / 2, s->y, s->lifetime});
  return out;
}

// Steps a jet until its first volley has begun.
void ToVolley(Gimmick& g) {
  // The cap of 1000 steps keeps a jet that never fires from hanging the test.
  for (int i = 0; i < 1000 && g.phase != 2; ++i) g.Update();
  // A failed ASSERT here leaves only this helper; the calling test runs on with its own checks.
  ASSERT_EQ(g.phase, 2);
}

TEST_F(MechanismsTest, FlameJetFiresAColumnOfFlamesAfterItsPause) {
  Gimmick& g = Make({.kind = 560, .x = 1000, .y = 5000});
  EXPECT_EQ(g.p2, 8);
  int steps = 0;
  for (; steps < 1000 && g.phase != 2; ++steps) g.Update();
  EXPECT_EQ(steps, 402);
  Step(g, 9);
  EXPECT_TRUE(Flames().empty());
  // That makes 89 steps of volley, and with a flame every tenth step the eighth has come at step
  // 80. Step updates only the jet, so the flames keep the place and lifetime they were fired with.
  Step(g, 80);
  const std::vector<Flame> flames = Flames();
  ASSERT_EQ(flames.size(), 8u);
  for (size_t i = 0; i < flames.size(); ++i) {
    const int32_t n = static_cast<int32_t>(i) + 1;
    EXPECT_EQ(flames[i].centreX, 1160);
    // Each flame starts 280 above the one before and lives 20 less: the first has its top at 4800
    // and lifetime 280, the eighth 2840 and 140.
    EXPECT_EQ(flames[i].top, 5000 + 80 - 280 * n);
    EXPECT_EQ(flames[i].lifetime, 300 - 20 * n);
  }
  Step(g, 2);
  EXPECT_EQ(g.phase, 1);  // back to the pause

  // The falling jet's column goes down from above its top edge.
  Gimmick& down = Make({.kind = 561, .x = 3000, .y = 1000, .p2 = 2});
  ToVolley(down);
  Step(down, 25);
  // The first jet's flames are still in the pool, so this column is picked out by its centre, 3000
  // + 160.
  std::vector<int32_t> tops;
  for (Shot* s : gg.g_ShotPool)
    if (s->active && s->x + s->width / 2 == 3160) tops.push_back(s->y);
  EXPECT_EQ(tops, (std::vector<int32_t>{1080, 1360}));
}

TEST_F(MechanismsTest, LongVolleyEndsBeforeAFlameWithoutLifetime) {
  // Twenty flames are asked for, but the lifetime 300 - 20 * n reaches 0 at the fifteenth, so the
  // volley stops at fourteen, the last one living 20.
  Gimmick& g = Make({.kind = 560, .x = 1000, .y = 5000, .p2 = 20});
  ToVolley(g);
  Step(g, 200);
  const std::vector<Flame> flames = Flames();
  EXPECT_EQ(flames.size(), 14u);
  for (const Flame& f : flames) EXPECT_GT(f.lifetime, 0);
  EXPECT_EQ(g.phase, 3);
  Step(g, 10);
  EXPECT_EQ(g.phase, 1);  // the next pause comes as usual
}

TEST_F(MechanismsTest, FullShotPoolOrSleepCutsTheVolleyShort) {
  Gimmick& g = Make({.kind = 560, .x = 1000, .y = 5000, .p1 = 390});
  ToVolley(g);
  // With every slot taken, the first flame, due on the tenth step, finds no room and the volley
  // ends.
  for (Shot* s : gg.g_ShotPool) s->active = 1;
  Step(g, 10);
  EXPECT_EQ(g.phase, 3);

  Gimmick& asleep = Make({.kind = 560, .x = 1000, .y = 5000, .p1 = 390});
  ToVolley(asleep);
  asleep.asleep = 1;
  // The pool is still full here, but one step is too early for a flame to be due, so it is sleep
  // that ends this volley.
  Step(asleep);
  EXPECT_EQ(asleep.phase, 3);
}

TEST_F(MechanismsTest, TorchesAndBraziersBurnOnlyWhenLitAndAwake) {
  struct Case {
    const char* what;
    int32_t kind, p1;
    bool lit;
    int32_t dx, dy;
  };
  // Only p1 = 0 burns from the start. The offsets are read for lit cases alone, so the others
  // leave them 0.
  const Case cases[] = {
      {"lit torch", 600, 0, true, -80, -560}, {"lit brazier", 601, 0, true, 80, -240},
      {"unlit torch", 600, 1, false, 0, 0},   {"armed torch", 600, 2, false, 0, 0},
      {"armed brazier", 601, 2, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Gimmick& g = Make({.kind = c.kind, .x = 2000, .y = 3000, .p1 = c.p1});
    Step(g, 3);
    ASSERT_EQ(g.child != nullptr, c.lit);
    if (c.lit) {
      EXPECT_EQ(g.child->kind, static_cast<int32_t>(EffectKind::kTorchFlame));
      EXPECT_EQ(g.child->x, 2000 + c.dx);
      EXPECT_EQ(g.child->y, 3000 + c.dy);
      g.asleep = 1;  // out of view the flame goes out
      Step(g);
      EXPECT_EQ(g.child, nullptr);
    }
    g.Deactivate();
  }
}

TEST_F(MechanismsTest, GimmickParamPutsOutAndRelightsTheAreasTorches) {
  // Make takes the first free slot, so these three fill the slots that a gimmickCount of 3 covers,
  // and the scripted torch lands behind them.
  Gimmick& torch = Make({.kind = 600, .x = 2000, .y = 3000});
  Gimmick& brazier = Make({.kind = 601, .x = 4000, .y = 3000});
  Gimmick& platform = Make({.kind = 500});
  area().gimmickCount = 3;
  Gimmick& scripted = Make({.kind = 600, .x = 6000, .y = 3000});  // beyond the area's own gimmicks
  auto stepAll = [&] {
    for (Gimmick* g : {&torch, &brazier, &platform, &scripted}) g->Update();
  };
  stepAll();
  ASSERT_NE(torch.child, nullptr);
  // Kept because torch.child is cleared when the torch goes out, and the effect itself must be
  // freed as well.
  Entity* flame = torch.child;
  area().SetGimmickParam(1);
  stepAll();
  EXPECT_EQ(torch.child, nullptr);
  EXPECT_EQ(flame->active, 0);
  EXPECT_EQ(brazier.child, nullptr);
  // 10 is the default p1 of kind 500: the area's parameter must not overwrite it on gimmicks that
  // are not torches or braziers.
  EXPECT_EQ(platform.p1, 10);
  EXPECT_EQ(scripted.p1, 0);
  EXPECT_NE(scripted.child, nullptr);
  area().SetGimmickParam(0);
  stepAll();
  EXPECT_NE(torch.child, nullptr);
  EXPECT_NE(brazier.child, nullptr);
}

TEST_F(MechanismsTest, TorchTriesAgainWhenTheEffectPoolWasFull) {
  for (Effect* e : gg.g_EffectPool) e->active = 1;
  Gimmick& g = Make({.kind = 600, .x = 2000, .y = 3000});
  Step(g);
  EXPECT_EQ(g.child, nullptr);
  // With a single slot free, the retry can only land in slot 5.
  gg.g_EffectPool[5]->active = 0;
  Step(g);
  EXPECT_EQ(g.child, gg.g_EffectPool[5]);
}

TEST_F(MechanismsTest, CoinHoldersPayOnceAndNeverTakeMoney) {
  // The literals are split because a hex escape takes in any hex digits that follow, so the amount
  // would otherwise become part of the last byte.
  const char silver5[] = "\x8b\xe2\x89\xdd" "5" "\x82\xdc\x82\xa2";
  const char copper0[] = "\x93\xba\x89\xdd" "0" "\x82\xdc\x82\xa2";
  uint32_t state = 0;
  Gimmick& g = Make({.kind = 540, .p1 = 5, .p2 = 1, .param = 3}, &state);
  char text[64] = "untouched";
  gg.g_Progress.money = 7;
  // With 0 as the last argument the text is written and 1 returned, but nothing is paid and the
  // holder stays full.
  EXPECT_EQ(g.CollectCoins(text, sizeof text, 0), 1);
  EXPECT_STREQ(text, silver5);
  EXPECT_EQ(gg.g_Progress.money, 7);
  EXPECT_EQ(g.CollectCoins(text, sizeof text, 1), 1);
  // With p2 = 1 each coin counts ten: 7 + 5 * 10 = 57.
  EXPECT_EQ(gg.g_Progress.money, 57);
  EXPECT_EQ(state, 2u);
  std::strcpy(text, "untouched");
  EXPECT_EQ(g.CollectCoins(text, sizeof text, 1), 0);
  EXPECT_STREQ(text, "untouched");
  EXPECT_EQ(gg.g_Progress.money, 57);

  uint32_t negativeState = 0;
  // A negative count is treated as 0: the holder still opens and reports 0, and the money stays at
  // 57.
  Gimmick& negative = Make({.kind = 540, .p1 = -3, .p2 = 0}, &negativeState);
  EXPECT_EQ(negative.CollectCoins(text, sizeof text, 1), 1);
  EXPECT_STREQ(text, copper0);
  EXPECT_EQ(gg.g_Progress.money, 57);

  uint32_t richState = 0;
  Gimmick& rich = Make({.kind = 540, .p1 = 1000000, .p2 = 2}, &richState);
  // Only 5 below the limit, so the payment must stop at INT32_MAX instead of wrapping to a
  // negative sum.
  gg.g_Progress.money = INT32_MAX - 5;
  EXPECT_EQ(rich.CollectCoins(text, sizeof text, 1), 1);
  EXPECT_EQ(gg.g_Progress.money, INT32_MAX);

  // A p2 of 3 names no coin kind that pays: the call returns 0 and the state is not marked as
  // taken.
  Gimmick& odd = Make({.kind = 540, .p1 = 4, .p2 = 3});
  EXPECT_EQ(odd.CollectCoins(text, sizeof text, 1), 0);
  EXPECT_EQ(odd.ownState, 0u);
}

TEST_F(MechanismsTest, SmokeSourceRisesInsideItsBoxEveryThirtySteps) {
  // The box's left and top stay 0, so the lower bounds checked below come from the source's own x
  // and y.
  Gimmick& g = Make({.kind = 605, .x = 2000, .y = 2000, .right = 3000, .bottom = 2600});
  EXPECT_EQ(g.drawMode, 0);
  auto smoke = [] {
    std::vector<Effect*> out;
    for (Effect* e : gg.g_EffectPool)
      if (e->active && e->Kind() == EffectKind::kSmoke) out.push_back(e);
    return out;
  };
  Step(g, 29);
  EXPECT_TRUE(smoke().empty());
  Step(g);
  ASSERT_EQ(smoke().size(), 1u);
  const Effect& e = *smoke()[0];
  EXPECT_GE(e.x, 2000);
  EXPECT_LT(e.x, 3000);
  // Both height bounds are shifted up by 160; the checks take a range, not one exact point, within
  // the box.
  EXPECT_GE(e.y, 2000 - 160);
  EXPECT_LT(e.y, 2600 - 160);
}

}  // namespace
