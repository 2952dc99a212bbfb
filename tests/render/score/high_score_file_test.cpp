#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "temp_folder.h"

#include "platform/sys/files.h"
#include "render/high_score_file.h"

namespace {

using score_code::kCodeSize;
using score_code::kPlainSize;

// Encodes any plain text the way the game does, so that tests can build codes the game itself
// would never write.
std::string EncodePlain(const std::string& plain, char check) {
  std::string code = "#";
  code.append(score_code::Group(0, check), 2);
  for (size_t i = 0; i < plain.size(); ++i)
    code.append(score_code::Group(static_cast<int>((i + (check - '0')) % 16), plain[i]), 2);
  return code + "#";
}

// A pair of characters that no alphabet holds.
std::string UnusedGroup() {
  const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (char a : chars)
    for (char b : chars) {
      bool used = false;
      for (int al = 0; al < 16 && !used; ++al)
        for (int c = 0; c < 128 && !used; ++c) {
          const char* g = score_code::Group(al, c);
          used = g[0] == a && g[1] == b;
        }
      if (!used) return std::string{a, b};
    }
  return "";
}

class HighScoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path made = MakeTempFolder("tesari_score_code");
    ASSERT_FALSE(made.empty());
    dir = made.string() + "/";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string FilePath() const { return dir + score_code::kFileName; }
  void WriteRaw(const std::string& bytes) const {
    ASSERT_TRUE(sys::fs::WriteAllAtomic(FilePath(), bytes.data(), bytes.size()));
  }
  std::string ReadRaw() const {
    auto bytes = sys::fs::ReadAll(FilePath());
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  }
  // Reads the file back into values that start out as markers, to see whether they were touched.
  bool ReadBack(int32_t& score, int32_t& difficulty) const {
    score = -7;
    difficulty = -7;
    return score_code::ReadHighScoreFile(dir, score, difficulty) == score_code::ReadResult::kRead;
  }
  std::string dir;
};

TEST_F(HighScoreFileTest, CodeIsHashCheckGroupSixteenGroupsHash) {
  // Before any score is made the file still holds all-zero digits.
  ASSERT_EQ(score_code::WriteHighScoreFile(dir, 0, 0), score_code::WriteResult::kWritten);
  const std::string file = ReadRaw();
  ASSERT_EQ(file.size(), kCodeSize);  // no line end
  const std::string plain = std::string(score_code::kPrefix) + "000000000000";
  const char check = score_code::CheckDigit(plain.c_str());
  unsigned sum = 0;
  for (char ch : plain) sum += static_cast<unsigned char>(ch);
  EXPECT_EQ(check, static_cast<char>('0' + sum % 10));
  EXPECT_EQ(file, EncodePlain(plain, check));
  EXPECT_EQ(file.find('#', 1), kCodeSize - 1);

  // The digits: difficulty two with leading zeros, the score ten.
  const auto text = score_code::MakePlainText(1234567, 2);
  EXPECT_STREQ(text.data(), (std::string(score_code::kPrefix) + "020001234567").c_str());
  EXPECT_STREQ(score_code::MakePlainText(-5, 123).data(),
               (std::string(score_code::kPrefix) + "990000000000").c_str());
}

TEST_F(HighScoreFileTest, RoundTripsScoreAndDifficulty) {
  const int32_t scores[] = {0, 1, 9999, 10000, 123456789, 2147483647};
  const int32_t difficulties[] = {0, 1, 2, 3, 99};
  for (int32_t s : scores)
    for (int32_t d : difficulties) {
      ASSERT_EQ(score_code::WriteHighScoreFile(dir, s, d), score_code::WriteResult::kWritten);
      int32_t score, difficulty;
      ASSERT_TRUE(ReadBack(score, difficulty)) << s << " " << d;
      EXPECT_EQ(score, s);
      EXPECT_EQ(difficulty, d);
    }
}

