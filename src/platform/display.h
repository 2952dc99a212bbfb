// The display: the 640 x 480 8-bit picture the player sees, drawn into the back buffer and shown
// once per pass through the system layer's video output, with its 256-entry palette. Present
// modes: 0 full screen (the desktop, the picture letterboxed), 1 a copy to the window's place
// (never selected by the game), 2 a window showing the picture scaled in steps of 80 pixels.
#pragma once
#include <cstdint>

#include "platform/dx_node.h"
#include "platform/win_types.h"

class Surface;
class SpriteSheet;
struct ImageData;
class PaletteObject;
using HPALETTE = PaletteObject*;

// Channel layout of a 16-bit display mode, for each of blue, green and red.
struct PixelFormat16 {
  uint8_t blueMax = 31, blueLoss = 3, blueShift = 0;
  uint8_t greenMax = 63, greenLoss = 2, greenShift = 5;
  uint8_t redMax = 31, redLoss = 3, redShift = 11;
};

void PackPixels24To16(const PixelFormat16& format, const uint8_t* source, uint8_t* destination, uint32_t byteCount);

// How a display is made.
struct DisplaySetup {
  HWND window = nullptr;
  int32_t width = 640, height = 480;
  int32_t bitsPerPixel = 8;  // of the picture: only 8 makes a display
  int32_t refreshRate = 0;
  bool use3dCaps = false;  // every surface is a memory buffer: it changes nothing
  bool exclusive = false;  // full screen: needs an 8-bit display mode and the window on the desktop
  int32_t presentMode = 0;
  int32_t backBufferCount = 0;
  bool systemMemory = false;        // every surface in system memory
  int32_t displayBitsPerPixel = 0;  // the display mode's depth; 0: bitsPerPixel
};

// A surface cut from an image: the rectangle at (x, y) of width x height pixels (0: the image's
// own size), keyed by keyColour (keyIndex on a paletted display) or not keyed.
struct ImageCut {
  int32_t x = 0, y = 0;
  int32_t width = 0, height = 0;
  uint32_t caps = 0;
  uint32_t keyColour = COLOUR_KEY_NONE;
  uint32_t keyIndex = 0;
  bool systemMemory = false;
};

class Display : public DxNode {
 public:
  Display();
  ~Display() override;

  int32_t Init(const DisplaySetup& setup);
  void Release() override;

  int32_t CreatePalette(const PALETTEENTRY entries[256]);
  void SetPalette(const PALETTEENTRY entries[256]);
  void GetPalette(PALETTEENTRY out[256]) const;
  // Shows the back buffer converted through the palette; 0 on success. Shows nothing while no
  // picture is wanted.
  int32_t Present();
  // False while the system layer's output is looked at by nobody (a headless run that reads no
  // more pictures): the passes then skip their drawing.
  bool PictureWanted() const;
  void OnPaint();
  void UpdateWindowRect(HWND window);
  // Present mode 2's rectangle (x, y, width, height) for a client area of cw x ch pixels.
  static void StepWindowRect(int32_t cw, int32_t ch, int32_t width, int32_t height, int32_t out[4]);

  int32_t CreateSurface(Surface** out, int32_t width, int32_t height, uint32_t caps, uint32_t key,
                        int32_t systemMemory);
  int32_t CreateSurfaceFromImage(Surface** out, ImageData* image, const ImageCut& cut);
  // The pixel buffer of a keyable surface (zeroed); 0 or the failure.
  static int32_t CreateRawSurface(uint8_t** out, int32_t width, int32_t height, uint32_t caps, int32_t systemMemory);
  static bool IsSurfaceSizeValid(int32_t width, int32_t height);

  // Fills pixelFormat16 from a 16-bit surface's colour masks. Kept as part of the display's
  // interface although the game does not call it: this platform's display is always 8-bit.
  void ReadPixelFormat(uint32_t redMask, uint32_t greenMask, uint32_t blueMask);
  uint16_t PackRgb(uint32_t colour) const;
  int32_t ConvertImageDepth(ImageData* image);
  uint32_t ConvertKeyForImage(ImageData* image, uint32_t keyColour, uint32_t keyIndex);
  int32_t CreateSpriteSheet(SpriteSheet** out, ImageData* image, int32_t cellWidth, int32_t cellHeight,
                            uint32_t surfaceCaps, uint32_t keyColour, uint32_t keyIndex, int32_t scanCells,
                            int32_t systemMemory);
  int32_t CreateBlankSpriteSheet(SpriteSheet** out, int32_t count, int32_t width, int32_t height,
                                 uint32_t surfaceCaps, uint32_t key, int32_t systemMemory);

  // The entries currently shown (what the palette object held).
  const PALETTEENTRY* Palette() const { return palette; }

  int32_t directDraw = 0;  // 1 once the system layer's video output was found
  int32_t primary = 0;     // 1 in modes 0 and 1: the front of the picture
  int32_t bitsPerPixel = 8;
  Surface* backBuffer = nullptr;
  int32_t presentMode = 0;
  int32_t width = 0, height = 0;
  int32_t refreshRate = 0;
  int32_t windowClipper = 0;
  int32_t ddPalette = 0;  // 1 once CreatePalette ran
  int32_t exclusive = 0;
  int32_t systemMemory = 0;
  uint32_t flipFlags = 0;
  int32_t destRect[4] = {};
  RECT srcRect;
  PixelFormat16 pixelFormat16;
  HWND window = nullptr;
  HPALETTE gdiPalette = nullptr;
  int16_t gdiFirstEntry = 0, gdiEntryCount = 0;
  int32_t fpsShown = 0;
  uint32_t fpsTick = 0;
  int32_t fpsFrames = 0;
  PALETTEENTRY palette[256] = {};
};
