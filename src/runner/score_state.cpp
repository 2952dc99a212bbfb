// --state: the score, the money (copper coins) and the high score of the run, as the game holds
// them at the moment the state is written.
#include "runner/state_json.h"
#include "core/game_globals.h"

namespace runner {
namespace {

// Registered while the runner starts, before its own keys: the writer reads the program-wide
// state only when the state file is written.
[[maybe_unused]] const bool kRegistered = [] {
  RegisterStateWriter([](JsonWriter& json) {
    json.Int("score", gg.g_Progress.score);
    json.Int("money", gg.g_Progress.money);
    json.Int("highscore", gg.g_HighScore);
  });
  return true;
}();

}  // namespace
}  // namespace runner
