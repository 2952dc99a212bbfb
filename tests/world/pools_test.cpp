// The pools, the lists and lookup by id.
#include <gtest/gtest.h>

#include "actors/actor_pools.h"
#include "actors/boss_part.h"
#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "core/game_globals.h"
#include "world/effect.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/gimmick.h"
#include "world/item.h"
#include "world/shot.h"

namespace {

// The pools hang off the one global gg, so each TEST_F builds its own and frees them afterwards;
// otherwise a record marked active or deleted in one test would still be so in the next.
class PoolsTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateEntityPools(); }
  void TearDown() override { FreeEntityPools(); }
};

TEST(EntityList, HolesDuplicatesAndFullness) {
  Item a, b, c;
  EntityList list(3);
  EXPECT_EQ(list.Add(&a), 1);
  EXPECT_EQ(list.Add(&b), 1);
  EXPECT_EQ(list.Add(&c), 1);
  // The item is already listed, yet the 0 comes from the lack of room and not from the duplicate:
  // the same call succeeds below once b has left a hole.
  EXPECT_EQ(list.Add(&a), 0) << "full";
  EXPECT_EQ(list.Remove(&b), 1);
  EXPECT_EQ(list.Add(&a), 1);
  EXPECT_EQ(list[1], &a) << "the hole is filled";
  // The list reads a, a, c here; one Remove leaves null, a, c, and no later entry moves down.
  EXPECT_EQ(list.Remove(&a), 1);
  EXPECT_EQ(list[0], nullptr);
  EXPECT_EQ(list[1], &a) << "only the first entry goes";
  EXPECT_EQ(list.Remove(&b), 0);
  // Slot 0 is null at this point, so the 0 shows that a hole does not count as an entry to remove.
  EXPECT_EQ(list.Remove(nullptr), 0);
}

TEST_F(PoolsTest, EveryListHoldsAllItsPossibleMembers) {
  // Every actor registers by id and as a rider; every gimmick and item by id as well.
  int actors = 0;
  auto addActor = [&](Actor* a) {
    a->InitBase({.id = 1000 + actors, .side = 2, .width = 240, .height = 480, .drawMode = 1});
    a->SetKind(6100);
    a->asleep = 0;
    ++actors;
  };
  addActor(GetPlayer());
  for (Character* c : gg.g_CharacterPool) addActor(c);
  for (Companion* c : gg.g_CompanionPool) addActor(c);
  for (BossPart* p : gg.g_BossPartPool) addActor(p);
  EXPECT_EQ(actors, kActorCount);
  for (Gimmick* g : gg.g_GimmickPool) EXPECT_EQ(gg.g_EntitiesById->Add(g), 1);
  for (Item* i : gg.g_ItemPool) EXPECT_EQ(gg.g_EntitiesById->Add(i), 1);
  for (Item* i : gg.g_ItemPool) EXPECT_EQ(gg.g_TouchItems->Add(i), 1);
  for (Gimmick* g : gg.g_GimmickPool) EXPECT_EQ(gg.g_SolidEntities->Add(g), 1);
  for (Character* c : gg.g_CharacterPool) EXPECT_EQ(gg.g_SolidEntities->Add(c), 1);
  for (BossPart* p : gg.g_BossPartPool) EXPECT_EQ(gg.g_SolidEntities->Add(p), 1);
  // A null would mean an unfilled slot. ASSERT ends the test there, since the loop below reads
  // e->side through each rider.
  for (Entity* e : *gg.g_Riders) ASSERT_NE(e, nullptr);
  for (Entity* e : *gg.g_EntitiesById) ASSERT_NE(e, nullptr);
  // Companions join the combatants through their side, next to the heroine, characters and parts.
  for (Entity* e : *gg.g_Riders) {
    const int32_t s = e->side;
    e->side = 0;
    e->SetSide(s);
  }
  for (Entity* e : *gg.g_Combatants) ASSERT_NE(e, nullptr);
  EXPECT_EQ(gg.g_Riders->capacity, 105);
  // Past as many places as the riders have, 297 - 105 leaves 192 for gimmicks and items.
  EXPECT_EQ(gg.g_EntitiesById->capacity, 297);
  EXPECT_EQ(gg.g_Combatants->capacity, 105);
  EXPECT_EQ(gg.g_SolidEntities->capacity, 160);
  EXPECT_EQ(gg.g_TouchItems->capacity, 128);
}

TEST_F(PoolsTest, FirstFreeSlotAndFullPool) {
  EXPECT_EQ(FirstFreeSlot(gg.g_CharacterPool), gg.g_CharacterPool[0]);
  gg.g_CharacterPool[0]->active = 1;
  gg.g_CharacterPool[2]->active = 1;
  EXPECT_EQ(FirstFreeSlot(gg.g_CharacterPool), gg.g_CharacterPool[1]);
  for (Character* c : gg.g_CharacterPool) c->active = 1;
  EXPECT_EQ(FirstFreeSlot(gg.g_CharacterPool), nullptr);
  gg.g_CharacterPool[63]->active = 0;
  EXPECT_EQ(FirstFreeSlot(gg.g_CharacterPool), gg.g_CharacterPool[63]);
  // A record that could not be made is no slot.
  delete gg.g_EffectPool[0];
  // Nulled after the delete so that neither the search nor TearDown meets a dangling pointer.
  gg.g_EffectPool[0] = nullptr;
  EXPECT_EQ(FirstFreeSlot(gg.g_EffectPool), gg.g_EffectPool[1]);
}

TEST_F(PoolsTest, RecordsStartFree) {
  EXPECT_EQ(GetPlayer()->active, 0);
  EXPECT_EQ(gg.g_ShotPool[95]->hitsMap, 1);
  EXPECT_EQ(gg.g_CharacterPool[0]->hp, &gg.g_CharacterPool[0]->hpValue);
  EXPECT_EQ(gg.g_CharacterPool[0]->lastHitKind, -1);
  EXPECT_EQ(GetPlayer(), gg.g_Player);
}

TEST_F(PoolsTest, FindByIdTakesTheLowestSlot) {
  Gimmick& a = *gg.g_GimmickPool[0];
  Gimmick& b = *gg.g_GimmickPool[1];
  a.id = b.id = 42;
  // b is second in the pool but is added first and so takes the lower list slot; the lookup
  // follows list order, not pool order.
  gg.g_EntitiesById->Add(&b);
  gg.g_EntitiesById->Add(&a);
  EXPECT_EQ(FindEntityById(42), &b);
  gg.g_EntitiesById->Remove(&b);
  EXPECT_EQ(FindEntityById(42), &a);
  EXPECT_EQ(FindEntityById(43), nullptr);
}

}  // namespace
