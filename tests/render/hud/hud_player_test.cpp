// The display as the game draws it: the heroine's records, the lists and pools on the
// program-wide state, and the interface pictures on a real back buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "actors/character.h"
#include "actors/player.h"
#include "platform/display.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "render/hud.h"
#include "render/palette_modes.h"
#include "render/hud/hud_recorder.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/item_kinds.h"
#include "world/shot.h"
#include "world/stage_record.h"

namespace {

class HudOnRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = {gg.g_Camera, gg.g_Combatants, gg.g_EntitiesById, gg.g_Boss, gg.g_CurrentArea, GetPlayer()};
    savedShot_ = gg.g_ShotPool[0];
    camera.viewX = 10000;
    camera.viewY = 5000;
    gg.g_Camera = &camera;
    gg.g_Combatants = &combatants;
    gg.g_EntitiesById = &byId;
    gg.g_ShotPool[0] = &shot;
    gg.g_Boss = nullptr;
    gg.g_CurrentArea = nullptr;
    gg.g_StageTimer = {};
    gg.g_HudInfoToggle = 0;

    progress = core::NewGameProgress(2);
    player.progress = &progress;
    player.x = 12000;
    player.y = 6000;
    player.width = 320;
    player.height = 640;
    combatants.Add(&player);
  }
  void TearDown() override {
    gg.g_Camera = saved_.camera;
    gg.g_Combatants = saved_.combatants;
    gg.g_EntitiesById = saved_.byId;
    gg.g_Boss = saved_.boss;
    gg.g_CurrentArea = saved_.area;
    gg.g_Player = saved_.player;
    gg.g_ShotPool[0] = savedShot_;
    gg.g_StageTimer = {};
    gg.g_HudInfoToggle = 0;
  }
  HudRecorder Draw(int32_t withBossBar = 1) {
    HudRecorder r;
    hud::DrawHudFor(player, nullptr, withBossBar, r, 0);
    return r;
  }
  // An enemy-side box 100 pixels left of the view.
  static void LeftOfView(Entity& e) {
    e.x = 10000 - 1000 - 320 + 1;
    e.y = 6000;
    e.width = e.height = 320;
    e.side = 2;
  }

  struct Saved {
    Camera* camera;
    EntityList* combatants;
    EntityList* byId;
    Character* boss;
    Area* area;
    Player* player;
  } saved_{};
  Shot* savedShot_ = nullptr;
  Camera camera;
  EntityList combatants{8};
  EntityList byId{8};
  Shot shot;
  core::ProgressRecord progress;
  Player player;
};

TEST_F(HudOnRecords, EnemiesAndTheirShotsTakeTurnsAtTheEdge) {
  Character enemy;
  LeftOfView(enemy);
  combatants.Add(&enemy);
  Character friendly;  // the heroine's side is never marked
  LeftOfView(friendly);
  friendly.side = 1;
  combatants.Add(&friendly);
  LeftOfView(player);  // nor is she herself, wherever she is
  LeftOfView(shot);
  shot.y = 7000;
  shot.active = 1;

  player.ticks = 0;  // even phase: the enemies
  EXPECT_EQ(Draw().Starting("cell 56"), (std::vector<std::string>{"cell 56 @0,100"}));
  player.ticks = 16;  // odd phase: the shots
  EXPECT_EQ(Draw().Starting("cell 56"), (std::vector<std::string>{"cell 56 @0,200"}));
  shot.active = 0;
  EXPECT_TRUE(Draw().Starting("cell 56").empty());
}

