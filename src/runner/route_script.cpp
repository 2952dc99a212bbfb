/*
 * Turns two kinds of text into data a route can be judged by: state JSON into a flat map of
 * numbers keyed by dotted path, and route lines into commands. ParseRoute splits each line into
 * words and hands them to ParseCommand, which picks the grammar by the first word and passes a
 * condition on to ParseCondition and ParseClause. The first bad line stops the parse, and its
 * reason travels up through `why` until ParseRoute puts the file and line before it. Holds and
 * DescribeValues read a parsed condition through a reader the caller supplies, so they do not
 * depend on where the values come from.
 */
#include "runner/route_script.h"

#include <cctype>

#include "platform/sys/keycodes.h"
#include "runner/key_script.h"

namespace runner {
namespace {

// A reader of the JSON the state writers make: objects, arrays, integers, true, false, null and
// texts (whose escapes are skipped, not decoded: texts are not kept).
class Flattener {
 public:
  // Keeps a view of the text and a reference to the map, so both must outlive the reader.
  Flattener(std::string_view text, StateValues& out) : text_(text), out_(out) {}

  // One value, then nothing but white space to the end: `{"a":1} x` stops at the x and is refused.
  bool Whole() {
    Space();
    if (!Value("")) return false;
    Space();
    return pos_ == text_.size();
  }

 private:
  void Space() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  // On a mismatch the character stays unread (only white space is skipped), which lets a caller
  // try ',' and then '}' at the same place.
  bool Take(char c) {
    Space();
    if (pos_ < text_.size() && text_[pos_] == c) return ++pos_, true;
    return false;
  }
  // Matches a prefix only: "trueish" gives up its first four letters here, and the leftover makes
  // the next read fail.
  bool Word(std::string_view w) {
    if (text_.substr(pos_, w.size()) != w) return false;
    pos_ += w.size();
    return true;
  }
  // The top level has an empty path and must not add a dot: "" and "area" give "area", "spirits"
  // and "0" give "spirits.0".
  static std::string Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
  }
  // With a null `into` the text is only stepped over. A backslash is dropped and the character
  // after it taken as it is, so an escaped quote does not end the text.
  bool Text(std::string* into) {
    if (!Take('"')) return false;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      if (text_[pos_] == '\\') ++pos_;
      if (pos_ < text_.size() && into) *into += text_[pos_];
      ++pos_;
    }
    // The bounds test must come first: a backslash as the last character leaves pos_ one past the
    // end.
    return pos_ < text_.size() && text_[pos_++] == '"';
  }
  // The early return leaves depth_ raised, which does no harm because one false ends the whole
  // parse.
  bool Value(const std::string& path) {
    // Nesting is bounded by the writers; this bound only keeps bad input from recursing deep.
    if (++depth_ > 32) return false;
    const bool ok = ValueBody(path);
    --depth_;
    return ok;
  }
  // The first character decides the kind of value, and nested values extend the path: `{"spirits":
  // [{"kind": 3}]}` stores 3 under "spirits.0.kind".
  bool ValueBody(const std::string& path) {
    Space();
    if (pos_ >= text_.size()) return false;
    const char c = text_[pos_];
    if (c == '{') {
      ++pos_;
      // An empty object or array succeeds without leaving an entry, so its path cannot be found in
      // the map.
      if (Take('}')) return true;
      do {
        std::string key;
        if (!Text(&key) || !Take(':') || !Value(Join(path, key))) return false;
      } while (Take(','));
      return Take('}');
    }
    if (c == '[') {
      ++pos_;
      if (Take(']')) return true;
      int index = 0;
      do {
        if (!Value(Join(path, std::to_string(index++)))) return false;
      } while (Take(','));
      return Take(']');
    }
    if (c == '"') return Text(nullptr);
    if (Word("true")) return out_[path] = 1, true;
    if (Word("false")) return out_[path] = 0, true;
    if (Word("null")) return true;
    // Integers only: for 1.5 the digits stop at the dot, 1 is stored, and the parse then fails on
    // the dot.
    const size_t start = pos_;
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    int64_t number = 0;
    if (!ParseScriptNumber(text_.substr(start, pos_ - start), number)) return false;
    out_[path] = number;
    return true;
  }

