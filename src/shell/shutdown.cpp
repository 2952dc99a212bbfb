#include "shell/shutdown.h"

#include <cstdio>
#include <cstdlib>

#include "actors/actor_pools.h"
#include "render/screen_text_slot.h"
#include "render/costume_colours.h"
#include "platform/display.h"
#include "platform/gdi_api.h"
#include "platform/sys/host.h"
#include "shell/asset_loader.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "core/sheet_resources.h"
#include "core/sound_slots.h"
#include "core/voice_bank.h"
#include "texts/fatal.h"
#include "texts/startup.h"
#include "world/camera.h"
#include "world/entity_pools.h"

namespace {

// Every pointer into the platform tree goes with the tree.
void ForgetPlatformObjects() {
  gg.g_Display = nullptr;
  gg.g_Input = nullptr;
  gg.g_Keyboard = nullptr;
  gg.g_Joystick = nullptr;
  gg.g_SoundSystem = nullptr;
  gg.g_MusicSystem = nullptr;
  gg.g_ScratchSquare = gg.g_ScratchColumn = gg.g_ScratchSprite = gg.g_ScratchBand = nullptr;
  gg.g_FontSurface = gg.g_HudPicture = nullptr;
  gg.g_ShotSheet = gg.g_CompanionSheet = gg.g_EffectSheet = gg.g_SmallEffectSheet = nullptr;
  gg.g_LargeSheet = gg.g_EffectSheet64 = gg.g_ItemSheet = gg.g_ShotSheet32 = gg.g_HudSheet = nullptr;
  g_PlayerSheet = nullptr;
  for (SpriteSheet*& s : gg.g_ParticleSheets) s = nullptr;
  for (MidiTrack*& t : gg.g_MusicSlots) t = nullptr;
  gg.g_CurrentBgm = gg.g_RequestedBgm = nullptr;
  gg.g_AreaBackground = nullptr;
  for (SpriteSheet*& s : gg.g_AreaObjectSheets) s = nullptr;
}

}  // namespace

int32_t ShowFatalMessage() {
  if (gg.g_FatalMessage.empty() || !sys::HasHost()) return 0;
  std::string caption = texts::startup::FATAL_CAPTION;
  if (const size_t at = caption.find("%s"); at != std::string::npos) caption.replace(at, 2, gg.g_ProgramTitle);
  sys::GetHost().MessageBox(gg.g_FatalMessage, caption, sys::MsgBoxIcon::kWarning, gg.g_FatalDetail);
  return 1;
}

void ShutdownGame() {
  DeleteObject(gg.g_WindowBrush);
  gg.g_WindowBrush = nullptr;
  if (Game* game = gg.g_Game) {
    // Each step frees only what exists: a start that failed halfway leaves the rest null.
    FreeEntityPools();
    FreeSheetResources();
    DestroySoundSlots(gg.g_SoundSlots);
    if (gg.g_SystemVoices) gg.g_SystemVoices->Destroy(1);
    if (gg.g_PlayerVoices) gg.g_PlayerVoices->Destroy(1);
    gg.g_SystemVoices = gg.g_PlayerVoices = nullptr;
    delete gg.g_Camera;
    gg.g_Camera = nullptr;
    if (g_StartupSeams.freeEventRunner) g_StartupSeams.freeEventRunner();
    FreeAreaCatalog();
    DeleteGdiObjects();
    FreeLoadingGdi();
    if (gg.g_WindowTimer != 0 && sys::HasHost()) sys::GetHost().GetWindow().SetTimer(0);
    gg.g_WindowTimer = 0;
    gg.g_DxRoot.Shutdown();
    ForgetPlatformObjects();
    if (sys::HasHost() && sys::GetHost().GetWindow().IsOpen()) sys::GetHost().GetWindow().Show(false);
    gg.g_Game = nullptr;
    delete game;
  } else {
    // Nothing of the game was made, but the tree may hold what a failed start made.
    gg.g_DxRoot.Shutdown();
    ForgetPlatformObjects();
  }
  // Shown even when the start-up failed before the game object existed.
  ShowFatalMessage();
  gg.g_FatalMessage.clear();
  gg.g_FatalDetail.clear();
}

void ExitOutOfMemory() {
  gg.SetFatal(texts::fatal::OUT_OF_MEMORY, "out of memory");
  // Run again at exit when it was registered, it then finds nothing left to free or show.
  ShutdownGame();
  std::exit(1);
}
