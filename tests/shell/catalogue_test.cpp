// The catalogue built from the shared rows over the embedded maps, with the twenty tunes made
// on the silent music back end.
#include <gtest/gtest.h>

#include <set>

#include "platform/midi_track.h"
#include "platform/music_system.h"
#include "platform/sys/headless/headless_host.h"
#include "core/catalogue_table.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "core/music_slots.h"
#include "world/area.h"
#include "world/stage_record.h"

namespace {

// Builds the area catalogue once for the suite, on a headless host with every music slot filled,
// then checks the result against the shared rows and fixed values. SetUpTestSuite leaves
// everything in the globals, and the tests look areas up there by id and follow them to their
// groups. Nothing is rebuilt between tests, so a change that one makes to an area stays visible to
// the next.
class CatalogueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The host is released from its unique_ptr so that it outlives this function: the music system
    // is made on its window and the tests still use that system's tracks.
    host_ = sys::CreateHeadlessHost().release();
    ASSERT_EQ(gg.g_DxRoot.CreateMusicSystem(&gg.g_MusicSystem, &host_->GetWindow(), nullptr, 2), 1);
    for (size_t i = 0; i < core::kMusicSlotMidi.size(); ++i)
      ASSERT_EQ(gg.g_MusicSystem->CreateTrack(&gg.g_MusicSlots[i], core::kMusicSlotMidi[i], 0), 1);
    // Cleared just before the build, so any text found later comes from the build itself. The
    // outcome is only stored here, and each test asserts it before touching an area.
    gg.g_FatalMessage.clear();
    built_ = BuildAreaCatalog();
  }
  static void TearDownTestSuite() { FreeAreaCatalog(); }
  static inline sys::HeadlessHost* host_ = nullptr;
  static inline bool built_ = false;
};

TEST_F(CatalogueTest, EveryAreaFoundByIdWithItsMap) {
  ASSERT_TRUE(built_) << "fatal: " << gg.g_FatalMessage;
  EXPECT_TRUE(gg.g_FatalMessage.empty());
  std::set<int> maps;
  int count = 0;
  for (const catalogue::AreaRow& row : catalogue::kAreas) {
    SCOPED_TRACE(row.areaId);
    Area* a = FindArea(row.areaId);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, gg.g_Areas[catalogue::AreaIndex(row)]) << "creation order";
    EXPECT_EQ(a->mapResourceId, row.mapId);
    EXPECT_EQ(a->backgroundKind, row.backgroundKind);
    EXPECT_EQ(a->paletteMode, row.paletteMode);
    EXPECT_EQ(a->gustMode, row.gustMode);
    EXPECT_EQ(a->midiId, row.midiId);
    if (row.midiId == 0) {
      EXPECT_EQ(a->music, nullptr);
    } else {
      ASSERT_NE(a->music, nullptr);
      EXPECT_EQ(a->music->resourceId, row.midiId);
    }
    EXPECT_GE(a->cols, 1);
    // Cells are 320 units a side, so an area of 3 columns must be 960 wide.
    EXPECT_EQ(a->width, a->cols * 320);
    EXPECT_EQ(a->height, a->rows * 320);
    EXPECT_EQ(a->name[0] != '\0', row.named);
    maps.insert(row.mapId);
    ++count;
  }
  EXPECT_EQ(count, static_cast<int>(catalogue::kAreas.size()));
  // A set drops duplicates, so equal sizes prove that no two rows share a map.
  EXPECT_EQ(maps.size(), catalogue::kAreas.size());
  EXPECT_EQ(gg.g_Areas[catalogue::kAreas.size()], nullptr);
  // A map id need not equal its area's id: 909900 uses map 10100, and since maps are unique, area
  // 10100 must use another.
  EXPECT_EQ(FindArea(909900)->mapResourceId, 10100);
  EXPECT_EQ(FindArea(123), nullptr);
}

TEST_F(CatalogueTest, StagesAndGroups) {
  ASSERT_TRUE(built_);
  // Stage 99 comes first, which leaves stages 1 to 5 at the index equal to their number.
  const int numbers[6] = {99, 1, 2, 3, 4, 5};
  for (int i = 0; i < 6; ++i) ASSERT_EQ(gg.g_StageRecords[i]->number, numbers[i]);
  EXPECT_EQ(gg.g_StageRecords[6], nullptr);
  EXPECT_EQ(gg.g_StageRecords[2]->firstAreaId, 20100);
  EXPECT_EQ(gg.g_StageRecords[5]->unlockFlag, flags::kStageLabyrinth);
  EXPECT_NE(gg.g_StageRecords[0]->name[0], '\0');
  int groups = 0;
  for (AreaGroup* g : gg.g_AreaGroups) groups += g != nullptr;
  EXPECT_EQ(groups, static_cast<int>(catalogue::kGroups.size()));

  const AreaGroup* town = FindArea(900100)->group;
  EXPECT_STREQ(town->name, "99-1");
  EXPECT_EQ(town->keepState, 1);
  EXPECT_EQ(town->untimed, 1);
  const AreaGroup* village = FindArea(30200)->group;
  EXPECT_EQ(village->untimed, 1);
  // An untimed group can still carry a time limit, so the limit alone does not tell whether play
  // is timed.
  EXPECT_EQ(village->timeLimit, 18000);
  EXPECT_STREQ(FindArea(50700)->group->name, "5-2B");
  EXPECT_STREQ(FindArea(10100)->group->name, "1-1");
  EXPECT_EQ(FindArea(50400)->group->timeLimit, 60000);
  // The town's group was seen to keep its state above, so a total of one means no other group
  // does.
  int keeping = 0;
  for (AreaGroup* g : gg.g_AreaGroups)
    if (g) keeping += g->keepState != 0;
  EXPECT_EQ(keeping, 1);
}

TEST_F(CatalogueTest, PlacementStateAcrossAGroup) {
  ASSERT_TRUE(built_);
  Area* a = FindArea(10100);
  Area* b = FindArea(10101);
  ASSERT_EQ(a->group, b->group);
  ASSERT_GT(a->itemCount, 0);
  ASSERT_GT(b->itemCount, 0);
  // One made-up id in both areas shows that a call on the group reaches each of them. The first
  // call returns 1 for the change; the repeat returns 0 because both states are already 1.
  a->items[0].id = b->items[0].id = 777777;
  a->items[0].state = b->items[0].state = 0;
  EXPECT_EQ(a->group->SetPlacementState(777777, 1), 1);
  EXPECT_EQ(a->items[0].state, 1);
  EXPECT_EQ(b->items[0].state, 1);
  EXPECT_EQ(a->group->SetPlacementState(777777, 1), 0);
  // Reading the placements again sets every state back to the map's.
  ASSERT_TRUE(a->ReadPlacements());
  EXPECT_NE(a->items[0].id, 777777);
}

}  // namespace