  std::string_view text_;
  StateValues& out_;
  size_t pos_ = 0;
  int depth_ = 0;
};

struct OpName {
  std::string_view name;
  CompareOp op;
};
constexpr OpName kOps[] = {{"==", CompareOp::kEqual},  {"!=", CompareOp::kNotEqual},
                           {"<", CompareOp::kLess},    {"<=", CompareOp::kLessEqual},
                           {">", CompareOp::kGreater}, {">=", CompareOp::kGreaterEqual}};

bool Compare(int64_t a, CompareOp op, int64_t b) {
  switch (op) {
    case CompareOp::kEqual: return a == b;
    case CompareOp::kNotEqual: return a != b;
    case CompareOp::kLess: return a < b;
    case CompareOp::kLessEqual: return a <= b;
    case CompareOp::kGreater: return a > b;
    case CompareOp::kGreaterEqual: return a >= b;
  }
  // Reached only by a value outside the enum, which then compares as false.
  return false;
}

// A path is dotted words of letters, digits and '_': anything else is no key the state writes.
bool IsPath(std::string_view path) {
  // An empty word anywhere is refused, be it a leading, trailing or doubled dot.
  if (path.empty() || path.front() == '.' || path.back() == '.' || path.find("..") != std::string_view::npos)
    return false;
  for (char c : path)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.') return false;
  return true;
}

// Words [from, end) as comparisons joined by "and".
bool ParseClause(const std::vector<std::string_view>& words, size_t from, size_t end, std::vector<Comparison>& out,
                 std::string& why) {
  out.clear();
  // Each round takes three words and, if more follow, an "and": for `a == 1 and b < 2` i goes from
  // + 0, 3, 4 and 7.
  for (size_t i = from; i < end;) {
    // Also guards the reads of words[i + 1] and words[i + 2] below.
    if (end - i < 3) return why = "a condition is PATH OP NUMBER", false;
    Comparison c;
    if (!IsPath(words[i])) return why = "'" + Excerpt(words[i], 80) + "' is not a state path (a.b.c)", false;
    c.path = words[i];
    bool known = false;
    for (const OpName& o : kOps)
      if (words[i + 1] == o.name) c.op = o.op, known = true;
    if (!known) return why = "unknown comparison '" + Excerpt(words[i + 1], 40) + "' (== != < <= > >=)", false;
    if (!ParseScriptNumber(words[i + 2], c.value))
      return why = "expected a number after '" + std::string(words[i + 1]) + "', not '" + Excerpt(words[i + 2], 40) + "'", false;
    out.push_back(std::move(c));
    i += 3;
    if (i < end) {
      if (words[i] != "and") return why = "expected 'and' between comparisons, not '" + Excerpt(words[i], 40) + "'", false;
      // Without this test the loop would simply end here and accept a dangling "and".
      if (++i == end) return why = "nothing after 'and'", false;
    }
  }
  if (out.empty()) return why = "a condition is PATH OP NUMBER", false;
  return true;
}

// Words [from, end) as clauses joined by "or", each of comparisons joined by "and".
bool ParseCondition(const std::vector<std::string_view>& words, size_t from, size_t end, Condition& out,
                    std::string& why) {
  out.all.clear();
  out.orElse.clear();
  size_t start = from;
  // Runs up to and including end, so that the end of the words closes the last clause just as an
  // "or" does. `a == 1 or b == 2 and c == 3` puts a in `all` and b with c in one clause of
  // `orElse`.
  for (size_t i = from; i <= end; ++i) {
    if (i < end && words[i] != "or") continue;
    // An empty clause: nothing at all or a leading "or" when i is still at from, otherwise a
    // doubled or trailing "or".
    if (i == start) return why = i == from ? "a condition is PATH OP NUMBER" : "nothing after 'or'", false;
    std::vector<Comparison> clause;
    if (!ParseClause(words, start, i, clause, why)) return false;
    if (start == from)
      out.all = std::move(clause);
    else
      out.orElse.push_back(std::move(clause));
    start = i + 1;
  }
  return true;
}

// The limit of an until or a while: 1 to the latest time a run may name.
bool ParseWithin(std::string_view word, int64_t& ms, std::string& why) {
  // Zero is refused, so a limit that was written out is at least 1 ms.
  if (ParseScriptNumber(word, ms) && ms > 0 && ms <= kLatestMs) return true;
  why = "within takes a number of milliseconds (1.." + std::to_string(kLatestMs) + ")";
  return false;
}