TEST_F(HudOnRecords, DoorMarkOverTheFirstDoorSheOverlaps) {
  Entity wall, farDoor, door, second;
  for (Entity* e : {&wall, &farDoor, &door, &second}) {
    e->Reset();
    e->kind = items::kExamineExit;
    e->exitKind = 2;
    e->width = 320;
    e->height = 640;
    e->y = player.y;
    byId.Add(e);
  }
  wall.exitKind = 0;  // no exit: not a door to go through
  wall.x = player.x;
  farDoor.x = player.x + player.width;  // just past her right edge
  door.x = player.x + player.width - 1;  // touching her right edge: edges count
  second.x = player.x;
  player.ticks = 32;
  const HudRecorder r = Draw();
  // 48 pixels below the door's top, relative to the view without its shake.
  EXPECT_EQ(r.Starting("cell 54"), (std::vector<std::string>{"cell 54 @231,148"}));

  for (Entity* e : {&wall, &door, &second}) byId.Remove(e);
  EXPECT_TRUE(Draw().Starting("cell 54").empty());
}

TEST_F(HudOnRecords, BossBarFromPlayAndTheKeyCounterInScenes) {
  Character boss;
  boss.hpValue = 30;
  boss.hpMaxValue = 60;
  gg.g_Boss = &boss;
  auto area = std::make_unique<Area>();
  AreaGroup group;
  group.counter = 2;
  area->group = &group;
  gg.g_CurrentArea = area.get();

  EXPECT_TRUE(Draw(1).Has("pic 0,48 47x11 @266,459"));
  const HudRecorder scene = Draw(0);
  EXPECT_TRUE(scene.Starting("text 'ENEMY'").empty());
  EXPECT_TRUE(scene.Has("text '02' 3 @384,448"));

  boss.hpMaxValue = 0;  // a record without a maximum: no bar, no division
  EXPECT_TRUE(Draw(1).Starting("pic 0,48").empty());
}

TEST_F(HudOnRecords, StatusPanelFollowsTheF1Flag) {
  Display display;
  gg.g_StageTimer.on = 1;
  for (int32_t toggle : {0, 1, 0}) {
    gg.g_HudInfoToggle = toggle;
    HudRecorder r;
    hud::DrawHudFor(player, &display, 1, r, 5000);
    EXPECT_EQ(r.Has("text 'FPS' 1 @16,416"), toggle == 1) << toggle;
    EXPECT_EQ(r.Has("text 'LIFE' 1 @16,32"), toggle == 1) << toggle;
    // A timed stage without a current area counts no coins.
    EXPECT_EQ(r.Has("text '  0/  0%' 3 @520,416"), toggle == 1) << toggle;
  }
  EXPECT_EQ(display.fpsFrames, 1);  // counted only while the panel was drawn
  EXPECT_EQ(display.fpsTick, 5000u);
}

TEST_F(HudOnRecords, DrawsOnTheBackBuffer) {
  Display display;
  SpriteSheet* sheet = nullptr;
  ASSERT_EQ(display.CreateBlankSpriteSheet(&sheet, 64, 32, 32, 0, 0, 1), 1);
  for (int32_t k = 0; k < 64; ++k) std::memset(sheet->Cell(k)->Pixels(), k + 1, 32 * 32);
  Surface picture, back;
  // The bar picture keyed on 0: a frame that is only its top line, fills of their row's value.
  ASSERT_EQ(picture.Init(nullptr, 128, 64, 0, 0, 1), 0);
  std::memset(picture.Pixels(), 100, 128);
  for (int32_t y = 24; y < 64; ++y) std::memset(picture.Pixels() + y * 128, 100 + y, 128);
  ASSERT_EQ(back.Init(nullptr, 640, 480, CAPS_MEMORY_SURFACE, COLOUR_KEY_NONE, 1), 0);
  display.backBuffer = &back;
  SpriteSheet* savedSheet = gg.g_HudSheet;
  Surface* savedPicture = gg.g_HudPicture;
  gg.g_HudSheet = sheet;
  gg.g_HudPicture = &picture;

  progress.difficulty = 3;
  progress.hp = 1;
  progress.hpMax = 2;
  progress.mp = player.shownMp = 80000;
  progress.mpMax = 80000;
  gg.g_Player = &player;
  Display* savedDisplay = gg.g_Display;
  gg.g_Display = &display;
  hud::DrawGameHud(1);
  gg.g_Display = savedDisplay;
  const auto at = [&](int32_t x, int32_t y) { return back.Pixels()[y * 640 + x]; };
  EXPECT_EQ(at(608 + 16, 448 + 16), hud::kHardCell + 1);
  EXPECT_EQ(at(64 + 10, 10), hud::kHeartCell + 1);
  EXPECT_EQ(at(84 + 10, 10), hud::kEmptyHeartCell + 1);
  EXPECT_EQ(at(522 + 94, 11 + 5), 100 + 36 + 5);  // the full bar from the ready row
  EXPECT_EQ(at(516, 4), 100);                      // the frame over it

  // Without its pictures the display draws nothing and stays quiet.
  gg.g_HudSheet = nullptr;
  gg.g_HudPicture = nullptr;
  std::memset(back.Pixels(), 0, 640 * 480);
  hud::DrawHud(player, &display, 1);
  hud::DrawHud(player, nullptr, 1);
  EXPECT_EQ(at(624, 464), 0);

  gg.g_HudSheet = savedSheet;
  gg.g_HudPicture = savedPicture;
  display.backBuffer = nullptr;
  display.DestroyTree();
}

