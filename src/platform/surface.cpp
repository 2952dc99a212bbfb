/*
 * Allocates a surface's pixels, clears them, copies image rectangles in and hands out direct or
 * drawing-context access. Init stores the pixels in one of two buffers, and the other methods
 * reach them through Pixels(). Whoever gets write access makes the key layout unknown, so
 * ClassKeyPixels has to run after the last write for the layout to be of use.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstring>

#include "platform/device_context.h"
#include "platform/display.h"
#include "platform/image_data.h"

Surface::Surface() {
  // These point at the fields of this object's lockDesc, so they stay right when Lock assigns it
  // anew.
  bitsPtr = &lockDesc.lpSurface;
  pitchPtr = &lockDesc.lPitch;
  heightPtr = &lockDesc.dwHeight;
}

Surface::~Surface() { Release(); }

int32_t Surface::Init(Display* owner, int32_t w, int32_t h, uint32_t surfaceCaps, uint32_t key, int32_t sysMem) {
  display = owner;
  caps = surfaceCaps;
  colourKey = key;
  systemMemory = sysMem;
  if (caps == CAPS_MEMORY_SURFACE) {
    if (!Display::IsSurfaceSizeValid(w, h)) return DXERR_INVALIDPARAMS;
    memory = new (std::nothrow) uint8_t[static_cast<size_t>(w) * h]();
    if (!memory) return DXERR_OUTOFMEMORY;
    colourKey = COLOUR_KEY_NONE;  // a memory surface takes no colour key
  } else {
    int32_t result = Display::CreateRawSurface(&surface, w, h, caps, sysMem);
    if (result != DX_OK) return result;
  }
  // The size must be set before Clear, since Lock describes the surface from it.
  width = w;
  height = h;
  lockDesc = {Pixels(), w, h, w};
  Clear();
  return SetKeyAndSize(w, h);
}

int32_t Surface::SetKeyAndSize(int32_t w, int32_t h) {
  // A new key or size makes the old layout meaningless.
  keying_ = {};
  bltFlags = (colourKey != COLOUR_KEY_NONE) ? DDBLT_KEYSRC : 0;
  srcRect = {0, 0, w, h};
  width = w;
  height = h;
  return DX_OK;
}

int32_t Surface::InitBackBuffer(Display* owner, int32_t w, int32_t h, int32_t sysMem) {
  int32_t result = Init(owner, w, h, 0, COLOUR_KEY_NONE, sysMem);
  if (result == DX_OK) clipper = 1;
  return result;
}

int32_t Surface::CopyImageRect(ImageData* image, int32_t dx, int32_t dy, int32_t w, int32_t h, int32_t sx,
                               int32_t sy) {
  int32_t result = Lock();
  if (result != DX_OK) return result;
  // The clearing comes before the image is checked, so a refused image leaves the surface blank.
  std::memset(lockDesc.lpSurface, 0, static_cast<size_t>(lockDesc.lPitch) * lockDesc.dwHeight);
  const int32_t imageW = image ? image->header.biWidth : 0;
  const int32_t imageH = image ? image->header.biHeight : 0;
  // The surface holds palette indices: only an 8-bit image can be copied as stored.
  if (!image || !image->pixels || image->header.biBitCount != 8) {
    Unlock();
    return DXERR_INVALIDPARAMS;
  }
  // Cut the rectangle to both pictures, moving the other corner along with a clipped edge.
  if (sx < 0) { dx -= sx; w += sx; sx = 0; }
  if (sy < 0) { dy -= sy; h += sy; sy = 0; }
  // With dx -3, sx 0 and w 10 this gives sx 3, w 7 and dx 0: the three columns left of the surface
  // are skipped in the image.
  if (dx < 0) { sx -= dx; w += dx; dx = 0; }
  if (dy < 0) { sy -= dy; h += dy; dy = 0; }
  // A rectangle wholly outside gives zero or less here, and the loop then copies nothing.
  w = std::min({w, width - dx, imageW - sx});
  h = std::min({h, height - dy, imageH - sy});
  for (int32_t i = 0; i < h && w > 0; ++i) {
    const uint8_t* from = image->pixels + static_cast<size_t>(imageH - 1 - (sy + i)) * image->stride + sx;
    std::memcpy(lockDesc.lpSurface + static_cast<size_t>(dy + i) * lockDesc.lPitch + dx, from, w);
  }
  Unlock();
  return DX_OK;
}

int32_t Surface::CopyFromImage(ImageData* image, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  return CopyImageRect(image, 0, 0, w, h, sx, sy);
}

void Surface::Clear() {
  if (Lock() != DX_OK) return;
  std::memset(lockDesc.lpSurface, 0, static_cast<size_t>(lockDesc.lPitch) * lockDesc.dwHeight);
  Unlock();
}

void Surface::Release() {
  // The context was made for this surface, so it goes before the pixels. The destructor calls this
  // again, which finds only null pointers.
  delete dc_;
  dc_ = nullptr;
  dcOut_ = false;
  clipper = 0;
  delete[] surface;
  surface = nullptr;
  display = nullptr;
  delete[] memory;
  memory = nullptr;
  lockDesc = {};
  keying_ = {};
}

int32_t Surface::Lock() {
  if (IsEmpty()) return DXERR_NOSURFACE;
  ForgetKeying();  // the caller may write any pixel
  // Described afresh on each lock. Nothing counts locks, and Unlock has nothing to undo.
  lockDesc = {Pixels(), width, height, width};
  return DX_OK;
}

void Surface::Unlock() {}

int32_t Surface::GetDC(HDC* out) {
  if (!out) return DXERR_INVALIDPARAMS;
  // A second request fails until ReleaseDC hands the first context back.
  if (IsEmpty() || dcOut_) return DXERR_GENERIC;  // one context at a time, as a locked surface
  ForgetKeying();
  // Made once and kept: figures drawn every frame take no memory.
  if (!dc_) dc_ = new DeviceContext(this);
  dcOut_ = true;
  *out = dc_;
  return DX_OK;
}

int32_t Surface::ReleaseDC(HDC dc) {
  if (!dc || dc != dc_ || !dcOut_) return DXERR_INVALIDPARAMS;
  // The context is kept for the next GetDC, so what the last user set must not carry over.
  dc_->Reset();
  dcOut_ = false;
  return DX_OK;
}

void Surface::ClassKeyPixels() {
  // Without pixels or a key there is nothing to lay out, and the default layout is restored.
  if (IsEmpty() || !HasKey()) keying_ = KeyLayout{};
  else LayOutKeyPixels(Pixels(), width, height, static_cast<uint8_t>(colourKey), keying_);
}
