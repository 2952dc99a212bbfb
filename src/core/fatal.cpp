/*
 * Stores the message first, because std::exit does not return here.
 */
#include "core/fatal.h"

#include <cstdlib>

#include "core/game_globals.h"

void ExitWithFatal(const std::string& messageSjis, const std::string& detailUtf8) {
  gg.SetFatal(messageSjis, detailUtf8);
  std::exit(1);
}
