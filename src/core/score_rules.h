// How points, coins and hit points are added. Every point added can cross an extra-life
// threshold; a crossing gives a heart, or 100 copper coins once the hearts are full, with a jingle
// and a voice. The arithmetic saturates instead of wrapping, so a huge bonus or a doctored saved
// game can never turn a score negative.
#pragma once
#include <cstdint>
#include <limits>

#include "core/progress_record.h"

namespace score {

inline constexpr int32_t kScoreMax = std::numeric_limits<int32_t>::max();
inline constexpr int32_t kValueMin = std::numeric_limits<int32_t>::min();

// Extra-life thresholds for difficulty 1 (easy), 2 (normal) and any other value (hard).
inline constexpr int32_t kExtraLifeThresholds[3] = {5000, 8000, 10000};
inline constexpr int32_t kCoinGift = 100;          // copper given instead of a heart at full hearts
inline constexpr int32_t kCoinBonusPoints = 100;   // points of a coin picked up with its bonus
inline constexpr int32_t kCoinBonusMagic = 2000;   // magic it restores while a spirit is with her
inline constexpr int32_t kTallyStep = 10;          // points the tally counts per drawn frame

constexpr int32_t ExtraLifeThreshold(int32_t difficulty) {
  return kExtraLifeThresholds[difficulty == 1 ? 0 : difficulty == 2 ? 1 : 2];
}

// a + b computed in 64 bits and held within the 32-bit range.
constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > kScoreMax) return kScoreMax;
  if (sum < kValueMin) return kValueMin;
  return static_cast<int32_t>(sum);
}

// How many thresholds lie between the old and the new score (negative when the score fell).
constexpr int32_t ThresholdsCrossed(int32_t oldScore, int32_t newScore, int32_t difficulty) {
  const int32_t t = ExtraLifeThreshold(difficulty);
  return newScore / t - oldScore / t;
}

// The points one drawn frame of the stage-clear tally counts from the bonus still left:
// a remainder of ten or less goes at once, otherwise ten.
constexpr int32_t TallyPointsThisFrame(int32_t bonusLeft) {
  if (bonusLeft <= 0) return 0;
  return bonusLeft < kTallyStep + 1 ? bonusLeft : kTallyStep;
}

// The sounds of a threshold crossing; the game plays them through its sound slots and system
// voices, tests record them.
class ScoreSounds {
 public:
  virtual ~ScoreSounds() = default;
  virtual void PlayJingle() = 0;
  virtual void PlayVoice(int32_t group) = 0;
};

// What the rules read and change. hp and hpMax are the heroine's (they normally point into the
// progress record); the high score pair is the run's best with the difficulty setting it was made
// on, which is the setting in force, not the progress record's difficulty.
struct ScoreContext {
  core::ProgressRecord* progress = nullptr;
  int32_t* hp = nullptr;
  int32_t* hpMax = nullptr;
  int32_t* highScore = nullptr;
  int32_t* highScoreDifficulty = nullptr;
  int32_t settingDifficulty = 0;
  ScoreSounds* sounds = nullptr;  // null: silent
};

// Adds points to the score with the threshold rule and records a new high score. Returns the
// number of thresholds crossed (0 when none).
int32_t AddPoints(const ScoreContext& ctx, int32_t points);

// Adds copper coins; with a bonus also 100 points (threshold rule, high score) and, while any of
// the four spirit slots holds a spirit and magic is not full, up to 2000 magic.
void AddCoins(const ScoreContext& ctx, int32_t amount, int32_t withBonus);

// Heals an actor below its maximum by n (the sum is deliberately not capped at the maximum;
// callers pass 1). Returns 1 when it healed, 0 when hp was already at or above the maximum.
int32_t Heal(int32_t& hp, int32_t hpMax, int32_t n);

}  // namespace score
