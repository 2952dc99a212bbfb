// The stage-clear tally after the goal of a timed stage: the coins taken and the time left are
// worth a bonus by the difficulty, shown line by line on the score panel and counted into the
// score; the advance input counts the rest at once.
#include <cstdio>

#include "actors/player.h"
#include "actors/spirits.h"
#include "scene/events/event_runner.h"
#include "scene/builtin/stage_bonus.h"
#include "core/bgm.h"
#include "render/game.h"
#include "core/game_globals.h"
#include "core/play_loop_hooks.h"
#include "render/screen_text_slot.h"
#include "world/area.h"
#include "world/entity_pools.h"
#include "world/stage_record.h"

namespace {


// The worth of one coin by the share of the group's coins taken (rows: all, 90 %, 80 %, 70 %,
// 60 % or more, less) and the difficulty (columns: 3, 2, 1).
constexpr int32_t kCoinRank[6][3] = {{100, 80, 60}, {90, 70, 50}, {80, 60, 40}, {70, 50, 30}, {60, 40, 20}, {50, 30, 10}};
// The worth of a whole second left on the stage timer, by difficulty 3, 2, 1.
constexpr int32_t kSecondValue[3] = {50, 30, 10};

// Any difficulty but 1 and 2 counts as 3.
int DifficultyColumn(int32_t difficulty) { return difficulty == 2 ? 1 : difficulty == 1 ? 2 : 0; }

int CoinRankRow(int32_t percent) {
  if (percent >= 100) return 0;
  if (percent >= 90) return 1;
  if (percent >= 80) return 2;
  if (percent >= 70) return 3;
  if (percent >= 60) return 4;
  return 5;
}

struct PanelLine {
  int32_t x, y;
  int16_t style;
  int32_t first, second;
};
constexpr PanelLine kLines[15] = {
    {192, 64, 2, 100, 40},   {192, 128, 1, 120, 20}, {352, 128, 3, 130, 20}, {192, 160, 1, 140, 20},
    {352, 160, 3, 150, 20},  {192, 192, 1, 160, 20}, {352, 192, 3, 170, 20}, {192, 224, 1, 180, 20},
    {352, 224, 3, 190, 20},  {192, 272, 2, 200, 20}, {352, 272, 3, 210, 20}, {192, 304, 2, 220, 20},
    {352, 304, 3, 230, 20},  {192, 352, 2, 240, 20}, {352, 352, 3, 250, 20},
};

}  // namespace

StageBonus ComputeStageBonus(int32_t taken, int32_t total, int32_t timerOn, int32_t stepsLeft, int32_t difficulty) {
  StageBonus b;
  b.taken = taken;
  b.total = total;
  const int column = DifficultyColumn(difficulty);
  if (total > 0) {
    b.percent = taken * 100 / total;
    b.coinValue = kCoinRank[CoinRankRow(b.percent)][column];
    b.coinBonus = b.coinValue * taken;
  }
  if (timerOn) {
    b.secondValue = kSecondValue[column];
    b.timeBonus = (stepsLeft > 0 ? stepsLeft : 0) / 100 * b.secondValue;
  }
  b.totalBonus = b.coinBonus + b.timeBonus;
  return b;
}

int32_t EventRunner::RunStageClearScene() {
  SetSpiritState(1, 0);
  PlayMusic(gg.g_GameMode == kGameModeSilentDemo ? nullptr : gg.g_MusicSlots[kTuneStageClear], 0);
  playing_.musicPoll = 0;
  if (Player* p = GetPlayer()) {
    // Her own pose holds her still for the tally.
    p->SetAction(HeroineState::kStageClearPose);
  }
  staging_.hudHidden = 1;
  Game* game = gg.g_Game;
  if (!game) return 0;
  game->ResetScreenTexts();

  int32_t total = 0, taken = 0, value = 0;
  const Area* area = gg.g_CurrentArea;
  const AreaGroup* group = area ? area->group : nullptr;
  if (group) {
    group->CountCoins(&total, &value, 0);
    group->CountCoins(&taken, &value, 1);
  }
  const StageTimer& timer = gg.g_StageTimer;
  const StageBonus b = ComputeStageBonus(taken, total, timer.on, timer.stepsLeft, gg.g_Difficulty);

  char texts[15][64] = {};
  std::snprintf(texts[0], sizeof texts[0], "STAGE %s CLEAR>>", group ? group->name : "");
  std::snprintf(texts[1], sizeof texts[1], "GET COIN");
  std::snprintf(texts[2], sizeof texts[2], "%d / %d ... %d@", static_cast<int>(b.taken), static_cast<int>(b.total),
                static_cast<int>(b.percent));
  std::snprintf(texts[3], sizeof texts[3], "COIN BONUS <%d", static_cast<int>(b.coinValue));
  std::snprintf(texts[4], sizeof texts[4], "% 8d", static_cast<int>(b.coinBonus));
  std::snprintf(texts[5], sizeof texts[5], "TIME");
  FormatTime(texts[6], timer.on ? timer.stepsLeft : 0);
  std::snprintf(texts[7], sizeof texts[7], "TIME BONUS <%d", static_cast<int>(b.secondValue));
  std::snprintf(texts[8], sizeof texts[8], "% 8d", static_cast<int>(b.timeBonus));
  std::snprintf(texts[9], sizeof texts[9], "TOTAL BONUS");
  std::snprintf(texts[10], sizeof texts[10], "% 8d", static_cast<int>(b.totalBonus));
  std::snprintf(texts[11], sizeof texts[11], "SCORE");
  std::snprintf(texts[12], sizeof texts[12], "0");
  std::snprintf(texts[13], sizeof texts[13], "HIGH SCORE");
  std::snprintf(texts[14], sizeof texts[14], "0");
  for (int i = 0; i < 15; ++i) {
    const PanelLine& l = kLines[i];
    game->textSlots[i].Show({.x = l.x, .y = l.y, .text = texts[i], .style = l.style, .revealWipe = 1, .hideWipe = 1,
                             .wait = l.first, .reveal = l.second, .shown = 800, .hide = 40});
  }

  game->tallyBonus = b.totalBonus;
  game->tallyCounting = 1;
  game->UpdateScoreTexts();
  game->textPanelShown = 1;
  playing_.waitState = WaitState::kTally;
  RunFrames();
  Hooks().WriteScoreCodeFile();
  return 0;
}
