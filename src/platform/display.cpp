/*
 * Sets up the 8-bit picture, its palette and its surfaces, and hands the finished back buffer to
 * the video output. Init has to succeed before Present has anything to show. UpdateWindowRect
 * works out where the picture goes and Present reads the result, so both must agree on the present
 * mode: destRect holds edges in mode 1, but a position and a size in mode 2. Surfaces made here
 * become children of the display, and the node tree frees them.
 */
#include "platform/display.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/dx_root.h"
#include "platform/gdi_api.h"
#include "platform/image_data.h"
#include "platform/surface.h"
#include "platform/sys/host.h"
#include "platform/sys/video.h"
#include "platform/sys/window.h"
#include "platform/system_palette.h"

Display::Display() = default;
Display::~Display() { Release(); }

int32_t Display::Init(const DisplaySetup& setup) {
  window = setup.window;
  width = setup.width;
  height = setup.height;
  refreshRate = setup.refreshRate;
  exclusive = setup.exclusive;
  presentMode = setup.presentMode;
  systemMemory = setup.systemMemory;

  if (!sys::HasHost()) {
    RecordFailureOn(this, "", "DirectDrawCreate");
    return 0;
  }
  directDraw = 1;
  if (!window || !window->IsOpen()) {
    RecordFailureOn(this, "DirectDraw", "SetCooperativeLevel");
    return 0;
  }
  // The picture is always 8-bit palette indices; full screen needs the window on the desktop.
  const int32_t depth = setup.displayBitsPerPixel ? setup.displayBitsPerPixel : setup.bitsPerPixel;
  if (exclusive && (depth != 8 || !window->IsFullScreen())) {
    RecordFailureOn(this, "DirectDraw", "SetDisplayMode");
    return 0;
  }
  if (presentMode == 0 || presentMode == 1) {
    if (!IsSurfaceSizeValid(width, height)) {
      RecordFailureOn(this, "DirectDraw", "CreateSurface");
      return 0;
    }
    primary = 1;
    if (setup.backBufferCount > 0) flipFlags = 1;
  }
  bitsPerPixel = 8;
  // This is the picture's own depth, not the display mode's tested above. Returning 0 here leaves
  // the fields set so far as they are.
  if (setup.bitsPerPixel != 8) return 0;

  Surface* back = nullptr;
  if (presentMode == 0) {
    back = new Surface();
    if (back->InitBackBuffer(this, width, height, systemMemory) != DX_OK) {
      delete back;
      return 0;
    }
    // Only this branch adds the child itself; CreateSurface has already done so for the other
    // modes.
    AddChild(back);
  } else if (!CreateSurface(&back, width, height, 0, COLOUR_KEY_NONE, systemMemory)) {
    return 0;
  }
  backBuffer = back;
  backBuffer->clipper = 1;
  if (exclusive) {
    destRect[0] = destRect[1] = 0;
    destRect[2] = width;
    destRect[3] = height;
    srcRect = {0, 0, width, height};
  } else {
    UpdateWindowRect(window);
  }
  if (presentMode == 1 && !exclusive) windowClipper = 1;
  return 1;
}

void Display::Release() {
  // Each handle is cleared as it is given up, so the destructor may call this again after an
  // explicit Release.
  if (gdiPalette) {
    DeleteObject(gdiPalette);
    gdiPalette = nullptr;
  }
  ddPalette = 0;
  windowClipper = 0;
  primary = 0;
  directDraw = 0;
  // The back buffer is a child: the tree frees it.
  backBuffer = nullptr;
}

int32_t Display::CreatePalette(const PALETTEENTRY entries[256]) {
  std::copy(entries, entries + 256, palette);
  ddPalette = 1;
  if (!exclusive) {
    // The window's palette keeps the reserved system colours at both ends and follows the game's
    // palette in between.
    gdiFirstEntry = kReservedColours / 2;
    // Half of the reserved colours lie at each end, so the game's share is 256 less all of them.
    gdiEntryCount = 256 - kReservedColours;
    LOGPALETTE logical;
    logical.palNumEntries = 256;
    // All 256 entries are taken from the system first; the copy below then overwrites only the
    // middle ones.
    GetSystemPaletteEntries(nullptr, 0, 256, logical.palPalEntry);
    std::copy(entries + gdiFirstEntry, entries + gdiFirstEntry + gdiEntryCount, logical.palPalEntry + gdiFirstEntry);
    if (gdiPalette) DeleteObject(gdiPalette);
    gdiPalette = ::CreatePalette(&logical);
  }
  return 1;
}

void Display::SetPalette(const PALETTEENTRY entries[256]) {
  std::copy(entries, entries + 256, palette);
  // Only the middle range is sent on, so the reserved colours at both ends survive a palette
  // change. In full screen CreatePalette makes no such object, and the copy above is all that
  // happens.
  if (gdiPalette) SetPaletteEntries(gdiPalette, gdiFirstEntry, gdiEntryCount, entries + gdiFirstEntry);
}

void Display::GetPalette(PALETTEENTRY out[256]) const { std::copy(palette, palette + 256, out); }

bool Display::PictureWanted() const { return !sys::HasHost() || sys::GetHost().GetVideo().PictureWanted(); }

