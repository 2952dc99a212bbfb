// Entering and leaving the catalogue's areas: what is spawned, what survives a second visit, and
// that nothing active or listed is left behind; the per-step area update.
#include <gtest/gtest.h>

#include "catalogue_suite.h"

#include "actors/actor_pools.h"
#include "actors/boss_part.h"
#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "platform/sprite_sheet.h"
#include "core/catalogue_table.h"
#include "core/game_globals.h"
#include "core/sheet_resources.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/effect.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/gimmick.h"
#include "world/item.h"
#include "world/map_grid.h"
#include "world/shot.h"

namespace {

// Two fixtures share the global state in gg: one takes the catalogue's areas through Load, Update
// and Unload, the other runs Update on a hand-made 40 x 40 area. Both create the entity pools and
// a camera before a test and free them after it, since loading and stepping an area work on those
// globals. The counting helpers read the pools and entity lists, so a test can compare what an
// area spawned with its placements and then expect zero once it has been left.
template <class T, size_t N>
int Active(T* (&pool)[N]) {
  int n = 0;
  for (T* e : pool) n += e && e->active ? 1 : 0;
  return n;
}

// Null entries are passed over, so the result is the number of entities still listed and not the
// length of the list.
int ListEntries(const EntityList* list) {
  int n = 0;
  for (Entity* e : *list) n += e ? 1 : 0;
  return n;
}

class AreaCycleTest : public CatalogueSuite<> {
 protected:
  void SetUp() override {
    CreateEntityPools();
    gg.g_Camera = new Camera();
    gg.g_Progress.difficulty = 2;
    // Cleared so that a message found after a Load in the test comes from that test.
    gg.g_FatalMessage.clear();
  }
  void TearDown() override {
    FreeEntityPools();
    delete gg.g_Camera;
    gg.g_Camera = nullptr;
    gg.g_CurrentArea = nullptr;
  }

