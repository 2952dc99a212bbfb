// The heroine's points and coins through the shared score rules: the jingle and
// the system voices are played here, the arithmetic lives in core/score_rules.
#include "actors/player_score.h"

#include "actors/player.h"
#include "core/game_globals.h"
#include "core/sound_list.h"
#include "core/sound_slots.h"
#include "core/voice_bank.h"

namespace {

class GameScoreSounds : public score::ScoreSounds {
 public:
  void PlayJingle() override {
    PlayFromList(SoundSlot(gg.g_SoundSlots, kSoundJingle), 0, 0, 0);
  }
  void PlayVoice(int32_t group) override { PlaySystemVoice(group); }
};

GameScoreSounds g_gameScoreSounds;

}  // namespace

score::ScoreContext PlayerScoreContext(Player& player) {
  score::ScoreContext ctx;
  ctx.progress = player.progress;
  ctx.hp = player.hp;
  ctx.hpMax = player.hpMax;
  ctx.highScore = &gg.g_HighScore;
  ctx.highScoreDifficulty = &gg.g_HighScoreDifficulty;
  // The high score keeps the difficulty setting in force, not the one the game was begun on.
  ctx.settingDifficulty = gg.g_SystemSettings[core::SystemSettings::kDifficulty];
  ctx.sounds = &g_gameScoreSounds;
  return ctx;
}

void Player::AddScore(int32_t points) {
  if (!progress) return;
  score::AddPoints(PlayerScoreContext(*this), points);
}

void Player::AddCoins(int32_t amount, int32_t withBonus) {
  if (!progress) return;
  score::AddCoins(PlayerScoreContext(*this), amount, withBonus);
}
