// Door groups: opened by their switches or a script, here or elsewhere in the area group.
#include <string>
#include <vector>

#include "actors/character.h"
#include "actors/companion.h"
#include "actors/boss_part.h"
#include "gimmicks_fixture.h"
#include "scene/events/door_notice.h"
#include "scene/events/event_runner.h"
#include "world/door_group.h"
#include "world/item.h"
#include "world/stage_record.h"

namespace {

// Checks how a door group is opened, either by using its switches or by calling OpenDoorGroup, and
// which notices follow. The fixture puts two areas into one group: door 8040 is a live gimmick in
// the current area, while 8030 exists only as a placement record in the other. Notices go to this
// list instead of a window, through the hook doors::g_ShowNotice. An opened door has state 1 in
// its placement, and that mark keeps it from being spawned again.
std::vector<doors::Notice> g_notices;

class DoorsTest : public GimmicksFixture {
 protected:
  void SetUp() override {
    GimmicksFixture::SetUp();
    g_notices.clear();
    // The hook is global, so TearDown has to put the window version back.
    doors::g_ShowNotice = [](EventRunner&, doors::Notice n, const char*) { g_notices.push_back(n); };
    here_.group = far_.group = &group_;
    gg.g_Areas[0] = &here_;
    gg.g_Areas[1] = &far_;
    gg.g_CurrentArea = &here_;
    here_.cols = far_.cols = 40;
    here_.rows = far_.rows = 30;
    here_.width = far_.width = 40 * kCell;
    here_.height = far_.height = 30 * kCell;
    // The door 8040 stands here; 8030 is in the other area of the group.
    here_.gimmickCount = 1;
    here_.gimmicks[0] = GimmickPlacement{.kind = 530, .id = 8040, .x = 3200, .y = 2000};
    far_.gimmickCount = 1;
    far_.gimmicks[0] = GimmickPlacement{.kind = 530, .id = 8030, .x = 3200, .y = 2000};
    // The live door gets the address of its placement's state, so that the door and the area's
    // record refer to one value.
    door_ = &Make({.kind = 530, .x = 3200, .y = 2000, .id = 8040},
                  reinterpret_cast<uint32_t*>(&here_.gimmicks[0].state));
  }
  void TearDown() override {
    doors::g_ShowNotice = doors::ShowNoticeInWindow;
    // The areas are members of the fixture and die with it, so the global table must not keep
    // pointing at them.
    gg.g_Areas[0] = gg.g_Areas[1] = nullptr;
    GimmicksFixture::TearDown();
  }
  // A switch belongs to the door whose id equals its group. Setting active at once claims the
  // slot, so the next call finds another one.
  Character& Switch(int32_t group) {
    Character* c = FirstFreeSlot(gg.g_CharacterPool);
    c->active = 1;
    c->id = doors::kSwitchId;
    c->group = group;
    return *c;
  }
  // The runner learns which switch was used, and so which door is meant, from the scene argument.
  void Use(Character& sw) {
    runner_.Playing().sceneArgument = &sw;
    runner_.TryOpenDoorBySwitches(1);
  }

