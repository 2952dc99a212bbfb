#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "render/screen_text_slot.h"
#include "render/palette_modes.h"
#include "platform/display.h"
#include "platform/input_system.h"
#include "platform/midi_track.h"
#include "platform/music_system.h"
#include "platform/sound_system.h"
#include "platform/sprite_sheet.h"
#include "platform/sys/file_faults.h"
#include "platform/sys/files.h"
#include "platform/surface.h"
#include "render/particles.h"
#include "shell/asset_loader.h"
#include "core/random.h"
#include "core/sound_slots.h"
#include "core/system_settings.h"
#include "startup_fixture.h"
#include "texts/startup.h"

namespace {

using LoadingTest = StartupTest;

TEST_F(LoadingTest, DevicesInOrderThenProgressToOneHundred) {
  OpenWindow(true);
  ClearLoadingProgressHistory();
  ASSERT_EQ(LoadAllAssets(*gg.g_Game, nullptr), 1);

  // Input first, then the display, the sound and the music, as children of the root.
  std::vector<DxNode*> nodes;
  for (int16_t i = 0; i < gg.g_DxRoot.childCount; ++i)
    if (gg.g_DxRoot.children[i]) nodes.push_back(gg.g_DxRoot.children[i]);
  ASSERT_EQ(nodes.size(), 4u);
  EXPECT_NE(dynamic_cast<InputSystem*>(nodes[0]), nullptr);
  EXPECT_NE(dynamic_cast<Display*>(nodes[1]), nullptr);
  EXPECT_NE(dynamic_cast<SoundSystem*>(nodes[2]), nullptr);
  EXPECT_NE(dynamic_cast<MusicSystem*>(nodes[3]), nullptr);

  const std::vector<int32_t>& shown = LoadingProgressHistory();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 0);
  EXPECT_EQ(shown.back(), 100);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  const std::vector<int32_t> firstMode{0, 6, 10, 11, 13, 15, 16, 18, 20, 21};
  EXPECT_TRUE(std::equal(firstMode.begin(), firstMode.end(), shown.begin()));
  const std::vector<int32_t> end{78, 80, 90, 100};
  EXPECT_TRUE(std::equal(end.begin(), end.end(), shown.end() - 4));
  EXPECT_EQ(shown.size(), 1u + 7 * 8 + 2);

  EXPECT_EQ(g_PaletteMode, -1);
  EXPECT_TRUE(std::equal(g_MasterPalette, g_MasterPalette + 256, gg.g_Display->Palette(),
                         [](const PALETTEENTRY& a, const PALETTEENTRY& b) {
                           return a.red == b.red && a.green == b.green && a.blue == b.blue;
                         }));
  for (const auto* p : {gg.g_FontSurface, gg.g_HudPicture, gg.g_ScratchSquare, gg.g_ScratchBand})
    EXPECT_NE(p, nullptr);
  for (const auto* s : {gg.g_ShotSheet, gg.g_CompanionSheet, gg.g_EffectSheet, gg.g_HudSheet, gg.g_ItemSheet})
    EXPECT_NE(s, nullptr);
  EXPECT_NE(gg.g_SoundSlots[0], nullptr);
  EXPECT_NE(gg.g_SystemVoices, nullptr);
  EXPECT_NE(gg.g_MusicSlots[11], nullptr);
  EXPECT_EQ(gg.g_DxRoot.cursorShown, 1);  // a window keeps its cursor
  EXPECT_TRUE(std::filesystem::exists(folder + "w_cdt_yuh_ad1.tmp"));
}

TEST_F(LoadingTest, FullScreenHidesTheCursorUntilShutdownAndNamesCachesWithoutPrefix) {
  OpenWindow(false);
  ASSERT_EQ(LoadAllAssets(*gg.g_Game, nullptr), 1);
  EXPECT_EQ(gg.g_DxRoot.cursorShown, 0);
  EXPECT_FALSE(host->HWindow().IsCursorShown());
  EXPECT_TRUE(std::filesystem::exists(folder + "cdt_dblue_smk.tmp"));
  EXPECT_FALSE(std::filesystem::exists(folder + "w_cdt_dblue_smk.tmp"));
  ShutdownGame();
  EXPECT_TRUE(host->HWindow().IsCursorShown());
}

