// Without the sprite sheets loaded the characters of a map would take their placement points for
// their boxes: this puts each where the game's sheets put it, its box a hot spot away from the
// point (the map compiler's rule, tools/mapc in the include path). A placement without an id is
// left where it is: its id would find some other entity.
#pragma once
#include "actors/character_bodies.h"
#include "core/sheet_resources.h"
#include "placement_points.h"
#include "world/area.h"
#include "world/entity.h"
#include "world/entity_pools.h"

inline void StandByTheirSpriteCells(const Area& area) {
  for (int i = 0; i < area.characterCount; ++i) {
    const CharacterPlacement& p = area.characters[i];
    const chars::Body* def = chars::FindBody(p.kind);
    Entity* c = p.id == 0 ? nullptr : FindEntityById(p.id);
    if (!def || !c) continue;
    for (const SheetResourceDef& d : kSheetResourceDefs) {
      if (d.gimmick || d.bitmapId != def->sheet) continue;
      const mapc::Point hot = mapc::HotSpot(def->width, def->height, def->align, d.cellWidth, d.cellHeight, def->raise);
      c->Relocate(p.x - hot.x * 10, p.y - hot.y * 10, c->facing, 0);
    }
  }
}
