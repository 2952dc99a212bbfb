// The scripts that open door groups: the switch scene of a lit torch and the touch scene of a
// defeated guard, played through the scene director on a small world with one door.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/actor_pools.h"
#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/door_notice.h"
#include "scene/events/event_runner.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/door_group.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/gimmick.h"
#include "world/stage_record.h"

namespace {

constexpr int32_t kDoor = 8042;
std::vector<doors::Notice> g_notices;

class DoorScriptsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateEntityPools();
    g_notices.clear();
    doors::g_ShowNotice = [](EventRunner&, doors::Notice n, const char*) { g_notices.push_back(n); };
    camera_ = std::make_unique<Camera>();
    gg.g_Camera = camera_.get();
    gg.g_EventRunner = &runner_;
    area_.group = &group_;
    area_.cols = 40;
    area_.rows = 30;
    area_.width = 40 * 320;
    area_.height = 30 * 320;
    area_.gimmickCount = 1;
    area_.gimmicks[0] = GimmickPlacement{.kind = 530, .id = kDoor, .x = 9600, .y = 3200};
    gg.g_Areas[0] = &area_;
    gg.g_CurrentArea = &area_;
    door_ = Place(530, kDoor, 0, 0, 9600, 3200);
    door_->stateRef = reinterpret_cast<uint32_t*>(&area_.gimmicks[0].state);
  }
  void TearDown() override {
    doors::g_ShowNotice = doors::ShowNoticeInWindow;
    FreeEntityPools();
    gg.g_Areas[0] = nullptr;
    gg.g_CurrentArea = nullptr;
    gg.g_EventRunner = nullptr;
    gg.g_Camera = nullptr;
  }

  static Gimmick* Place(int32_t kind, int32_t id, int32_t group, int32_t p1, int32_t x = 3200, int32_t y = 3200) {
    Gimmick* g = FirstFreeSlot(gg.g_GimmickPool);
    g->Init({.kind = kind, .id = id, .x = x, .y = y, .p1 = p1, .p3 = group}, nullptr);
    return g;
  }
  static Gimmick* Torch(int32_t id, int32_t group = kDoor) { return Place(600, id, group, 2); }
  static Character* Guard(int32_t group = kDoor) {
    Character* c = FirstFreeSlot(gg.g_CharacterPool);
    c->active = 1;
    c->id = doors::kSwitchId;
    c->group = group;
    return c;
  }
  // What the fire spirit does on reaching an armed torch.
  void Light(Gimmick* torch) {
    torch->p1 = 0;
    runner_.PlayScene(SceneKind::kSwitch, torch);
  }
  bool DoorOpen() const { return door_->active == 0 && area_.gimmicks[0].state == 1; }

  std::unique_ptr<Camera> camera_;
  EventRunner runner_;
  AreaGroup group_;
  Area area_;
  Gimmick* door_ = nullptr;
};

