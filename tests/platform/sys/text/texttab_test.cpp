// texttab's refusals, run as the build runs it: a bad table stops the build with file:line and
// the cause, and leaves no header behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "runner/program_run.h"

namespace {

namespace fs = std::filesystem;

// The tool's exit status and what it printed, with standard output and standard error in one
// string.
struct ToolRun {
  int status;
  std::string output;
};

class TexttabTest : public ::testing::Test {
 protected:
  // The folder carries the test's name so that two tests do not share files. Removing it first
  // clears what an interrupted run left behind.
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) /
           ("texttab_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  ToolRun Compile(const std::string& table) {
    fs::path in = dir_ / "bad.txt";
    // Binary mode passes CR-LF and the byte-order mark through unchanged. The stream is a
    // temporary, so the file is flushed and closed at the end of this statement, before the tool
    // opens it.
    std::ofstream(in, std::ios::binary) << table;
    const fs::path said = dir_ / "said.txt";
    const program_run::Result ran = program_run::Run(
        {.args = {TEXTTAB_PATH, in.string(), Header().string(), "bad"}, .out = said, .err = said});
    std::ifstream text(said, std::ios::binary);
    std::stringstream output;
    output << text.rdbuf();
    return {ran.status, output.str()};
  }
  fs::path Header() const { return dir_ / "bad.h"; }

  fs::path dir_;
};

TEST_F(TexttabTest, BadTablesNameFileLineAndCause) {
  const struct {
    const char* what;
    std::string table;
    std::string message;  // expected after "bad.txt:"
  } cases[] = {
      // A Hangul syllable and an emoji have no CP932 code.
      {"unmappable", "OK = fine\n# comment\n\nBAD = ab\xED\x95\x9C\n", "4: '\xED\x95\x9C' (U+D55C) has no CP932 code"},
      {"emoji", "BAD = \xF0\x9F\x98\x80\n", "1: '\xF0\x9F\x98\x80' (U+1F600) has no CP932 code"},
      {"duplicate key", "A = one\nB = two\nA = three\n", "3: duplicate key A"},
      {"no equals sign", "A = one\njust text\n", "2: expected KEY = text"},
      {"key not an identifier", "1ABC = x\n", "1: the key '1ABC' is not an identifier"},
      {"key with a blank", "MY KEY = x\n", "1: the key 'MY KEY' is not an identifier"},
      {"unknown escape", "A = \\q\n", "1: unknown escape \\q"},
      {"short hex escape", "A = \\x4\n", "1: \\x needs two hex digits"},
      {"bad UTF-8", "A = \xE3\x81\n", "1: the text is not valid UTF-8"},
      {"continuation at the end", "A = one \\", "1: the last line ends in a continuation"},
      {"unclosed quote", "A = \"  one\n", "1: the quoted text has no closing quote"},
      {"text after a quote", "A = \"one\" two\n", "1: text after the closing quote"},
      {"error after a continuation", "A = one \\\n two\nB = \\q\n", "3: unknown escape"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A header written by one case must not make the following cases fail, so each starts without
    // one.
    fs::remove(Header());
    ToolRun run = Compile(c.table);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("bad.txt:" + c.message), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(Header()));
  }
}

TEST_F(TexttabTest, GoodTableWritesTheHeader) {
  ToolRun run = Compile("\xEF\xBB\xBFKEY = x\r\n");  // a byte-order mark and CR-LF are accepted
  EXPECT_EQ(run.status, 0) << run.output;
  std::ifstream h(Header());
  std::string text((std::istreambuf_iterator<char>(h)), std::istreambuf_iterator<char>());
  // The namespace's last part is the tool's fourth argument, which Compile gives as "bad".
  EXPECT_NE(text.find("namespace texts::bad {"), std::string::npos);
  // The closing quote directly after x shows that the carriage return did not become part of the
  // text.
  EXPECT_NE(text.find("inline constexpr char KEY[] = \"x\";"), std::string::npos) << text;
}

}  // namespace
