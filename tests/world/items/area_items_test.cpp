// The first area of the first stage, loaded from the catalogue with the heroine set up in it:
// its coins are counted, she takes each one by touching it, and her touch on its door asks for
// the next area.
#include <gtest/gtest.h>

#include <vector>

#include "catalogue_suite.h"

#include "actors/actor_pools.h"
#include "actors/player.h"
#include "actors/player_setup.h"
#include "render/area_palette.h"
#include "core/score_rules.h"
#include "core/game_globals.h"
#include "core/progress_record.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_pools.h"
#include "world/item.h"
#include "world/stage_record.h"

namespace {

constexpr int32_t kFirstArea = 10100;

class AreaItemsTest : public CatalogueSuite<> {
 protected:
  void SetUp() override {
    CreateEntityPools();
    gg.g_Camera = new Camera();
    core::FillNewGameProgress(gg.g_Progress, 2);
    gg.g_FatalMessage.clear();
    gg.g_TransitionRequest = {};
    area = FindArea(kFirstArea);
    ASSERT_NE(area, nullptr);
    LoadAreaInItsPalette(*area);
    ASSERT_TRUE(gg.g_FatalMessage.empty()) << gg.g_FatalMessage;
    CreatePlayerInArea(*area, 0);
    p = GetPlayer();
  }
  void TearDown() override {
    if (area && gg.g_CurrentArea == area) area->Unload();
    FreeEntityPools();
    delete gg.g_Camera;
    gg.g_Camera = nullptr;
    gg.g_CurrentArea = nullptr;
  }
  // One world step of what this test needs: the heroine, the items, the area.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      p->Update();
      for (Item* item : gg.g_ItemPool)
        if (item->active && !item->asleep) item->Update();
      area->Update();
    }
  }
  std::vector<Item*> ActiveItems(bool coins) const {
    std::vector<Item*> out;
    for (Item* item : gg.g_ItemPool)
      if (item->active && (item->kind == 2010 || item->kind == 2020 || item->kind == 2030) == coins)
        out.push_back(item);
    return out;
  }
  // Places her over the item (centred on it, or at that height), at rest.
  void TouchFrom(const Item& item, int32_t atY) {
    p->x = item.x + item.width / 2 - p->width / 2;
    p->y = atY < 0 ? item.y + item.height / 2 - p->height / 2 : atY;
    p->vx = p->vy = 0;
  }

  Area* area = nullptr;
  Player* p = nullptr;
};

TEST_F(AreaItemsTest, CoinsAreCountedAndTakenAndTheDoorAsksForTheNextArea) {
  ASSERT_NE(area->group, nullptr);
  // The area's own coins, and the count of its group, which holds them among others'.
  int32_t ownCount = 0, ownValue = 0;
  for (int i = 0; i < area->itemCount; ++i) {
    const int32_t k = area->items[i].kind;
    const int32_t worth = k == 2010 ? 100 : k == 2020 ? 10 : k == 2030 ? 1 : 0;
    ownCount += worth != 0;
    ownValue += worth;
  }
  int32_t count = 0, value = 0;
  area->group->CountCoins(&count, &value, 0);
  ASSERT_GT(ownCount, 0);
  EXPECT_GE(count, ownCount);
  EXPECT_GE(value, ownValue);
  const std::vector<Item*> coins = ActiveItems(true);
  EXPECT_EQ(static_cast<int32_t>(coins.size()), ownCount);

  // She lands at the area's start. Without a sheet her hot spot is a zero cell's, so she starts
  // higher above the floor than in play: give her time to fall.
  Steps(30);
  for (int i = 0; i < 200 && p->airborne; ++i) Steps(1);
  ASSERT_EQ(p->airborne, 0);
  const int32_t standingY = p->y;
  const int32_t money = gg.g_Progress.money;
  const int32_t score = gg.g_Progress.score;
  for (Item* coin : coins) {
    TouchFrom(*coin, -1);
    Steps(1);
    EXPECT_EQ(coin->active, 0) << coin->kind << " at " << coin->x;
    ASSERT_NE(coin->stateRef, nullptr);
    EXPECT_EQ(*coin->stateRef, 1u);
  }
  // Each coin's points can cross an extra-life threshold, and at full hearts a crossing gives
  // the coin gift: money is the coins' worth and those gifts, no more.
  ASSERT_EQ(p->hp ? *p->hp : 0, p->hpMax ? *p->hpMax : -1);
  const int32_t gifts = score::ThresholdsCrossed(score, score + score::kCoinBonusPoints * ownCount,
                                                 gg.g_Progress.difficulty);
  EXPECT_EQ(gg.g_Progress.money - money, ownValue + score::kCoinGift * gifts);
  EXPECT_EQ(gg.g_Progress.score - score, score::kCoinBonusPoints * ownCount);
  int32_t takenCount = 0, takenValue = 0;
  area->group->CountCoins(&takenCount, &takenValue, 1);
  EXPECT_EQ(takenCount, ownCount);
  EXPECT_EQ(takenValue, ownValue);

  Item* door = nullptr;
  for (Item* item : ActiveItems(false))
    if (item->kind == 3011 || item->kind == 3012) door = item;
  ASSERT_NE(door, nullptr);
  // Dropped onto it: refused while she falls, taken once she stands on the ground in it.
  TouchFrom(*door, standingY - 1600);
  int airSteps = 0;
  for (; airSteps < 100 && gg.g_TransitionRequest.kind == 0; ++airSteps) {
    Steps(1);
    if (p->airborne) {
      EXPECT_EQ(gg.g_TransitionRequest.kind, 0);
    }
  }
  EXPECT_GT(airSteps, 1);
  EXPECT_EQ(p->airborne, 0);
  const core::TransitionRequest& r = gg.g_TransitionRequest;
  EXPECT_EQ(r.exitNumber, door->exitEntrance);
  EXPECT_EQ(r.areaId, door->exitArea);
  EXPECT_EQ(r.arrivalId, door->exitExtra);
  EXPECT_EQ(r.kind, door->exitKind);
  EXPECT_NE(r.kind, 0);
  EXPECT_TRUE(door->active);  // doors are never used up
}

}  // namespace
