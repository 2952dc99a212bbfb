#include "core/fatal.h"

#include <cstdlib>

#include "core/game_globals.h"

void ExitWithFatal(const std::string& messageSjis) {
  gg.SetFatal(messageSjis);
  std::exit(1);
}
