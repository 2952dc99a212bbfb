// Routes: play scripts read against the live game rather than against the clock alone, so that a
// map edit breaks only the route of the place it touches. One command a line:
//   hold KEY | release KEY | tap KEY   a key down, up, or down for one logic step's worth (60 ms)
//   wait MS                            let MS virtual milliseconds pass
//   until COND [within MS]             wait until COND holds (at most MS, default 60000)
//   expect COND                        COND must hold now
//   choose VALUE                       the next menu takes the row with that value
//   advance on|off                     typed-out message pages advance by themselves, or not
//   play FILE                          another route's lines, here (FILE beside this one)
//   if COND play FILE                  those lines only when COND holds as the if is reached
//   # comment
// COND: PATH OP NUMBER [and PATH OP NUMBER ...] [or ...] ("and" binds closer), PATH a dotted path into the --state object
// (area, heroine.x, timer.stepsLeft, flags.10, spirits.0.kind), OP one of == != < <= > >=.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace runner {

// The numbers of a state object by dotted path ("heroine.x", "spirits.0.kind"); true and false
// are 1 and 0, texts and nulls are left out.
using StateValues = std::map<std::string, int64_t, std::less<>>;

// Flattens one JSON object as the state writers write it; false on text that is not one.
bool FlattenState(std::string_view json, StateValues& out);

// What a comparison compares.
enum class CompareOp : uint8_t {
  Equal,         // ==
  NotEqual,      // !=
  Less,          // <
  LessEqual,     // <=
  Greater,       // >
  GreaterEqual,  // >=
};

struct Comparison {
  std::string path;
  CompareOp op = CompareOp::Equal;
  int64_t value = 0;
};

// Every comparison of `all` must hold, or every one of any clause after an "or".
struct Condition {
  std::vector<Comparison> all;
  std::vector<std::vector<Comparison>> orElse;
};

// How a value not in the state is read: an event flag not written is 0 (the state leaves out
// the flags that hold 0); any other missing path makes its comparison fail.
bool Holds(const Condition& condition, const StateValues& state);
// The condition's paths with their values now ("heroine.x=1234 area=10100"), for a failure.
std::string DescribeValues(const Condition& condition, const StateValues& state);

// What one line of a route does.
enum class RouteVerb : uint8_t {
  Hold,     // key down
  Release,  // key up
  Tap,      // key down, then up a step later
  Wait,     // let time pass
  Until,    // wait for a condition, within a limit
  Expect,   // a condition that must hold now
  Choose,   // the next menu's row by value
  Advance,  // message pages advance by themselves (number 1) or not (0)
  Play,     // another route file's lines in its place (read by ReadRouteFile)
  If,       // the next `number` lines (a played file's) run only when the condition holds
};

struct RouteCommand {
  RouteVerb verb = RouteVerb::Wait;
  std::string file;       // the route file it was read from, for a failure
  size_t line = 0;        // in the file, from 1
  std::string text;       // the line as written, for a failure
  uint32_t key = 0;       // Hold, Release, Tap: the key code
  int64_t number = 0;     // Wait and Until: milliseconds; Choose: the value; Advance: 1 or 0;
                          // If: how many of the lines after it it guards
  Condition condition;    // Until, Expect, If
  std::string path;       // Play and If: the file named, as written
};

constexpr int64_t kDefaultUntilMs = 60000;

// False with "file:line: reason" for a line that is not a route command (an unknown key name,
// a malformed condition among them).
bool ParseRoute(std::string_view text, const std::string& fileName, std::vector<RouteCommand>& out,
                std::string& error);

}  // namespace runner
