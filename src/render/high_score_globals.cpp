// The high-score code file on the program-wide state.
#include "render/high_score_file.h"
#include "core/fatal.h"
#include "core/game_globals.h"
#include "texts/score.h"

void WriteScoreCodeFile() {
  const auto result = score_code::WriteHighScoreFile(gg.g_UserDataPath, gg.g_HighScore,
                                                     gg.g_HighScoreDifficulty);
  // A failed or short write keeps last run's file, but the new code would be lost while the game
  // went on as if it were written: it ends the program like a file that cannot be created.
  if (result != score_code::WriteResult::kWritten) ExitWithFatal(texts::score::CANNOT_WRITE);
}

void ReadHighScoreAtStartUp() {
  int32_t score = 0;
  int32_t difficulty = 0;
  // Both stay 0 when the file is missing or unusable.
  score_code::ReadHighScoreFile(gg.g_UserDataPath, score, difficulty);
  gg.g_HighScore = score;
  gg.g_HighScoreDifficulty = difficulty;
}
