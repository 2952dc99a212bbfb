// One scrolling map of the world: its size, start, placement tables and the state the area
// update keeps. The map grid of the area being played is gg.g_MapGrid.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/formats/map_format.h"
#include "world/placements.h"
#include "world/rail_track.h"

class AreaGroup;
class MidiTrack;

class Area {
 public:
  static constexpr int kMaxCharacters = 64;
  static constexpr int kMaxGimmicks = 64;
  static constexpr int kMaxItems = 128;
  static constexpr int kQuakeCells = 64;

  // Fills the area and reads its placements; false (fatal message recorded) when its map is
  // missing or broken.
  bool Init(uint16_t mapId, int32_t id, int32_t bgKind, const char* areaName, MidiTrack* track, int32_t palette);
  // The area's map resource, checked; false with the reason when it is missing or broken.
  bool ReadMapResource(fmt::MapResource& out, bool withCells, std::string* error = nullptr) const;
  // Size, start and placement tables from the map; every state word goes back to the map's.
  // False, with the fatal message recorded, when the map is missing or broken.
  bool ReadPlacements();
  // The same from the bytes of a map resource.
  bool ReadPlacementsFrom(std::span<const uint8_t> bytes, std::string* error = nullptr);
  // The same from a map already read.
  void TakePlacements(const fmt::MapResource& map);

  // Point queries of layer 0 of the grid; points outside the map read its nearest cell. The block
  // query is kept as part of the area's interface although the game does not call it.
  int32_t BlockTypeAt(int32_t px, int32_t py) const;
  int32_t LiquidTypeAt(int32_t px, int32_t py) const;
  // Clip a move of the box x1..x2 x y1..y2 against the map for a collision class: the allowed
  // distance goes to *out; 1 when the move was not clipped, 0 when it was.
  int32_t CollideBoxX(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t dx, int32_t* outDx,
                      int32_t mapClass) const;
  int32_t CollideBoxY(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t dy, int32_t* outDy,
                      int32_t mapClass) const;

  // Makes this the current area: music, background and object sheets, the map grid and the
  // entities of the placement tables. A missing map records the fatal message. Its palette mode
  // is the renderer's to put in place first (render/area_palette.h).
  void Load();
  // Lets go of everything the area brought: entities, first-use assets, sheets, lists, the
  // background; raises gg.g_AreaGeneration.
  void Unload();
  // One step: quake, gusts, the liquid wave, every 16th step the wake-and-sleep pass.
  void Update();
  // Gimmicks back to their start (the heroine's respawn).
  void ResetGimmicks();
  // Every active torch and brazier among the area's own gimmicks takes p1 := value (0 lit).
  void SetGimmickParam(int32_t value);
  // 0 off, 1 gusts with their sound, 2 without it.
  void SetGustMode(int32_t mode);
  // The shape variant 0-13 of a ground or liquid cell of the current grid. Kept as part of the
  // area's interface although the game does not call it: the grid is shaped as it is built.
  int32_t ComputeAutotileShape(int32_t column, int32_t row, int32_t layer) const;
  // Empties one cell (layers 0 and 1 only) with debris and sound; layer 1 gives layer 0 back
  // its own blocking.
  void BreakCell(int32_t column, int32_t row, int32_t layer);
  // The grid from a map already read (the area takes the map's size), and the spawning of the
  // placements that the state words and the difficulty admit: the parts of Load after the sheets.
  void BuildGrid(const fmt::MapResource& map);
  void SpawnPlacements();
  // The tune of the area now: the home town's late tune once the story has moved on.
  MidiTrack* MusicTrack() const;
  // Moves a point one step along the track pieces of layer 0, as the rail cart runs
  // (world/rail_track.h); a step off the track counts its fall at every slice that misses.
  // branchFirst reads a cell's other branch first and honours its junction.
  rail::StepResult FollowTerrain(const rail::Motion& from, bool branchFirst = false) const;

  uint16_t mapResourceId = 0;
  MidiTrack* music = nullptr;
  int32_t midiId = 0;  // the tune's resource id, 0 none
  int32_t gustMode = 0;
  int16_t characterCount = 0;
  CharacterPlacement characters[kMaxCharacters];
  int16_t gimmickCount = 0;
  GimmickPlacement gimmicks[kMaxGimmicks];
  int16_t itemCount = 0;
  ItemPlacement items[kMaxItems];
  int16_t frameCounter = 0;
  int16_t wave = 0;
  int32_t backgroundStyle = 0;
  int32_t paletteMode = 0;
  int32_t gustPhase = 0, gustTimer = 0, gustStrength = 0;
  struct QuakeCell {
    int32_t column = 0, row = 0;
  } quakeCells[kQuakeCells];
  int32_t quakeCellCount = 0;
  int32_t quakeTimer = 0;
  int32_t quakeActive = 0;
  AreaGroup* group = nullptr;
  int32_t areaId = 0;
  int32_t backgroundKind = 0;
  char name[32] = {};
  int32_t startX = 0, startY = 0, startFacing = 1;
  int32_t cols = 0, rows = 0;
  int32_t width = 0, height = 0;  // tenths

 private:
  void LoadBackgroundAndSheets();
  void StepQuake();
  // The rumble stops, the camera is still again and no rock is left to fall.
  void EndQuake();
  void StepGust();
  void WakeAndSleepPass();
};

// The catalogue's area with that id among gg.g_Areas; null when none has it.
Area* FindArea(int32_t areaId);

// Copies text with at most size - 1 bytes and a terminator.
void CopyBounded(char* to, size_t size, const char* from);

// Whether a placement's difficulty filter admits the game's difficulty: 1 only at 1, 2 at any
// but 1, 3 only at 3, any other value always.
bool IsDifficultyAllowed(int32_t filter);
// Destroys the object sheets and the background of the area (also left-overs of an area that
// was never unloaded).
void ReleaseAreaPictures();
// The push of the gust at a timer value of its blowing phase, tenths per step.
int32_t GustPush(int32_t timer, int32_t strength);
