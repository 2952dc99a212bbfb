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

inline constexpr int32_t kChainedCharacterA = 6272, kChainedCharacterB = 6273;
inline constexpr int32_t kCircleCharacter = 6850;
inline constexpr int32_t kBarGimmick = 505;
inline constexpr int32_t kCrescentShot = 9003;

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

// The crescent of a kind 9003 shot onto the band work surface (128 x 40).
void DrawCrescent(const Shot& shot);
// Fills the band between two elliptic arcs from a0 to a1 degrees (0 down the screen, 90 right),
// a point every 10 degrees; a0 < a1 and the span at most a full turn, else nothing.
void DrawArcBand(HDC dc, int32_t cx0, int32_t cy0, int32_t rx0, int32_t ry0, int32_t cx1, int32_t cy1, int32_t rx1,
                 int32_t ry1, int16_t a0, int16_t a1);
// The crescent blended at the shot's sprite position (kind 9003, whatever its layer); other
// shots through their table in the pass. dest locked by the caller.
void BlendShotInPass(const Shot& shot, Surface* dest, const View& view, int32_t pass);
