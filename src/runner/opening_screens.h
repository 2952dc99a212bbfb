// The screen she sees first in each timed area, to find areas that open alike: two levels that
// begin on the same cells and coins read as one level to a player, whatever follows.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/catalogue_table.h"
#include "platform/formats/map_format.h"

namespace runner {

// The 20 x 15 cells around the start placement (or the map's bottom-left corner when it has none),
// held inside the map: its cells' kinds in both layers and the coins in it as one text. Strewn
// scenery counts as empty, so that an area cannot pass for new by its scenery alone.
std::string OpeningScreen(const fmt::MapResource& m);

// The map of a catalogue area from the program's resources; false when it has none that reads.
bool ReadAreaMap(const catalogue::AreaRow& a, fmt::MapResource& m);

// Every timed area's opening screen by area.
using Openings = std::map<int32_t, std::string>;
Openings TimedOpenings();

}  // namespace runner