TEST_F(HudOnRecords, EdgeMarkersTakeTheWorldsTint) {
  // A marker cell of interface green (index 240) with a keyed corner; the world has its own
  // green at index 50 and a red at 60.
  Display display;
  SpriteSheet* sheet = nullptr;
  ASSERT_EQ(display.CreateBlankSpriteSheet(&sheet, 64, 32, 32, 0, 0, 1), 1);
  std::memset(sheet->Cell(hud::kMarkerCell)->Pixels(), 240, 32 * 32);
  sheet->Cell(hud::kMarkerCell)->Pixels()[0] = 0;
  Surface back;
  ASSERT_EQ(back.Init(&display, 640, 480, CAPS_MEMORY_SURFACE, COLOUR_KEY_NONE, 1), 0);
  display.backBuffer = &back;
  PALETTEENTRY savedWork[256];
  std::memcpy(savedWork, g_WorkPalette, sizeof savedWork);
  for (int i = 0; i < 256; ++i) g_WorkPalette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0, 0};
  g_WorkPalette[50] = {20, 200, 40, 0};
  g_WorkPalette[60] = {220, 30, 30, 0};
  g_WorkPalette[240] = {0, 220, 0, 0};
  std::memcpy(display.palette, g_WorkPalette, sizeof display.palette);
  SpriteSheet* savedSheet = gg.g_HudSheet;
  gg.g_HudSheet = sheet;
  Character enemy;
  LeftOfView(enemy);
  combatants.Add(&enemy);
  player.ticks = 0;
  hud::SurfaceCanvas canvas(&back, sheet, nullptr);
  const auto at = [&](int32_t x, int32_t y) { return back.Pixels()[y * 640 + x]; };

  // In play the world is in its own colours: the marker keeps the interface's.
  hud::DrawHudFor(player, &display, 0, canvas, 0);
  EXPECT_EQ(at(10, 110), 240);
  // The game-over sepia over the world range: the marker is drawn in the world's green, which
  // the tint turns as it turns the world; its keyed pixel still shows what was under it.
  for (int i = 1; i <= 223; ++i) {
    const PALETTEENTRY& c = g_WorkPalette[i];
    display.palette[i] = {static_cast<uint8_t>(c.red * 110 / 100 > 255 ? 255 : c.red * 110 / 100),
                          static_cast<uint8_t>(c.green * 90 / 100), static_cast<uint8_t>(c.blue * 80 / 100), 0};
  }
  std::memset(back.Pixels(), 7, 640 * 480);
  hud::DrawHudFor(player, &display, 0, canvas, 0);
  EXPECT_EQ(at(10, 110), 50);
  EXPECT_EQ(at(0, 100), 7);

  gg.g_HudSheet = savedSheet;
  std::memcpy(g_WorkPalette, savedWork, sizeof savedWork);
  display.backBuffer = nullptr;
  display.DestroyTree();
}

}  // namespace
