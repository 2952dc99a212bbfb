// The run routine: everything the game keeps for the whole run is made here, in a fixed order,
// then the opening logo and the title loop run. Whatever it made is freed by ShutdownGame.
#include <string>

#include "actors/actor_pools.h"
#include "platform/gdi.h"
#include "platform/music_system.h"
#include "scene/keys/key_config.h"
#include "shell/asset_loader.h"
#include "core/bgm.h"
#include "core/frame_pump.h"
#include "shell/game.h"

#include "platform/sys/resources.h"
#include "core/game_globals.h"
#include "shell/opening_logo.h"
#include "core/system_settings.h"
#include "texts/startup.h"
#include "render/high_score_file.h"
#include "render/particles.h"
#include "world/camera.h"
#include "world/entity_pools.h"

namespace {

void CreateGdiObjects() {
  gg.g_BlackBrush = Gdi::CreateBrush(0);
  gg.g_BlackPen = Gdi::CreatePen(1, 0);
  for (int i = 0; i < 8; ++i) {
    const COLORREF c = Gdi::LerpColor(0xdf80cf, 0x400040, i, 8);
    gg.g_VioletGradientPens[i] = Gdi::CreatePen(1, c);
    gg.g_VioletGradientBrushes[i] = Gdi::CreateBrush(c);
  }
  for (int i = 0; i < 4; ++i) {
    gg.g_YellowRingPens[i] = Gdi::CreatePen(8 - 2 * i, Gdi::LerpColor(0x002040, 0x60c0c0, i, 3));
    gg.g_CyanRingPens[i] = Gdi::CreatePen(8 - 2 * i, Gdi::LerpColor(0x303000, 0xc0c000, i, 3));
  }
  for (int i = 0; i < 8; ++i) {
    const COLORREF c = Gdi::LerpColor(0x2f2f00, 0xffffff, i, 7);
    gg.g_PaleGradientPens[i] = Gdi::CreatePen(1, c);
    gg.g_PaleGradientBrushes[i] = Gdi::CreateBrush(c);
  }
  gg.g_GothicFont = Gdi::CreateFont(7, 14, 1);
  gg.g_MinchoFont = Gdi::CreateFont(7, 14, 2);
  gg.g_SmallFont = Gdi::CreateFont(5, 10, 1);
  gg.g_RomanFont = Gdi::CreateFont(9, 18, 3);
}

// A binding file that takes long to read (gigabytes of records, on a file system that cannot tell
// a sparse file's holes) shows the loading screen again, its bar moving across each file in turn;
// each new percent gathers the window's events too, as the loading's do.
class KeyFileLoadingScreen final : public KeyFileProgress {
 public:
  KeyFileLoadingScreen() = default;
  KeyFileLoadingScreen(const KeyFileLoadingScreen&) = delete;
  KeyFileLoadingScreen& operator=(const KeyFileLoadingScreen&) = delete;
  ~KeyFileLoadingScreen() override {
    if (shown_) FreeLoadingGdi();
  }
  // Once both files are read: a bar that moved is seen full before the logo.
  void End() {
    if (shown_) ShowLoadingProgress(100);
  }
  void Advanced(uint64_t done, uint64_t total) override {
    const auto percent = static_cast<int32_t>(total == 0 ? 100 : done * 100 / total);
    if (percent == percent_) return;
    if (!shown_) ReopenLoadingScreen();
    shown_ = true;
    percent_ = percent;
    ShowLoadingProgress(percent);
  }

 private:
  bool shown_ = false;
  int32_t percent_ = -1;
};

template <class T, size_t N>
void DeleteAll(T* (&objects)[N]) {
  for (T*& o : objects) {
    DeleteObject(o);
    o = nullptr;
  }
}

template <class T>
void DeleteOne(T*& object) {
  DeleteObject(object);
  object = nullptr;
}

}  // namespace

void DeleteGdiObjects() {
  DeleteOne(gg.g_BlackBrush);
  DeleteOne(gg.g_BlackPen);
  DeleteAll(gg.g_VioletGradientPens);
  DeleteAll(gg.g_VioletGradientBrushes);
  DeleteAll(gg.g_YellowRingPens);
  DeleteAll(gg.g_CyanRingPens);
  DeleteAll(gg.g_PaleGradientPens);
  DeleteAll(gg.g_PaleGradientBrushes);
  DeleteOne(gg.g_GothicFont);
  DeleteOne(gg.g_MinchoFont);
  DeleteOne(gg.g_SmallFont);
  DeleteOne(gg.g_RomanFont);
  gg.g_MessageFont = nullptr;
}

void RunGameRoutine(Game& game, HWND window, HINSTANCE instance) {
  gg.g_hWnd = window;
  if (gg.g_WindowMode == 1 && window) {
    window->SetTimer(kWindowTimerMs);
    gg.g_WindowTimer = 1;
  } else {
    gg.g_WindowTimer = 0;
  }

  gg.g_SystemSettings = core::LoadSystemSettings(gg.g_UserDataPath + core::kSystemSettingsFile);

  if (!LoadAllAssets(game, instance)) {
    // A tune file the music could not write fails the start as a device would, but the message
    // names the file and the cause (a full disk, a folder or FIFO of its name).
    if (gg.g_MusicSystem && !gg.g_MusicSystem->fileError.empty()) {
      gg.SetFatal(texts::startup::TUNE_FILE_FAILED, gg.g_MusicSystem->fileError);
      return;
    }
    std::string message = texts::startup::DEVICE_FAILED;
    if (gg.g_DxRoot.lastError[0] != '\0') message += std::string(texts::startup::DETAIL) + gg.g_DxRoot.lastError;
    gg.SetFatal(message);
    return;
  }

  CreateGdiObjects();
  BakeGameParticleSheets(gg.g_Display, gg.g_ParticleSheets, g_ParticleSeqs);

  gg.g_DashTapMs = core::DashTapMsFor(gg.g_SystemSettings[core::SystemSettings::kDash]);
  gg.g_MessageFont =
      MessageFontFor(gg.g_SystemSettings[core::SystemSettings::kMessageFont], gg.g_GothicFont, gg.g_MinchoFont);

  if (gg.g_CurrentBgm) PlayMusic(nullptr, 0);
  gg.g_CurrentBgm = gg.g_RequestedBgm = nullptr;
  gg.g_BgmLoop = 0;

  {
    KeyFileLoadingScreen progress;
    LoadKeyBindings(gg, progress);
    progress.End();
  }

  gg.g_VictoryPoseIndex = 0;
  gg.g_HighScore = 0;
  ReadHighScoreAtStartUp();

  if (g_StartupSeams.createEventRunner) g_StartupSeams.createEventRunner();
  gg.g_Camera = new Camera();
  gg.g_Camera->SetScrollLimits(Camera::kViewWidth, Camera::kViewHeight);  // limits 0 and 0
  gg.g_Camera->JumpTo(0, 0, 1);
  gg.g_Camera->SetShake(0, 0, 0, 0, 0, 0, 0);

  FreeAreaCatalog();
  if (!BuildAreaCatalog() && !gg.g_FatalMessage.empty()) return;
  sys::ReleaseResourcePages();  // the catalogue's maps are read again only when an area is built

  CreateEntityPools();

  RunOpeningLogo(gg.g_Display);

  game.restartKind = SaveKind::kNone;
  game.restartSlot = 0;
  if (g_StartupSeams.runTitleLoop) g_StartupSeams.runTitleLoop(game);
}
