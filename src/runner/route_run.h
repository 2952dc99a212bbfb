// --route FILE: a route (runner/route_script.h) played against the live game, one step of it
// at the top of every pump pass, before the game reads its input. The files it plays are on a
// stack: a played file runs from its first line and returns to the line after the one that
// played it (or to the same line again, for a loop's next round).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runner/route_file.h"
#include "runner/run_context.h"
#include "runner/state_tree.h"
#include "runner/story_driver.h"

namespace runner {

// How long a tap holds its key: long enough for several logic steps to see it.
constexpr uint32_t kTapMs = 50;
// How many lines may run in one pass of the clock: far more than any route runs between two
// steps of the game, so that a loop that never waits fails where it is instead of hanging.
constexpr uint32_t kMaxLinesAPass = 200000;
// How much of the state a failure shows: the values its condition read come first, and
// --state FILE writes the whole state.
constexpr size_t kFailureStateBytes = 4096;

class RouteRun {
 public:
  // fail ends the run (status 1 for a route that failed); done is called once the last line ran.
  RouteRun(RouteProgram program, RunContext& context, RunFailure fail);

  // Runs the lines that can run at clock time now; true once every line has run.
  bool OnPass(uint32_t now);
  // The run time ended first: the route fails at the line it was on.
  void RunTimeOver();
  // The failure of a route not run to its end (why it ended first), or "" when it was: a route
  // whose only line left is its last tap, the key that asked the game to end, has.
  std::string Unfinished(const std::string& why);

 private:
  // A played file and the line it is on; a loop line counts its rounds and its start.
  struct Frame {
    int32_t file = 0;
    size_t next = 0;
    int64_t rounds = 0;
    uint32_t since = 0;
  };
  const RouteCommand& Line(const Frame& f) const { return program_.files[static_cast<size_t>(f.file)].lines[f.next]; }
  void Play(int32_t file);
  void Key(uint32_t code, bool down);
  [[noreturn]] void Fail(const std::string& why);
  // "route STEPS: 'LINE'": the steps to the line it is on and the line as written.
  std::string Where() const;
  std::string Failure(const std::string& why);
  // The condition read against the state now; a path the state never holds fails the route.
  bool Holds(const RouteCommand& cmd);
  std::string Values(const RouteCommand& cmd);
  const StateTree& State();
  // A played file has run to its end: on with its caller's next line, or the loop's next round.
  void Returned(uint32_t now);

  RouteProgram program_;
  RunContext& context_;
  RunFailure fail_;
  std::vector<Frame> stack_;
  bool started_ = false;   // the current line has begun waiting
  uint32_t since_ = 0;     // the clock when it began
  StateTree state_;
  bool stateRead_ = false;  // state_ is this pass's and no key has been pressed since
};

}  // namespace runner
