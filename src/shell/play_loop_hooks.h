// The world the play loop and the scene director's frame runner step and draw, reached through
// one table of calls. Each family fills in its own entries once at start-up (area loading, the
// heroine, the pools, the renderer, the music); an empty entry does nothing, so a loop can run
// before every family is there, and a test can put a small fake world in their place.
#pragma once
#include <cstdint>

class Area;
class Player;
class Shot;
class Item;
class Companion;
class Effect;
class Character;
class Gimmick;
class ScreenTextSlot;
class EventRunner;
class MidiTrack;

struct WorldHooks {
  // Areas: make the area current and load it (1), or 0 when its map cannot be read.
  int32_t (*loadArea)(Area& area) = nullptr;
  void (*unloadArea)(Area& area) = nullptr;
  void (*updateArea)(Area& area) = nullptr;
  // The heroine at the item placement with that id, or at the area's start.
  void (*createPlayer)(Area& area, int32_t arrivalId) = nullptr;

  // One logic step of each family, as in play.
  void (*playerUpdate)(Player& player) = nullptr;
  void (*playerUpdateCamera)(Player& player) = nullptr;
  void (*shotUpdate)(Shot& shot) = nullptr;
  void (*itemUpdate)(Item& item) = nullptr;
  void (*companionUpdate)(Companion& companion) = nullptr;
  void (*effectUpdate)(Effect& effect) = nullptr;
  void (*characterUpdate)(Character& character) = nullptr;
  void (*characterUpdateAi)(Character& character) = nullptr;
  void (*gimmickUpdate)(Gimmick& gimmick) = nullptr;
  // The awake rule; without it every active entity counts as awake.
  int32_t (*isAwake)(const void* entity) = nullptr;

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
  // The score panel with its title ("GAME OVER", "GIVE UP", "TIME UP").
  void (*showScorePanel)(const char* title) = nullptr;
  void (*applyCostumeColours)() = nullptr;
  void (*applyPendingPalette)() = nullptr;
  Item* (*spawnItem)(int32_t kind, int32_t x, int32_t y) = nullptr;
  // The play screen's sixteen text slots (the Game's), or null while there are none.
  ScreenTextSlot* textSlots = nullptr;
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

inline constexpr int kPlayTextSlots = 16;