  // The player is a single entity outside the pools and adds 0 or 1 by itself.
  static int AllActive() {
    return Active(gg.g_GimmickPool) + Active(gg.g_ItemPool) + Active(gg.g_CharacterPool) + Active(gg.g_ShotPool) +
           Active(gg.g_EffectPool) + Active(gg.g_CompanionPool) + Active(gg.g_BossPartPool) +
           (GetPlayer()->active ? 1 : 0);
  }
  // An entity on several lists counts once for each of them, so the sum is no head count; only
  // zero has a plain meaning.
  static int AllListed() {
    return ListEntries(gg.g_EntitiesById) + ListEntries(gg.g_SolidEntities) + ListEntries(gg.g_Combatants) +
           ListEntries(gg.g_Riders) + ListEntries(gg.g_TouchItems);
  }
  // What Load should spawn of each family at the current difficulty.
  static void Expected(const Area& a, int& gimmicks, int& items, int& characters) {
    gimmicks = items = characters = 0;
    // A gimmick whose state is 1 has been removed for good and is left out even when its
    // difficulty fits. Items and characters are filtered by difficulty alone.
    for (int i = 0; i < a.gimmickCount; ++i)
      gimmicks += a.gimmicks[i].state != 1 && IsDifficultyAllowed(a.gimmicks[i].difficulty);
    for (int i = 0; i < a.itemCount; ++i) items += IsDifficultyAllowed(a.items[i].difficulty);
    for (int i = 0; i < a.characterCount; ++i) characters += IsDifficultyAllowed(a.characters[i].difficulty);
  }
  // The area with the most placements, a good test subject.
  static Area* Busiest() {
    Area* best = nullptr;
    // Empty catalogue slots are skipped, and the strict comparison keeps the first area on a tie.
    // With no areas at all the result is null.
    for (Area* a : gg.g_Areas)
      if (a && (!best || a->gimmickCount + a->itemCount + a->characterCount >
                             best->gimmickCount + best->itemCount + best->characterCount))
        best = a;
    return best;
  }
};

TEST_F(AreaCycleTest, EveryAreaLoadsSpawnsItsPlacementsAndUnloadsClean) {
  int areas = 0;
  for (Area* a : gg.g_Areas) {
    if (!a) continue;
    ++areas;
    SCOPED_TRACE(a->areaId);
    a->Load();
    ASSERT_TRUE(gg.g_FatalMessage.empty());
    EXPECT_EQ(gg.g_CurrentArea, a);
    EXPECT_EQ(gg.g_Camera->maxScrollX, a->width - Camera::kViewWidth);
    int g, i, c;
    Expected(*a, g, i, c);
    // Pools have a fixed size, so placements beyond it find no slot; the expected number is capped
    // to match.
    EXPECT_EQ(Active(gg.g_GimmickPool), std::min(g, kGimmickPoolSize));
    EXPECT_EQ(Active(gg.g_ItemPool), std::min(i, kItemPoolSize));
    EXPECT_EQ(Active(gg.g_CharacterPool), std::min(c, kCharacterPoolSize));
    // Forty steps take in at least two of the passes made every 16th step, so Unload also has to
    // clear up after an area that has been running.
    for (int step = 0; step < 40; ++step) a->Update();
    // Read after the updates, so that the difference of one belongs to Unload alone.
    const uint32_t generation = gg.g_AreaGeneration;
    a->Unload();
    EXPECT_EQ(gg.g_AreaGeneration, generation + 1);
    EXPECT_EQ(AllActive(), 0);
    EXPECT_EQ(AllListed(), 0);
  }
  // The loop skips null slots silently; this comparison catches a catalogue row that never became
  // an area.
  EXPECT_EQ(areas, static_cast<int>(catalogue::kAreas.size()));
}

TEST_F(AreaCycleTest, SecondVisitSpawnsWhatIsLeftAndFreesAgain) {
  Area* a = Busiest();
  ASSERT_NE(a, nullptr);
  a->Load();
  const int gimmicks = Active(gg.g_GimmickPool), items = Active(gg.g_ItemPool);
  ASSERT_GT(gimmicks + items, 0);
  // The first active gimmick is removed for good and an item taken; both write their placement.
  Gimmick* first = FirstFreeSlot(gg.g_GimmickPool) == gg.g_GimmickPool[0] ? nullptr : gg.g_GimmickPool[0];
  // The 1 written through stateRef outlasts the pool entry, and the second Load reads it and
  // leaves this gimmick out.
  if (first) *first->stateRef = 1;
  Item* item = gg.g_ItemPool[0]->active ? gg.g_ItemPool[0] : nullptr;
  if (item) *item->stateRef = 1;
  a->Unload();
  a->Load();
  EXPECT_EQ(Active(gg.g_GimmickPool), gimmicks - (first ? 1 : 0));
  // A taken item is spawned again: its own set-up decides what a taken item does.
  EXPECT_EQ(Active(gg.g_ItemPool), items);
  a->Unload();
  EXPECT_EQ(AllActive(), 0);
  EXPECT_EQ(AllListed(), 0);
  a->ReadPlacements();  // the next test starts from the map's states
}

TEST_F(AreaCycleTest, DifficultyFilterOfPlacements) {
  // Filter 1 admits difficulty 1 but not 2, filter 2 admits 2 and 3 but not 1, filter 3 admits 3
  // but not 2. The values 0, 7 and -1 restrict nothing here.
  const struct {
    int filter, difficulty;
    bool allowed;
  } cases[] = {{0, 1, true}, {0, 3, true}, {1, 1, true}, {1, 2, false}, {2, 1, false}, {2, 2, true},
               {2, 3, true}, {3, 2, false}, {3, 3, true}, {7, 1, true}, {-1, 3, true}};
  for (const auto& k : cases) {
    gg.g_Progress.difficulty = k.difficulty;
    EXPECT_EQ(IsDifficultyAllowed(k.filter), k.allowed) << k.filter << " at " << k.difficulty;
  }
}

TEST_F(AreaCycleTest, UnloadLetsGoOfFirstUseSheets) {
  CreateSheetResources();
  DxNode owner;
  SpriteSheetResource* r = ActorSheetResource(1);
  ASSERT_NE(r, nullptr);
  // A bare sheet under a local node takes the place of one loaded on first use, so no display is
  // needed.
  r->loadedSheet = new SpriteSheet();
  owner.AddChild(r->loadedSheet);
  Area* a = Busiest();
  a->Load();
  a->Unload();
  EXPECT_EQ(r->loadedSheet, nullptr);
  EXPECT_EQ(owner.children[0], nullptr);
  EXPECT_EQ(ActorSheetResource(1), r);  // the descriptor stays for the next use
  FreeSheetResources();
  owner.DestroyTree();
}

TEST(SheetResources, TablesHoldTheirRows) {
  CreateSheetResources();
  int actors = 0, gimmicks = 0;
  for (int i = 0; i < kActorSheetSlots; ++i) actors += ActorSheetResource(i) != nullptr;
  for (int i = 0; i < kGimmickSheetSlots; ++i) gimmicks += GimmickSheetResource(i) != nullptr;
  EXPECT_EQ(actors, 23);
  EXPECT_EQ(gimmicks, 5);
  // Gaps in the numbering give null, so a caller cannot take every index for a filled row.
  for (int empty : {0, 10, 12, 42}) EXPECT_EQ(ActorSheetResource(empty), nullptr) << empty;
  EXPECT_EQ(ActorSheetResource(46)->bitmapId, 283);
  EXPECT_EQ(ActorSheetResource(47)->bitmapId, 284);
  EXPECT_EQ(GimmickSheetResource(5)->keyScan, 0);
  EXPECT_EQ(GimmickSheetResource(4)->cellWidth, 160);
  EXPECT_EQ(ActorSheetResource(-1), nullptr);
  EXPECT_EQ(ActorSheetResource(48), nullptr);
  FreeSheetResources();
}

class AreaUpdateTest : public ::testing::Test {
 protected:
  Area area;
  void SetUp() override {
    CreateEntityPools();
    gg.g_Camera = new Camera();
    area.cols = area.rows = 40;
    // A cell is 320 units wide and high, so 40 cells make 12800.
    area.width = area.height = 40 * 320;
    SpriteSheet* none[8] = {};
    BuildMapGrid(fmt::MapResource::Empty(40, 40), none);
    gg.g_CurrentArea = &area;
  }
  void TearDown() override {
    FreeEntityPools();
    delete gg.g_Camera;
    gg.g_Camera = nullptr;
    gg.g_CurrentArea = nullptr;
  }
  Character* Rider(int32_t x) {
    Character* c = FirstFreeSlot(gg.g_CharacterPool);
    c->InitBase({.id = 1, .width = 240, .height = 560, .drawMode = 1});
    c->SetKind(6100);
    c->x = x;
    c->y = 1000;
    c->asleep = 0;
    return c;
  }
};

TEST_F(AreaUpdateTest, GustPushRisesAndFalls) {
  // At strength 20 the values fit 2 plus a share that climbs to 20 at timer 30 and sinks again: 15
  // gives 2 + 20 * 15 / 30 = 12, 30 gives 22, and 1 gives 2 because 20 / 30 truncates to 0.
  const int pushes[][2] = {{1, 2}, {15, 12}, {30, 22}, {45, 12}, {60, 2}};
  for (const auto& p : pushes) EXPECT_EQ(GustPush(p[0], 20), p[1]) << p[0];
}

TEST_F(AreaUpdateTest, GustPushesRidersButNotLoweredOrSwimmingOnes) {
  Character* standing = Rider(3000);
  Character* ducking = Rider(6000);
  ducking->lowered = 1;
  Character* swimming = Rider(9000);
  swimming->immersion = 1;
  Character* protectedOne = Rider(5000);
  protectedOne->noDamage = 1;
  area.SetGustMode(2);  // no sound
  area.Update();        // phase 0 goes on into phase 1 at once: timer 1, push 2
  EXPECT_EQ(standing->x, 3000 - 2);
  EXPECT_EQ(ducking->x, 6000);
  EXPECT_EQ(swimming->x, 9000);
  EXPECT_EQ(protectedOne->x, 5000);
  EXPECT_EQ(area.gustPhase, 1);
  // With the update above this makes 61 steps, one more than the 60 of a gust, so the blowing
  // phase is over.
  for (int i = 0; i < 60; ++i) area.Update();
  EXPECT_EQ(area.gustPhase, 2);
  EXPECT_EQ(area.gustTimer, 200);
  // Leaves come in from beyond the right edge of the view every fourth blowing step.
  EXPECT_GT(Active(gg.g_EffectPool), 0);
  for (Effect* e : gg.g_EffectPool) {
    if (e->active) {
      EXPECT_GE(e->x, gg.g_Camera->viewX + gg.g_Camera->viewWidth + 320);
    }
  }
}

TEST_F(AreaUpdateTest, FrameCounterWrapsAndTheWakePassRunsEvery16th) {
  area.frameCounter = 0;
  area.Update();
  EXPECT_EQ(area.frameCounter, 255);
  // Made after the first update, because that one started from counter 0, itself a multiple of 16.
  Character* far = Rider(3000);
  far->x = 100000;  // well outside the widened view
  far->asleep = 0;
  for (int i = 0; i < 15; ++i) area.Update();  // 255 .. 241: no pass
  EXPECT_EQ(far->asleep, 0);
  area.Update();  // 240
  EXPECT_EQ(far->asleep, 1);
  area.wave = 318;
  area.Update();
  EXPECT_EQ(area.wave, 0);
}

TEST_F(AreaUpdateTest, QuakeEndsAtZeroOrBelowAndDropsCellsWithoutAFreeShot) {
  for (Shot* s : gg.g_ShotPool) s->active = 1;  // no free slot
  area.quakeActive = 1;
  area.quakeCellCount = 2;
  area.quakeCells[0] = {3, 4};
  area.quakeCells[1] = {5, 6};
  // The timer reaches 0 while a cell is still left and goes below it in the next update, so a test
  // for exactly 0 would miss the end.
  area.quakeTimer = 1;
  area.frameCounter = 8;
  // A running shake is set up so that the zeros checked later show the quake's end stopping it.
  gg.g_Camera->SetShake(-10, 10, 0, 0, 100, 5, 0);
  area.Update();
  EXPECT_EQ(area.quakeCellCount, 1);  // dropped although no rock could fall
  EXPECT_EQ(area.quakeActive, 1);     // cells left
  area.frameCounter = 4;
  area.Update();  // the timer is now below 0: the quake still ends once the cells are gone
  EXPECT_EQ(area.quakeCellCount, 0);
  EXPECT_EQ(area.quakeActive, 0);
  EXPECT_EQ(gg.g_Camera->shakeSwings, 0);
  EXPECT_EQ(gg.g_Camera->shakeOffsetX, 0);
  for (Shot* s : gg.g_ShotPool) s->active = 0;

  // With a free slot a rock falls from the chosen cell, and the quake goes on while cells last.
  area.quakeActive = 1;
  area.quakeCellCount = 1;
  area.quakeCells[0] = {3, 4};
  area.quakeTimer = 300;
  area.frameCounter = 12;
  area.Update();
  EXPECT_EQ(area.quakeCellCount, 0);
  // No cells are left, yet the timer is far from 0: the quake ends only when both have run out.
  EXPECT_EQ(area.quakeActive, 1);
  ASSERT_TRUE(gg.g_ShotPool[0]->active);
  EXPECT_EQ(gg.g_ShotPool[0]->Kind(), ShotKind::kRock);
  EXPECT_EQ(gg.g_ShotPool[0]->side, 1);
}

TEST_F(AreaUpdateTest, BreakCellKeepsToTheTwoLayersAndTheMap) {
  MapCell& top = gg.g_MapGrid[2][2][1];
  MapCell& under = gg.g_MapGrid[2][2][0];
  InitMapCell(top, 1, 0, nullptr, 5, 0, 1);
  // Layer 0 carries the blocking of layer 1 in block and its own in baseBlock. Breaking the upper
  // cell has to bring block back to baseBlock, here from 1 to 0, or an unseen wall would remain.
  under.block = 1;  // the layer copy
  under.baseBlock = 0;
  area.BreakCell(2, 2, 2);  // no third layer: nothing
  area.BreakCell(-1, 2, 0);
  // Columns run from 0 to 39, so 40 is the first one outside.
  area.BreakCell(40, 2, 0);
  EXPECT_EQ(top.block, 1);
  EXPECT_EQ(Active(gg.g_EffectPool), 0);
  area.BreakCell(2, 2, 1);
  EXPECT_EQ(top.block, 0);
  // The broken cell stays set; it only loses its blocking and its picture.
  EXPECT_EQ(top.set, 1);
  EXPECT_EQ(top.frame, kNoFrame);
  EXPECT_EQ(under.block, 0);
  EXPECT_EQ(Active(gg.g_EffectPool), 7);  // the debris
}

}  // namespace