// One command line into cmd; false with the reason.
bool ParseCommand(const std::vector<std::string_view>& words, RouteCommand& cmd, std::string& why) {
  // Needs at least one word. On false cmd may be half filled, so the caller must drop it.
  const std::string_view verb = words[0];
  const size_t n = words.size();
  if (verb == "hold" || verb == "release" || verb == "tap") {
    if (n != 2) return why = std::string(verb) + " takes one key name", false;
    const int code = sys::key::CodeFromScriptName(words[1]);
    // The negative "not found" code has to be caught before the cast below makes it a large
    // unsigned key code.
    if (code < 0) return why = "unknown key name '" + Excerpt(words[1], 40) + "'", false;
    cmd.verb = verb == "hold" ? RouteVerb::kHold : verb == "release" ? RouteVerb::kRelease : RouteVerb::kTap;
    cmd.key = static_cast<uint32_t>(code);
    return true;
  }
  if (verb == "wait") {
    cmd.verb = RouteVerb::kWait;
    if (n != 2 || !ParseScriptNumber(words[1], cmd.number) || cmd.number < 0 || cmd.number > kLatestMs)
      return why = "wait takes a number of milliseconds (0.." + std::to_string(kLatestMs) + ")", false;
    return true;
  }
  if (verb == "until") {
    cmd.verb = RouteVerb::kUntil;
    cmd.number = kDefaultUntilMs;
    size_t end = n;
    // The limit is peeled off the back, so the condition parser never sees "within"; without one
    // the default set above stays.
    if (n >= 3 && words[n - 2] == "within") {
      if (!ParseWithin(words[n - 1], cmd.number, why)) return false;
      end = n - 2;
    }
    return ParseCondition(words, 1, end, cmd.condition, why);
  }
  if (verb == "expect") {
    cmd.verb = RouteVerb::kExpect;
    return ParseCondition(words, 1, n, cmd.condition, why);
  }
  if (verb == "choose") {
    cmd.verb = RouteVerb::kChoose;
    int32_t value = 0;  // a menu row's value is an int32_t: a wider number would wrap to another row
    if (n != 2 || !ParseScriptNumber(words[1], value))
      return why = "choose takes a menu row's value (" + std::to_string(INT32_MIN) + ".." + std::to_string(INT32_MAX) + ")",
             false;
    cmd.number = value;
    return true;
  }
  if (verb == "if") {
    cmd.verb = RouteVerb::kIf;
    // The shortest form, `if a == 1 play f`, has six words.
    if (n < 6 || words[n - 2] != "play") return why = "if takes a condition, then play and one route file", false;
    // Only the name is kept; cmd.target stays -1 in this parser.
    cmd.path = std::string(words[n - 1]);
    return ParseCondition(words, 1, n - 2, cmd.condition, why);
  }
  if (verb == "while") {
    cmd.verb = RouteVerb::kWhile;
    cmd.number = kDefaultWhileMs;
    if (n < 6 || words[n - 2] != "play") return why = "while takes a condition, then play and one route file", false;
    cmd.path = std::string(words[n - 1]);
    // The tail comes off in two steps: `while a == 1 within 500 play f` has 8 words, end drops to
    // 6 without the play, then to 4 without the limit, leaving words 1 to 3 as the condition.
    size_t end = n - 2;
    if (end >= 4 && words[end - 2] == "within") {
      if (!ParseWithin(words[end - 1], cmd.number, why)) return false;
      end -= 2;
    }
    return ParseCondition(words, 1, end, cmd.condition, why);
  }
  if (verb == "repeat") {
    cmd.verb = RouteVerb::kRepeat;
    if (n != 4 || words[2] != "play") return why = "repeat takes a number of rounds, then play and one route file", false;
    if (!ParseScriptNumber(words[1], cmd.number) || cmd.number < 1 || cmd.number > kMaxRepeat)
      return why = "repeat takes 1 to " + std::to_string(kMaxRepeat) + " rounds", false;
    cmd.path = std::string(words[3]);
    return true;
  }
  if (verb == "play") {
    cmd.verb = RouteVerb::kPlay;
    if (n != 2) return why = "play takes one route file", false;
    cmd.path = std::string(words[1]);
    return true;
  }
  if (verb == "seed") {
    cmd.verb = RouteVerb::kSeed;
    // The bounds keep the seed within 32 unsigned bits although number is a signed 64-bit field.
    if (n != 2 || !ParseScriptNumber(words[1], cmd.number) || cmd.number < 0 || cmd.number > 0xFFFFFFFFll)
      return why = "seed takes a number from 0 to 4294967295", false;
    return true;
  }
  if (verb == "advance") {
    cmd.verb = RouteVerb::kAdvance;
    if (n != 2 || (words[1] != "on" && words[1] != "off")) return why = "advance takes on or off", false;
    cmd.number = words[1] == "on" ? 1 : 0;
    return true;
  }
  return why = "unknown command '" + Excerpt(verb, 40) +
               "' (hold, release, tap, wait, until, expect, choose, advance, seed, play, if, while, repeat)", false;
}

