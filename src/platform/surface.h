// One picture of the game: the back buffer, a background, an interface picture or a sprite-sheet
// cell. Every surface is a buffer of 8-bit palette indices in memory; the three kinds stay
// apart because the drawing code relies on them: a keyable surface (`surface` set: the blits may
// skip its key pixels), a plain memory surface (`memory` set: never keyed) and an empty sprite
// cell (neither, 0 x 0: drawing it shows nothing).
#pragma once
#include <cstdint>

#include "platform/dx_node.h"
#include "platform/key_layout.h"
#include "platform/win_types.h"

class Display;
struct ImageData;
class DeviceContext;
using HDC = DeviceContext*;

inline constexpr uint32_t DDBLT_KEYSRC = 0x8000;

// What a lock describes: the pixels, bytes per row, rows. For memory surfaces it stays valid.
struct SurfaceDesc {
  uint8_t* lpSurface = nullptr;
  int32_t lPitch = 0;
  int32_t dwHeight = 0;
  int32_t dwWidth = 0;
};

class Surface : public DxNode {
 public:
  Surface();
  ~Surface() override;

  // caps CAPS_MEMORY_SURFACE makes a plain memory surface (no key); anything else a keyable one.
  // Cleared to index 0. Returns 0 or the failure.
  int32_t Init(Display* display, int32_t width, int32_t height, uint32_t caps, uint32_t key, int32_t systemMemory);
  int32_t SetKeyAndSize(int32_t width, int32_t height);
  // The back buffer: a keyable-kind surface without key, with a clipper.
  int32_t InitBackBuffer(Display* display, int32_t width, int32_t height, int32_t systemMemory);

  // Clears the surface, then copies the w x h image rectangle at (sx, sy) to (dx, dy), cut to both
  // pictures. Returns 0 or the failure.
  int32_t CopyImageRect(ImageData* image, int32_t dx, int32_t dy, int32_t w, int32_t h, int32_t sx, int32_t sy);
  int32_t CopyFromImage(ImageData* image, int32_t sx, int32_t sy, int32_t w, int32_t h);
  void Clear();
  void Release() override;

  // Blits keyed by this surface's key, cut to the destination; a source rectangle that does not
  // lie inside this surface draws nothing and fails. Return 0 on success.
  int32_t BltTo(Surface* dest, int32_t x, int32_t y);
  int32_t BltStretchTo(Surface* dest, int32_t x, int32_t y, int32_t w, int32_t h);
  int32_t BltRectTo(Surface* dest, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w, int32_t h);
  int32_t BltRectStretchTo(Surface* dest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, int32_t sx, int32_t sy,
                           int32_t sw, int32_t sh);

  // Direct pixel access through lockDesc / bitsPtr; 0 meaning locked.
  int32_t Lock();
  void Unlock();
  // A drawing context over the whole surface (one at a time); 0 on success.
  int32_t GetDC(HDC* out);
  int32_t ReleaseDC(HDC dc);

  // Looks at every pixel of a keyed picture for its key layout, which whatever may write the
  // pixels afterwards (a lock, a drawing context, a blit into it) forgets again.
  void ClassKeyPixels();
  const KeyLayout& Keying() const { return keying_; }

  bool IsEmpty() const { return !surface && !memory; }
  bool IsKeyable() const { return surface != nullptr; }
  bool HasKey() const { return bltFlags & DDBLT_KEYSRC; }
  uint8_t* Pixels() const { return surface ? surface : memory; }

  int32_t width = 0, height = 0;
  uint8_t* surface = nullptr;  // keyable surface's pixels, owned
  uint8_t** bitsPtr = nullptr;
  int32_t* pitchPtr = nullptr;
  int32_t* heightPtr = nullptr;
  SurfaceDesc lockDesc;
  uint32_t caps = 0;
  int32_t systemMemory = 0;
  Display* display = nullptr;
  uint32_t colourKey = COLOUR_KEY_NONE;
  RECT srcRect;
  uint32_t bltFlags = 0;
  int32_t clipper = 0;  // back buffer only: blits reaching past it are cut (all blits are)
  uint8_t* memory = nullptr;  // plain memory surface's pixels, owned

 private:
  int32_t Blt(Surface* dest, const RECT& d, const RECT& s);
  void ForgetKeying() { keying_.cover = KeyCover::kUnknown; }
  KeyLayout keying_;
  HDC dc_ = nullptr;
  bool dcOut_ = false;  // dc_ handed out and not yet released
};
