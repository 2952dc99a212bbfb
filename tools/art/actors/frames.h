// Which cells of the actor sheets the game draws. Every sprite the game shows from these sheets
// is cell base + animation frame, plus the right-facing offset when it faces right; the rows
// below name each user with its base, its highest animation frame and its right-facing offset,
// and the sheet sizes follow from them. The drawing tools size their sheets from this table and
// the asset checker refuses a sheet with fewer cells than the game can ask for.
#pragma once
#include <cstdint>

namespace actors_art {

// One user of a sheet: cells base .. base + lastFrame, and the same shifted by rightOffset.
struct FrameUse {
  uint16_t bitmapId;
  int16_t base;
  int16_t lastFrame;
  int16_t rightOffset;
  const char* who;
};

inline constexpr FrameUse kFrameUses[] = {
    // The heroine: left-facing cells 0-159, right-facing 160 on. Her highest frame is the last
    // stage-clear pose (149).
    {200, 0, 149, 160, "heroine"},

    // Companions, 48-pixel cells. Each spirit owns 24 cells: 0-7 its left-facing flight, 8-15
    // its stage-clear pose pictures, 16-23 its right-facing flight; the poses also show cell 16
    // (the spirit turned round).
    {212, 0, 16, 16, "wind spirit"},
    {212, 24, 16, 16, "water spirit"},
    {212, 48, 16, 16, "fire spirit"},
    {212, 72, 7, 16, "earth spirit"},
    {212, 72, 16, 0, "earth spirit poses"},

    // Shots and effects, 48-pixel cells.
    {210, 0, 0, 0, "bolt of fans and volleys"},
    {210, 1, 4, 0, "blast"},
    {210, 6, 0, 0, "cannon bolt"},
    {210, 8, 3, 4, "water-spell trail"},
    {210, 16, 0, 0, "witch's spiral and homing shots"},
    {210, 17, 3, 0, "trail of the witch's shots"},
    {210, 21, 0, 0, "witch's aimed shot"},
    {210, 22, 0, 0, "earthquake rock"},
    {210, 40, 2, 0, "splash in water"},
    {210, 43, 2, 0, "splash in lava"},

    // Townsfolk: the base is the placement's variant; idle 0-3, walk 4-7.
    {203, 96, 7, 4, "adults (variants 0-96 in steps of 8)"},
    {204, 0, 7, 8, "girl who wanders"},
    {204, 16, 7, 8, "boy who wanders"},
    {204, 64, 7, 4, "dog (children at 32-56)"},
    {211, 8, 7, 4, "cats (variants 0 and 8)"},
    {209, 16, 7, 4, "gnomes (variants 0, 8 and 16)"},

    // Enemies. Walkers: walk 0-2, airborne or crouch 3; attackers up to 7.
    {202, 0, 3, 4, "small slime"},
    {202, 8, 3, 4, "ceiling spider"},
    {202, 16, 7, 8, "spitting toad"},
    {213, 0, 3, 4, "jumping slime"},
    {213, 8, 2, 4, "rolling boulder"},
    {206, 0, 4, 5, "hermit crab"},
    {206, 10, 2, 3, "eel"},
    {206, 16, 2, 4, "piranha"},
    {206, 24, 2, 4, "jellyfish"},
    {206, 32, 3, 4, "floating eye"},
    {206, 40, 2, 4, "spore plant"},
    {206, 48, 3, 4, "walking mushroom"},
    {205, 0, 3, 4, "fire slime"},
    {205, 8, 7, 8, "fire drake"},
    {205, 24, 2, 4, "bat"},
    {205, 32, 2, 4, "fireball"},
    {208, 0, 3, 4, "stone golem"},
    {215, 0, 5, 6, "wisp"},
    {215, 12, 5, 6, "dark wisp"},
    {207, 8, 3, 4, "armadillo"},
    {207, 16, 6, 8, "bomber goblin"},
    {207, 32, 7, 8, "spitter goblin"},
    {207, 48, 4, 8, "pouncer goblin"},
    {207, 64, 3, 4, "mole"},
    {207, 72, 3, 4, "mother beetle"},
    {216, 0, 3, 4, "beetle hatchling"},
    {214, 0, 0, 0, "lift"},
    {214, 4, 0, 0, "lift chain"},
    {214, 5, 1, 0, "marker glow"},
    {214, 7, 0, 0, "marker post"},
    {214, 8, 2, 0, "chain piston"},
    {214, 11, 2, 0, "piston chain"},
    {217, 0, 3, 4, "skull turtle"},
    {217, 8, 7, 8, "shadow drake"},
    {217, 24, 2, 4, "shadow bat"},
    {217, 32, 3, 4, "shadow slime"},
    {218, 0, 3, 4, "dark eye"},
    {218, 8, 3, 4, "dark mushroom"},
    {201, 0, 7, 8, "ghost"},
    {201, 16, 7, 8, "phantom"},
    {201, 32, 1, 2, "flying skull"},

    // Bosses and their parts.
    {281, 0, 6, 8, "king slime"},
    {282, 0, 2, 16, "ghost fish head"},
    {282, 3, 0, 16, "ghost fish body"},
    {282, 4, 0, 16, "ghost fish body"},
    {282, 5, 2, 16, "ghost fish tail"},
    {282, 8, 2, 16, "ghost fish lower fin"},
    {282, 11, 2, 16, "ghost fish upper fin"},
    {283, 0, 2, 3, "salamander head"},
    {284, 0, 0, 1, "salamander body segment"},
    {285, 0, 7, 0, "tank body tiles"},
    {285, 8, 1, 0, "tank upper tiles"},
    {285, 10, 1, 0, "tank cannon"},
    {285, 12, 3, 0, "tank wheel"},
    {285, 16, 0, 1, "tank shell"},
    {286, 0, 3, 4, "dark spirit"},
    {286, 8, 2, 4, "witch's figure"},
    {286, 16, 2, 4, "witch's ally"},
    {286, 24, 19, 24, "rival witch"},
    {287, 0, 3, 4, "dark witch"},
};

// The fewest cells a sheet must hold: its highest cell the game can draw + 1 (0 for a sheet
// no row uses). The cell size is the sheet's row in bitmap_table.h.
constexpr int MinCellsFor(uint16_t bitmapId) {
  int cells = 0;
  for (const FrameUse& use : kFrameUses) {
    if (use.bitmapId != bitmapId) continue;
    const int last = use.base + use.lastFrame + use.rightOffset;
    if (last + 1 > cells) cells = last + 1;
  }
  return cells;
}

static_assert(MinCellsFor(200) == 310);
static_assert(MinCellsFor(212) == 96);

}  // namespace actors_art