TEST_F(LoadingTest, MusicSettings) {
  OpenWindow(true);
  ASSERT_EQ(RunLoadSteps(*gg.g_Game, 12), 1);
  // Silent music still makes every tune.
  ASSERT_EQ(SetUpMusic(3), 1);
  for (MidiTrack* t : gg.g_MusicSlots) EXPECT_NE(t, nullptr);
  gg.g_DxRoot.DestroyChild(gg.g_MusicSystem->indexInParent);
  // The file sequencer writes its start-up tunes into the user-data folder itself.
  ASSERT_EQ(SetUpMusic(2), 1);
  EXPECT_TRUE(std::filesystem::exists(folder + "tsm3401.mid"));
  gg.g_DxRoot.DestroyChild(gg.g_MusicSystem->indexInParent);
  EXPECT_FALSE(std::filesystem::exists(folder + "tsm3401.mid"));
  // ... and cannot start when that folder cannot be written.
  gg.g_UserDataPath = folder + "gone/";
  EXPECT_EQ(SetUpMusic(2), 0);
}

TEST_F(LoadingTest, NoControllerIsNoFailure) {
  host->SetControllerPresent(false);
  OpenWindow(true);
  ASSERT_EQ(LoadAllAssets(*gg.g_Game, nullptr), 1);
  EXPECT_EQ(gg.g_Joystick, nullptr);
  EXPECT_NE(gg.g_Keyboard, nullptr);
}

// The run routine bakes the three particle sheets that the fire, flame and smoke effects draw
// from; with the same seed every start bakes the same frames.
TEST_F(LoadingTest, RunBakesTheParticleSheetsTheSameEveryStart) {
  auto startAndBake = [&] {
    if (!host->GetWindow().IsOpen()) OpenWindow(true);
    host->GetWindow().Show(true);
    if (!gg.g_Game) gg.g_Game = new Game();
    for (AnimSeq& seq : g_ParticleSeqs) seq = AnimSeq{};
    SeedRandom(77);
    RunGameRoutine(*gg.g_Game, &host->GetWindow(), nullptr);
    EXPECT_TRUE(gg.g_FatalMessage.empty()) << gg.g_FatalMessage;
    std::vector<std::vector<uint8_t>> frames;
    for (SpriteSheet* sheet : gg.g_ParticleSheets) {
      EXPECT_NE(sheet, nullptr);
      if (!sheet) continue;
      EXPECT_GT(sheet->CellCount(), 0);
      std::vector<uint8_t> bytes;
      for (int32_t k = 0; k < sheet->CellCount(); ++k) {
        const Surface* cell = sheet->Cell(k);
        bytes.insert(bytes.end(), cell->Pixels(), cell->Pixels() + cell->width * cell->height);
      }
      // A sheet of nothing but transparent pixels would draw no effect at all.
      EXPECT_TRUE(std::any_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b != 0; }));
      frames.push_back(std::move(bytes));
    }
    for (const AnimSeq& seq : g_ParticleSeqs) EXPECT_GT(seq.frameCount, 0);
    ShutdownGame();
    return frames;
  };
  const auto first = startAndBake();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first, startAndBake());
}

TEST(BlendCacheNames, ModesAndWindowPrefix) {
  EXPECT_EQ(BlendCacheName(0, 0, false), "cdt_nml_ad1.tmp");
  EXPECT_EQ(BlendCacheName(6, 6, true), "w_cdt_dblue_smk.tmp");
  EXPECT_EQ(BlendCacheName(1, 5, true), "w_cdt_yuh_fir.tmp");
}

