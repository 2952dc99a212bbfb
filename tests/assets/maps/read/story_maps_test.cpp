// The default maps hold what the later stages' scenes need: the people they talk to under their
// ids and kinds, the goblins of the inn who do not fight, and the hideout whose trapdoor drops
// the heroine into a shaft that ends inside the room. The trap is then played on its own map.
#include <gtest/gtest.h>

#include "actors/actor_pools.h"
#include "actors/character.h"
#include "actors/player.h"
#include "actors/player_setup.h"
#include "scene/scene_host_fixture.h"
#include "core/progress_record.h"
#include "core/transition_request.h"
#include "world/area.h"
#include "world/entity_pools.h"
#include "world/map_grid.h"
#include "world/world_ground.h"

namespace {

class StoryMapsTest : public SceneHostTest {
 protected:
  static void SetUpTestSuite() {
    Game builder;
    ASSERT_TRUE(BuildAreaCatalog());
  }
  static void TearDownTestSuite() { FreeAreaCatalog(); }
  // The scene host puts a room of its own in the catalogue's first place: the catalogue's own
  // is kept aside and put back, so that it is found and freed.
  void SetUp() override {
    firstArea = gg.g_Areas[0];
    SceneHostTest::SetUp();
    gg.g_Areas[0] = firstArea;
    ground::NewGame();
    gg.g_FatalMessage.clear();
  }
  void TearDown() override {
    if (loaded && gg.g_CurrentArea == loaded) loaded->Unload();
    FreeEntityPools();
    gg.ClearTransition();
    SceneHostTest::TearDown();
    gg.g_Areas[0] = firstArea;
  }
  void Enter(int32_t id) {
    if (loaded && gg.g_CurrentArea == loaded) loaded->Unload();
    loaded = FindArea(id);
    ASSERT_NE(loaded, nullptr);
    loaded->Load();
    ASSERT_TRUE(gg.g_FatalMessage.empty()) << gg.g_FatalMessage;
    CreatePlayerInArea(*loaded, 0);
  }
  static bool Solid(int32_t column, int32_t row) {
    const MapCell* c = GridCell(column, row, 0);
    return c && c->block != 0;
  }
  Area* loaded = nullptr;
  Area* firstArea = nullptr;
};

TEST_F(StoryMapsTest, ThePeopleOfTheScenesStandInTheirRooms) {
  const struct {
    int32_t area, id;
    chars::Kind kind;
    int32_t passive;
  } rows[] = {
      {40103, 40101, chars::Kind::kGnome, 0}, {40103, 40102, chars::Kind::kGnome, 0},
      {40300, 40301, chars::Kind::kGnome, 0}, {40405, 40401, chars::Kind::kPouncerGoblin, 0},
      {40405, 40402, chars::Kind::kSpitterGoblin, 0}, {40405, 40403, chars::Kind::kBomberGoblin, 0},
      {40503, 40401, chars::Kind::kPouncerGoblin, 0}, {40503, 40402, chars::Kind::kSpitterGoblin, 0},
      {40503, 40403, chars::Kind::kBomberGoblin, 0}, {50300, 50301, chars::Kind::kAdult, 0},
      {50302, 50321, chars::Kind::kAdult, 0}, {50302, 50322, chars::Kind::kAdult, 0},
      {50502, 50501, chars::Kind::kPouncerGoblin, 1}, {50502, 50502, chars::Kind::kSpitterGoblin, 1},
      {50502, 50503, chars::Kind::kBomberGoblin, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.area << " " << r.id);
    Enter(r.area);
    Character* c = AsCharacter(FindEntityById(r.id));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, r.kind);
    EXPECT_EQ(c->passive, r.passive);
    // The goblins are named by their scenes; the others speak under the plates of their kinds.
    if (r.kind == chars::Kind::kGnome || r.kind == chars::Kind::kAdult) {
      EXPECT_NE(c->name[0], 0) << "a name plate to speak under";
    }
  }
}

TEST_F(StoryMapsTest, TheHideoutsTrapdoorOpensOnAShaftInsideTheRoom) {
  Enter(40405);
  // The floor she walks on, whole from the end of her run to past the goblins.
  for (int32_t c = 8960 / 320; c <= 14400 / 320; ++c) EXPECT_TRUE(Solid(c, 14)) << c;
  // The trapdoor and the shaft under it, ending on a floor above the room's bottom.
  for (int32_t c : {41, 42}) {
    for (int32_t r = 14; r <= 19; ++r) EXPECT_TRUE(Solid(c, r)) << c << "," << r;
    int32_t bottom = 20;
    while (bottom < loaded->rows && !Solid(c, bottom)) ++bottom;
    EXPECT_LT(bottom, loaded->rows) << "the shaft has a floor";
    EXPECT_GT(bottom * 320, 640 + 4800) << "below the view";
  }
  // Open above the chest's place, up to the top.
  for (int32_t r = 0; r < 14; ++r) EXPECT_FALSE(Solid(13760 / 320, r)) << r;
}

TEST_F(StoryMapsTest, TheTrapOnItsOwnMapDropsHerIntoTheShaftAndOnToThePit) {
  gg.g_GameMode = kGameModeDemo;  // lines end at once
  Enter(40405);
  EXPECT_EQ(runner->PlayScene(SceneKind::kAreaEntry, nullptr), ResultCode::kNone);
  Player* heroine = GetPlayer();
  ASSERT_NE(heroine, nullptr);
  EXPECT_GT(heroine->y, 14 * 320) << "she fell through the trapdoor";
  EXPECT_LE(heroine->y + heroine->height, loaded->height);
  EXPECT_EQ(gg.g_TransitionRequest.areaId, 40406);
  EXPECT_EQ(gg.g_TransitionRequest.Kind(), core::TransitionKind::kMoveInPlay);
}

}  // namespace
