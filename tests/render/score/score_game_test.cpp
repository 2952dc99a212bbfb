#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "actors/player.h"
#include "file_fault_run.h"
#include "platform/sys/files.h"
#include "render/high_score_file.h"
#include "render/screen_text_slot.h"
#include "render/stage_tally.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "temp_folder.h"
#include "texts/score.h"

namespace {

class ScoreGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path made = MakeTempFolder("tesari_score_game");
    ASSERT_FALSE(made.empty());
    dir = made.string() + "/";
    gg.g_UserDataPath = dir;
    gg.g_HighScore = 0;
    gg.g_HighScoreDifficulty = 0;
    gg.g_KeepScoreFile = false;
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
  core::ProgressRecord progress;
  Player player;
};

TEST_F(ScoreGameTest, PlayerScoreUsesItsRecordAndTheDifficultySetting) {
  progress.difficulty = 1;
  progress.score = 4990;
  progress.hp = 4;
  progress.hpMax = 5;
  gg.g_SystemSettings[core::SystemSettings::kDifficulty] = 2;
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

// Runs fn in a child process that permissions bind (root drops to "nobody", whom the folder must
// let in), its standard error into errPath; the child's exit status, -1 when it did not exit.
int RunBoundByPermissions(const std::function<int()>& fn, const std::string& errPath) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen(errPath.c_str(), "w", stderr)) _exit(90);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(91);
    const int status = fn();
    std::fflush(stderr);  // _exit flushes nothing
    _exit(status);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The start-up cannot read the code file (its permissions, a folder of its name): the run shows
// no high score and says so on standard error, and its writes leave the file as it was, so that
// a better score of an earlier run is not lost to the codes of this one. A code the start-up
// read, or none at all, is written as before.
TEST_F(ScoreGameTest, ACodeFileThatCannotBeReadIsKeptForTheWholeRun) {
  const std::string path = dir + score_code::kFileName, err = dir + "err.txt";
  ASSERT_EQ(chmod(dir.c_str(), 0777), 0);  // the child, bound by permissions, writes here
  ASSERT_EQ(score_code::WriteHighScoreFile(dir, 4321, 3), score_code::WriteResult::kWritten);
  const auto code = sys::fs::ReadAll(path);
  ASSERT_TRUE(code);
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  // The child's status: 1 when it took a high score from the file it cannot read.
  const auto startAndClearAStage = [] {
    ReadHighScoreAtStartUp();
    if (gg.g_HighScore != 0 || gg.g_HighScoreDifficulty != 0) return 1;
    gg.g_HighScore = 2390;
    WriteScoreCodeFile();
    WriteScoreCodeFile();
    return 0;
  };
  EXPECT_EQ(RunBoundByPermissions(startAndClearAStage, err), 0);
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);
  EXPECT_EQ(sys::fs::ReadAll(path), code);
  std::string said;
  if (const auto bytes = sys::fs::ReadAll(err)) said.assign(bytes->begin(), bytes->end());
  EXPECT_NE(said.find(score_code::kFileName), std::string::npos) << said;
  EXPECT_NE(said.find("kept"), std::string::npos) << said;

  // A folder of the file's name, in this process.
  ASSERT_TRUE(std::filesystem::remove(path));
  ASSERT_TRUE(std::filesystem::create_directory(path));
  testing::internal::CaptureStderr();
  ReadHighScoreAtStartUp();
  said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(gg.g_KeepScoreFile);
  EXPECT_NE(said.find(score_code::kFileName), std::string::npos) << said;
  gg.g_HighScore = 2390;
  WriteScoreCodeFile();
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_TRUE(gg.g_FatalMessage.empty());

  // Once the file reads again, a start-up takes it and the run writes its own.
  ASSERT_TRUE(std::filesystem::remove(path));
  ASSERT_TRUE(sys::fs::WriteAllAtomic(path, code->data(), code->size()));
  testing::internal::CaptureStderr();
  ReadHighScoreAtStartUp();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(gg.g_KeepScoreFile);
  EXPECT_EQ(gg.g_HighScore, 4321);
  gg.g_HighScore = 5000;
  WriteScoreCodeFile();
  int32_t score = 0, difficulty = 0;
  EXPECT_EQ(score_code::ReadHighScoreFile(dir, score, difficulty), score_code::ReadResult::kRead);
  EXPECT_EQ(score, 5000);
}

TEST_F(ScoreGameTest, CannotCreateTheFileEndsTheProgram) {
  gg.g_UserDataPath = dir + "no such folder/";
  EXPECT_EXIT(WriteScoreCodeFile(), ::testing::ExitedWithCode(1), "");
}

