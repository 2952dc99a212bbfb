// The stage-clear tally: the stage's bonus is counted into the score on the score panel, ten
// points per drawn frame once the score figure has been revealed, and the panel ends when every
// text slot has gone idle (the rest of the bonus is then added at once).
#pragma once
#include <cstdint>

#include "core/score_rules.h"

class ScreenTextSlot;
class Game;
class Player;

namespace score {

inline constexpr int kTallySlots = 16;
inline constexpr int kScoreFigureSlot = 12;
inline constexpr int kHighScoreFigureSlot = 14;
inline constexpr int32_t kShownHighScoreMin = 10000;

// The two figures of the panel, "% 8d"; the high score is never shown below 10000.
void WriteTallyFigures(ScreenTextSlot* slots, int32_t score, int32_t highScore);

// One drawn frame of the tally over the sixteen slots; points go through the threshold rule of
// ctx. Returns 1 when the panel has finished (every slot idle), 0 otherwise.
int32_t TallyStep(int32_t& counting, int32_t& bonus, ScreenTextSlot* slots, const ScoreContext& ctx);

}  // namespace score

// The game's call, once per drawn frame while the panel is shown: the tally fields of the game
// object, its sixteen text slots and the heroine's record.
int32_t TallyStageBonus(Game& game, ScreenTextSlot* slots, Player& player);
