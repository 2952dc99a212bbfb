// The parts of the world the play loop and the scene director's frame runner reach through one
// interface, so that a test can put a small fake world in their place: the area's load, update
// and unload, the music, the drawing and the system sounds, and the scene director's windows and
// overlays. Every call does nothing here; the game's own (shell/play_loop_hooks.h) are installed
// at start-up, and a test installs its own in their place. The heroine and the pools are stepped
// by direct calls.
#pragma once
#include <cstdint>

class Area;
class EventRunner;
class MidiTrack;

class PlayLoopHooks {
 public:
  virtual ~PlayLoopHooks() = default;

  // Areas: make the area current and load it (1), or 0 when its map cannot be read.
  virtual int32_t LoadArea(Area&) { return 0; }
  virtual void UnloadArea(Area&) {}
  virtual void UpdateArea(Area&) {}

  // Music: one step of the current tune's status and the loop restart; the requested tune
  // started (returns it, null when none); pause and resume.
  virtual void StepBgm() {}
  virtual void* StartRequestedBgm() { return nullptr; }
  virtual void PauseBgm() {}
  virtual void ResumeBgm() {}
  virtual void StopBgm() {}

  // Drawing: the world, the head-up display (with or without the boss bar), a text strip in
  // pixels and style, the black screen, and the finished picture.
  virtual void RenderWorld() {}
  virtual void DrawHud(int32_t /*bossBar*/) {}
  virtual void DrawTextStrip(int32_t /*x*/, int32_t /*y*/, const char* /*text*/, int32_t /*style*/) {}
  virtual void ClearScreen() {}
  virtual void Present() {}
  // Whether this pass's picture will be seen; a pass without one runs AdvanceWorldPass in place
  // of RenderWorld, so that it moves the game on exactly as a drawn pass does.
  virtual bool PictureWanted() { return true; }
  virtual void AdvanceWorldPass() {}
  // The score panel with its title ("GAME OVER", "GIVE UP", "TIME UP").
  virtual void ShowScorePanel(const char* /*title*/) {}
  virtual void ApplyCostumeColours() {}
  virtual void ApplyPendingPalette() {}
  // Plays the next copy of a sound slot at full volume, centred.
  virtual void PlaySystemSound(int32_t /*slot*/) {}
  // A warning voice of the system voices' group by the voice setting.
  virtual void PlaySystemVoice(int32_t /*group*/) {}
  // One status poll of a tune (started, ended, loops).
  virtual void PollTune(MidiTrack* /*track*/) {}

  // The scene director's parts written with the dialogue, menus and overlays: each step returns
  // true when it ended the wait (message read, choice made, key screen left, title idle, tally
  // done; with nothing to count the tally is done at once); the drawing puts the title picture,
  // windows, caption, staff roll, letterbox and skip mark over the world.
  virtual bool StepSceneWindows(EventRunner&) { return false; }
  virtual bool StepOverlay(EventRunner&) { return false; }
  virtual bool StepTally(EventRunner&) { return true; }
  virtual void DrawSceneOverlays(EventRunner&) {}

  // The high-score code file.
  virtual void WriteScoreCodeFile() {}
};

// Never null: the installed hooks, or the do-nothing ones while none are (null puts those back).
PlayLoopHooks& Hooks();
void SetHooks(PlayLoopHooks* hooks);
