// The high-score code file on the program-wide state.
#include <string>

#include "render/high_score_file.h"
#include "platform/console_note.h"
#include "core/fatal.h"
#include "core/game_globals.h"
#include "texts/score.h"

void WriteScoreCodeFile() {
  if (gg.g_KeepScoreFile) return;
  std::string error;
  const auto result = score_code::WriteHighScoreFile(gg.g_UserDataPath, gg.g_HighScore,
                                                     gg.g_HighScoreDifficulty, &error);
  // A failed or short write keeps last run's file, but the new code would be lost while the game
  // went on as if it were written: it ends the program like a file that cannot be created.
  if (result != score_code::WriteResult::kWritten) ExitWithFatal(texts::score::CANNOT_WRITE, error);
}

void ReadHighScoreAtStartUp() {
  int32_t score = 0;
  int32_t difficulty = 0;
  std::string error;
  // Both stay 0 when the file is missing or unusable.
  const auto result = score_code::ReadHighScoreFile(gg.g_UserDataPath, score, difficulty, &error);
  gg.g_HighScore = score;
  gg.g_HighScoreDifficulty = difficulty;
  // A code that is there but cannot be read (its permissions, a folder of its name) may carry a
  // better score than this run makes: writing over it would lose it.
  gg.g_KeepScoreFile = result == score_code::ReadResult::kUnreadable;
  if (gg.g_KeepScoreFile)
    WriteConsoleNote("score: " + error + "; no high score is shown and " + score_code::kFileName +
                     " is kept as it is: nothing is written over it in this run");
}
