/*
 * Applies points, coins and healing to the state a ScoreContext points at. AddCoins passes its
 * bonus through AddPoints, so one coin can also earn a heart or the coin gift. Only progress must
 * be set; the other pointers may be null.
 */
#include "core/score_rules.h"

#include "core/voice_tables.h"

namespace score {

int32_t AddPoints(const ScoreContext& ctx, int32_t points) {
  core::ProgressRecord& p = *ctx.progress;
  const int32_t oldScore = p.score;
  p.score = SaturatingAdd(oldScore, points);
  // Whole multiples are compared: on normal (8000), going from 7900 to 16100 gives 2 - 0 = 2
  // crossings.
  const int32_t crossed = ThresholdsCrossed(oldScore, p.score, p.difficulty);
  if (crossed > 0) {
    if (ctx.sounds) ctx.sounds->PlayJingle();
    // Room is tested anew each time: at 3 of 4 hit points, two crossings give a heart, then 100
    // coins.
    for (int32_t i = 0; i < crossed; ++i) {
      // A heart while there is room for one, the coin gift once the hearts are full.
      if (ctx.hp && ctx.hpMax && *ctx.hp < *ctx.hpMax) {
        if (ctx.sounds) ctx.sounds->PlayVoice(kSystemVoiceExtraHeart);
        *ctx.hp = SaturatingAdd(*ctx.hp, 1);
      } else {
        if (ctx.sounds) ctx.sounds->PlayVoice(kSystemVoiceCoinGift);
        p.money = SaturatingAdd(p.money, kCoinGift);
      }
    }
  }
  if (ctx.highScore && p.score > *ctx.highScore) {
    *ctx.highScore = p.score;
    if (ctx.highScoreDifficulty) *ctx.highScoreDifficulty = ctx.settingDifficulty;
  }
  return crossed > 0 ? crossed : 0;
}

void AddCoins(const ScoreContext& ctx, int32_t amount, int32_t withBonus) {
  core::ProgressRecord& p = *ctx.progress;
  p.money = SaturatingAdd(p.money, amount);
  if (!withBonus) return;
  AddPoints(ctx, kCoinBonusPoints);
  bool spiritWithHer = false;
  for (int i = 0; i < core::kUsedSpiritSlots; ++i) spiritWithHer |= p.spirits[i].kind != 0;
  if (spiritWithHer && p.mp < p.mpMax) {
    const int32_t mp = SaturatingAdd(p.mp, kCoinBonusMagic);
    // From 79000 of 80000, the sum 81000 is cut to 80000.
    p.mp = mp < p.mpMax ? mp : p.mpMax;
  }
}

int32_t Heal(int32_t& hp, int32_t hpMax, int32_t n) {
  if (hp >= hpMax) return 0;
  hp = SaturatingAdd(hp, n);
  return 1;
}

}  // namespace score
