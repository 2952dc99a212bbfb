// The order in which one play picture draws its pools and passes. Every drawn thing is a cross
// on the same spot: row i and column i of a square in colour i + 1. Where row i meets column j
// only things i and j have pixels, so the colour there tells which of the two came later, and a
// single picture records the order of every pair.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor_pools.h"
#include "actors/character.h"
#include "actors/companion.h"
#include "world/magic_circle.h"
#include "actors/player.h"
#include "platform/display.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "render/world_renderer.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/effect.h"
#include "world/entity_pools.h"
#include "world/gimmick.h"
#include "world/item.h"
#include "world/shot.h"
#include "world/world_ground.h"

namespace {

// In the order the picture draws them while the heroine is not casting.
enum class Thing : int32_t {
  kTilesBehind, kGimmick, kItem, kCharacter, kCompanion, kHeroine, kEffect, kShot,
  kGimmickBlend, kCharacterBlend, kEffectBlend, kShotBlend,
  kCharacterBehindFront, kGimmickBehindFront, kTilesFront,
  kEffectFront, kShotFront, kEffectFrontBlend, kShotFrontBlend, kThings
};
using enum Thing;
// A thing's place in the order: its cell of the sheet, its colour less one and its name's index.
constexpr int32_t Index(Thing t) { return static_cast<int32_t>(t); }
constexpr const char* kNames[Index(kThings)] = {
    "tiles behind", "gimmick", "item", "character", "companion", "heroine", "effect", "shot",
    "gimmick blend", "character blend", "effect blend", "shot blend",
    "character behind front", "gimmick behind front", "tiles in front",
    "effect in front", "shot in front", "effect blend in front", "shot blend in front"};
constexpr int32_t kSize = 20;
constexpr uint8_t kBackground = 200;

class DrawOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(display.CreateBlankSpriteSheet(&sheet, Index(kThings), kSize, kSize, 0, 0, 1), 1);
    for (int32_t i = 0; i < Index(kThings); ++i) {
      uint8_t* cross = sheet->Cell(i)->Pixels();
      std::memset(cross, 0, kSize * kSize);
      for (int32_t k = 0; k < kSize; ++k) cross[i * kSize + k] = cross[k * kSize + i] = static_cast<uint8_t>(i + 1);
    }
    // A blend that puts the source down as it is.
    for (int32_t s = 0; s < 256; ++s)
      for (int32_t d = 0; d < 256; ++d) copy[s * 256 + d] = static_cast<uint8_t>(s);
    ASSERT_EQ(display.CreateSurface(&back, 640, 480, 0, COLOUR_KEY_NONE, 1), 1);
    ASSERT_EQ(display.CreateSurface(&background, 640, 480, CAPS_MEMORY_SURFACE, COLOUR_KEY_NONE, 1), 1);
    // Where a thing standing in liquid is drawn before it is copied to the picture (no effect
    // sheet here: it is copied untinted).
    ASSERT_EQ(display.CreateSurface(&gg.g_ScratchSprite, 128, 128, 0, 0, 1), 1);
    std::memset(background->Pixels(), kBackground, 640 * 480);
    display.backBuffer = back;
    gg.g_Display = &display;
    gg.g_AreaBackground = background;
    area.cols = area.rows = 4;
    area.backgroundStyle = 0;
    gg.g_CurrentArea = &area;
    gg.g_Camera = &camera;
    ground::ClearMap();
    for (int32_t layer = 0; layer < 2; ++layer) {
      MapCell& cell = gg.g_MapGrid[0][0][layer];
      cell.sheet = sheet;
      cell.frame = static_cast<uint16_t>(layer == 0 ? kTilesBehind : kTilesFront);
    }
    CreateEntityPools();
    Set(gg.g_GimmickPool[0], kGimmick, 1, 2);
    Set(gg.g_GimmickPool[1], kGimmickBlend, 2, 2);
    Set(gg.g_GimmickPool[2], kGimmickBehindFront, 1, 3);
    Set(gg.g_ItemPool[0], kItem, 1, 2);
    Set(gg.g_CharacterPool[0], kCharacter, 1, 2);
    Set(gg.g_CharacterPool[1], kCharacterBlend, 2, 2);
    Set(gg.g_CharacterPool[2], kCharacterBehindFront, 1, 3);
    Set(gg.g_CompanionPool[0], kCompanion, 1, 2);
    Set(gg.g_EffectPool[0], kEffect, 1, 2);
    Set(gg.g_EffectPool[1], kEffectBlend, 2, 2);
    Set(gg.g_EffectPool[2], kEffectFront, 1, 4);
    Set(gg.g_EffectPool[3], kEffectFrontBlend, 2, 4);
    Set(gg.g_ShotPool[0], kShot, 1, 2);
    Set(gg.g_ShotPool[1], kShotBlend, 2, 2);
    Set(gg.g_ShotPool[2], kShotFront, 1, 4);
    Set(gg.g_ShotPool[3], kShotFrontBlend, 2, 4);
    Set(&heroine, kHeroine, 1, 2);
    delete gg.g_Player;  // the pools' own heroine gives way to the test's
    gg.g_Player = &heroine;
  }
  void TearDown() override {
    heroine.magicCircle = nullptr;
    gg.g_Player = nullptr;
    FreeEntityPools();
    ground::ClearMap();
    gg.g_CurrentArea = nullptr;
    gg.g_Camera = nullptr;
    gg.g_AreaBackground = nullptr;
    gg.g_ScratchSprite = nullptr;
    gg.g_Display = nullptr;
    display.backBuffer = nullptr;
    display.DestroyTree();
  }
  void Set(Entity* e, Thing thing, int32_t drawMode, int32_t layer) {
    ASSERT_NE(e, nullptr) << kNames[Index(thing)];
    e->active = 1;
    e->asleep = 0;
    e->x = e->y = 0;
    e->hotspotX = e->hotspotY = 0;
    e->cellWidth = e->cellHeight = kSize * 10;
    e->sheet = sheet;
    e->anim = nullptr;
    e->baseFrame = static_cast<int16_t>(Index(thing));
    e->facing = 0;
    e->drawMode = drawMode;
    e->blendTable = copy.data();
    e->layer = layer;
    e->immersion = 0;
  }
  // The later of two things by the colour where row a meets column b.
  int32_t Later(int32_t a, int32_t b) const { return back->Pixels()[a * 640 + b] - 1; }
  void ExpectOrder(const std::vector<Thing>& order) const {
    ASSERT_EQ(order.size(), static_cast<size_t>(Index(kThings)));
    EXPECT_EQ(back->Pixels()[kSize * 640 + kSize], kBackground) << "the background lies under everything";
    for (size_t i = 0; i < order.size(); ++i)
      for (size_t j = i + 1; j < order.size(); ++j)
        EXPECT_EQ(Later(Index(order[i]), Index(order[j])), Index(order[j]))
            << kNames[Index(order[j])] << " should be drawn after " << kNames[Index(order[i])] << ", not before";
  }

  Display display;
  SpriteSheet* sheet = nullptr;
  Surface* back = nullptr;
  Surface* background = nullptr;
  std::vector<uint8_t> copy = std::vector<uint8_t>(65536);
  Area area;
  Camera camera;
  Player heroine;
  MagicCircle circle;
  Game game;
};