// Free entries take the second picture's colours that the palette cannot show closely yet, in the
// picture's order; entries the merge may not touch keep their colours.
TEST(PaletteMerge, FillsOnlyFreeEntriesWithDistantColours) {
  PALETTEENTRY palette[256] = {};
  for (int i = 0; i < 256; ++i) palette[i] = {static_cast<uint8_t>(i), 0, 0, 7};
  RGBQUAD colours[256] = {};
  colours[1] = {0, 0, 10, 0};     // red 10: too close to entry 10
  colours[2] = {0, 200, 0, 0};    // green 200: far from everything
  colours[3] = {0, 205, 0, 0};    // close to colours[2] once that is in
  colours[4] = {100, 0, 0, 0};    // blue 100
  PALETTEENTRY merged[256];
  std::copy(palette, palette + 256, merged);
  MergeFreePaletteEntries(merged, colours);
  EXPECT_EQ(merged[1].green, 200);
  EXPECT_EQ(merged[1].flags, 7);
  EXPECT_EQ(merged[2].blue, 100);
  EXPECT_EQ(merged[0].red, 0);
  EXPECT_EQ(merged[24].red, 24);
  EXPECT_EQ(merged[175].red, 175);
  EXPECT_EQ(merged[224].red, 224);
}

// The merge as plainly written: each free entry measures every colour against the whole palette.
void MergeByFullScan(PALETTEENTRY palette[256], const RGBQUAD colours[256]) {
  auto fill = [&](int entry) {
    for (int c = 1; c < 256; ++c) {
      bool far = true;
      for (int i = 0; i < 256 && far; ++i)
        far = std::abs(palette[i].red - colours[c].rgbRed) + std::abs(palette[i].green - colours[c].rgbGreen) +
                  std::abs(palette[i].blue - colours[c].rgbBlue) >=
              16;
      if (far) {
        palette[entry] = {colours[c].rgbRed, colours[c].rgbGreen, colours[c].rgbBlue, palette[entry].flags};
        return;
      }
    }
  };
  for (int e = 1; e <= 23; ++e) fill(e);
  for (int e = 176; e <= 223; ++e) fill(e);
}

TEST(PaletteMerge, GivesThePlainMergesEntriesOnCrowdedAndSparsePalettes) {
  // Colours from a narrow to a wide spread: few to all of the free entries find one, and the
  // entries filled early crowd out colours for the later ones.
  for (uint32_t spread : {8u, 24u, 64u, 256u}) {
    uint32_t seed = spread * 7919u;
    auto next = [&] {
      seed = seed * 1103515245u + 12345u;
      return static_cast<uint8_t>((seed >> 16) % spread);
    };
    PALETTEENTRY palette[256];
    RGBQUAD colours[256];
    for (int i = 0; i < 256; ++i) {
      palette[i] = {next(), next(), next(), static_cast<uint8_t>(i)};
      colours[i] = {next(), next(), next(), 0};
    }
    PALETTEENTRY fast[256], plain[256];
    std::copy(palette, palette + 256, fast);
    std::copy(palette, palette + 256, plain);
    MergeFreePaletteEntries(fast, colours);
    MergeByFullScan(plain, colours);
    for (int i = 0; i < 256; ++i) {
      ASSERT_EQ(fast[i].red, plain[i].red) << "spread " << spread << " entry " << i;
      ASSERT_EQ(fast[i].green, plain[i].green) << "spread " << spread << " entry " << i;
      ASSERT_EQ(fast[i].blue, plain[i].blue) << "spread " << spread << " entry " << i;
      ASSERT_EQ(fast[i].flags, plain[i].flags) << "spread " << spread << " entry " << i;
    }
  }
}

