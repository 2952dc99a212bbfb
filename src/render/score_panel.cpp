// The game object's text slots: the reset between screens, the score panel of a game over, a
// give-up or a time-up, and the two score figures the tally keeps up to date.
#include <cstdio>

#include "render/stage_tally.h"
#include "render/game.h"
#include "core/game_globals.h"

namespace {

constexpr int32_t kIdle = 4, kShown = 2;

struct PanelLine {
  int16_t style;
  int32_t x, y;
  int32_t reveal, hide;
  int32_t d0, d1, d2, d3;
};
// Title, "SCORE", the score, "HIGH SCORE", the high score: each line waits ten steps longer
// than the one above it, so they appear one after another.
constexpr PanelLine kPanel[5] = {
    {3, 256, 160, 1, 3, 100, 20, 350, 40}, {1, 192, 208, 1, 1, 120, 20, 330, 40},
    {3, 336, 208, 1, 1, 130, 20, 320, 40}, {1, 192, 240, 1, 1, 140, 20, 310, 40},
    {3, 336, 240, 1, 1, 150, 20, 300, 40},
};

}  // namespace

void Game::ResetScreenTexts() {
  for (ScreenTextSlot& slot : textSlots) slot.state = slot.endState = kIdle;
  textPanelShown = 0;
  tallyCounting = 0;
}

void Game::ShowScorePanel(const char* title) {
  ResetScreenTexts();
  char scoreText[16], highText[16];
  std::snprintf(scoreText, sizeof scoreText, "% 8d", static_cast<int>(gg.g_Progress.score));
  const int32_t high = gg.g_HighScore > score::kShownHighScoreMin ? gg.g_HighScore : score::kShownHighScoreMin;
  std::snprintf(highText, sizeof highText, "% 8d", static_cast<int>(high));
  const char* texts[5] = {title ? title : "", "SCORE", scoreText, "HIGH SCORE", highText};
  for (int32_t i = 0; i < 5; ++i) {
    const PanelLine& l = kPanel[i];
    textSlots[i].Show({.x = l.x, .y = l.y, .text = texts[i], .style = l.style, .revealWipe = l.reveal,
                       .hideWipe = l.hide, .wait = l.d0, .reveal = l.d1, .shown = l.d2, .hide = l.d3});
  }
  for (ScreenTextSlot& slot : textSlots) slot.endState = kShown;
  textPanelShown = 1;
}

void Game::UpdateScoreTexts() { score::WriteTallyFigures(textSlots, gg.g_Progress.score, gg.g_HighScore); }