int32_t Display::Present() {
  if (!backBuffer || backBuffer->IsEmpty()) return DXERR_NOSURFACE;
  if (!sys::HasHost()) return DXERR_NOTREADY;
  // Having no viewer counts as success, so callers need not treat it as a failure.
  if (!PictureWanted()) return DX_OK;
  const uint8_t* pixels = backBuffer->Pixels();
  // Rows lie one after another without padding, so the pitch is simply the width.
  const int32_t pitch = backBuffer->width;
  sys::Rect dest{0, 0, width, height};
  int32_t shownW = width, shownH = height;
  if (presentMode == 1) {
    dest = {destRect[0], destRect[1], destRect[2], destRect[3]};
    shownW = srcRect.Width();
    shownH = srcRect.Height();
  } else if (presentMode == 2) {
    // Mode 2 stores x, y, width and height, while the output wants edges: {74, 30, 853, 640}
    // becomes {74, 30, 927, 670}.
    dest = {destRect[0], destRect[1], destRect[0] + destRect[2], destRect[1] + destRect[3]};
  }
  // In mode 1 a client area without width or height leaves nothing to copy.
  if (shownW <= 0 || shownH <= 0) return DX_OK;
  sys::GetHost().GetVideo().Present(pixels, pitch, shownW, shownH, palette, dest);
  return DX_OK;
}

void Display::OnPaint() {
  if (presentMode == 2) Present();
}

void Display::UpdateWindowRect(HWND wnd) {
  if (presentMode == 0 || !wnd) return;
  int32_t cw = 0, ch = 0;
  wnd->ClientSize(cw, ch);
  if (presentMode == 1) {
    // The drawable's origin is its own top-left corner on this platform.
    const int32_t w = std::min(cw, width), h = std::min(ch, height);
    destRect[0] = 0;
    destRect[1] = 0;
    destRect[2] = w;
    destRect[3] = h;
    srcRect = {0, 0, w, h};
    return;
  }
  StepWindowRect(cw, ch, width, height, destRect);
}

// Example for a 640 x 480 picture in a 1000 x 700 client area: the steps give 960 x 640, the
// height is the tighter limit, so the width becomes 640 * 640 / 480 = 853, and centring gives x =
// 500 - 426 = 74 and y = 350 - 320 = 30.
void Display::StepWindowRect(int32_t cw, int32_t ch, int32_t width, int32_t height, int32_t out[4]) {
  if (width <= 0 || height <= 0) {
    out[0] = out[1] = out[2] = out[3] = 0;
    return;
  }
  // Steps of 80 pixels: a size at most 16 pixels short of a step rounds up to it.
  uint32_t sw = 80u * static_cast<uint32_t>(static_cast<int32_t>(cw * 0.0125 + 0.2));
  uint32_t sh = 80u * static_cast<uint32_t>(static_cast<int32_t>(ch * 0.0125 + 0.2));
  // The picture never shrinks below its own size. In a 600 x 400 client area 640 x 480 stays, at x
  // = -20 and y = -40, cut equally on opposite sides.
  sw = std::max(sw, static_cast<uint32_t>(width));
  sh = std::max(sh, static_cast<uint32_t>(height));
  const uint32_t uw = static_cast<uint32_t>(width), uh = static_cast<uint32_t>(height);
  // Compares the two scales in thousandths; the smaller one fits both ways, and the other side is
  // derived from it to keep the proportions.
  if (sw * 1000 / uw < sh * 1000 / uh)
    sh = uh * sw / uw;
  else
    sw = uw * sh / uh;
  out[0] = cw / 2 - static_cast<int32_t>(sw) / 2;
  out[1] = ch / 2 - static_cast<int32_t>(sh) / 2;
  out[2] = static_cast<int32_t>(sw);
  out[3] = static_cast<int32_t>(sh);
}

bool Display::IsSurfaceSizeValid(int32_t w, int32_t h) {
  // Besides the limit on each side, the area may be at most 2^26 pixels: 16384 x 4096 just passes,
  // 16384 x 4097 does not.
  return w > 0 && h > 0 && w <= 16384 && h <= 16384 && static_cast<int64_t>(w) * h <= (int64_t{1} << 26);
}

int32_t Display::CreateRawSurface(uint8_t** out, int32_t w, int32_t h, uint32_t caps, int32_t sysMem) {
  (void)caps;
  (void)sysMem;
  if (!out || !IsSurfaceSizeValid(w, h)) return DXERR_INVALIDPARAMS;
  *out = new (std::nothrow) uint8_t[static_cast<size_t>(w) * h]();
  return *out ? DX_OK : DXERR_OUTOFMEMORY;
}

int32_t Display::CreateSurface(Surface** out, int32_t w, int32_t h, uint32_t caps, uint32_t key, int32_t sysMem) {
  auto* s = new Surface();
  s->parent = this;
  if (s->Init(this, w, h, caps, key, sysMem || systemMemory) != DX_OK) {
    delete s;
    return 0;
  }
  *out = s;
  AddChild(s);
  return 1;
}

int32_t Display::CreateSurfaceFromImage(Surface** out, ImageData* image, const ImageCut& cut) {
  if (!image || !image->pixels) return 0;
  // Must come before the cut: finding the key may also convert the image's pixels to the display's
  // depth.
  const uint32_t key = ConvertKeyForImage(image, cut.keyColour, cut.keyIndex);
  const int32_t w = cut.width ? cut.width : image->header.biWidth;
  const int32_t h = cut.height ? cut.height : image->header.biHeight;
  Surface* s = nullptr;
  if (!CreateSurface(&s, w, h, cut.caps, key, cut.systemMemory)) return 0;
  if (s->CopyFromImage(image, cut.x, cut.y, w, h) != DX_OK) {
    // The surface is already a child by now, so it has to leave through the tree; a plain delete
    // would leave the parent pointing at it.
    DestroyChild(s->indexInParent);
    return 0;
  }
  *out = s;
  return 1;
}
