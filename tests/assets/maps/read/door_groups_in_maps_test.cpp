// Door groups of the default maps, loaded from the catalogue with the heroine in them: the two
// guards of 30404 keep the door across her way until both have fallen, and the fire spirit's
// dash into the torch of 20504 opens the door of its side room.
#include "render/area_palette.h"
#include "default_map_fixture.h"

#include <vector>

#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "actors/player_setup.h"
#include "scene/events/door_notice.h"
#include "scene/events/event_runner.h"
#include "core/scene_requests.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "core/progress_record.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/door_group.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/gimmick.h"

namespace {

std::vector<doors::Notice> g_notices;

class DoorGroupsInMapsTest : public DefaultMapTest {
 protected:
  void SetUp() override {
    DefaultMapTest::SetUp();
    gg.g_Progress.mp = gg.g_Progress.mpMax = 80000;
    g_notices.clear();
    doors::g_ShowNotice = [](EventRunner&, doors::Notice n, const char*) { g_notices.push_back(n); };
  }
  void TearDown() override {
    doors::g_ShowNotice = doors::ShowNoticeInWindow;
    DefaultMapTest::TearDown();
  }
  void Enter(int32_t areaId) {
    Load(areaId);
    CreatePlayerInArea(*area, 0);
    p = GetPlayer();
  }
  // The camera, the heroine, her companions and the area, in the play loop's order (the camera
  // decides what is awake: a door far from the view leaves the solids).
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      p->UpdateCamera();
      camera.Update();
      p->Update();
      for (Companion* c : gg.g_CompanionPool)
        if (c && c->active) {
          c->SteerToLeader();
          c->Update();
        }
      area->Update();
    }
  }
  // As the right arrow held down would (a scene clears the command words).
  void WalkRight(int n) {
    for (int i = 0; i < n; ++i) {
      p->commands.move = cmd::kRight;
      Steps(1);
    }
  }
  // Standing on the floor at that column, at rest and facing right.
  void StandAt(int32_t column) {
    p->x = column * 320;
    p->vx = p->vy = 0;
    p->facing = 1;
    for (int i = 0; i < 300; ++i) {
      p->commands.move = cmd::kNone;
      Steps(1);

      if (!p->airborne) break;
    }
    ASSERT_EQ(p->airborne, 0);
  }
  std::vector<Character*> Guards(int32_t group) const {
    std::vector<Character*> out;
    for (Character* c : gg.g_CharacterPool)
      if (c->active && c->id == doors::kSwitchId && c->group == group) out.push_back(c);
    return out;
  }
  const GimmickPlacement* DoorPlacement(int32_t id) const {
    for (int i = 0; i < area->gimmickCount; ++i)
      if (area->gimmicks[i].kind == 530 && area->gimmicks[i].id == id) return &area->gimmicks[i];
    return nullptr;
  }

  Player* p = nullptr;
};

TEST_F(DoorGroupsInMapsTest, TheGuardsOf30404HoldTheDoorUntilBothFall) {
  Enter(30404);
  Entity* door = FindEntityById(8040);
  ASSERT_NE(door, nullptr);
  ASSERT_NE(DoorPlacement(8040), nullptr);
  const int32_t doorColumn = door->x / 320;
  std::vector<Character*> guards = Guards(8040);
  ASSERT_EQ(guards.size(), 2u);

  // The door stops her while it stands (the guards, who are not stepped here, kept off her way).
  for (Character* g : guards) g->x = 0;
  StandAt(doorColumn - 3);
  WalkRight(200);
  EXPECT_LE(p->x + p->width, door->x);

  guards[0]->Defeat();
  EXPECT_TRUE(door->active);
  guards[1]->Defeat();
  EXPECT_FALSE(door->active);
  EXPECT_EQ(DoorPlacement(8040)->state, 1);
  EXPECT_TRUE(g_notices.empty());  // a guard's door opens without a word

  WalkRight(200);
  EXPECT_GT(p->x, (doorColumn + 1) * 320);

  // Gone for good: the area loaded again spawns no door.
  area->Unload();
  LoadAreaInItsPalette(*area);
  EXPECT_EQ(FindEntityById(8040), nullptr);
}

TEST_F(DoorGroupsInMapsTest, TheFireSpiritLightsTheTorchOf20504AndItsDoorOpens) {
  Enter(20504);
  p->AddSpirit(core::kFireSpirit);
  const int16_t slot = p->FindSpiritSlot(core::kFireSpirit);
  ASSERT_GE(slot, 0);
  gg.g_Progress.spirits[slot].companionOut = 1;
  CreatePlayerInArea(*area, 0);
  p = GetPlayer();
  Companion* fire = p->GetCompanion(slot);
  ASSERT_NE(fire, nullptr);

  Gimmick* torch = nullptr;
  for (Gimmick* g : gg.g_GimmickPool)
    if (g->active && g->kind == 600 && g->id == 8022) torch = g;
  ASSERT_NE(torch, nullptr);
  ASSERT_EQ(torch->p1, 2);  // armed
  Entity* door = FindEntityById(torch->group);
  ASSERT_NE(door, nullptr);

  // From beside the torch, the dash runs into it.
  StandAt(torch->x / 320 - 4);
  Steps(100);
  fire->commands.aim = cmd::kNone;
  fire->SetAction(CompanionAction::kAct);
  for (int i = 0; i < 300 && fire->state == 15; ++i) Steps(1);
  EXPECT_EQ(torch->p1, 0);
  EXPECT_FALSE(door->active);
  EXPECT_EQ(DoorPlacement(torch->group)->state, 1);
  EXPECT_EQ(g_notices, (std::vector<doors::Notice>{doors::Notice::kOpenedHere}));
}

}  // namespace
