/*
 * Checks how points and coins turn into hearts, money, magic and a high score, with no game
 * running. Each Fixture points a ScoreContext at its own progress record, high score and sound
 * recorder, so a rule writes straight into the fields the test then reads. AddPoints is the
 * centre: it counts the thresholds crossed, pays a heart or coins for each and raises the high
 * score. AddCoins reaches the same path through its bonus points. Heal and TallyPointsThisFrame
 * work on plain numbers and need no context.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/score_rules.h"

namespace {

// Records the sounds of a crossing as a string: 'J' the jingle, then '7' a heart, '8' a coin gift.
class RecordingSounds : public score::ScoreSounds {
 public:
  void PlayJingle() override { played += 'J'; }
  // One character per group, which gives a digit only for groups 0 to 9.
  void PlayVoice(int32_t group) override { played += static_cast<char>('0' + group); }
  std::string played;
};

// The context holds pointers into this same object, so build it in place: a copy would still write
// to the first one's fields. The setting's difficulty starts equal to the record's, and a test
// that needs them apart changes it afterwards.
struct Fixture {
  explicit Fixture(int32_t difficulty, int32_t score = 0, int32_t hp = 3, int32_t hpMax = 3) {
    p.difficulty = difficulty;
    p.score = score;
    p.hp = hp;
    p.hpMax = hpMax;
    ctx.progress = &p;
    ctx.hp = &p.hp;
    ctx.hpMax = &p.hpMax;
    ctx.highScore = &highScore;
    ctx.highScoreDifficulty = &highScoreDifficulty;
    ctx.settingDifficulty = difficulty;
    ctx.sounds = &sounds;
  }
  core::ProgressRecord p;
  int32_t highScore = 0;
  int32_t highScoreDifficulty = 0;
  RecordingSounds sounds;
  score::ScoreContext ctx;
};

struct ThresholdCase {
  const char* what;
  int32_t difficulty, score, hp, hpMax, points;
  int32_t wantScore, wantHp, wantMoney;
  const char* wantSounds;
};

// A threshold is crossed when the score reaches a multiple of the step: 5000 on easy, 8000 on
// normal, 10000 otherwise. The jingle sounds once per call, then one voice per threshold. On hard,
// 9990 + 20010 = 30000 crosses three: two hearts take hp from 1 to 3, and the third, with hearts
// full, gives 100 coins, hence "J778".
TEST(ScoreRules, ThresholdsGiveHeartsThenCoinsByDifficulty) {
  const ThresholdCase cases[] = {
      {"easy, one threshold, room for a heart", 1, 4990, 2, 5, 20, 5010, 3, 0, "J7"},
      {"easy, one threshold, hearts full", 1, 4990, 5, 5, 20, 5010, 5, 100, "J8"},
      {"easy, just short of it", 1, 4990, 2, 5, 9, 4999, 2, 0, ""},
      {"easy, landing exactly on it", 1, 4999, 2, 5, 1, 5000, 3, 0, "J7"},
      {"normal uses 8000", 2, 7990, 1, 4, 20, 8010, 2, 0, "J7"},
      {"normal, 5000 is no threshold", 2, 4990, 1, 4, 20, 5010, 1, 0, ""},
      {"hard, three at once: hearts until full, then coins", 3, 9990, 1, 3, 20010, 30000, 3, 100,
       "J778"},
      {"an unknown difficulty counts as hard", 7, 9990, 1, 3, 20, 10010, 2, 0, "J7"},
      {"difficulty 0 counts as hard", 0, 7990, 1, 3, 20, 8010, 1, 0, ""},
      {"points taken away cross nothing", 1, 5010, 2, 5, -20, 4990, 2, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f(c.difficulty, c.score, c.hp, c.hpMax);
    score::AddPoints(f.ctx, c.points);
    EXPECT_EQ(f.p.score, c.wantScore);
    EXPECT_EQ(f.p.hp, c.wantHp);
    EXPECT_EQ(f.p.money, c.wantMoney);
    EXPECT_EQ(f.sounds.played, c.wantSounds);
  }
}

TEST(ScoreRules, ScoreSaturatesInsteadOfWrapping) {
  Fixture f(1, score::kScoreMax - 10, 5, 5);
  score::AddPoints(f.ctx, 1000000);
  EXPECT_EQ(f.p.score, score::kScoreMax);
  EXPECT_EQ(f.highScore, score::kScoreMax);
  // Already at the top: more points change nothing and cross no threshold.
  f.sounds.played.clear();
  score::AddPoints(f.ctx, score::kScoreMax);
  EXPECT_EQ(f.p.score, score::kScoreMax);
  EXPECT_EQ(f.sounds.played, "");

  // From 0 to the top on easy crosses 429496 thresholds; with full hearts every one is a coin
  // gift, and the money saturates as well.
  Fixture g(1, 0, 5, 5);
  // Starting 50 below the limit makes the very first gift of 100 coins hit it, and the later gifts
  // must leave it there.
  g.p.money = score::kScoreMax - 50;
  // A context without sounds is allowed: the crossings are still counted, paid and returned.
  g.ctx.sounds = nullptr;
  EXPECT_EQ(score::AddPoints(g.ctx, score::kScoreMax), score::kScoreMax / 5000);
  EXPECT_EQ(g.p.money, score::kScoreMax);

  // The lower end holds as well, checked while compiling.
  static_assert(score::SaturatingAdd(score::kValueMin, -1) == score::kValueMin);
}

// The score has to exceed the high score, not just equal it: 100 + 50 ties with 150 and leaves the
// stored difficulty at 0, one more point makes 151 and stores 2, the setting's, although the
// record says 1.
TEST(ScoreRules, HighScoreTakesTheDifficultySettingNotTheProgressRecords) {
  Fixture f(1, 100);
  f.highScore = 150;
  f.ctx.settingDifficulty = 2;
  score::AddPoints(f.ctx, 50);  // equal is not a new high score
  EXPECT_EQ(f.highScore, 150);
  EXPECT_EQ(f.highScoreDifficulty, 0);
  score::AddPoints(f.ctx, 1);
  EXPECT_EQ(f.highScore, 151);
  EXPECT_EQ(f.highScoreDifficulty, 2);
}

// The bonus is a flat 100 points per call, not per coin: ten, ten and one coins with it make 300.
// Money counts the coins alone, 10 + 10 + 1 + 5 = 26.
TEST(ScoreRules, CoinsWithBonusAddPointsAndMagicOnlyWithASpirit) {
  Fixture f(2);
  f.p.mp = 79000;
  f.p.mpMax = 80000;
  score::AddCoins(f.ctx, 10, 1);
  EXPECT_EQ(f.p.money, 10);
  EXPECT_EQ(f.p.score, 100);
  EXPECT_EQ(f.p.mp, 79000);  // no spirit with her
  EXPECT_EQ(f.highScore, 100);

  // Slot 3 is the last of the four that count, so this also checks that the search reaches the end
  // of them.
  f.p.spirits[3].kind = core::kEarthSpirit;
  score::AddCoins(f.ctx, 10, 1);
  EXPECT_EQ(f.p.mp, 80000);  // held at the maximum
  f.p.mp = 1000;
  score::AddCoins(f.ctx, 1, 1);
  EXPECT_EQ(f.p.mp, 3000);
  score::AddCoins(f.ctx, 5, 0);  // no bonus: coins only
  EXPECT_EQ(f.p.score, 300);
  EXPECT_EQ(f.p.mp, 3000);
  EXPECT_EQ(f.p.money, 26);

  // A spirit in a slot beyond the four used ones does not count.
  Fixture g(2);
  g.p.mp = 0;
  g.p.mpMax = 80000;
  g.p.spirits[4].kind = core::kWindSpirit;
  score::AddCoins(g.ctx, 1, 1);
  EXPECT_EQ(g.p.mp, 0);

  // The bonus points follow the threshold rule.
  Fixture h(1, 4950, 1, 5);
  score::AddCoins(h.ctx, 1, 1);
  EXPECT_EQ(h.p.hp, 2);
  EXPECT_EQ(h.sounds.played, "J7");
}

// The maximum only decides whether healing happens, not how far it goes: 4 of 5 healed by 3 gives
// 7, while 5 or 6 of 5 stay as they are and return 0. The sum saturates at kScoreMax.
TEST(ScoreRules, HealOnlyBelowTheMaximumAndNotCapped) {
  struct Case {
    int32_t hp, hpMax, n, wantHp, wantResult;
  } const cases[] = {
      {4, 5, 3, 7, 1}, {5, 5, 1, 5, 0}, {6, 5, 1, 6, 0}, {0, 3, 1, 1, 1},
      {score::kScoreMax - 1, score::kScoreMax, 5, score::kScoreMax, 1},
  };
  for (const auto& c : cases) {
    int32_t hp = c.hp;
    EXPECT_EQ(score::Heal(hp, c.hpMax, c.n), c.wantResult) << c.hp << "/" << c.hpMax;
    EXPECT_EQ(hp, c.wantHp) << c.hp << "/" << c.hpMax;
  }
}

TEST(ScoreRules, TallyCountsTenPerFrameAndTheLastFewAtOnce) {
  auto frames = [](int32_t bonus) {
    std::vector<int32_t> counted;
    // The loop ends on the first 0, which the rule must return for an empty or negative bonus;
    // otherwise it would run on.
    while (int32_t n = score::TallyPointsThisFrame(bonus)) {
      counted.push_back(n);
      bonus -= n;
    }
    return counted;
  };
  std::vector<int32_t> want(12, 10);
  want.push_back(5);
  EXPECT_EQ(frames(125), want);
  EXPECT_EQ(frames(7), std::vector<int32_t>{7});
  EXPECT_EQ(frames(10), std::vector<int32_t>{10});
  EXPECT_EQ(frames(11), (std::vector<int32_t>{10, 1}));
  EXPECT_TRUE(frames(0).empty());
  EXPECT_TRUE(frames(-5).empty());
}

}  // namespace
