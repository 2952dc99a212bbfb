/*
 * Builds and tears down the program's entities: pools of records that are allocated up front, and
 * the lists that refer to entities. Creation starts by freeing, so a second call replaces the old
 * set instead of leaking it. Teardown releases the voice banks while their records still exist,
 * then the records, then the lists, and nulls the pointers so that it can be run again.
 */
#include "actors/actor_pools.h"

#include "actors/boss_part.h"
#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "actors/world_answers.h"
#include "core/game_globals.h"
#include "core/voice_bank.h"
#include "world/effect.h"
#include "world/entity_list.h"
#include "world/gimmick.h"
#include "world/item.h"
#include "world/shot.h"

namespace {

template <class T, size_t N>
void FreeOwnVoiceBanks(T* (&pool)[N]) {
  // The null tests let this run on a pool that was never filled.
  for (T* e : pool)
    if (e && e->voiceBank) e->voiceBank = e->voiceBank->Destroy(1);
}

template <class T, size_t N>
void Fill(T* (&pool)[N]) {
  for (T*& e : pool) e = new T();
}

template <class T, size_t N>
void Free(T* (&pool)[N]) {
  for (T*& e : pool) {
    delete e;
    e = nullptr;
  }
}

void FreeList(EntityList*& list) {
  delete list;
  list = nullptr;
}

}  // namespace

void CreateEntityPools() {
  FreeEntityPools();
  // Set before the first record is made, so the actors' answers are in place when the constructors
  // run.
  SetWorldActors(&ActorsAnswers());
  gg.g_SolidEntities = new EntityList(kSolidEntitiesCapacity);
  gg.g_EntitiesById = new EntityList(kEntitiesByIdCapacity);
  gg.g_Combatants = new EntityList(kCombatantsCapacity);
  gg.g_Riders = new EntityList(kRidersCapacity);
  gg.g_TouchItems = new EntityList(kTouchItemsCapacity);
  gg.g_Player = new Player();
  Fill(gg.g_CharacterPool);
  Fill(gg.g_GimmickPool);
  Fill(gg.g_ShotPool);
  Fill(gg.g_ItemPool);
  Fill(gg.g_CompanionPool);
  Fill(gg.g_EffectPool);
  Fill(gg.g_BossPartPool);
}

void FreeEntityPools() {
  // Characters and spirits own their voice banks (the heroine's is the program's, freed apart).
  FreeOwnVoiceBanks(gg.g_CharacterPool);
  FreeOwnVoiceBanks(gg.g_CompanionPool);
  delete gg.g_Player;
  gg.g_Player = nullptr;
  Free(gg.g_CharacterPool);
  Free(gg.g_GimmickPool);
  Free(gg.g_ShotPool);
  Free(gg.g_ItemPool);
  Free(gg.g_CompanionPool);
  Free(gg.g_EffectPool);
  Free(gg.g_BossPartPool);
  // Only cleared, not deleted: this pointer owns nothing here.
  gg.g_Boss = nullptr;
  FreeList(gg.g_SolidEntities);
  FreeList(gg.g_EntitiesById);
  FreeList(gg.g_Combatants);
  FreeList(gg.g_Riders);
  FreeList(gg.g_TouchItems);
}
