// The ground most tests of the world stand on, laid in the globals one way for all of them: an
// empty map grid with a solid floor row, a room's size and start, a new game's pools and
// progress, and the room and its camera made current. Fixtures call these instead of setting the
// globals by hand, and Leave puts the world's pointers back when they go.
#pragma once
#include <cstdint>

#include "actors/actor_pools.h"
#include "core/game_globals.h"
#include "core/map_cell.h"
#include "core/progress_record.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_pools.h"

namespace ground {

inline constexpr int32_t kCell = kCellSize;

// Every cell of the map grid empty.
inline void ClearMap() {
  for (auto& column : gg.g_MapGrid)
    for (auto& row : column)
      for (MapCell& c : row) c = MapCell{};
}

// Solid cells on that row over the first `columns` columns; the rest of the grid as it was.
inline void FloorRow(int32_t row, int32_t columns) {
  for (int32_t c = 0; c < columns; ++c) gg.g_MapGrid[c][row][0].block = 1;
}

// The map grid empty but for a solid row over the first `columns` columns.
inline void FloorMap(int32_t row, int32_t columns) {
  ClearMap();
  FloorRow(row, columns);
}

// The area `columns` x `rows` cells, with the heroine's start at (x, y) facing right.
inline void SizeRoom(Area& area, int32_t columns, int32_t rows, int32_t startX, int32_t startY) {
  area.cols = columns;
  area.rows = rows;
  area.width = columns * kCell;
  area.height = rows * kCell;
  area.startX = startX;
  area.startY = startY;
  area.startFacing = 1;
}

// Fresh pools and a new game's progress at that difficulty.
inline void NewGame(int32_t difficulty = 2) {
  CreateEntityPools();
  core::FillNewGameProgress(gg.g_Progress, difficulty);
}

// The area current and the camera over it, scrolling within the area.
inline void Enter(Area& area, Camera& camera) {
  gg.g_CurrentArea = &area;
  gg.g_Camera = &camera;
  camera.SetScrollLimits(area.width, area.height);
}

// No boss, the stage timer stopped and no transition pending, as between two stages.
inline void BetweenStages() {
  gg.g_Boss = nullptr;
  gg.g_StageTimer = StageTimer{};
  gg.ClearTransition();
}

// The pools freed and no area or camera left pointed at.
inline void Leave() {
  FreeEntityPools();
  gg.g_Camera = nullptr;
  gg.g_CurrentArea = nullptr;
}

}  // namespace ground