TEST_F(DrawOrder, PoolsAndPassesFollowOneAnother) {
  RenderWorld(game);
  std::vector<Thing> order;
  for (int32_t i = 0; i < Index(kThings); ++i) order.push_back(static_cast<Thing>(i));
  ExpectOrder(order);
}

TEST_F(DrawOrder, WhileCastingTheHeroineAndHerSpiritsComeAfterTheFrontTiles) {
  circle.visible = 1;  // no owner: the circle itself draws nothing here
  heroine.magicCircle = &circle;
  RenderWorld(game);
  ExpectOrder({kTilesBehind, kGimmick, kItem, kCharacter, kEffect, kShot, kGimmickBlend, kCharacterBlend,
               kEffectBlend, kShotBlend, kCharacterBehindFront, kGimmickBehindFront, kTilesFront, kCompanion,
               kHeroine, kEffectFront, kShotFront, kEffectFrontBlend, kShotFrontBlend});
}

// A character or a gimmick standing in liquid is drawn in the pass behind the front tiles, over
// all the main pass drew: the heroine, the effects, the shots and the blends.
TEST_F(DrawOrder, ThingsStandingInLiquidComeAfterTheMainPass) {
  gg.g_CharacterPool[0]->immersion = 1;
  gg.g_GimmickPool[0]->immersion = 1;
  gg.g_GimmickPool[0]->liquidProbe = 1;
  RenderWorld(game);
  ExpectOrder({kTilesBehind, kItem, kCompanion, kHeroine, kEffect, kShot, kGimmickBlend, kCharacterBlend, kEffectBlend,
               kShotBlend, kCharacter, kCharacterBehindFront, kGimmick, kGimmickBehindFront, kTilesFront, kEffectFront,
               kShotFront, kEffectFrontBlend, kShotFrontBlend});
}

}  // namespace
