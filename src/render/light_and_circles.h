// The heroine's light, the companions' light columns and flicker, and the turning magic circles
// of casters. Each is a figure or a glow drawn into a work surface and blended additively, so
// they brighten whatever lies under them; the pens and brushes are the run routine's.
#pragma once
#include <cstdint>

#include "platform/gdi_api.h"
#include "render/entity_draw.h"

class Companion;
class MagicCircle;
class Player;
class Surface;

// The glow around the heroine by the light of spirit slot 1 (state 0 none, 2 full, 1 and 3
// growing or shrinking with the gauge). dest must not be locked.
void DrawHeroineLight(const Player& player, Surface* dest, const View& view);
// The heroine's frame while she casts: tinted in liquid unless she blinks, whatever her mode.
void DrawHeroineInPass(const Player& player, Surface* dest, const View& view, int32_t pass);
// A companion with its light column (states 13, 14) or its flicker (states 16-19); the flicker
// fields move with the frame time, so drawing changes them. dest must not be locked.
void DrawCompanion(Companion& companion, Surface* dest, const View& view);
// A visible circle centred 24 pixels above the bottom of its owner's box, with sparkles once it
// is fully open. dest must not be locked.
void DrawMagicCircle(const MagicCircle& circle, Surface* dest, const View& view);

// The figure of the circle's style and turn at size s (below 50 a line opening, from 50 a disc
// tilting up), centred on (cx, cy).
void DrawMagicCircleFigure(HDC dc, const MagicCircle& circle, int32_t cx, int32_t cy, int32_t s);
// The ring of 24 runes turned by angle degrees, flattened like the circle at size s.
void DrawRuneRing(HDC dc, int32_t cx, int32_t cy, int32_t angle, int32_t s);
// One bar (0 widest and darkest, 7 narrowest and brightest) of a light column, centred in the
// 50-pixel column surface.
void DrawBeamBar(HDC dc, int16_t index, int32_t width);

// The diameter of the heroine's light in pixels for the slot's state and gauge; 0 for no light.
int32_t HeroineLightSize(int32_t state, int32_t gauge);
// The width of bar i of a light column at intensity percent.
inline constexpr int32_t BeamBarWidth(int32_t i, int32_t percent) { return ((50 - (30 * i) / 8) * percent) / 100; }
