// Routes: play scripts read against the live game rather than against the clock alone, so that a
// map edit breaks only the route of the place it touches. One command a line:
//   hold KEY | release KEY | tap KEY   a key down, up, or down for one logic step's worth (60 ms)
//   wait MS                            let MS virtual milliseconds pass
//   until COND [within MS]             wait until COND holds (at most MS, default 60000)
//   expect COND                        COND must hold now
//   choose VALUE                       the next menu takes the row with that value
//   advance on|off                     typed-out message pages advance by themselves, or not
//   seed N                             the game's random numbers start again from N (0..4294967295)
//   play FILE                          another route's lines, here (FILE beside this one), then
//                                      on with the next line of this one
//   if COND play FILE                  that route only when COND holds as the if is reached
//   while COND [within MS] play FILE   that route again and again while COND holds as each
//                                      round is to begin (at most MS, default 600000)
//   repeat N play FILE                 that route N times (1..100000)
//   # comment
// COND: PATH OP NUMBER [and PATH OP NUMBER ...] [or ...] ("and" binds closer), PATH a dotted path into the --state object
// (area, heroine.x, timer.stepsLeft, flags.10, spirits.0.kind), OP one of == != < <= > >=.
// A path the state never holds is an error that names it; one whose object is absent just now
// (no boss: "boss": null; no heroine: "heroine": {}; an item past the inventory's end) fails its
// comparison, and an event flag not written reads 0.
#pragma once
#include <cstdint>
#include <functional>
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
  kEqual,         // ==
  kNotEqual,      // !=
  kLess,          // <
  kLessEqual,     // <=
  kGreater,       // >
  kGreaterEqual,  // >=
};

struct Comparison {
  std::string path;
  CompareOp op = CompareOp::kEqual;
  int64_t value = 0;
};

// Every comparison of `all` must hold, or every one of any clause after an "or".
struct Condition {
  std::vector<Comparison> all;
  std::vector<std::vector<Comparison>> orElse;
};

// What a path reads in a state.
enum class PathRead : uint8_t {
  kValue,    // a number (true and false are 1 and 0)
  kAbsent,   // nothing just now (no boss, an inventory shorter than that): the comparison fails
  kUnknown,  // a path the state never holds (a misspelt key, a path past a number)
};
using PathReader = std::function<PathRead(const std::string& path, int64_t& value)>;

// Every comparison is read, even after the outcome is known, so that the reader sees each path.
bool Holds(const Condition& condition, const PathReader& read);
// The condition's paths with their values now ("heroine.x=1234 area=10100"), for a failure.
std::string DescribeValues(const Condition& condition, const PathReader& read);

// What one line of a route does.
enum class RouteVerb : uint8_t {
  kHold,     // key down
  kRelease,  // key up
  kTap,      // key down, then up a step later
  kWait,     // let time pass
  kUntil,    // wait for a condition, within a limit
  kExpect,   // a condition that must hold now
  kChoose,   // the next menu's row by value
  kAdvance,  // message pages advance by themselves (number 1) or not (0)
  kPlay,     // another route file played, then on with the next line
  kIf,       // another route file played only when the condition holds
  kWhile,    // another route file played round after round while the condition holds
  kRepeat,   // another route file played `number` times
  kSeed,     // the game's random numbers start again from `number`
};

struct RouteCommand {
  RouteVerb verb = RouteVerb::kWait;
  size_t line = 0;        // in the file, from 1
  std::string text;       // the line as written, for a failure
  uint32_t key = 0;       // Hold, Release, Tap: the key code
  int64_t number = 0;     // Wait, Until and While: milliseconds; Choose: the value; Advance: 1
                          // or 0; Repeat: the rounds; Seed: the seed
  Condition condition;    // Until, Expect, If, While
  std::string path;       // Play, If, While, Repeat: the file named, as written
  int32_t target = -1;    // the same: the played file's place in its RouteProgram
};

// Whether a line plays another route file.
inline bool PlaysAFile(RouteVerb verb) {
  return verb == RouteVerb::kPlay || verb == RouteVerb::kIf || verb == RouteVerb::kWhile || verb == RouteVerb::kRepeat;
}

constexpr int64_t kDefaultUntilMs = 60000;
// How long a while loop may go on by default: longer than any fight on hard, far shorter than
// a run's time, so that a loop whose condition never ends fails where it is.
constexpr int64_t kDefaultWhileMs = 600000;
constexpr int64_t kMaxRepeat = 100000;

// False with "file:line: reason" for a line that is not a route command (an unknown key name,
// a malformed condition among them).
bool ParseRoute(std::string_view text, const std::string& fileName, std::vector<RouteCommand>& out,
                std::string& error);

}  // namespace runner
