/*
 * Prints catalogue areas as text. PrintPlacements builds the catalogue, passes each matching area
 * to Print for its tables and, when one area was asked for, to PrintGridAndSpawns, which builds
 * the grid from the map and draws it with CellGlyph. The area list, the grid and the difficulty
 * are shared state in gg, so the catalogue has to be built before the loop and the difficulty set
 * before the filters run.
 */
#include "runner/placements_dump.h"

#include <cstdio>
#include <map>
#include <string>

#include "platform/formats/map_format.h"
#include "platform/sys/text.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/map_grid.h"
#include "world/stage_record.h"

namespace runner {
namespace {

// Callers pass the result's c_str() straight to printf; the pointer stays valid because the
// temporary string lives until the end of that whole call.
std::string Utf8(const char* sjis) { return sys::SjisToUtf8(sjis); }

void Print(const Area& a) {
  std::printf("area %d map %u group %s name \"%s\" bg %d mode %d midi %d gust %d\n", a.areaId, a.mapResourceId,
              a.group ? a.group->name : "-", Utf8(a.name).c_str(), a.backgroundKind, a.paletteMode, a.midiId,
              a.gustMode);
  std::printf("  size %d x %d cells, %d x %d tenths\n", a.cols, a.rows, a.width, a.height);
  std::printf("  start %d %d facing %d\n", a.startX, a.startY, a.startFacing);
  std::printf("  characters %d\n", a.characterCount);
  for (int i = 0; i < a.characterCount; ++i) {
    const CharacterPlacement& c = a.characters[i];
    std::printf("    kind %d id %d x %d y %d state %d difficulty %d flag %d param %u box %d %d %d %d p %d %d %d %d name \"%s\"\n",
                c.kind, c.id, c.x, c.y, c.state, c.difficulty, c.flag, c.param, c.boxLeft, c.boxTop, c.boxRight,
                c.boxBottom, c.p1, c.p2, c.p3, c.p4, Utf8(c.name).c_str());
  }
  std::printf("  gimmicks %d\n", a.gimmickCount);
  for (int i = 0; i < a.gimmickCount; ++i) {
    const GimmickPlacement& g = a.gimmicks[i];
    std::printf("    kind %d id %d x %d y %d state %d difficulty %d param %u box %d %d %d %d p %d %d %d\n", g.kind, g.id,
                g.x, g.y, g.state, g.difficulty, g.param, g.boxLeft, g.boxTop, g.boxRight, g.boxBottom, g.p1, g.p2,
                g.p3);
  }
  std::printf("  items %d\n", a.itemCount);
  for (int i = 0; i < a.itemCount; ++i) {
    const ItemPlacement& t = a.items[i];
    std::printf("    kind %d id %d x %d y %d state %d difficulty %d exit %d %d %d %d\n", t.kind, t.id, t.x, t.y, t.state,
                t.difficulty, t.exitEntrance, t.exitArea, t.exitExtra, t.exitKind);
  }
}

// One character per layer-0 cell: what the collision sees.
char CellGlyph(const MapCell& c) {
  // Tested before block, so these kinds show as '=' even when they block: kind 250 with block 1
  // prints '=', not '#'.
  if (c.kind >= 240 && c.kind <= 258) return '=';
  switch (c.block) {
    case 1: return '#';
    case 2: return '-';
    case 3: return c.liquid == 2 ? '%' : '~';
    // A dot marks a set cell that has a kind but none of the block values 1 to 3.
    default: return c.set && c.kind != 0 ? '.' : ' ';
  }
}

// The area's grid (both layers' cell kinds with their counts, then layer 0 drawn one character
// a cell) and, per family, the placements that pass the state and difficulty filters.
void PrintGridAndSpawns(Area& a) {
  fmt::MapResource map;
  std::string why;
  if (!a.ReadMapResource(map, true, &why)) {
    // The reason goes into the listing, and the spawn lists are left out along with the grid.
    std::printf("  grid: unreadable (%s)\n", why.c_str());
    return;
  }
  // Null sheets are enough here, as the code below reads the cells' kind, block, liquid and set
  // and draws no picture.
  SpriteSheet* none[8] = {};
  BuildMapGrid(map, none);
  const int32_t cols = static_cast<int32_t>(map.cols), rows = static_cast<int32_t>(map.rows);
  std::printf("  grid %d x %d\n", cols, rows);
  for (int32_t l = 0; l < kMapGridLayers; ++l) {
    std::map<int32_t, int> kinds;
    for (int32_t r = 0; r < rows; ++r)
      for (int32_t c = 0; c < cols; ++c) ++kinds[gg.g_MapGrid[c][r][l].kind];
    std::printf("    layer %d kinds", l);
    for (auto [kind, count] : kinds) std::printf(" %d:%d", kind, count);
    std::printf("\n");
  }
  for (int32_t r = 0; r < rows; ++r) {
    std::string line(static_cast<size_t>(cols), ' ');
    for (int32_t c = 0; c < cols; ++c) line[static_cast<size_t>(c)] = CellGlyph(gg.g_MapGrid[c][r][0]);
    // The bars make blank cells at either end of a row visible.
    std::printf("    |%s|\n", line.c_str());
  }
  std::printf("  spawned at difficulty %d\n", gg.g_Progress.difficulty);
  std::printf("    gimmicks");
  // Gimmicks in state 1 are left out as well as those the difficulty bars; items and characters
  // are filtered by difficulty alone.
  for (int i = 0; i < a.gimmickCount; ++i)
    if (a.gimmicks[i].state != 1 && IsDifficultyAllowed(a.gimmicks[i].difficulty))
      std::printf(" %d/%d", a.gimmicks[i].kind, a.gimmicks[i].id);
  std::printf("\n    items");
  for (int i = 0; i < a.itemCount; ++i)
    if (IsDifficultyAllowed(a.items[i].difficulty)) std::printf(" %d/%d", a.items[i].kind, a.items[i].id);
  std::printf("\n    characters");
  for (int i = 0; i < a.characterCount; ++i)
    if (IsDifficultyAllowed(a.characters[i].difficulty))
      std::printf(" %d/%d", a.characters[i].kind, a.characters[i].id);
  std::printf("\n");
}

}  // namespace

int PrintPlacements(uint32_t areaId) {
  Game game;
  if (!BuildAreaCatalog()) {
    std::fprintf(stderr, "tesari-headless: %s\n", Utf8(gg.g_FatalMessage.c_str()).c_str());
    return 1;
  }
  int shown = 0;
  // The filters of area loading read the difficulty; a new game's default when none is set.
  if (gg.g_Progress.difficulty == 0) gg.g_Progress.difficulty = 2;
  for (Area* a : gg.g_Areas)
    if (a && (areaId == 0 || a->areaId == static_cast<int32_t>(areaId))) {
      Print(*a);
      if (areaId != 0) PrintGridAndSpawns(*a);
      ++shown;
    }
  // Comes after the loop, which works on the catalogue's areas, and before both returns below, so
  // the catalogue is also freed when no area matched.
  FreeAreaCatalog();
  if (shown == 0) {
    std::fprintf(stderr, "tesari-headless: no area %u\n", areaId);
    return 1;
  }
  return 0;
}

}  // namespace runner
