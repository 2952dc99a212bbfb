// The earth spirit's quake and block breaking on the map grid.
#include "actors/spirit_world.h"

#include <algorithm>

#include "actors/player_internal.h"
#include "platform/wave_sound.h"
#include "core/map_cell.h"
#include "core/sound_list.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/effect.h"

namespace hero {

namespace {

// Reads the row below, so row + 1 must lie on the grid; StartQuake therefore ends its window at
// rows - 2.
bool IsCeilingUnderside(int32_t col, int32_t row) {
  return gg.g_MapGrid[col][row][0].block != 0 && gg.g_MapGrid[col][row + 1][0].block == 0;
}

// One scan of the window; false once the list is full.
bool Scan(Area& a, int32_t c0, int32_t r0, int32_t c1, int32_t r1, int32_t& found) {
  found = 0;
  for (int32_t r = r0; r <= r1; ++r)
    for (int32_t c = c0; c <= c1; ++c) {
      if (!IsCeilingUnderside(c, r)) continue;
      // Tested only when another underside turns up, so a list filled exactly to its end still
      // counts as having room.
      if (a.quakeCellCount >= Area::kQuakeCells) return false;
      a.quakeCells[a.quakeCellCount++] = {c, r};
      ++found;
    }
  return true;
}

}  // namespace

void StartQuake(Area& area) {
  const Camera& cam = ActiveCamera();
  const int32_t cols = std::min(area.cols, kMapGridCols), rows = std::min(area.rows, kMapGridRows);
  int32_t c0 = std::max(cam.viewX / kCellSize - 8, 0);
  int32_t r0 = std::max(cam.viewY / kCellSize - 16, 0);
  // The extra 16 columns make up for the 8 taken off on the left: with the view at cell 18 and 20
  // cells wide, c0 is 10 and c1 is 46, 8 beyond each side.
  const int32_t c1 = std::min(c0 + cam.viewWidth / kCellSize + 16, cols - 1);
  int32_t r1 = std::min(r0 + cam.viewHeight / kCellSize + 20, rows - 2);
  area.quakeCellCount = 0;
  bool room = true;
  // Each window is scanned up to four times, so its cells are listed repeatedly on purpose of
  // filling the list: 5 undersides give 20 entries. While there is room, the window then moves up
  // 4 rows, three times at most.
  for (int moves = 0; room && c0 <= c1; ++moves) {
    for (int scan = 0; scan < 4 && room; ++scan) {
      int32_t found = 0;
      room = Scan(area, c0, r0, c1, r1, found);
      if (!found) break;
    }
    if (!room || r0 <= 0 || moves >= 3) break;
    r1 = r0;
    r0 = std::max(r0 - 4, 0);
  }
  if (gg.g_Camera) gg.g_Camera->SetShake(-160, 160, 0, 0, 80, 40, 0);
  if (SoundList* l = Snd(kSoundQuake))
    if (WaveSound* w = l->Next()) w->PlayLoop();
  area.quakeActive = 1;
  area.quakeTimer = 300;
}

int32_t BreakBlocks(Area& area, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t margin) {
  const int32_t cols = std::min(area.cols, kMapGridCols), rows = std::min(area.rows, kMapGridRows);
  const int32_t c0 = std::max((left - margin) / kCellSize, 0), c1 = std::min((right + margin) / kCellSize, cols);
  const int32_t r0 = std::max((top - margin) / kCellSize, 0), r1 = std::min((bottom + margin) / kCellSize, rows);
  int32_t hit = 0;
  for (int layer = 0; layer < kMapGridLayers; ++layer)
    for (int32_t c = c0; c < c1; ++c)
      for (int32_t r = r0; r < r1; ++r) {
        MapCell& cell = gg.g_MapGrid[c][r][layer];
        if (cell.breakable != 1 || cell.hits <= 0) continue;
        hit = 1;
        // A call takes one hit from a cell, so a cell with 3 hits breaks on the third call. The
        // result is 1 even when nothing broke.
        if (--cell.hits > 0) continue;
        cell = MapCell{};
        cell.set = 1;
        const int32_t px = c * kCellSize, py = r * kCellSize;
        for (int32_t spread = -1500; spread <= 1500; spread += 500) SpawnEffect(EffectKind::kDebris, px, py, 0, spread);
        // This local effect only gives the sound a position; it is never put in a pool.
        Effect probe;
        probe.x = px;
        probe.y = py;
        probe.PlaySoundNear(Snd(kSoundBreak), 0, 2000, 0);
        // Layer 0 was handled in an earlier pass, so this restored block is what remains in the
        // cell.
        if (layer == 1) gg.g_MapGrid[c][r][0].block = gg.g_MapGrid[c][r][0].baseBlock;
      }
  return hit;
}

}  // namespace hero
