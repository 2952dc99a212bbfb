/*
 * Records a fatal message, then ends the process with code 1.
 */
#include "shell/fatal.h"

#include <cstdlib>

#include "shell/game_globals.h"

void ExitWithFatal(const std::string& messageSjis) {
  gg.SetFatal(messageSjis);
  std::exit(1);
}