TEST_F(ScoreGameTest, AnyFailedWriteEndsTheProgramAndKeepsLastRunsCode) {
  for (bool oldFile : {true, false}) {
    SCOPED_TRACE(oldFile ? "over last run's code" : "with none");
    std::filesystem::remove(dir + score_code::kFileName);
    if (oldFile) {
      gg.g_HighScore = 5555;
      WriteScoreCodeFile();
    }
    gg.g_HighScore = 7777;
    fault_run::Writer w;
    w.folder = dir;
    w.file = score_code::kFileName;
    w.run = [] { WriteScoreCodeFile(); };
    w.fatalText = [] { return gg.g_FatalMessage; };
    w.fatalDetail = [] { return gg.g_FatalDetail; };
    // A failed or short write ends the program like a failed create: the new code is not lost
    // while the game goes on as if it were kept.
    w.expectFailure = [](const fault_run::End& end) {
      EXPECT_EQ(end.status, 1);
      EXPECT_EQ(end.fatal, texts::score::CANNOT_WRITE);
    };
    w.readBack = [] {
      const int32_t running = gg.g_HighScore;
      ReadHighScoreAtStartUp();
      const std::string read = std::to_string(gg.g_HighScore);
      gg.g_HighScore = running;
      return read;
    };
    fault_run::ExpectWholeOrNothing(w);
  }
}

// The panel as the stage-clear scene leaves it: the score figure fully shown, the rest idle.
struct TallyFixture {
  TallyFixture() {
    slots[score::kScoreFigureSlot].state = 2;
    ctx.progress = &progress;
    ctx.hp = &progress.hp;
    ctx.hpMax = &progress.hpMax;
    ctx.highScore = &highScore;
    ctx.highScoreDifficulty = &highScoreDifficulty;
  }
  ScreenTextSlot slots[score::kTallySlots];
  core::ProgressRecord progress;
  int32_t highScore = 0, highScoreDifficulty = 0;
  int32_t counting = 1, bonus = 0;
  score::ScoreContext ctx;
};

TEST(StageTally, CountsTenPerFrameAfterTheRevealThenTheRest) {
  TallyFixture f;
  f.progress.score = 1000;
  f.bonus = 125;
  f.slots[score::kScoreFigureSlot].state = 1;  // still revealing: nothing counted yet
  EXPECT_EQ(score::TallyStep(f.counting, f.bonus, f.slots, f.ctx), 0);
  EXPECT_EQ(f.bonus, 125);
  f.slots[score::kScoreFigureSlot].state = 2;
  EXPECT_EQ(score::TallyStep(f.counting, f.bonus, f.slots, f.ctx), 0);
  EXPECT_EQ(f.bonus, 115);
  EXPECT_EQ(f.progress.score, 1010);
  EXPECT_STREQ(f.slots[score::kScoreFigureSlot].text, "    1010");
  EXPECT_STREQ(f.slots[score::kHighScoreFigureSlot].text, "   10000");  // shown as at least 10000
  for (int frame = 2; frame <= 12; ++frame) score::TallyStep(f.counting, f.bonus, f.slots, f.ctx);
  EXPECT_EQ(f.bonus, 5);
  score::TallyStep(f.counting, f.bonus, f.slots, f.ctx);
  EXPECT_EQ(f.bonus, 0);
  EXPECT_EQ(f.progress.score, 1125);
  EXPECT_EQ(f.highScore, 1125);

  f.slots[score::kScoreFigureSlot].state = 4;  // the panel has gone: finished
  EXPECT_EQ(score::TallyStep(f.counting, f.bonus, f.slots, f.ctx), 1);
  EXPECT_EQ(f.progress.score, 1125);
}

TEST(StageTally, PanelEndingEarlyAddsTheRestAndCrossesThresholds) {
  TallyFixture f;
  f.progress.difficulty = 1;
  f.progress.score = 4000;
  f.progress.hp = 2;
  f.progress.hpMax = 5;
  f.highScore = 20000;
  f.bonus = 2000;
  f.slots[score::kScoreFigureSlot].state = 4;
  EXPECT_EQ(score::TallyStep(f.counting, f.bonus, f.slots, f.ctx), 1);
  EXPECT_EQ(f.bonus, 0);
  EXPECT_EQ(f.progress.score, 6000);
  EXPECT_EQ(f.progress.hp, 3);
  EXPECT_STREQ(f.slots[score::kScoreFigureSlot].text, "    6000");
  EXPECT_STREQ(f.slots[score::kHighScoreFigureSlot].text, "   20000");

  // Another slot still busy keeps the panel up; without counting nothing is added.
  TallyFixture g;
  g.counting = 0;
  g.bonus = 50;
  g.slots[3].state = 3;
  g.slots[score::kScoreFigureSlot].state = 4;
  EXPECT_EQ(score::TallyStep(g.counting, g.bonus, g.slots, g.ctx), 0);
  g.slots[3].state = 4;
  EXPECT_EQ(score::TallyStep(g.counting, g.bonus, g.slots, g.ctx), 1);
  EXPECT_EQ(g.progress.score, 0);
  EXPECT_EQ(g.bonus, 50);
}

TEST_F(ScoreGameTest, TallyStageBonusCountsIntoTheHeroinesScore) {
  Game game;
  ScreenTextSlot slots[score::kTallySlots];
  slots[score::kScoreFigureSlot].state = 2;
  game.tallyCounting = 1;
  game.tallyBonus = 30;
  progress.score = 100;
  EXPECT_EQ(TallyStageBonus(game, slots, player), 0);
  EXPECT_EQ(game.tallyBonus, 20);
  EXPECT_EQ(progress.score, 110);
  EXPECT_EQ(gg.g_HighScore, 110);
}

}  // namespace
