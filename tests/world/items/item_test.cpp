/*
 * Items are set up in pool slots with a kind and a pointer to their placement's state word, and
 * OnPickup is called directly instead of moving the heroine onto them. A pickup changes the global
 * progress record, the stage timer, the area's group or the transition request, depending on the
 * kind. Coins and refills then set their state word to 1 and give up the slot, while a door stays.
 * A nonzero id brings in the scene handler, which may replace the area before OnPickup has
 * returned.
 */
#include <gtest/gtest.h>

#include "items_fixture.h"
#include "core/scene_requests.h"
#include "world/item.h"
#include "world/stage_record.h"

namespace {

class ItemTest : public ItemsFixture {
 protected:
  void SetUp() override {
    ItemsFixture::SetUp();
    // The heroine works on the global record through pointers, so the tests can read the results
    // of a pickup from gg.g_Progress.
    heroine().progress = &gg.g_Progress;
    heroine().hp = &gg.g_Progress.hp;
    heroine().hpMax = &gg.g_Progress.hpMax;
    gg.g_Progress.difficulty = 2;
  }
  void TearDown() override {
    // The handler is global and would otherwise be called by later tests, where it overwrites slot
    // 0.
    SetSceneHandler(nullptr);
    ItemsFixture::TearDown();
  }
  static Player& heroine() { return *GetPlayer(); }
  // Uses slot 1 only while slot 0 is active, and does not look whether slot 1 is taken, so no more
  // than two items can be held at once. The 1, 2 and 3 come back in the door test as exit number,
  // area and arrival.
  static Item* Placed(int32_t kind, int32_t id, uint32_t* state) {
    Item* item = gg.g_ItemPool[0]->active ? gg.g_ItemPool[1] : gg.g_ItemPool[0];
    item->Init(id, kind, 1, 2, 3, 4, state);
    return item;
  }
};

TEST_F(ItemTest, CoinsAddTheirValuePointsAndMagic) {
  struct Case {
    int32_t kind, value, mp, mpMax;
    bool spirit;
    int32_t mpAfter;
  } cases[] = {
      {2010, 100, 0, 10000, true, 2000},
      {2020, 10, 9000, 10000, true, 10000},  // capped at the maximum
      {2030, 1, 0, 10000, false, 0},         // no spirit, no magic
  };
  for (const Case& c : cases) {
    // The record is overwritten in place, so the heroine's pointers into it stay valid from case
    // to case.
    gg.g_Progress = core::ProgressRecord{};
    gg.g_Progress.difficulty = 2;
    gg.g_Progress.mp = c.mp;
    gg.g_Progress.mpMax = c.mpMax;
    gg.g_Progress.spirits[2].kind = c.spirit ? core::kFireSpirit : 0;
    uint32_t state = 0;
    Item* coin = Placed(c.kind, 77, &state);
    EXPECT_EQ(coin->id, 0);  // coins never play a scene
    EXPECT_EQ(coin->OnPickup(), 1);
    EXPECT_EQ(gg.g_Progress.money, c.value) << c.kind;
    // The points are the same for all three coins, whatever their money value.
    EXPECT_EQ(gg.g_Progress.score, 100);
    EXPECT_EQ(gg.g_Progress.mp, c.mpAfter);
    EXPECT_EQ(state, 1u);
    EXPECT_FALSE(coin->active);
  }
}

TEST_F(ItemTest, RefillsStopAtTheirCapsAndAreUsedUpAnyway) {
  gg.g_Progress.hp = gg.g_Progress.hpMax = 4;
  uint32_t s1 = 0, s2 = 0, s3 = 0, s4 = 0;
  // Health is already full at 4, yet the refill reports success and marks its placement as taken.
  EXPECT_EQ(Placed(2040, 0, &s1)->OnPickup(), 1);
  EXPECT_EQ(gg.g_Progress.hp, 4);
  EXPECT_EQ(s1, 1u);
  gg.g_Progress.mp = 0;
  gg.g_Progress.mpMax = 30000;
  EXPECT_EQ(Placed(2041, 0, &s2)->OnPickup(), 1);  // no spirit: nothing
  EXPECT_EQ(gg.g_Progress.mp, 0);
  EXPECT_EQ(s2, 1u);
  gg.g_StageTimer.stepsLeft = 2000;
  gg.g_StageTimer.limit = 4000;
  EXPECT_EQ(Placed(2042, 0, &s3)->OnPickup(), 1);
  EXPECT_EQ(gg.g_StageTimer.stepsLeft, 4000);
  AreaGroup group;
  area().group = &group;
  EXPECT_EQ(Placed(2051, 0, &s4)->OnPickup(), 1);
  EXPECT_EQ(group.counter, 1);
  EXPECT_EQ(Placed(2051, 0, &s4)->OnPickup(), 0);  // its placement is taken
  EXPECT_EQ(group.counter, 1);
}

TEST_F(ItemTest, DoorIsRefusedInTheAirAndTakenOnLandingAndStays) {
  uint32_t state = 0;
  Item* door = Placed(3011, 5, &state);
  Item* exit = Placed(3013, 6, &state);
  gg.ClearTransition();
  heroine().airborne = 1;
  // In the air the touch returns 0 and leaves no request, so the same door can still be taken
  // after landing.
  EXPECT_EQ(door->OnPickup(), 0);
  EXPECT_EQ(gg.g_TransitionRequest.Kind(), core::TransitionKind::kNone);
  heroine().airborne = 0;
  EXPECT_EQ(door->OnPickup(), 1);
  EXPECT_EQ(gg.g_TransitionRequest.exitNumber, 1);
  EXPECT_EQ(gg.g_TransitionRequest.areaId, 2);
  EXPECT_EQ(gg.g_TransitionRequest.arrivalId, 3);
  EXPECT_EQ(gg.g_TransitionRequest.Kind(), core::TransitionKind::kMoveInPlayTallied);
  EXPECT_TRUE(door->active);
  EXPECT_EQ(door->OnPickup(), 1);  // asked again on a new touch
  gg.ClearTransition();
  EXPECT_EQ(exit->OnPickup(), 1);  // the examined exit does nothing on touch
  EXPECT_EQ(gg.g_TransitionRequest.Kind(), core::TransitionKind::kNone);
}

TEST_F(ItemTest, TouchSceneSeesTheItemTakenAndALeftAreaIsNotTouched) {
  // These are static because the member functions of a local class cannot use the automatic
  // variables of the function around it.
  static uint32_t* seenState;
  static uint32_t seen;
  uint32_t state = 0;
  Item* heart = Placed(2040, 901, &state);
  seenState = heart->stateRef;
  static struct : SceneRequestHandler {
    int32_t TouchScene(Entity*) override {
      // Reads 1, so the placement is marked as taken before the scene runs. A scene that leaves
      // the area therefore cannot leave the heart to be taken again.
      seen = *seenState;
      ++gg.g_AreaGeneration;  // the scene took the heroine to another area
      gg.g_ItemPool[0]->Init(0, 2030, 0, 0, 0, 0, nullptr);  // and its coin took the slot
      return 0;
    }
  } movesOn;
  SetSceneHandler(&movesOn);
  EXPECT_EQ(heart->OnPickup(), 1);
  EXPECT_EQ(seen, 1u);
  // OnPickup returns to a slot that now holds another item. Deactivating it after the scene would
  // remove a coin of the new area.
  EXPECT_TRUE(gg.g_ItemPool[0]->active);  // the new area's item is left alone
  EXPECT_EQ(gg.g_ItemPool[0]->kind, 2030);
}

TEST_F(ItemTest, SpawnedCoinFallsAndKeepsPressingOnTheGround) {
  for (int32_t c = 0; c < 40; ++c) At(c, 20).block = 1;
  Item* coin = SpawnItem(2030, 3000, 20 * kCell - 2000);
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->baseFrame, 32);
  EXPECT_EQ(coin->falling, 1);
  for (int32_t step = 1; step <= 3; ++step) {
    coin->Update();
    // The fall gains 5 a step and reaches its limit of 400 after 80 steps. The speed stays at 400
    // even while the floor holds the coin.
    EXPECT_EQ(coin->vy, 5 * step);
  }
  for (int i = 0; i < 400; ++i) coin->Update();
  EXPECT_EQ(coin->y + coin->height, 20 * kCell);
  EXPECT_EQ(coin->vy, 400);
  EXPECT_EQ(SpawnItem(1234, 0, 0), nullptr);

  uint32_t state = 0;
  Item* placed = Placed(2010, 0, &state);
  placed->y = 1000;
  placed->Update();
  EXPECT_EQ(placed->y, 1000);  // placed by the map: it does not fall
}

TEST_F(ItemTest, TakenPlacementIsSetUpButNeverTaken) {
  uint32_t state = 1;
  Item* coin = Placed(2020, 0, &state);
  // The active flag does not tell whether an item can still be taken: with the state word already
  // 1 the item is live, but OnPickup refuses it.
  EXPECT_TRUE(coin->active);
  EXPECT_EQ(coin->OnPickup(), 0);
  EXPECT_EQ(gg.g_Progress.money, 0);
}

}  // namespace
