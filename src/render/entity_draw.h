// Drawing single entities: the current frame plain or through the entity's blend table in a
// pass, the frame tinted where it stands in liquid, glow effects, and the two world-position
// blits. The view (viewX, viewY, viewW, viewH) is in tenths of a pixel; sprites are culled by
// their rectangle before anything is blitted, and every blit is cut to its destination.
#pragma once
#include <cstdint>

class Entity;
class Effect;
class Surface;

struct View {
  int32_t x = 0, y = 0, w = 6400, h = 4800;
};

// The world's passes after the map's back layers; an entity is drawn in the pass its layer names.
inline constexpr int32_t kMainPass = 2, kBehindFrontPass = 3, kFrontPass = 4;

// The cell the entity shows now, or null when it is hidden, has no sheet or names a cell the
// sheet does not have.
Surface* EntityFrameCell(const Entity& e);
// The sprite's screen position, and whether any of it can be on the screen.
bool EntitySpriteOnScreen(const Entity& e, const View& view, int32_t* sx, int32_t* sy);

// drawMode 1 in that pass: the frame with its key.
void DrawEntityInLayer(const Entity& e, Surface* dest, const View& view, int32_t pass);
// drawMode 2 in that pass: the frame through the entity's table; dest locked by the caller.
void BlendEntityInLayer(const Entity& e, Surface* dest, const View& view, int32_t pass);
void DrawEntityFrameAt(const Entity& e, Surface* dest, int32_t x, int32_t y);
// The frame tinted over the liquid cells it covers (neither drawMode nor layer is tested).
void DrawEntityInLiquid(const Entity& e, Surface* dest, const View& view);
// Tints the picture on surface whose top-left stands for world point (left, top) over width x
// height tenths, where the map's layer 0 holds liquid. Locks surface itself.
void TintLiquidCells(Surface* surface, int32_t left, int32_t top, int32_t width, int32_t height);
// Glow effects (the shadow and the light glow) blended at their box centre; others in the pass.
// Glows lock dest themselves, so dest must not be locked.
void DrawEffectInPass(const Effect& effect, Surface* dest, const View& view, int32_t pass);

void DrawSurfaceWorld(Surface* dest, const View& view, Surface* surface, int32_t worldX, int32_t worldY, int32_t w,
                      int32_t h);
void DrawSpriteRectWorld(Surface* dest, const View& view, Surface* surface, int32_t worldX, int32_t worldY,
                         int32_t srcX, int32_t srcY, int32_t w, int32_t h);
