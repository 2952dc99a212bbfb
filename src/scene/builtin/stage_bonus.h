// The bonus of a cleared stage: every coin taken is worth more the larger the share of the
// group's coins taken and the harder the game, and every whole second left on the stage timer
// is worth a sum by the difficulty.
#pragma once
#include <cstdint>

struct StageBonus {
  int32_t taken = 0, total = 0, percent = 0;
  int32_t coinValue = 0, coinBonus = 0;  // per coin, and for all taken
  int32_t secondValue = 0, timeBonus = 0;
  int32_t totalBonus = 0;
};

// stepsLeft counts 100 a displayed second; a group without coins and an untimed stage give
// nothing for them. A difficulty other than 1 and 2 counts as 3.
StageBonus ComputeStageBonus(int32_t taken, int32_t total, int32_t timerOn, int32_t stepsLeft, int32_t difficulty);
