// Entering and leaving areas with a real display and sound system: the object sheets, the
// background and the first-use sounds come with an area and go with it.
#include <gtest/gtest.h>

#include <memory>

#include "actors/actor_pools.h"
#include "actors/companion.h"
#include "actors/spirits.h"
#include "platform/display.h"
#include "platform/dx_root.h"
#include "platform/sound_system.h"
#include "platform/sprite_sheet.h"
#include "platform/sys/headless/headless_host.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "core/sheet_resources.h"
#include "core/sound_list.h"
#include "core/sound_slots.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_pools.h"

namespace {

class AreaAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = sys::CreateHeadlessHost();
    host->GetWindow().Open("test", false);
    ASSERT_EQ(gg.g_DxRoot.CreateDisplay(&gg.g_Display,
                                        {.window = &host->GetWindow(), .presentMode = 2, .systemMemory = true}),
              1);
    ASSERT_EQ(gg.g_DxRoot.CreateSoundSystem(&gg.g_SoundSystem, nullptr), 1);
    ASSERT_EQ(CreateSoundSlots(gg.g_SoundSystem, gg.g_SoundSlots), 1);
    CreateSheetResources();
    ASSERT_TRUE(BuildAreaCatalog());
    CreateEntityPools();
    gg.g_Camera = new Camera();
    gg.g_Progress.difficulty = 2;
  }
  void TearDown() override {
    FreeEntityPools();
    delete gg.g_Camera;
    gg.g_Camera = nullptr;
    FreeAreaCatalog();
    FreeSheetResources();
    DestroySoundSlots(gg.g_SoundSlots);
    gg.g_DxRoot.Shutdown();
    gg.g_Display = nullptr;
    gg.g_SoundSystem = nullptr;
    gg.g_CurrentArea = nullptr;
    host.reset();
    sys::SetHost(nullptr);
  }
  static int DisplayChildren() {
    int n = 0;
    for (int16_t i = 0; i < gg.g_Display->childCount; ++i) n += gg.g_Display->children[i] != nullptr;
    return n;
  }
  static Area* AreaOfBackground(int32_t kind) {
    for (Area* a : gg.g_Areas)
      if (a && a->backgroundKind == kind) return a;
    return nullptr;
  }
  std::unique_ptr<sys::HeadlessHost> host;
};

TEST_F(AreaAssetsTest, SheetsAndBackgroundComeAndGoWithTheArea) {
  const struct {
    int32_t backgroundKind;
    bool sheets[8];
    int32_t style;
  } cases[] = {
      {0, {true, true, true, true, true, false, true, false}, 0},
      {5, {true, true, false, true, true, false, false, false}, 0},
      {6, {true, false, true, false, false, true, true, true}, 1},
      {8, {true, true, true, true, false, false, true, true}, 2},
  };
  const int before = DisplayChildren();
  for (const auto& k : cases) {
    Area* a = AreaOfBackground(k.backgroundKind);
    if (!a) continue;  // the default maps need not use every kind
    SCOPED_TRACE(k.backgroundKind);
    for (int visit = 0; visit < 2; ++visit) {
      a->Load();
      for (int i = 0; i < 8; ++i) EXPECT_EQ(gg.g_AreaObjectSheets[i] != nullptr, k.sheets[i]) << "S" << i;
      EXPECT_NE(gg.g_AreaBackground, nullptr);
      EXPECT_EQ(a->backgroundStyle, k.style);
      // Ground cells are drawn from S0.
      for (int c = 0; c < a->cols; ++c)
        for (int r = 0; r < a->rows; ++r) {
          if (gg.g_MapGrid[c][r][0].kind == 100) {
            ASSERT_EQ(gg.g_MapGrid[c][r][0].sheet, gg.g_AreaObjectSheets[0]);
          }
        }
      a->Unload();
      for (SpriteSheet* s : gg.g_AreaObjectSheets) EXPECT_EQ(s, nullptr);
      EXPECT_EQ(gg.g_AreaBackground, nullptr);
      EXPECT_EQ(DisplayChildren(), before);
    }
  }
}

TEST_F(AreaAssetsTest, GustSoundLoadsOnDemandAndGoesWithTheArea) {
  Area* a = AreaOfBackground(0);
  ASSERT_NE(a, nullptr);
  a->gustMode = 0;
  a->Load();
  SoundList* gust = SoundSlot(gg.g_SoundSlots, kSoundGust);
  ASSERT_NE(gust, nullptr);
  EXPECT_FALSE(gust->IsLoaded());
  // A script turns the gusts on in an area loaded without them: the sound is loaded when played.
  a->SetGustMode(1);
  a->Update();
  EXPECT_TRUE(gust->IsLoaded());
  SpriteSheetResource* first = ActorSheetResource(1);
  ASSERT_NE(first->EnsureLoaded(), nullptr);
  a->Unload();
  EXPECT_FALSE(gust->IsLoaded());
  EXPECT_EQ(first->loadedSheet, nullptr);
  EXPECT_TRUE(SoundSlot(gg.g_SoundSlots, kSoundBreak)->IsLoaded());  // kept from start-up
  // Entered with gusts on, the area loads the sound up front.
  a->Load();
  EXPECT_TRUE(gust->IsLoaded());
  a->Unload();
  a->gustMode = 0;
}

// The dark spirit has no cells on the companions' sheet: it is drawn from its own, on the rival
// witch's sheet, read when it first comes out and let go with the area; the four slot spirits
// keep the companions' sheet.
TEST_F(AreaAssetsTest, TheDarkSpiritComesOutWithItsOwnCells) {
  Area* a = AreaOfBackground(0);
  ASSERT_NE(a, nullptr);
  a->Load();
  SpriteSheetResource* own = ActorSheetResource(44);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->bitmapId, 286);
  EXPECT_EQ(own->loadedSheet, nullptr);
  Companion* dark = nullptr;
  SpawnCompanion(core::kDarkSpirit, 1000, 1000, 0, &dark);
  ASSERT_NE(dark, nullptr);
  ASSERT_NE(own->loadedSheet, nullptr);
  EXPECT_EQ(dark->sheet, own->loadedSheet);
  Companion* wind = nullptr;
  SpawnCompanion(core::kWindSpirit, 1000, 1000, 0, &wind);
  ASSERT_NE(wind, nullptr);
  EXPECT_EQ(wind->sheet, gg.g_CompanionSheet);
  a->Unload();
  EXPECT_EQ(own->loadedSheet, nullptr);
}

}  // namespace
