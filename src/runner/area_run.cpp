/*
 * Runs one area of the catalogue outside the play loop and prints figures about it, or prints an
 * area's grid and the placements its filters let through. RunArea sets up in a fixed order,
 * catalogue, pools, camera, then the area itself, and takes it down from the other end; the pools,
 * lists and camera are shared through the globals in gg. PrintGridAndSpawns steps nothing: it
 * fills the shared map grid and reads it back.
 */
#include "render/area_palette.h"
#include "runner/area_run.h"

#include <cstdio>
#include <map>
#include <string>

#include "actors/actor_pools.h"
#include "actors/boss_part.h"
#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "platform/formats/map_format.h"
#include "platform/sys/text.h"
#include "runner/pool_count.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/effect.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/gimmick.h"
#include "world/item.h"
#include "world/map_grid.h"
#include "world/shot.h"

namespace runner {
namespace {

// Taking the pool as a reference to an array keeps its length in the type, so pools of different
// sizes share this one helper.
template <class T, size_t N>
int Count(T* (&pool)[N]) {
  return static_cast<int>(ActiveIn(pool));
}

// A null list counts as 0 and null entries are skipped, so the figure is of entities and not of
// slots.
int Listed(const EntityList* list) {
  int n = 0;
  if (list)
    for (Entity* e : *list) n += e ? 1 : 0;
  return n;
}

// One character per layer-0 cell: what the collision sees.
char CellGlyph(const MapCell& c) {
  // Tested before the block value, so a cell of kind 240 with block 1 prints '=' and not '#'.
  if (c.kind >= 240 && c.kind <= 258) return '=';
  switch (c.block) {
    case 1: return '#';
    case 2: return '-';
    case 3: return c.liquid == 2 ? '%' : '~';
    // Block values other than 1 to 3 land here: '.' marks a cell that is set with a nonzero kind,
    // a space the rest.
    default: return c.set && c.kind != 0 ? '.' : ' ';
  }
}

}  // namespace

void PrintGridAndSpawns(Area& a) {
  fmt::MapResource map;
  std::string why;
  if (!a.ReadMapResource(map, true, &why)) {
    std::printf("  grid: unreadable (%s)\n", why.c_str());
    return;
  }
  // Only kinds and collision fields are read below, never a tile picture, so the sheets are all
  // null.
  SpriteSheet* none[8] = {};
  BuildMapGrid(map, none);
  const int32_t cols = static_cast<int32_t>(map.cols), rows = static_cast<int32_t>(map.rows);
  std::printf("  grid %d x %d\n", cols, rows);
  for (int32_t l = 0; l < kMapGridLayers; ++l) {
    // The ordered map prints the kinds in ascending order, and a kind met for the first time
    // starts from 0.
    std::map<int32_t, int> kinds;
    for (int32_t r = 0; r < rows; ++r)
      for (int32_t c = 0; c < cols; ++c) ++kinds[gg.g_MapGrid[c][r][l].kind];
    std::printf("    layer %d kinds", l);
    for (auto [kind, count] : kinds) std::printf(" %d:%d", kind, count);
    std::printf("\n");
  }
  for (int32_t r = 0; r < rows; ++r) {
    // The grid is indexed by column first, but text goes out a row at a time, hence the row as the
    // outer loop.
    std::string line(static_cast<size_t>(cols), ' ');
    for (int32_t c = 0; c < cols; ++c) line[static_cast<size_t>(c)] = CellGlyph(gg.g_MapGrid[c][r][0]);
    std::printf("    |%s|\n", line.c_str());
  }
  std::printf("  spawned at difficulty %d\n", gg.g_Progress.difficulty);
  std::printf("    gimmicks");
  // Gimmicks have one filter more than the items and characters below: those in state 1 are left
  // out as well.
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

int RunArea(uint32_t areaId, uint32_t steps) {
  Game game;
  if (!BuildAreaCatalog()) {
    std::fprintf(stderr, "tesari-headless: %s\n", sys::SjisToUtf8(gg.g_FatalMessage.c_str()).c_str());
    return 1;
  }
  Area* area = FindArea(static_cast<int32_t>(areaId));
  if (!area) {
    std::fprintf(stderr, "tesari-headless: no area %u\n", areaId);
    // The pools do not exist yet at this point, so the catalogue is all there is to free.
    FreeAreaCatalog();
    return 1;
  }
  // Placements are filtered by difficulty, so the default of 2 must be in place before the load; a
  // value already set is kept.
  if (gg.g_Progress.difficulty == 0) gg.g_Progress.difficulty = 2;
  CreateEntityPools();
  Camera camera;
  gg.g_Camera = &camera;
  LoadAreaInItsPalette(*area);
  int status = 0;
  // The load's failure is read from the fatal message, not from a return value. Stepping and
  // unloading are then skipped, but the teardown at the end still runs.
  if (!gg.g_FatalMessage.empty()) {
    std::fprintf(stderr, "tesari-headless: %s\n", sys::SjisToUtf8(gg.g_FatalMessage.c_str()).c_str());
    status = 1;
  } else {
    // Half a view is taken off each coordinate, which puts the start point in the middle of the
    // view.
    camera.JumpTo(area->startX - Camera::kViewWidth / 2, area->startY - Camera::kViewHeight / 2, 1);
    for (uint32_t i = 0; i < steps; ++i) {
      area->Update();
      camera.Update();
    }
    std::printf("area %d loaded: %d x %d cells, %u steps\n", area->areaId, area->cols, area->rows, steps);
    std::printf("  active gimmicks %d items %d characters %d shots %d effects %d\n", Count(gg.g_GimmickPool),
                Count(gg.g_ItemPool), Count(gg.g_CharacterPool), Count(gg.g_ShotPool), Count(gg.g_EffectPool));
    std::printf("  listed by id %d solids %d combatants %d riders %d touchable %d\n", Listed(gg.g_EntitiesById),
                Listed(gg.g_SolidEntities), Listed(gg.g_Combatants), Listed(gg.g_Riders), Listed(gg.g_TouchItems));
    std::printf("  frame counter %d wave %d gust %d phase %d\n", area->frameCounter, area->wave, area->gustMode,
                area->gustPhase);
    // The same five pools are counted again after the unload, so an entity left active shows as a
    // nonzero sum.
    area->Unload();
    std::printf("unloaded: active %d, generation %u\n",
                Count(gg.g_GimmickPool) + Count(gg.g_ItemPool) + Count(gg.g_CharacterPool) +
                    Count(gg.g_ShotPool) + Count(gg.g_EffectPool),
                gg.g_AreaGeneration);
  }
  // The camera is a local of this function, so the global pointer to it must be cleared before
  // returning.
  gg.g_Camera = nullptr;
  gg.g_CurrentArea = nullptr;
  FreeEntityPools();
  FreeAreaCatalog();
  return status;
}

}  // namespace runner
