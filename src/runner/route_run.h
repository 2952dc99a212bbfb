// --route FILE: a route (runner/route_script.h) played against the live game, one step of it
// at the top of every pump pass, before the game reads its input.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runner/route_script.h"
#include "runner/run_context.h"
#include "runner/story_driver.h"

namespace runner {

// How long a tap holds its key: long enough for several logic steps to see it.
constexpr uint32_t kTapMs = 50;

class RouteRun {
 public:
  // fail ends the run (status 1 for a route that failed); done is called once the last line ran.
  RouteRun(std::vector<RouteCommand> commands, RunContext& context, RunFailure fail)
      : commands_(std::move(commands)), context_(context), fail_(fail) {}

  // Runs the lines that can run at clock time now; true once every line has run.
  bool OnPass(uint32_t now);
  // The run time ended first: the route fails at the line it was on.
  void RunTimeOver();

 private:
  void Key(uint32_t code, bool down);
  [[noreturn]] void Fail(const RouteCommand& cmd, const std::string& why, const std::string& state);
  // The game's state now, as text (for a failure) and as the values conditions read.
  StateValues ReadState(const RouteCommand& cmd, std::string& state);

  std::vector<RouteCommand> commands_;
  RunContext& context_;
  RunFailure fail_;
  size_t next_ = 0;
  bool started_ = false;   // the current line has begun waiting
  uint32_t since_ = 0;     // the clock when it began
};

}  // namespace runner