TEST_F(HighScoreFileTest, BadFilesCountAsNoFile) {
  const std::string good = EncodePlain(score_code::MakePlainText(4321, 2).data(), '4');
  std::string changedGroup = good;
  changedGroup.replace(9, 2, UnusedGroup());
  std::string changedCheck = good;
  changedCheck.replace(1, 2, UnusedGroup());
  std::string noLastHash = good;
  noLastHash[35] = 'x';
  std::string longerFile = good + "trailing bytes are never read";

  struct Case {
    const char* what;
    std::string bytes;
    bool reads;
    int32_t score;
  } const cases[] = {
      {"a group in no alphabet", changedGroup, false, 0},
      {"a check group in no alphabet", changedCheck, false, 0},
      {"a check digit below '0'", EncodePlain(score_code::MakePlainText(5, 1).data(), '/'), false,
       0},
      {"a short file", good.substr(0, 35), false, 0},
      {"an empty file", "", false, 0},
      {"no closing '#'", noLastHash, false, 0},
      // The closing '#' ends the text early; the bytes after it fill the file to its size.
      {"a plain text of 15 characters", EncodePlain("TQ7K01000000001", '0') + "xy", false, 0},
      {"a plain text of 4 characters", EncodePlain("TQ7K", '0') + std::string(24, 'x'), false,
       0},
      {"a letter among the digits", EncodePlain("TQ7K01000000A001", '0'), false, 0},
      {"a value above 2,147,483,647", EncodePlain("TQ7K002147483648", '3'), false, 0},
      {"ten nines", EncodePlain("TQ7K009999999999", '3'), false, 0},
      // Kept lenient: the check digit only picks the alphabets, the prefix is not compared, and
      // reading starts at byte 1 whatever byte 0 is.
      {"a wrong check digit", good, true, 4321},
      {"another prefix", EncodePlain("zzzz020000000077", '9'), true, 77},
      {"no opening '#'", "x" + good.substr(1), true, 4321},
      {"a file longer than the code", longerFile, true, 4321},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteRaw(c.bytes);
    int32_t score, difficulty;
    EXPECT_EQ(ReadBack(score, difficulty), c.reads);
    EXPECT_EQ(score, c.reads ? c.score : -7);  // untouched when it does not read
  }
  std::filesystem::remove(FilePath());
  int32_t score, difficulty;
  EXPECT_FALSE(ReadBack(score, difficulty));
}

TEST_F(HighScoreFileTest, ShortFileIsNotFilledWithAnEarlierReadsBytes) {
  // A long good code, then a file holding only its first part: nothing may be taken from before.
  ASSERT_EQ(score_code::WriteHighScoreFile(dir, 99999, 3), score_code::WriteResult::kWritten);
  int32_t score, difficulty;
  ASSERT_TRUE(ReadBack(score, difficulty));
  const std::string good = ReadRaw();
  WriteRaw(good.substr(0, 20));
  EXPECT_FALSE(ReadBack(score, difficulty));
}

// What the reader found, by what stands under the file's name: a missing or damaged code may be
// written over, something that cannot be read at all is for the caller to keep.
TEST_F(HighScoreFileTest, TheResultTellsNoFileFromNoScoreFromUnreadable) {
  const std::string good = EncodePlain(score_code::MakePlainText(4321, 2).data(), '4');
  struct Case {
    const char* what;
    std::function<void()> make;
    score_code::ReadResult result;
  } const cases[] = {
      {"nothing", [] {}, score_code::ReadResult::kNoFile},
      {"a good code", [&] { WriteRaw(good); }, score_code::ReadResult::kRead},
      {"a cut code", [&] { WriteRaw(good.substr(0, 30)); }, score_code::ReadResult::kNoScore},
      {"an empty file", [&] { WriteRaw(""); }, score_code::ReadResult::kNoScore},
      {"36 bytes of no code", [&] { WriteRaw(std::string(36, 'x')); }, score_code::ReadResult::kNoScore},
      {"a folder", [&] { std::filesystem::create_directory(FilePath()); }, score_code::ReadResult::kUnreadable},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(FilePath().c_str(), 0644), 0); }, score_code::ReadResult::kUnreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(FilePath());
    c.make();
    int32_t score = -7, difficulty = -7;
    std::string error;
    EXPECT_EQ(score_code::ReadHighScoreFile(dir, score, difficulty, &error), c.result);
    const bool read = c.result == score_code::ReadResult::kRead;
    EXPECT_EQ(score, read ? 4321 : -7);
    EXPECT_EQ(difficulty, read ? 2 : -7);
    // The reason, for the caller's word on standard error.
    EXPECT_EQ(!error.empty(), c.result == score_code::ReadResult::kUnreadable) << error;
  }
}

