// The world bitmap generator: each Draw* function adds finished DIBs to the set by id.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "canvas.h"

namespace art {

using BitmapSet = std::map<int, std::vector<uint8_t>>;

struct Sources {
  std::string assetDir;  // assets/art: text files the pictures read
};

void AddCanvas(BitmapSet& out, int id, const Canvas& c);

void DrawFont(BitmapSet& out);
void DrawTerrain(BitmapSet& out);
void DrawInteriors(BitmapSet& out);
// The small-object sheet of the outdoor kinds with the town's house fronts added after it.
Canvas WithHouseFronts(Canvas smallSheet);
// The cave kinds' small-object sheet with the gnome village's house fronts added after it.
Canvas WithGnomeFronts(Canvas caveSheet);
// The mine and labyrinth kinds' large-object sheet with the goblins' inn and the girl's room.
Canvas WithInnRooms(Canvas mineSheet);
// The caves' own materials (tile_layout.h's kLake, kMine and kMaze) into the cells of a ground
// sheet of either cave family.
void DrawCaveMaterials(SheetBuilder& b);
// The sealed temple's carved stone (tile_layout.h's kTemple), drawn with the caves' materials.
void DrawTempleMaterial(SheetBuilder& b);
// The volcano's heart in sets, with its wall and scenery (tile_layout.h's kVolcano).
void DrawVolcanoMaterial(SheetBuilder& b);
// The Wind Hill's own ground and scenery from cell `first` on (tile_layout.h's kHillGround in the
// fields' sheet, kHollowGround in the caves').
void DrawHillMaterials(SheetBuilder& b, int first);
// The Wind Hill's big tree, the large scenery piece (160 x 160), standing on its picture's floor.
Canvas HillBigTree();
// The volcano's foot outside (tile_layout.h's kSlopeGround on): black rock in sets and keyed
// scenery, into the fields' sheet.
void DrawVolcanoSlopeMaterial(SheetBuilder& b);
// The last stage's high mountain (tile_layout.h's kMountGround on): granite and slate in sets and
// keyed scenery, into the fields' sheet.
void DrawMountainMaterial(SheetBuilder& b);
void DrawBackgrounds(BitmapSet& out);
void DrawEffects(BitmapSet& out);
void DrawInterface(BitmapSet& out);
void DrawGimmicks(BitmapSet& out);
void DrawTitles(BitmapSet& out, const Sources& src);

}  // namespace art
