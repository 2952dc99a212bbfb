// The score rules bound to the game: the heroine's record and hit points, the run's high score,
// the difficulty setting, and the jingle and system voices as the sounds.
#pragma once
#include "core/score_rules.h"

class Player;

score::ScoreContext PlayerScoreContext(Player& player);