TEST(DecodeScoreCode, LeavesOutUntouchedOnFailureAndKeepsToItsSize) {
  const auto code = score_code::EncodeScoreCode(42, 1);
  const std::string text(code.begin(), code.end());
  char out[kPlainSize + 1];
  std::memset(out, '?', sizeof out);
  EXPECT_EQ(score_code::DecodeScoreCode(1, out, kPlainSize, text.c_str()), 0);  // no room for the end
  EXPECT_EQ(out[0], '?');
  EXPECT_EQ(score_code::DecodeScoreCode(40, out, sizeof out, text.c_str()), 0);  // past the end
  EXPECT_EQ(score_code::DecodeScoreCode(-1, out, sizeof out, text.c_str()), 0);
  EXPECT_EQ(score_code::DecodeScoreCode(35, out, sizeof out, text.c_str()), 0);  // "#" alone
  EXPECT_EQ(out[0], '?');
  ASSERT_EQ(score_code::DecodeScoreCode(1, out, sizeof out, text.c_str()), 1);
  EXPECT_STREQ(out, (std::string(score_code::kPrefix) + "010000000042").c_str());
  // A code whose check group is followed straight away by '#' decodes to an empty text.
  const std::string empty = "#" + std::string(score_code::Group(0, '5'), 2) + "#";
  ASSERT_EQ(score_code::DecodeScoreCode(1, out, sizeof out, empty.c_str()), 1);
  EXPECT_STREQ(out, "");
}

TEST(ParsePlainText, WantsSixteenCharactersWithDigitsAfterThePrefix) {
  struct Case {
    const char* plain;
    bool parses;
    int32_t score, difficulty;
  } const cases[] = {
      {"TQ7K032147483647", true, 2147483647, 3},
      {"abcd990000000000", true, 0, 99},
      {"TQ7K0100000000012", false, 0, 0},
      {"TQ7K010000000001", true, 1, 1},
      {"TQ7K01000000001", false, 0, 0},
      {"TQ7K-10000000001", false, 0, 0},
      {"TQ7K01 000000001", false, 0, 0},
      {"TQ7K014294967296", false, 0, 0},  // 2^32 would wrap to 0 in 32 bits
  };
  for (const auto& c : cases) {
    int32_t score = -7, difficulty = -7;
    EXPECT_EQ(score_code::ParsePlainText(c.plain, score, difficulty), c.parses) << c.plain;
    EXPECT_EQ(score, c.parses ? c.score : -7) << c.plain;
    EXPECT_EQ(difficulty, c.parses ? c.difficulty : -7) << c.plain;
  }
}

TEST_F(HighScoreFileTest, FailedWriteKeepsTheOldFile) {
  ASSERT_EQ(score_code::WriteHighScoreFile(dir, 5555, 1), score_code::WriteResult::kWritten);
  const std::string old = ReadRaw();

  // A file-size limit below the code's size makes the write fail (EFBIG instead of the signal).
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 10;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const auto result = score_code::WriteHighScoreFile(dir, 7777, 2, &error);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(result, score_code::WriteResult::kWriteFailed);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadRaw(), old);
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);  // no temporary left behind

  EXPECT_EQ(score_code::WriteHighScoreFile(dir + "missing/", 1, 1, &error),
            score_code::WriteResult::kCannotCreate);
  EXPECT_FALSE(error.empty());
}

}  // namespace
