// Showing the game's 640 x 480 8-bit picture.
#pragma once
#include <cstdint>

#include "platform/sys/types.h"

namespace sys {

class Video {
 public:
  virtual ~Video() = default;
  // Converts the 8-bit picture through the palette and shows it in dest, a rectangle in drawable
  // pixels (window mode: the rectangle the display computed, stretched nearest-neighbour and
  // clipped to the client area). In full screen dest is ignored: the picture is letterboxed with
  // integer scaling where it fits and presented with vsync (or paced to the display period).
  virtual void Present(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height,
                       const PaletteEntry palette[256], const Rect& dest) = 0;
  // Whether the next picture will be seen or read at all. A back end nobody looks at says no,
  // and the game then runs its passes without drawing (the drawing changes no game state).
  virtual bool PictureWanted() const { return true; }
};

}  // namespace sys
