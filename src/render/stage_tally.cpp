/*
 * Counts a stage's bonus into the score while the panel's slots play, rewrites the two figures,
 * and pays out what remains once the slots are idle.
 */
#include "render/stage_tally.h"

#include <cstdio>

#include "actors/player.h"
#include "actors/player_score.h"
#include "render/screen_text_slot.h"
#include "render/game.h"

namespace score {
namespace {

constexpr int32_t kSlotShown = 2;
constexpr int32_t kSlotIdle = 4;

}  // namespace

// Writes into the slots directly, because Show would restart their timers. Without extra spacing a
// space and a digit both advance 12 pixels, so the padding holds the figure's right edge as it
// grows.
void WriteTallyFigures(ScreenTextSlot* slots, int32_t score, int32_t highScore) {
  std::snprintf(slots[kScoreFigureSlot].text, sizeof slots[kScoreFigureSlot].text, "% 8d",
                static_cast<int>(score));
  const int32_t shown = highScore > kShownHighScoreMin ? highScore : kShownHighScoreMin;
  std::snprintf(slots[kHighScoreFigureSlot].text, sizeof slots[kHighScoreFigureSlot].text, "% 8d",
                static_cast<int>(shown));
}

int32_t TallyStep(int32_t& counting, int32_t& bonus, ScreenTextSlot* slots, const ScoreContext& ctx) {
  // Counting waits for the score figure to be fully revealed.
  if (counting && bonus > 0 && slots[kScoreFigureSlot].state == kSlotShown) {
    const int32_t points = TallyPointsThisFrame(bonus);
    bonus -= points;
    AddPoints(ctx, points);
    // Runs after AddPoints, so this frame's figures include the points just added.
    WriteTallyFigures(slots, ctx.progress->score, ctx.highScore ? *ctx.highScore : 0);
  }
  for (int i = 0; i < kTallySlots; ++i)
    if (slots[i].state != kSlotIdle) return 0;
  // The panel is gone: whatever is left of the bonus is not lost.
  if (counting) {
    AddPoints(ctx, bonus);
    // With the bonus at 0, a further call adds no more points.
    bonus = 0;
    WriteTallyFigures(slots, ctx.progress->score, ctx.highScore ? *ctx.highScore : 0);
  }
  return 1;
}

}  // namespace score

int32_t TallyStageBonus(Game& game, ScreenTextSlot* slots, Player& player) {
  // Without a record there is no score to add to, so the tally counts as finished.
  if (!player.progress) return 1;
  return score::TallyStep(game.tallyCounting, game.tallyBonus, slots, PlayerScoreContext(player));
}
