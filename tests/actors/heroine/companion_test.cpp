// Companions: following, arriving, leaving, the water light, the fire and earth dashes, and
// companions whose records or owners are missing.
#include "actors/player_setup.h"
#include "actors/spirits.h"
#include "heroine_fixture.h"
#include "world/gimmick.h"

namespace heroine_test {
namespace {

class CompanionTest : public HeroineTest {
 protected:
  Companion* Out(int32_t kind) {
    GiveSpirit(kind);
    gg.g_Progress.spirits[p->FindSpiritSlot(kind)].companionOut = 1;
    CreatePlayerInArea(*area, 0);
    return p->GetCompanion(p->FindSpiritSlot(kind));
  }
};

TEST_F(CompanionTest, SteerToLeaderTable) {
  Companion* c = Out(core::kWindSpirit);
  ASSERT_NE(c, nullptr);
  struct Case {
    int32_t dx, dy, h, v;
  };
  using namespace cmd;
  const Case cases[] = {{1281, 0, kRunLeft, kNone}, {-1281, 0, kRunRight, kNone}, {641, 0, kLeft, kNone},
                        {-641, 0, kRight, kNone},   {640, 0, kNone, kNone},       {0, 961, kNone, kFastUp},
                        {0, -961, kNone, kFastDown}, {0, 81, kNone, kUp},         {0, -81, kNone, kDown},
                        {0, 80, kNone, kNone}};
  for (const Case& k : cases) {
    c->x = p->x + k.dx;
    c->y = p->y + k.dy;
    c->SteerToLeader();
    EXPECT_EQ(c->commands.move, k.h) << k.dx << "," << k.dy;
    EXPECT_EQ(c->commands.vertical, k.v) << k.dx << "," << k.dy;
  }
}

TEST_F(CompanionTest, SummonedSpiritHangsThenJoinsHer) {
  GiveSpirit(core::kWindSpirit);
  Companion* c = p->SummonSpirit(0);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->state, CompanionAction::kArrive);
  const int32_t x0 = c->x, y0 = c->y;
  Steps(101);
  EXPECT_EQ(c->x, x0);
  EXPECT_EQ(c->y, y0);
  Steps(1);
  EXPECT_EQ(c->subState, 2);
  int n = 0;
  while (c->state == 13 && n++ < 300) Steps(1);
  EXPECT_NEAR(n, 101, 2);
  EXPECT_LT(c->y, y0 + 3200);
  EXPECT_GT(c->y, y0);  // it came down toward her
}

TEST_F(CompanionTest, ReleaseSendsItAway) {
  Companion* c = Out(core::kWindSpirit);
  p->commands.spirit = cmd::kSendAway;
  Steps(1);
  EXPECT_EQ(gg.g_Progress.spirits[0].companionOut, 0);
  EXPECT_EQ(p->companions[0], nullptr);
  EXPECT_EQ(c->state, CompanionAction::kLeave);
  Steps(250);
  EXPECT_EQ(c->active, 0);
}

TEST_F(CompanionTest, WaterSpiritSwitchesTheLight) {
  Companion* c = Out(core::kWaterSpirit);
  ASSERT_NE(c, nullptr);
  auto command = [&] {
    c->SetAction(CompanionAction::kAct);
    for (int i = 0; i < 400 && c->state == 15; ++i) Steps(1);
  };
  command();
  EXPECT_EQ(gg.g_Progress.spirits[1].state, 2);
  command();
  Steps(120);
  EXPECT_EQ(gg.g_Progress.spirits[1].state, 0);
  // Head under water with the light on: the command changes nothing.
  SetSpiritState(1, 2);
  Liquid(0, 59, 0, 19, 1);
  CreatePlayerInArea(*area, 0);
  c = p->GetCompanion(1);
  ASSERT_EQ(p->immersion, 2);
  c->SetAction(CompanionAction::kAct);
  for (int i = 0; i < 400 && c->state == 15; ++i) Steps(1);
  EXPECT_EQ(gg.g_Progress.spirits[1].state, 2);
}

TEST_F(CompanionTest, FireDashLightsAnOutTorchOnce) {
  Companion* c = Out(core::kFireSpirit);
  ASSERT_NE(c, nullptr);
  Gimmick* torches[2] = {gg.g_GimmickPool[0], gg.g_GimmickPool[1]};
  const int32_t p1s[2] = {2, 0};
  for (int i = 0; i < 2; ++i) {
    Gimmick* g = torches[i];
    g->InitBase({.width = 320, .height = 320, .align = 2, .drawMode = 1});
    g->kind = 600;
    g->p1 = p1s[i];
    g->x = p->x + (p->facing ? 1 : -1) * (1200 + 600 * i);
    g->y = p->y + 200;
  }
  c->commands.aim = cmd::kNone;
  c->SetAction(CompanionAction::kAct);
  for (int i = 0; i < 300 && c->state == 15; ++i) Steps(1);
  EXPECT_EQ(torches[0]->p1, 0);
  EXPECT_EQ(torches[1]->p1, 0);
  ASSERT_EQ(g_Scenes.size(), 1u);
  EXPECT_EQ(g_Scenes[0], SceneKind::kSwitch);
  EXPECT_EQ(c->state, CompanionAction::kFollow);
}

TEST_F(CompanionTest, ASceneThatEndsTheDashLeavesNothingDangling) {
  Companion* c = Out(core::kFireSpirit);
  Gimmick* g = gg.g_GimmickPool[0];
  g->InitBase({.width = 320, .height = 320, .align = 2, .drawMode = 1});
  g->kind = 601;
  g->p1 = 2;
  g->x = p->x + (p->facing ? 1200 : -1200);
  g->y = p->y + 200;
  // The switch scene sends every companion away (the fixture puts the director back).
  static struct : SceneRequestHandler {
    int32_t SwitchScene(Entity*) override {
      for (Companion* k : gg.g_CompanionPool) k->Deactivate();
      return 0;
    }
  } sendsThemAway;
  SetSceneHandler(&sendsThemAway);
  c->SetAction(CompanionAction::kAct);
  for (int i = 0; i < 300 && c->active; ++i) Steps(1);
  EXPECT_EQ(c->active, 0);
  EXPECT_EQ(p->GetCompanion(2), nullptr);
}

TEST_F(CompanionTest, EarthDashBreaksBlocksByHits) {
  Companion* c = Out(core::kEarthSpirit);
  ASSERT_NE(c, nullptr);
  const int col = (p->x + (p->facing ? 2000 : -2000)) / 320, row = (p->y + 200 + 200) / 320;
  MapCell& once = gg.g_MapGrid[col][row][0];
  once.block = 1;
  once.breakable = 1;
  once.hits = 1;
  MapCell& thrice = gg.g_MapGrid[col - 1][row][0];
  thrice.block = 1;
  thrice.breakable = 1;
  thrice.hits = 30;
  c->SetAction(CompanionAction::kAct);
  for (int i = 0; i < 300 && c->state == 15; ++i) Steps(1);
  EXPECT_EQ(once.breakable, 0);
  EXPECT_EQ(once.block, 0);
  EXPECT_GT(CountActive(EffectKind::kDebris), 0);
  EXPECT_LT(thrice.hits, 30);
}

TEST_F(CompanionTest, MissingRecordsAndOwners) {
  // An out flag with no record (a saved game, a full pool): treated as not out.
  GiveSpirit(core::kWindSpirit);
  GiveSpirit(core::kEarthSpirit);
  gg.g_Progress.spirits[0].companionOut = 1;
  gg.g_Progress.spirits[3].companionOut = 1;
  for (int i = 0; i < 7; ++i) gg.g_CompanionPool[i]->active = 1;  // one record left
  CreatePlayerInArea(*area, 0);
  EXPECT_NE(p->GetCompanion(0), nullptr);
  EXPECT_EQ(p->GetCompanion(3), nullptr);
  EXPECT_EQ(gg.g_Progress.spirits[3].companionOut, 1);  // kept, so it comes out next time
  gg.g_Progress.selectedSpirit = 3;
  p->CommandSpirit(3, 3000);
  EXPECT_EQ(p->magicState, 0);
  gg.g_Progress.hp = 1;
  p->TouchHazard(1);
  EXPECT_EQ(p->state, 1);

  // A companion without an owner ignores the states that need one.
  Companion* loose = nullptr;
  for (Companion* k : gg.g_CompanionPool) k->active = 0;
  SpawnCompanion(core::kDarkSpirit, 1000, 1000, 0, &loose);
  ASSERT_NE(loose, nullptr);
  for (int32_t s : {13, 15, 20, 21, 22, 23}) {
    loose->SetAction(s);
    const int32_t x0 = loose->x, y0 = loose->y;
    loose->Update();
    EXPECT_EQ(loose->x, x0);
    EXPECT_EQ(loose->y, y0);
  }
  Companion* none = nullptr;
  SpawnCompanion(6100, 0, 0, 0, &none);
  EXPECT_EQ(none, nullptr);
}

// A saved game may hold any kind in any slot. Each comes out as the kind it holds, from the
// charge and at every area entry: the fire spirit from the wind's slot, the dark spirit from the
// water's; a kind that is no spirit sets nothing up and costs nothing. Spells go by the kind, so
// the dark spirit's does nothing, and a dark spirit told to act stays where it is without fault.
TEST_F(CompanionTest, ASlotComesOutAsTheKindItHoldsWhateverTheSlot) {
  const int32_t kinds[core::kUsedSpiritSlots] = {core::kFireSpirit, core::kDarkSpirit, 4242, 0};
  for (int i = 0; i < core::kUsedSpiritSlots; ++i) gg.g_Progress.spirits[i].kind = kinds[i];
  gg.g_Progress.mp = 80000;
  Companion* fire = p->SummonSpirit(0);
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->kind, core::kFireSpirit);
  Companion* dark = p->SummonSpirit(1);
  ASSERT_NE(dark, nullptr);
  EXPECT_EQ(dark->kind, core::kDarkSpirit);
  EXPECT_EQ(gg.g_Progress.mp, 60000);
  EXPECT_EQ(p->SummonSpirit(2), nullptr);
  EXPECT_EQ(p->SummonSpirit(3), nullptr);
  EXPECT_EQ(gg.g_Progress.mp, 60000) << "nothing set up, nothing paid";
  EXPECT_EQ(gg.g_Progress.spirits[2].companionOut, 0);
  EXPECT_EQ(p->GetCompanion(0), fire);
  EXPECT_EQ(p->GetCompanion(1), dark);

