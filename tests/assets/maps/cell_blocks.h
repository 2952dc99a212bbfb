// The blocking type of a map cell kind, as the area loader gives it, for the map checkers.
#pragma once
#include <cstdint>

#include "platform/formats/map_format.h"

// 1 solid, 2 platform, 3 liquid, 0 free.
inline int Block(uint32_t kind) {
  switch (kind) {
    case 100: case 200: case 230: case 110: case 111: case 120: case 191: case 192: return 1;
    case 145: case 151: case 165: return 2;
    case 101: case 201: case 103: case 182: case 262: return 3;
    default: return 0;
  }
}

// Whether a cell kind is drawn as something solid by itself: the ground and rock kinds, the
// breakable blocks, a room's floor and timber (not the invisible wall, which shows nothing), or
// the dressing a map lays over its ground and a room's flagstones (kind 181). Which pieces drawn
// over a cell made solid from layer 1 show something solid is each check's own.
inline bool DrawnSolidKind(uint32_t kind) { return (Block(kind) == 1 && kind != 120) || kind == 181; }

// The liquid of a cell kind in layer 0, the only layer the game reads it from: 1 water, 2 the
// burning liquid (lava), 3 a hazard (cells that hurt at a touch), 0 none.
inline int Liquid(uint32_t kind) {
  switch (kind) {
    case 101: case 201: case 182: case 262: return 1;
    case 103: return 2;
    case 140: return 3;
    default: return 0;
  }
}

// The cells the earth spirit breaks (kind 110, the brown blocks of one hit, and 111 of two).
inline bool Breakable(uint32_t kind) { return kind == 110 || kind == 111; }

// The rail pieces a cart runs along (kinds 240-258: straights, slopes, buffers, turns).
inline bool RailPiece(uint32_t kind) { return kind >= 240 && kind <= 258; }

// A cell's blocking type as the game sees it: the loader copies layer 1's blocking cells into
// layer 0, so a floor drawn in layer 0 can be made solid from layer 1.
inline int CellBlock(const fmt::MapResource& m, uint32_t c, uint32_t r) {
  const int a = Block(m.Cell(c, r, 0).kind);
  return a != 0 ? a : Block(m.Cell(c, r, 1).kind);
}
