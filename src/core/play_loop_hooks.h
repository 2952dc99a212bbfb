// The parts of the world the play loop and the scene director's frame runner reach through one
// table of calls, so that a test can put a small fake world in their place: the area's load,
// update and unload, the music, the drawing and the system sounds, and the scene director's
// windows and overlays. At start-up every entry holds the game's own call (the scene windows
// are filled in by the dialogue code); a test may replace the whole table, and an empty entry
// does nothing. The heroine and the pools are stepped by direct calls.
#pragma once
#include <cstdint>

class Area;
class EventRunner;
class MidiTrack;

struct WorldHooks {
  // Areas: make the area current and load it (1), or 0 when its map cannot be read.
  int32_t (*loadArea)(Area& area) = nullptr;
  void (*unloadArea)(Area& area) = nullptr;
  void (*updateArea)(Area& area) = nullptr;

  // Music: one step of the current tune's status and the loop restart; the requested tune
  // started (returns it, null when none); pause and resume.
  void (*stepBgm)() = nullptr;
  void* (*startRequestedBgm)() = nullptr;
  void (*pauseBgm)() = nullptr;
  void (*resumeBgm)() = nullptr;
  void (*stopBgm)() = nullptr;

  // Drawing: the world, the head-up display (with or without the boss bar), a text strip in
  // pixels and style, the black screen, and the finished picture.
  void (*renderWorld)() = nullptr;
  void (*drawHud)(int32_t bossBar) = nullptr;
  void (*drawTextStrip)(int32_t x, int32_t y, const char* text, int32_t style) = nullptr;
  void (*clearScreen)() = nullptr;
  void (*present)() = nullptr;
  // Whether this pass's picture will be seen (null: always); a pass without one runs
  // advanceWorldPass in place of renderWorld, so that it moves the game on exactly as a drawn
  // pass does.
  bool (*pictureWanted)() = nullptr;
  void (*advanceWorldPass)() = nullptr;
  // The score panel with its title ("GAME OVER", "GIVE UP", "TIME UP").
  void (*showScorePanel)(const char* title) = nullptr;
  void (*applyCostumeColours)() = nullptr;
  void (*applyPendingPalette)() = nullptr;
  // Plays the next copy of a sound slot at full volume, centred.
  void (*playSystemSound)(int32_t slot) = nullptr;
  // A warning voice of the system voices' group by the voice setting.
  void (*playSystemVoice)(int32_t group) = nullptr;
  // One status poll of a tune (started, ended, loops).
  void (*pollTune)(MidiTrack* track) = nullptr;

  // The scene director's parts written with the dialogue, menus and overlays: each step returns
  // true when it ended the wait (message read, choice made, key screen left, title idle, tally
  // done); the drawing puts the title picture, windows, caption, staff roll, letterbox and skip
  // mark over the world.
  bool (*stepSceneWindows)(EventRunner& runner) = nullptr;
  bool (*stepOverlay)(EventRunner& runner) = nullptr;
  bool (*stepTally)(EventRunner& runner) = nullptr;
  void (*drawSceneOverlays)(EventRunner& runner) = nullptr;

  // The high-score code file.
  void (*writeScoreCodeFile)() = nullptr;
};

WorldHooks& Hooks();
// The game's own calls in every entry but the scene windows.
WorldHooks GameWorldHooks();

inline constexpr int kPlayTextSlots = 16;
