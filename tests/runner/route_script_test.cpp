// The route language: its lines read into commands, refused with the file and line, and its
// conditions read against a state object as the runner writes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sys/keycodes.h"
#include "runner/route_script.h"

namespace runner {
namespace {

// A flattened state file read as a state: an event flag not written is 0 (the file leaves out
// the flags that hold 0); any other missing path is absent.
PathReader ReaderOf(const StateValues& state) {
  // The reader keeps a reference to the state, not a copy, so the state must outlive it. Each
  // comma expression stores the number first and then returns kValue; on kAbsent the caller's
  // value is left untouched.
  return [&state](const std::string& path, int64_t& value) {
    if (auto it = state.find(path); it != state.end()) return value = it->second, PathRead::kValue;
    // rfind with position 0 matches only at the start, so this is a prefix test. It comes after
    // the lookup so that a flag which is written keeps its own number: with flags.5 stored as 1,
    // flags.5 reads 1 and flags.6 reads 0.
    if (path.rfind("flags.", 0) == 0) return value = 0, PathRead::kValue;
    return PathRead::kAbsent;
  };
}

// A refused text is reported here with its error, but the calling test runs on, because a fatal
// assertion cannot be used in a function that returns a value. Check the size of the result before
// indexing into it.
std::vector<RouteCommand> Parse(const std::string& text) {
  std::vector<RouteCommand> out;
  std::string error;
  EXPECT_TRUE(ParseRoute(text, "r.route", out, error)) << error;
  return out;
}

TEST(RouteScript, ReadsEveryCommand) {
  const auto cmds = Parse(
      "# a comment\n"
      "\n"
      "hold RIGHT\r\n"
      "  release C\n"
      "tap X\n"
      "wait 250\n"
      "until heroine.x >= 3200 and area == 10100 within 9000\n"
      "until flags.12 != 0\n"
      "expect timer.stepsLeft > 0\n"
      "choose 3\n"
      "advance on\n"
      "advance off\n"
      "while boss.hp > 0 or area == 1 play parts/round.route\n"
      "while boss.hp > 0 within 5000 play round.route\n"
      "repeat 40 play round.route\n");
  // Fifteen lines go in and thirteen commands come out, since the comment and the blank line give
  // none. The assertion is fatal because the checks below index up to 12.
  ASSERT_EQ(cmds.size(), 13u);
  EXPECT_EQ(cmds[0].verb, RouteVerb::kHold);
  EXPECT_EQ(cmds[0].key, static_cast<uint32_t>(sys::key::CodeFromScriptName("RIGHT")));
  EXPECT_EQ(cmds[0].line, 3u);
  // The kept text has lost its line end, the carriage return of a CRLF file included.
  EXPECT_EQ(cmds[0].text, "hold RIGHT");
  EXPECT_EQ(cmds[1].verb, RouteVerb::kRelease);
  EXPECT_EQ(cmds[2].verb, RouteVerb::kTap);
  EXPECT_EQ(cmds[3].verb, RouteVerb::kWait);
  EXPECT_EQ(cmds[3].number, 250);
  ASSERT_EQ(cmds[4].condition.all.size(), 2u);
  // For until and while, number holds the time limit in milliseconds: the one after within, or the
  // verb's default when none is written.
  EXPECT_EQ(cmds[4].number, 9000);
  EXPECT_EQ(cmds[4].condition.all[0].path, "heroine.x");
  EXPECT_EQ(cmds[4].condition.all[0].op, CompareOp::kGreaterEqual);
  EXPECT_EQ(cmds[4].condition.all[1].value, 10100);
  EXPECT_EQ(cmds[5].number, kDefaultUntilMs);
  EXPECT_EQ(cmds[5].condition.all[0].op, CompareOp::kNotEqual);
  EXPECT_EQ(cmds[6].verb, RouteVerb::kExpect);
  EXPECT_EQ(cmds[7].verb, RouteVerb::kChoose);
  EXPECT_EQ(cmds[7].number, 3);
  // The on and off of advance are carried in number as 1 and 0.
  EXPECT_EQ(cmds[8].number, 1);
  EXPECT_EQ(cmds[9].number, 0);
  EXPECT_EQ(cmds[10].verb, RouteVerb::kWhile);
  EXPECT_EQ(cmds[10].number, kDefaultWhileMs);
  EXPECT_EQ(cmds[10].path, "parts/round.route");
  // The comparisons before the first "or" go into all, and what follows an "or" becomes a clause
  // of orElse. Here boss.hp > 0 is in all and area == 1 is the one clause.
  EXPECT_EQ(cmds[10].condition.orElse.size(), 1u);
  EXPECT_EQ(cmds[11].number, 5000);
  ASSERT_EQ(cmds[11].condition.all.size(), 1u);
  EXPECT_EQ(cmds[12].verb, RouteVerb::kRepeat);
  // For repeat, number counts rounds, not milliseconds.
  EXPECT_EQ(cmds[12].number, 40);
  EXPECT_EQ(cmds[12].path, "round.route");
}

struct BadLine {
  const char* text;
  const char* reason;  // part of the message
};

TEST(RouteScript, RefusesBadLinesWithFileAndLine) {
  // Several rows sit one step outside a limit, such as 2147483648, 2000000001, 100001 and
  // 4294967296, so a bound that slips by one shows up here. Change a limit in the parser and its
  // row together.
  const BadLine cases[] = {
      {"hold NOSUCHKEY", "unknown key name 'NOSUCHKEY'"},
      {"hold", "takes one key name"},
      {"wait soon", "wait takes a number"},
      {"wait -5", "wait takes a number"},
      {"until heroine.x > ", "PATH OP NUMBER"},
      {"until heroine.x => 5", "unknown comparison '=>'"},
      {"until heroine.x > far", "expected a number"},
      {"until area == 1 area == 2", "expected 'and'"},
      {"until area == 1 or", "nothing after 'or'"},
      {"until or area == 1", "PATH OP NUMBER"},
      {"if area == 1", "if takes a condition, then play"},
      {"if play x.route", "if takes a condition, then play"},
      {"until area == 1 and", "nothing after 'and'"},
      {"until area == 1 within 0", "within takes"},
      {"expect", "PATH OP NUMBER"},
      {"choose", "choose takes"},
      // A row's value is 32 bits: 4294967397 would wrap to 101, the title's new game.
      {"choose 4294967397", "choose takes a menu row's value (-2147483648..2147483647)"},
      {"choose 2147483648", "choose takes a menu row's value"},
      {"choose -2147483649", "choose takes a menu row's value"},
      {"wait 2000000001", "wait takes a number of milliseconds (0..2000000000)"},
      {"until area == 1 within 2000000001", "within takes a number of milliseconds (1..2000000000)"},
      {"while area == 1 within 9999999999 play x.route", "within takes a number of milliseconds"},
      {"advance maybe", "advance takes on or off"},
      {"jump", "unknown command 'jump'"},
      {"seed", "seed takes a number"},
      {"seed -1", "seed takes a number"},
      {"seed 4294967296", "seed takes a number"},
      {"while area == 1", "while takes a condition, then play"},
      {"while area == 1 within 0 play x.route", "within takes"},
      {"repeat 0 play x.route", "repeat takes 1 to 100000 rounds"},
      {"repeat 100001 play x.route", "repeat takes 1 to 100000 rounds"},
      {"repeat many play x.route", "repeat takes 1 to"},
      {"repeat 3 x.route", "repeat takes a number of rounds, then play"},
      {"expect heroine..x == 1", "'heroine..x' is not a state path"},
      {"expect heroine.x\" == 1", "is not a state path"},
  };
  for (const BadLine& c : cases) {
    std::vector<RouteCommand> out;
    std::string error;
    EXPECT_FALSE(ParseRoute(std::string("# first\nwait 1\n") + c.text + "\n", "r.route", out, error)) << c.text;
    EXPECT_EQ(error.rfind("r.route:3: ", 0), 0u) << error;
    // The reason is looked for anywhere in the message, so a row may give just the fragment that
    // tells its refusal from others.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
  }
}

// A line of any length is quoted in a message of a few hundred bytes at most.
TEST(RouteScript, MessagesQuoteLongInputCut) {
  const std::string huge(1 << 20, 'Q');
  // The long word stands in turn as a key name, a command, a number and the place where a joining
  // word belongs, so each of these messages has to cut it.
  for (const std::string& line : {"hold " + huge, huge, "until area == " + huge, "until a == 1 " + huge + " b == 2"}) {
    std::vector<RouteCommand> out;
    std::string error;
    EXPECT_FALSE(ParseRoute(line + "\n", "r.route", out, error));
    EXPECT_LT(error.size(), 400u) << error.substr(0, 100);
    // The whole size, 1048576 bytes for the bare word, is still told after the cut. Only its first
    // digits are matched.
    EXPECT_NE(error.find("(1048"), std::string::npos) << error.substr(0, 200);
  }
  std::vector<RouteCommand> out;
  std::string error;
  // Length alone is no reason to refuse: 5000 trailing blanks are dropped from the kept text and
  // the line parses.
  ASSERT_TRUE(ParseRoute("until area == 1 or area == 2" + std::string(5000, ' ') + "\n", "r.route", out, error));
  EXPECT_EQ(out[0].text, "until area == 1 or area == 2");
}

// Bytes that are no UTF-8 are quoted as \xNN, and a cut falls between characters: a message
// about a route of any bytes is text a terminal shows as it is.
TEST(RouteScript, MessagesQuoteGarbageAsEscapes) {
  struct Case {
    std::string line, quoted;
  };
  // With the two-byte character after it the name is 41 bytes long. A cut at 40 would split that
  // character, so the quote ends after the 39 letters.
  const std::string a39(39, 'a');
  const Case cases[] = {
      {"\xff\xfe\x80 Z", "unknown command '\\xFF\\xFE\\x80'"},
      {"hold \xe2\x82", "unknown key name '\\xE2\\x82'"},          // cut short
      {"hold \xed\xa0\x80", "unknown key name '\\xED\\xA0\\x80'"},  // a surrogate
      {"hold \xc0\xaf", "unknown key name '\\xC0\\xAF'"},          // an overlong '/'
      {"hold \xc3\xa9t\xc3\xa9", "unknown key name '\xc3\xa9t\xc3\xa9'"},  // good UTF-8 stays
      {"hold " + a39 + "\xc3\xa9", "unknown key name '" + a39 + "... (41 bytes)'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quoted);
    std::vector<RouteCommand> out;
    std::string error;
    EXPECT_FALSE(ParseRoute(c.line + "\n", "r.route", out, error));
    // The match is anchored at the start of the message but not at its end, so more words may
    // follow the quote.
    EXPECT_EQ(error.rfind("r.route:1: " + c.quoted, 0), 0u) << error;
  }
}

TEST(RouteScript, FlattensTheStateObject) {
  StateValues v;
  ASSERT_TRUE(FlattenState(
      "{\"ms\": 10, \"heroine\": {\"x\": -1234, \"hp\": 3}, \"camera\": {}, \"flags\": {\"12\": 2},\n"
      " \"spirits\": [{\"kind\": 7010, \"pact\": 1}, {\"kind\": 0}], \"inventory\": [], \"boss\": null,\n"
      " \"name\": \"a \\\"b\\\" c\", \"on\": true, \"off\": false, \"transition\": [0, 10101]}\n",
      v));
  // Using at() makes a missing path throw and fail the test, where operator[] would insert a 0 and
  // hide it.
  EXPECT_EQ(v.at("ms"), 10);
  EXPECT_EQ(v.at("heroine.x"), -1234);
  EXPECT_EQ(v.at("flags.12"), 2);
  // Member names and array indexes, counted from 0, are joined by dots to make a path.
  EXPECT_EQ(v.at("spirits.0.kind"), 7010);
  EXPECT_EQ(v.at("spirits.1.kind"), 0);
  EXPECT_EQ(v.at("transition.1"), 10101);
  // Booleans become 1 and 0, so a condition can compare them like numbers.
  EXPECT_EQ(v.at("on"), 1);
  EXPECT_EQ(v.at("off"), 0);
  // Null and strings leave no entry at all, so a path to them reads as absent, not as 0.
  EXPECT_EQ(v.count("boss"), 0u);
  EXPECT_EQ(v.count("name"), 0u);
  // The rows cover empty and unclosed input, a missing value, colon or closing bracket, a trailing
  // comma, text after the object, and a number too large for 64 bits.
  for (const char* bad : {"", "{", "{\"a\": }", "{\"a\": 1,}", "{\"a\" 1}", "[1, 2", "{\"a\": 1} x", "{\"a\": 99999999999999999999}"})
    EXPECT_FALSE(FlattenState(bad, v)) << bad;
  // Deep nesting is refused rather than followed.
  EXPECT_FALSE(FlattenState(std::string(200, '[') + std::string(200, ']'), v));
}

TEST(RouteScript, ConditionsHoldAgainstTheState) {
  StateValues state{{"area", 10100}, {"heroine.x", 3200}, {"flags.5", 1}};
  struct Case {
    const char* cond;
    bool holds;
  };
  // A missing path fails both == and !=, so != is not simply the opposite of ==.
  const Case cases[] = {
      {"area == 10100", true},          {"area != 10100", false},
      {"heroine.x >= 3200", true},      {"heroine.x > 3200", false},
      {"heroine.x <= 3200", true},      {"heroine.x < 3200", false},
      {"heroine.x > 0 and area == 10100", true},
      {"heroine.x > 0 and area == 10101", false},
      {"flags.5 == 1", true},           {"flags.6 == 0", true},   // a flag not written is 0
      {"heroine.y == 0", false},        {"heroine.y != 0", false},  // a missing value fails
      // "and" binds closer than "or".
      {"area == 1 or heroine.x == 3200", true},
      {"area == 1 or heroine.x == 1", false},
      {"area == 10100 and heroine.x == 1 or flags.5 == 1", true},
      {"area == 1 or heroine.x == 3200 and flags.5 == 0", false},
  };
  for (const Case& c : cases) {
    // A condition has no parser call of its own here, so it is read by way of an expect line.
    const auto cmds = Parse(std::string("expect ") + c.cond + "\n");
    ASSERT_EQ(cmds.size(), 1u);
    // In the last row area == 1 fails, then heroine.x == 3200 holds but flags.5 == 0 does not, as
    // the flag is 1. Neither group holds whole, so the result is false.
    EXPECT_EQ(Holds(cmds[0].condition, ReaderOf(state)), c.holds) << c.cond;
  }
  const auto cmds = Parse("expect heroine.x > 0 and heroine.y == 1 or area == 1 or heroine.x < 0\n");
  // Four comparisons give three values: heroine.x is named twice but listed once, where it first
  // appears. Paths from every "or" group are listed, and an absent one shows as (none).
  EXPECT_EQ(DescribeValues(cmds[0].condition, ReaderOf(state)), "heroine.x=3200 heroine.y=(none) area=10100");
}

}  // namespace
}  // namespace runner