// Whatever stage the start-up stopped at, the shutdown frees exactly what exists and the fatal
// message is shown once, captioned with the title.
TEST_F(LoadingTest, ShutdownAfterEveryStage) {
  const std::string caption = [] {
    std::string c = texts::startup::FATAL_CAPTION;
    return c.replace(c.find("%s"), 2, "T");
  }();
  for (int32_t stage = 0; stage <= kLoadSteps; ++stage) {
    if (!host->GetWindow().IsOpen()) OpenWindow(stage % 2 == 0);
    if (!gg.g_Game) gg.g_Game = new Game();
    EXPECT_EQ(RunLoadSteps(*gg.g_Game, stage), 1) << stage;
    gg.SetFatal("stage " + std::to_string(stage));
    const size_t before = host->MessageBoxes().size();
    ShutdownGame();
    ASSERT_EQ(host->MessageBoxes().size(), before + 1) << stage;
    EXPECT_EQ(host->MessageBoxes().back().textSjis, "stage " + std::to_string(stage));
    EXPECT_EQ(host->MessageBoxes().back().captionSjis, caption);
    EXPECT_EQ(gg.g_Game, nullptr);
    EXPECT_EQ(gg.g_Display, nullptr);
    EXPECT_EQ(gg.g_SoundSlots[0], nullptr);
    EXPECT_EQ(gg.g_SystemVoices, nullptr);
    EXPECT_EQ(gg.g_DxRoot.cursorShown, 1);
    EXPECT_EQ(g_LoadingGdi.framePen, nullptr);  // a start stopped mid-loading leaves no pens behind
  }
}

TEST_F(LoadingTest, FatalMessageIsShownEvenWithoutTheGameObject) {
  gg.SetFatal("early");
  ShutdownGame();
  ASSERT_EQ(host->MessageBoxes().size(), 1u);
  EXPECT_EQ(host->MessageBoxes()[0].textSjis, "early");
  ShutdownGame();  // nothing left: nothing shown twice
  EXPECT_EQ(host->MessageBoxes().size(), 1u);
}

// The file sequencer's tune file cannot be written (a full disk, a folder of its name): the start
// fails as a device would, but the message names the file and the cause, not the device.
TEST_F(LoadingTest, ATuneFileThatCannotBeWrittenNamesTheFileAndTheCause) {
  core::SystemSettings settings;
  core::ApplySettingDefaults(settings);
  settings[core::SystemSettings::kMusic] = 2;
  uint8_t bytes[72];
  core::SystemSettingsBytes(settings, bytes);
  ASSERT_TRUE(sys::fs::WriteAllAtomic(folder + core::kSystemSettingsFile, bytes, sizeof bytes));
  struct Case {
    const char* what;
    const char* cause;
  };
  for (const Case& c : {Case{"a full disk", "short write"}, Case{"a folder of its name", "not a regular file"}}) {
    SCOPED_TRACE(c.what);
    sys::fs::FileFaultPlan plan;
    const bool full = std::string(c.what) == "a full disk";
    if (full) plan.Add({"tsm3401.mid", sys::fs::FileOp::kShort, 1});
    else std::filesystem::create_directory(folder + "tsm3401.mid");
    sys::fs::SetFileFaultHook(&plan);
    OpenWindow(true);
    RunGameRoutine(*gg.g_Game, &host->GetWindow(), nullptr);
    sys::fs::SetFileFaultHook(nullptr);
    EXPECT_EQ(gg.g_FatalMessage, texts::startup::TUNE_FILE_FAILED);
    EXPECT_NE(gg.g_FatalDetail.find(folder + "tsm3401.mid"), std::string::npos) << gg.g_FatalDetail;
    EXPECT_NE(gg.g_FatalDetail.find(c.cause), std::string::npos) << gg.g_FatalDetail;
    ShutdownGame();
    ASSERT_FALSE(host->MessageBoxes().empty());
    EXPECT_EQ(host->MessageBoxes().back().textSjis, texts::startup::TUNE_FILE_FAILED);
    EXPECT_NE(host->MessageBoxes().back().detailUtf8.find("tsm3401.mid"), std::string::npos);
    host->GetWindow().Destroy();
    std::filesystem::remove_all(folder + "tsm3401.mid");
  }
}

TEST_F(LoadingTest, DeviceFailureRecordsTheStartupMessage) {
  // No main window: the keyboard has nothing to attach to.
  gg.g_WindowMode = 1;
  gg.g_Game = new Game();
  RunGameRoutine(*gg.g_Game, nullptr, nullptr);
  EXPECT_EQ(gg.g_FatalMessage, std::string(texts::startup::DEVICE_FAILED) + texts::startup::DETAIL +
                                   "DirectInputDevice.SetCooperativeLevel failed.");
}

}  // namespace
