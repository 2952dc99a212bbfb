#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "actors/player.h"
#include "platform/sys/files.h"
#include "render/high_score_file.h"
#include "shell/game_globals.h"

namespace {

class ScoreGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/score_game_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = std::string(pattern) + "/";
    gg.g_UserDataPath = dir;
    gg.g_HighScore = 0;
    gg.g_HighScoreDifficulty = 0;
    gg.g_SystemSettings = {};
    progress = {};
    player.progress = &progress;
    player.hp = &progress.hp;
    player.hpMax = &progress.hpMax;
  }
  void TearDown() override {
    gg.g_UserDataPath.clear();
    std::filesystem::remove_all(dir);
  }
  std::string dir;
  shell::ProgressRecord progress;
  Player player;
};

TEST_F(ScoreGameTest, PlayerScoreUsesItsRecordAndTheDifficultySetting) {
  progress.difficulty = 1;
  progress.score = 4990;
  progress.hp = 4;
  progress.hpMax = 5;
  gg.g_SystemSettings[shell::SystemSettings::kDifficulty] = 2;
  player.AddScore(20);  // no sounds are loaded: the jingle and the voice are skipped quietly
  EXPECT_EQ(progress.score, 5010);
  EXPECT_EQ(progress.hp, 5);
  EXPECT_EQ(gg.g_HighScore, 5010);
  EXPECT_EQ(gg.g_HighScoreDifficulty, 2);

  player.AddCoins(10, 1);
  EXPECT_EQ(progress.money, 10);
  EXPECT_EQ(progress.score, 5110);

  Player loose;  // without a record nothing happens
  loose.AddScore(100);
  loose.AddCoins(1, 1);
  EXPECT_EQ(gg.g_HighScore, 5110);
}

TEST_F(ScoreGameTest, HealWorksOnActorsOnly) {
  progress.hp = 4;
  progress.hpMax = 5;
  EXPECT_EQ(player.Heal(3), 1);
  EXPECT_EQ(progress.hp, 7);
  EXPECT_EQ(player.Heal(1), 0);

  Entity plain;
  plain.Reset();
  EXPECT_EQ(plain.Heal(1), 0);
  Player noHp;
  EXPECT_EQ(noHp.Heal(1), 0);
}

TEST_F(ScoreGameTest, StartUpReadRestoresScoreAndDifficulty) {
  gg.g_HighScore = 87654;
  gg.g_HighScoreDifficulty = 3;
  WriteScoreCodeFile();
  gg.g_HighScore = 1;
  gg.g_HighScoreDifficulty = 1;
  ReadHighScoreAtStartUp();
  EXPECT_EQ(gg.g_HighScore, 87654);
  EXPECT_EQ(gg.g_HighScoreDifficulty, 3);  // so the next write keeps it

  // An unusable file starts the run from nothing.
  const std::string bad = "#not a code at all, thirty-six bytes";
  ASSERT_TRUE(sys::fs::WriteAllAtomic(dir + score_code::kFileName, bad.data(), bad.size()));
  ReadHighScoreAtStartUp();
  EXPECT_EQ(gg.g_HighScore, 0);
  EXPECT_EQ(gg.g_HighScoreDifficulty, 0);
}

TEST_F(ScoreGameTest, CannotCreateTheFileEndsTheProgram) {
  gg.g_UserDataPath = dir + "no such folder/";
  EXPECT_EXIT(WriteScoreCodeFile(), ::testing::ExitedWithCode(1), "");
}

}  // namespace