// The lines that hold a command (neither blank nor a comment): counted first, so that a route's
// commands are stored once, in a vector of their number, not copied as it grows.
size_t CommandLines(std::string_view text) {
  // The count only sizes a reserve, so a difference from what ParseRoute accepts would cost memory
  // or a copy, not a command. '\r' counts as blank, so an empty line ending in CR LF adds nothing.
  size_t count = 0;
  bool leading = true;  // nothing but spaces so far on this line
  for (const char c : text) {
    if (c == '\n') {
      leading = true;
    } else if (leading && c != ' ' && c != '\t' && c != '\r') {
      if (c != '#') ++count;
      leading = false;
    }
  }
  return count;
}

}  // namespace

bool FlattenState(std::string_view json, StateValues& out) {
  // Old values go first; after a false the map may still hold what was read before the bad spot.
  out.clear();
  return Flattener(json, out).Whole();
}

bool Holds(const Condition& condition, const PathReader& read) {
  // There is no early exit, and read stands before the || so that it runs for each comparison. A
  // clause without comparisons holds.
  auto allHold = [&](const std::vector<Comparison>& clause) {
    bool all = true;
    for (const Comparison& c : clause) {
      int64_t value = 0;
      // A path without a value fails whatever the operator, so `boss.hp != 0` does not hold while
      // there is no boss.
      if (read(c.path, value) != PathRead::kValue || !Compare(value, c.op, c.value)) all = false;
    }
    return all;
  };
  bool holds = allHold(condition.all);
  for (const auto& clause : condition.orElse)
    if (allHold(clause)) holds = true;
  return holds;
}

std::string DescribeValues(const Condition& condition, const PathReader& read) {
  std::string out;
  auto describe = [&](const std::vector<Comparison>& clause) {
    for (const Comparison& c : clause) {
      int64_t value = 0;
      // An absent path and an unknown one both show as "(none)".
      const std::string part =
          c.path + "=" + (read(c.path, value) == PathRead::kValue ? std::to_string(value) : "(none)");
      if (out.find(part) == std::string::npos) out += (out.empty() ? "" : " ") + part;
    }
  };
  describe(condition.all);
  for (const auto& clause : condition.orElse) describe(clause);
  return out;
}

bool ParseRoute(std::string_view text, const std::string& fileName, std::vector<RouteCommand>& out,
                std::string& error) {
  // Commands are appended: what the caller already has in out stays in front.
  out.reserve(out.size() + CommandLines(text));
  size_t lineNo = 0;
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // A last line without a newline is still read, and a newline at the very end does not add an
    // empty line.
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    ++lineNo;
    const auto words = ScriptWords(line);
    if (words.empty() || words[0][0] == '#') continue;
    RouteCommand cmd;
    // Blank and comment lines were counted too, so this is the line number an editor shows.
    cmd.line = lineNo;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    cmd.text = Excerpt(line, 200);
    std::string why;
    if (!ParseCommand(words, cmd, why)) {
      // The commands of the lines before this one remain in out.
      error = fileName + ":" + std::to_string(lineNo) + ": " + why;
      return false;
    }
    out.push_back(std::move(cmd));
  }
  return true;
}

}  // namespace runner