TEST_F(DoorScriptsTest, TorchGroupOpensWhenEveryTorchBurnsAndNoDecoy) {
  // Three torches that must burn and two decoys, as in the last stage; the letters name the
  // torches in the order they are lit, 'd' a decoy.
  struct Case {
    const char* order;
    int openedAfter;  // how many lightings it took; 0 for never
  };
  const Case cases[] = {
      {"abc", 3}, {"cab", 3}, {"bca", 3}, {"dabc", 0}, {"abdc", 0}, {"ab", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    TearDown();
    SetUp();
    Gimmick* burn[3] = {Torch(8022), Torch(8022), Torch(8022)};
    Gimmick* decoy = Torch(8023);
    Torch(8023);
    Place(600, 0, kDoor, 1);      // decoration of the same group, unlit: does not matter
    Torch(8022, 8040);            // another group's torch, still out
    Place(500, 8022, kDoor, 5);   // not a torch, whatever its id
    int opened = 0, lit = 0;
    for (const char* k = c.order; *k; ++k) {
      Light(*k == 'd' ? decoy : burn[*k - 'a']);
      ++lit;
      if (!opened && DoorOpen()) opened = lit;
    }
    EXPECT_EQ(opened, c.openedAfter);
    EXPECT_EQ(g_notices.size(), c.openedAfter ? 1u : 0u);
    if (c.openedAfter) {
      EXPECT_EQ(g_notices[0], doors::Notice::kOpenedHere);
      EXPECT_FALSE(gg.g_SolidEntities->Contains(door_));
    }
  }
}

TEST_F(DoorScriptsTest, AGuardStillStandingKeepsTheTorchDoorShut) {
  Gimmick* torch = Torch(8022);
  Character* guard = Guard();
  Light(torch);
  EXPECT_FALSE(DoorOpen());
  // A torch that is itself a switch of the group opens the door once the guards are gone.
  Gimmick* switchTorch = Torch(doors::kSwitchId);
  Light(switchTorch);
  EXPECT_FALSE(DoorOpen());
  guard->active = 0;
  Light(switchTorch);
  EXPECT_TRUE(DoorOpen());
  EXPECT_EQ(g_notices, (std::vector<doors::Notice>{doors::Notice::kOpenedHere}));
}

TEST_F(DoorScriptsTest, TheLastGuardToFallOpensTheDoorSilently) {
  Character* first = Guard();
  Character* second = Guard();
  Guard(8040);  // another group's guard does not count
  first->Defeat();
  EXPECT_EQ(first->active, 0);
  EXPECT_FALSE(DoorOpen());
  second->Defeat();
  EXPECT_TRUE(DoorOpen());
  EXPECT_TRUE(g_notices.empty());
}

TEST_F(DoorScriptsTest, AGuardWhoseDoorIsElsewhereMarksItsPlacementOpen) {
  Area far;
  far.group = &group_;
  far.gimmickCount = 1;
  far.gimmicks[0] = GimmickPlacement{.kind = 530, .id = 8041, .x = 3200, .y = 3200};
  gg.g_Areas[1] = &far;
  Guard(8041)->Defeat();
  gg.g_Areas[1] = nullptr;
  EXPECT_EQ(far.gimmicks[0].state, 1);
  EXPECT_EQ(door_->active, 1);
  EXPECT_TRUE(g_notices.empty());
}

TEST_F(DoorScriptsTest, OtherTouchIdsAndDecoysChangeNothing) {
  // The key lesson and the earth spirit are scenes of their own, tested with the touch scenes.
  for (int32_t id : {0, 8022, 99999}) {
    SCOPED_TRACE(id);
    Character* c = Guard();
    c->id = id;
    runner_.PlayScene(SceneKind::kTouch, c);
    c->active = 0;
  }
  Gimmick* decoy = Torch(8023);
  Light(decoy);
  EXPECT_FALSE(DoorOpen());
  EXPECT_TRUE(g_notices.empty());
}

TEST_F(DoorScriptsTest, CompanionsOutAreSentBackBesideTheHeroine) {
  Player& heroine = *GetPlayer();
  heroine.active = 1;
  heroine.facing = 1;
  core::FillNewGameProgress(gg.g_Progress, 2);
  heroine.progress = &gg.g_Progress;
  Companion* out = gg.g_CompanionPool[0];
  out->active = 1;
  out->owner = &heroine;
  heroine.companions[2] = out;
  gg.g_Progress.spirits[2].companionOut = 1;
  ASSERT_EQ(heroine.GetCompanion(2), out);

  Light(Torch(8023));
  int orders = 0;
  for (const ActorCommandSlot& s : runner_.Playing().actorCommands) {
    if (s.command == ActorCommand::kNone) continue;
    ++orders;
    EXPECT_EQ(s.command, ActorCommand::kWalkToNear);
    EXPECT_EQ(s.actor, out);
    EXPECT_EQ(s.reference, &heroine);
    EXPECT_EQ(s.x, -640);
    EXPECT_EQ(s.y, -240);
    EXPECT_EQ(s.facing, 1);
  }
  EXPECT_EQ(orders, 1);
}

}  // namespace
