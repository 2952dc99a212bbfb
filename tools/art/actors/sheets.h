// The sheet families drawn by the actor art tool; each fills one sheet.
#pragma once
#include <vector>

#include "figure.h"

namespace actors_art {

Sheet DrawHeroine();                    // 200
Sheet DrawCompanions();                 // 212
Sheet DrawShots();                      // 210
std::vector<Sheet> DrawTownsfolk();     // 203, 204, 209, 211
std::vector<Sheet> DrawFieldEnemies();  // 202, 213, 205, 208, 214, 216
std::vector<Sheet> DrawDeepEnemies();   // 201, 206, 207, 215, 217, 218
std::vector<Sheet> DrawBosses();        // 281-287

}  // namespace actors_art
