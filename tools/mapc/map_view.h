// A plain top-down picture of a map: one square per cell coloured by what the cell is, the
// placements marked over it. For looking at maps, not for the game.
#pragma once
#include <string>

#include "platform/formats/map_format.h"

namespace mapc {

// Writes an RGB PNG with `scale` pixels per cell; false with error set when it cannot.
bool WriteMapPicture(const fmt::MapResource& map, int scale, const std::string& path,
                     std::string& error);

}  // namespace mapc