  p->CastSpell(1, 0);
  EXPECT_EQ(gg.g_Progress.mp, 60000) << "the dark spirit has no spell";
  p->CastSpell(0, 0);
  EXPECT_EQ(gg.g_Progress.mp, 60000 - 38000) << "the fire spirit's spell, from the first slot";

  Steps(300);  // both arrived and following
  ASSERT_EQ(dark->state, CompanionAction::kFollow);
  p->CommandSpirit(1, 0);
  EXPECT_EQ(p->commandSlot, 1);
  dark->SetAction(CompanionAction::kAct);
  const int32_t x0 = dark->x, y0 = dark->y;
  Steps(50);
  EXPECT_EQ(dark->active, 1);
  EXPECT_EQ(dark->x, x0);
  EXPECT_EQ(dark->y, y0);

  // The next area entry brings the out ones back as their kinds; the slot without a spirit keeps
  // its flag and brings nothing.
  gg.g_Progress.spirits[2].companionOut = 1;
  CreatePlayerInArea(*area, 0);
  ASSERT_NE(p->GetCompanion(0), nullptr);
  EXPECT_EQ(p->GetCompanion(0)->kind, core::kFireSpirit);
  ASSERT_NE(p->GetCompanion(1), nullptr);
  EXPECT_EQ(p->GetCompanion(1)->kind, core::kDarkSpirit);
  EXPECT_EQ(p->GetCompanion(2), nullptr);
  EXPECT_EQ(gg.g_Progress.spirits[2].companionOut, 1);
  for (int i = 0; i < core::kUsedSpiritSlots; ++i) EXPECT_EQ(gg.g_Progress.spirits[i].kind, kinds[i]) << i;
}

