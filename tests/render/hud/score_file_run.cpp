// One run of the game's high-score code file on a fresh process: "write FOLDER SCORE DIFFICULTY"
// stores a high score the way the game does at a new record, "read FOLDER" reads it back the way
// start-up does and prints "SCORE DIFFICULTY".
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "render/high_score_file.h"
#include "core/game_globals.h"

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "write") == 0) {
    gg.g_UserDataPath = argv[2];
    gg.g_HighScore = std::atoi(argv[3]);
    gg.g_HighScoreDifficulty = std::atoi(argv[4]);
    WriteScoreCodeFile();
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "read") == 0) {
    gg.g_UserDataPath = argv[2];
    gg.g_HighScore = -1;
    gg.g_HighScoreDifficulty = -1;
    ReadHighScoreAtStartUp();
    std::printf("%d %d\n", gg.g_HighScore, gg.g_HighScoreDifficulty);
    return 0;
  }
  std::fprintf(stderr, "usage: score_file_run write FOLDER SCORE DIFFICULTY | read FOLDER\n");
  return 2;
}
