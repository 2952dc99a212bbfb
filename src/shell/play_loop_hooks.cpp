/*
 * Turns the play loop's hook calls into calls on the area it is handed or on the game, display and
 * heroine found through gg. The one hooks object keeps no state, and those pointers are looked up
 * at each call, so it can be installed before a game or display exists. Wrappers that dereference
 * the display, game or heroine test the pointer first; when it is null they do nothing, or give a
 * default answer.
 */
#include "render/area_palette.h"
#include "shell/play_loop_hooks.h"

#include "platform/display.h"
#include "platform/midi_track.h"
#include "platform/surface.h"
#include "render/costume_colours.h"
#include "render/high_score_file.h"
#include "render/hud.h"
#include "render/screen_text_slot.h"
#include "render/stage_tally.h"
#include "render/world_renderer.h"
#include "scene/overlays/scene_overlays.h"
#include "core/bgm.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "core/sound_list.h"
#include "core/sound_slots.h"
#include "core/voice_bank.h"
#include "world/area.h"
#include "world/entity_pools.h"

namespace {

// Null without a display; the callers then skip their drawing.
Surface* BackBuffer() { return gg.g_Display ? gg.g_Display->backBuffer : nullptr; }

class GameLoopHooks final : public PlayLoopHooks {
 public:
  int32_t LoadArea(Area& a) override {
    LoadAreaInItsPalette(a);
    return 1;
  }
  void UnloadArea(Area& a) override { a.Unload(); }
  void UpdateArea(Area& a) override { a.Update(); }

  // The leading :: picks the free function; without it the name would find this method again and
  // recurse without end.
  void StepBgm() override { ::StepBgm(); }
  void* StartRequestedBgm() override { return ::StartRequestedBgm(); }
  void PauseBgm() override { ::PauseBgm(); }
  void ResumeBgm() override { ::ResumeBgm(); }
  void StopBgm() override { PlayMusic(nullptr, 0); }
  void PollTune(MidiTrack* track) override {
    if (track) track->PollEvents();
  }

  void RenderWorld() override {
    if (gg.g_Game) ::RenderWorld(*gg.g_Game);
  }
  void DrawHud(int32_t bossBar) override { hud::DrawGameHud(bossBar); }
  void DrawTextStrip(int32_t x, int32_t y, const char* text, int32_t style) override {
    if (Surface* back = BackBuffer()) DrawWipedTextStrip(back, x, y, text, style, 0, 100, 0);
  }
  void ClearScreen() override {
    if (Surface* back = BackBuffer()) back->Clear();
  }
  void Present() override {
    if (gg.g_Display) gg.g_Display->Present();
  }
  // With no display the answer is true, so a run without one still goes through its drawing calls.
  bool PictureWanted() override { return !gg.g_Display || gg.g_Display->PictureWanted(); }
  void AdvanceWorldPass() override {
    if (gg.g_Game) ::AdvanceWorldPass(*gg.g_Game);
  }
  void ShowScorePanel(const char* title) override {
    if (gg.g_Game) gg.g_Game->ShowScorePanel(title);
  }
  void ApplyCostumeColours() override { ::ApplyCostumeColours(gg.g_Display, gg.g_Progress.costume); }
  void ApplyPendingPalette() override {
    if (gg.g_Game) ::ApplyPendingPalette(*gg.g_Game);
  }
  void PlaySystemSound(int32_t slot) override { PlayFromList(SoundSlot(gg.g_SoundSlots, slot), 0, 0, 0); }
  void PlaySystemVoice(int32_t group) override { ::PlaySystemVoice(group); }
  void WriteScoreCodeFile() override { ::WriteScoreCodeFile(); }

  // The scene windows are stepped by the dialogue code itself.
  bool StepTally(EventRunner&) override {
    // Reports true only when the tally returns 1; with no game or no heroine nothing is tallied
    // and the answer stays false.
    Player* heroine = GetPlayer();
    return gg.g_Game && heroine && TallyStageBonus(*gg.g_Game, gg.g_Game->textSlots, *heroine) == 1;
  }
  bool StepOverlay(EventRunner& runner) override { return StepSceneOverlay(runner); }
  void DrawSceneOverlays(EventRunner& runner) override { ::DrawSceneOverlays(runner); }
};

}  // namespace

PlayLoopHooks& GameHooks() {
  // Built on the first call and shared by all later ones, so the address given to SetHooks stays
  // valid.
  static GameLoopHooks hooks;
  return hooks;
}
