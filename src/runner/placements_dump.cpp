#include "runner/placements_dump.h"

#include <cstdio>
#include <string>

#include "platform/sys/text.h"
#include "runner/area_run.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/stage_record.h"

namespace runner {
namespace {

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
  FreeAreaCatalog();
  if (shown == 0) {
    std::fprintf(stderr, "tesari-headless: no area %u\n", areaId);
    return 1;
  }
  return 0;
}

}  // namespace runner
