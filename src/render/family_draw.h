// The drawings of a family that go beyond an entity's own frame: bars and hanging chains of
// gimmicks, the chains of chained characters down to the ground, the parts attached to a boss,
// and the crescent shot drawn as a band of arcs and blended as a glow.
#pragma once
#include <cstdint>

#include "platform/gdi_api.h"
#include "render/entity_draw.h"

class Character;
class Gimmick;
class Shot;
class Surface;

inline constexpr int32_t kBarGimmick = 505;

// A bar of 32-pixel pieces (kind 505): left end, middle pieces, right end.
void DrawGimmickBar(const Gimmick& g, Surface* dest, const View& view);
// The links from the pivot to a hanging gimmick, every 16 pixels along the chain.
void DrawGimmickChain(const Gimmick& g, Surface* dest, const View& view);
// A gimmick in the passes after the main one (the main pass is the renderer's own).
void DrawGimmickInPass(const Gimmick& g, Surface* dest, const View& view, int32_t pass);

// The links below a chained character down to the first blocking cell, ending in a foot piece.
void DrawCharacterChain(const Character& c, Surface* dest, const View& view);
// A character in a pass: in the main pass its chain or circle first, then its parts, then itself.
void DrawCharacterInPass(const Character& c, Surface* dest, const View& view, int32_t pass);

// The crescent of the wind spell's shot onto the band work surface (128 x 40).
void DrawCrescent(const Shot& shot);
// Fills the band between two elliptic arcs from a0 to a1 degrees (0 down the screen, 90 right),
// a point every 10 degrees; a0 < a1 and the span at most a full turn, else nothing.
struct ArcBand {
  struct Ellipse {
    int32_t cx = 0, cy = 0, rx = 0, ry = 0;  // centre and radii, pixels
  } first = {}, second = {};  // the band runs from a0 to a1 along the first arc and back along the second
  int16_t a0 = 0, a1 = 0;
};
void DrawArcBand(HDC dc, const ArcBand& band);
// The crescent blended at the shot's sprite position (the crescent kind, whatever its layer); other
// shots through their table in the pass. dest locked by the caller.
void BlendShotInPass(const Shot& shot, Surface* dest, const View& view, int32_t pass);
