// The card a timed stage opens with: its name, the coins placed in it and what they are worth,
// the time limit and the high score, then the call to go. The lines come in one after another
// while play already runs, and the card is gone about five seconds after it began.
#include <cstdio>

#include "render/screen_text_slot.h"
#include "render/game.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/stage_record.h"

namespace {

struct CardLine {
  int32_t x, y;  // pixels
  int16_t style;
  int32_t wipe;  // the reveal's and the hide's direction
  int32_t d0, d1, d2, d3;
};
// The title, "COINS", their number and value, "TIME LIMIT" and the limit, "HIGH SCORE" and the
// score, each ten steps after the one above it; the call to go comes last and wipes from the left.
constexpr CardLine kCard[9] = {
    {224, 128, 1, 1, 100, 20, 300, 40}, {224, 160, 1, 1, 110, 20, 300, 40}, {368, 160, 3, 1, 120, 20, 300, 40},
    {368, 184, 3, 1, 130, 20, 300, 40}, {224, 224, 1, 1, 140, 20, 300, 40}, {368, 224, 3, 1, 150, 20, 300, 40},
    {224, 256, 1, 1, 160, 20, 300, 40}, {368, 256, 3, 1, 170, 20, 300, 40}, {224, 288, 2, 3, 250, 40, 200, 40},
};

}  // namespace

void Game::ShowStageIntro() {
  ResetScreenTexts();
  const Area* area = gg.g_CurrentArea;
  const AreaGroup* group = area ? area->group : nullptr;
  int32_t coins = 0, value = 0;
  if (group) group->CountCoins(&coins, &value, 0);

  char texts[9][ScreenTextSlot::TEXT_CAPACITY] = {};
  if (gg.g_GameMode >= kGameModeDemo) std::snprintf(texts[0], sizeof texts[0], "DEMONSTRATION");
  else if (group) group->BuildStageTitle(texts[0], sizeof texts[0]);
  std::snprintf(texts[1], sizeof texts[1], "COINS");
  std::snprintf(texts[2], sizeof texts[2], "%d", static_cast<int>(coins));
  // A hundred copper coins make a gold one: the value reads as gold with two decimals.
  std::snprintf(texts[3], sizeof texts[3], "%d.%d%d GOLD POINTS", static_cast<int>(value / 100),
                static_cast<int>(value / 10 % 10), static_cast<int>(value % 10));
  std::snprintf(texts[4], sizeof texts[4], "TIME LIMIT");
  FormatTime(texts[5], gg.g_StageTimer.limit);
  std::snprintf(texts[6], sizeof texts[6], "HIGH SCORE");
  std::snprintf(texts[7], sizeof texts[7], "%d", static_cast<int>(GetShownHighScore()));
  std::snprintf(texts[8], sizeof texts[8], "LET;S GO >>");
  for (int32_t i = 0; i < 9; ++i) {
    const CardLine& l = kCard[i];
    textSlots[i].Show({.x = l.x, .y = l.y, .text = texts[i], .style = l.style, .revealWipe = l.wipe, .hideWipe = l.wipe,
                       .wait = l.d0, .reveal = l.d1, .shown = l.d2, .hide = l.d3});
  }
  textPanelShown = 1;
}