  AreaGroup group_;
  Area here_, far_;
  EventRunner runner_;
  Gimmick* door_ = nullptr;
};

TEST_F(DoorsTest, LastSwitchOfTheGroupOpensTheDoorHere) {
  Character& first = Switch(8040);
  Character& second = Switch(8040);
  Switch(8030);  // another group's switch does not count
  ASSERT_TRUE(gg.g_SolidEntities->Contains(door_));
  Use(first);
  EXPECT_EQ(door_->active, 1);
  EXPECT_TRUE(g_notices.empty());

  second.asleep = 1;  // asleep, yet still there
  Use(first);
  EXPECT_EQ(door_->active, 1);

  first.active = 0;  // the script has done away with the used switch
  // The second switch is still active while it is being used, yet the door opens: the switch in
  // use does not count as one that is left.
  Use(second);
  EXPECT_EQ(door_->active, 0);
  EXPECT_EQ(here_.gimmicks[0].state, 1);
  EXPECT_EQ(FindEntityById(8040), nullptr);
  EXPECT_FALSE(gg.g_SolidEntities->Contains(door_));
  EXPECT_EQ(g_notices, (std::vector<doors::Notice>{doors::Notice::kOpenedHere}));
}

TEST_F(DoorsTest, OpenedDoorStopsBlockingInTheSameStep) {
  Actor* walker = FirstFreeSlot(gg.g_CharacterPool);
  walker->active = 1;
  walker->x = 2900;
  walker->y = 2400;
  walker->width = 200;
  walker->height = 400;
  walker->hitsSolids = 1;
  // The walker's right edge is at 2900 + 200 = 3100 and the door begins at 3200, so only 100 of
  // the 200 units are possible. Once the door is open, the same move goes the whole way, with no
  // update in between.
  walker->MoveX(200);
  EXPECT_EQ(walker->x, 3000);  // stopped at the door
  runner_.OpenDoorGroup(8040, 0);
  walker->MoveX(200);
  EXPECT_EQ(walker->x, 3200);
  EXPECT_TRUE(g_notices.empty());  // no announce, no notice
}

TEST_F(DoorsTest, DoorElsewhereInTheGroupIsMarkedOpenOnce) {
  struct Case {
    const char* what;
    int32_t id, announce;
    int32_t changed;
    std::vector<doors::Notice> notices;
  };
  // The order matters: the second case needs the first to have opened the door already.
  const Case cases[] = {
      {"far door, announced", 8030, 1, 1, {doors::Notice::kOpenedFar}},
      {"far door again: nothing changes, nothing shown", 8030, 1, 0, {}},
      {"an id no placement has", 8999, 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_notices.clear();
    runner_.OpenDoorGroup(c.id, c.announce);
    EXPECT_EQ(g_notices, c.notices);
  }
  EXPECT_EQ(far_.gimmicks[0].state, 1);
  EXPECT_EQ(door_->active, 1);
  // The result the opening relies on.
  EXPECT_EQ(group_.SetPlacementState(8030, 1), 0);
  // The result is 1 when the state changed and 0 when it already had that value or, as the opening
  // relies on, there is nothing new to announce.
  EXPECT_EQ(group_.SetPlacementState(8040, 1), 1);

  // A switch of the far door, used while no other of its switches is left.
  far_.gimmicks[0].state = 0;
  g_notices.clear();
  Use(Switch(8030));
  EXPECT_EQ(far_.gimmicks[0].state, 1);
  EXPECT_EQ(g_notices, (std::vector<doors::Notice>{doors::Notice::kOpenedFar}));
}

TEST_F(DoorsTest, DoorIsFoundAmongAFullSetOfEntities) {
  // Every record of every pool registered by id, the door among the last gimmicks.
  gg.g_EntitiesById->Clear();
  // Add must return 1 for each entity, so a list too small for all the pools together fails here.
  auto add = [](Entity* e) { ASSERT_EQ(gg.g_EntitiesById->Add(e), 1); };
  add(GetPlayer());
  for (Character* c : gg.g_CharacterPool) add(c);
  for (Companion* c : gg.g_CompanionPool) add(c);
  for (BossPart* b : gg.g_BossPartPool) add(b);
  for (Item* i : gg.g_ItemPool) add(i);
  for (Gimmick* g : gg.g_GimmickPool)
    if (g != door_) add(g);
  add(door_);
  runner_.OpenDoorGroup(8040, 1);
  EXPECT_EQ(door_->active, 0);
  EXPECT_EQ(here_.gimmicks[0].state, 1);
  EXPECT_EQ(g_notices, (std::vector<doors::Notice>{doors::Notice::kOpenedHere}));
}

TEST_F(DoorsTest, OpenedDoorIsNotSpawnedAgainAndIsNotRestored) {
  EXPECT_EQ(door_->restorable, 0);
  runner_.OpenDoorGroup(8040, 0);
  door_->ResetToStart();
  EXPECT_EQ(door_->active, 0);
  // With the whole pool inactive, a gimmick found active after SpawnPlacements could only have
  // come from that call.
  for (Gimmick* g : gg.g_GimmickPool) ASSERT_EQ(g->active, 0);
  here_.SpawnPlacements();
  for (Gimmick* g : gg.g_GimmickPool) EXPECT_EQ(g->active, 0);
}

}  // namespace