TEST_F(CompanionTest, SpiritSlotsAndPacts) {
  gg.g_Progress.selectedSpirit = 0;
  p->AddSpirit(core::kWaterSpirit);
  EXPECT_EQ(gg.g_Progress.spirits[1].kind, core::kWaterSpirit);
  EXPECT_EQ(gg.g_Progress.selectedSpirit, 1);
  gg.g_Progress.spirits[1].companionOut = 1;
  p->AddSpirit(core::kWaterSpirit);
  EXPECT_EQ(gg.g_Progress.spirits[1].companionOut, 1);
  EXPECT_EQ(p->FindSpiritSlot(core::kEarthSpirit), -1);
  EXPECT_EQ(p->FindSpiritSlot(0), 0);
  Companion* out = nullptr;
  EXPECT_EQ(p->SummonCompanion(core::kWaterSpirit, &out, 0, 0, 1), 0);
  EXPECT_EQ(out, p->GetCompanion(1));
  EXPECT_EQ(p->SummonCompanion(core::kEarthSpirit, &out, 0, 0, 1), 0);
  EXPECT_EQ(out, nullptr);
  SetSpiritState(1, 2);
  EXPECT_EQ(gg.g_Progress.spirits[1].gauge, 1000);
  SetSpiritState(1, 0);
  EXPECT_EQ(gg.g_Progress.spirits[1].gauge, 0);
}

}  // namespace
}  // namespace heroine_test
