#include "core/play_loop_hooks.h"

#include "platform/display.h"
#include "platform/midi_track.h"
#include "platform/surface.h"
#include "render/costume_colours.h"
#include "render/high_score_file.h"
#include "render/hud.h"
#include "render/screen_text_slot.h"
#include "render/stage_tally.h"
#include "render/world_renderer.h"
#include "scene/scene_overlays.h"
#include "core/bgm.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "core/sound_list.h"
#include "core/sound_slots.h"
#include "core/voice_bank.h"
#include "world/area.h"

namespace {

Surface* BackBuffer() { return gg.g_Display ? gg.g_Display->backBuffer : nullptr; }

}  // namespace

WorldHooks GameWorldHooks() {
  WorldHooks h;
  h.loadArea = [](Area& a) -> int32_t {
    a.Load();
    return 1;
  };
  h.unloadArea = [](Area& a) { a.Unload(); };
  h.updateArea = [](Area& a) { a.Update(); };

  h.stepBgm = StepBgm;
  h.startRequestedBgm = []() -> void* { return StartRequestedBgm(); };
  h.pauseBgm = PauseBgm;
  h.resumeBgm = ResumeBgm;
  h.stopBgm = [] { PlayMusic(nullptr, 0); };
  h.pollTune = [](MidiTrack* track) {
    if (track) track->PollEvents();
  };

  h.renderWorld = [] {
    if (gg.g_Game) RenderWorld(*gg.g_Game);
  };
  h.drawHud = hud::DrawGameHud;
  h.drawTextStrip = [](int32_t x, int32_t y, const char* text, int32_t style) {
    if (Surface* back = BackBuffer()) DrawWipedTextStrip(back, x, y, text, style, 0, 100, 0);
  };
  h.clearScreen = [] {
    if (Surface* back = BackBuffer()) back->Clear();
  };
  h.present = [] {
    if (gg.g_Display) gg.g_Display->Present();
  };
  h.pictureWanted = [] { return !gg.g_Display || gg.g_Display->PictureWanted(); };
  h.advanceWorldPass = [] {
    if (gg.g_Game) AdvanceWorldPass(*gg.g_Game);
  };
  h.showScorePanel = [](const char* title) {
    if (gg.g_Game) gg.g_Game->ShowScorePanel(title);
  };
  h.applyCostumeColours = [] { ApplyCostumeColours(gg.g_Display, gg.g_Progress.costume); };
  h.applyPendingPalette = [] {
    if (gg.g_Game) ApplyPendingPalette(*gg.g_Game);
  };
  h.playSystemSound = [](int32_t slot) { PlayFromList(SoundSlot(gg.g_SoundSlots, slot), 0, 0, 0); };
  h.playSystemVoice = PlaySystemVoice;
  h.writeScoreCodeFile = WriteScoreCodeFile;
  h.stepTally = [](EventRunner&) {
    return gg.g_Game && gg.g_Player && TallyStageBonus(*gg.g_Game, gg.g_Game->textSlots, *gg.g_Player) == 1;
  };
  h.stepOverlay = StepSceneOverlay;
  h.drawSceneOverlays = DrawSceneOverlays;
  return h;
}

WorldHooks& Hooks() {
  static WorldHooks hooks = GameWorldHooks();
  return hooks;
}
