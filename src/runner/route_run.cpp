/*
 * Plays a parsed route against the running game, one OnPass at a time. A stack of frames keeps the
 * line reached in each nested file: Play pushes a file, and Returned pops it and decides at the
 * calling line whether to play another round. OnPass runs lines until one has to wait, then
 * returns false, and returns true once the stack is empty. Conditions share one reading of the
 * state, dropped at the start of a pass and after a line that may change it.
 */
#include "runner/route_run.h"

#include "core/random.h"
#include "runner/key_script.h"
#include "runner/state_json.h"

namespace runner {

RouteRun::RouteRun(RouteProgram program, RunContext& context, RunFailure fail)
    : program_(std::move(program)), context_(context), fail_(fail) {
  // ReadRouteProgram refuses deeper nesting, so the frames of a program it accepted fit in this
  // room.
  stack_.reserve(kMaxRouteNesting);
  if (!program_.files.empty()) stack_.push_back(Frame{});
}

void RouteRun::Key(uint32_t code, bool down) {
  sys::ScriptedInput in;
  in.kind = sys::ScriptedInput::Kind::kKey;
  in.code = code;
  in.down = down;
  in.ms = context_.host->GetClock().TickMs();
  context_.host->Apply(in);
  stateRead_ = false;
}

void RouteRun::Fail(const std::string& why) {
  fail_(1, Failure(why));
  std::abort();  // fail_ does not return
}

std::string RouteRun::Where() const {
  std::vector<RouteStep> steps;
  std::string text;  // the line it is on, as written
  for (const Frame& f : stack_) {
    const bool on = f.next < program_.files[static_cast<size_t>(f.file)].lines.size();
    steps.push_back({f.file, on ? Line(f).line : 0});
    text = on ? " '" + Line(f).text + "'" : std::string();
  }
  return "route " + DescribeSteps(program_, steps) + ":" + text;
}

std::string RouteRun::Failure(const std::string& why) {
  return Where() + " " + why + "\nstate: " + Excerpt(StateText(), kFailureStateBytes);
}

const StateTree& RouteRun::State() {
  if (!stateRead_) {
    state_.ReadLive();
    stateRead_ = true;
  }
  return state_;
}

// A path the state does not hold ends the run instead of counting as false; the first one met is
// named.
bool RouteRun::Holds(const RouteCommand& cmd) {
  const StateTree& state = State();
  std::string unknown;
  const bool holds = runner::Holds(cmd.condition, [&](const std::string& path, int64_t& value) {
    const PathRead r = state.Read(path, value);
    if (r == PathRead::kUnknown && unknown.empty()) unknown = path;
    return r;
  });
  if (!unknown.empty()) Fail("reads '" + unknown + "', which the state does not hold (" + state.WhyUnknown(unknown) + ")");
  return holds;
}

std::string RouteRun::Values(const RouteCommand& cmd) {
  const StateTree& state = State();
  return DescribeValues(cmd.condition, [&](const std::string& path, int64_t& value) { return state.Read(path, value); });
}

// The caller's `next` stays on the line that plays, because Returned reads that line again to
// decide what follows.
void RouteRun::Play(int32_t file) {
  stack_.push_back(Frame{file, 0, 0, 0});
  started_ = false;
}

void RouteRun::Returned(uint32_t now) {
  stack_.pop_back();
  if (stack_.empty()) return;
  Frame& caller = stack_.back();
  const RouteCommand& cmd = Line(caller);
  // For a repeat of 3, rounds becomes 1 and 2, each playing the file again, then 3, which moves
  // on.
  ++caller.rounds;
  if (cmd.verb == RouteVerb::kRepeat && caller.rounds < cmd.number) return Play(cmd.target);
  if (cmd.verb == RouteVerb::kWhile && Holds(cmd)) {
    // The limit is looked at only between rounds, so a round under way is not cut short. `since`
    // dates from the first test of the line and covers all its rounds together.
    if (static_cast<int32_t>(now - caller.since) >= cmd.number)
      Fail("still holds after " + std::to_string(cmd.number) + " ms, " + std::to_string(caller.rounds) + " rounds (" +
           Values(cmd) + ")");
    return Play(cmd.target);
  }
  ++caller.next;
  caller.rounds = 0;
  started_ = false;
}

bool RouteRun::OnPass(uint32_t now) {
  stateRead_ = false;
  uint32_t lines = 0;
  while (!stack_.empty()) {
    Frame& frame = stack_.back();
    if (frame.next >= program_.files[static_cast<size_t>(frame.file)].lines.size()) {
      Returned(now);
      continue;
    }
    // Without this limit, a loop of lines that never wait would keep the pass from returning and
    // the game from moving on.
    if (++lines > kMaxLinesAPass)
      Fail("is one of " + std::to_string(kMaxLinesAPass) + " lines run without the clock moving (a loop that never waits?)");
    const RouteCommand& cmd = Line(frame);
    // started_ outlives a return of false, so a waiting line measures from the pass that first
    // reached it.
    if (!started_) {
      started_ = true;
      since_ = now;
    }
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
    const int64_t elapsed = static_cast<int32_t>(now - since_);
    switch (cmd.verb) {
      case RouteVerb::kHold:
      case RouteVerb::kRelease:
        Key(cmd.key, cmd.verb == RouteVerb::kHold);
        break;
      case RouteVerb::kTap:
        if (elapsed == 0) Key(cmd.key, true);
        // The key stays down from pass to pass until kTapMs has gone by, and only then is let go.
        if (elapsed < kTapMs) return false;
        Key(cmd.key, false);
        break;
      case RouteVerb::kWait:
        if (elapsed < cmd.number) return false;
        break;
      case RouteVerb::kUntil:
      case RouteVerb::kExpect:
        // The condition is tested before the limit, so an until that comes true on the very pass
        // its time runs out still succeeds. An expect gets one test and no waiting.
        if (!Holds(cmd)) {
          if (cmd.verb == RouteVerb::kExpect) Fail("does not hold (" + Values(cmd) + ")");
          if (elapsed >= cmd.number) Fail("not met within " + std::to_string(cmd.number) + " ms (" + Values(cmd) + ")");
          return false;
        }
        break;
      case RouteVerb::kChoose:
        QueueChoice(static_cast<int32_t>(cmd.number), Where());
        stateRead_ = false;
        break;
      case RouteVerb::kAdvance:
        SetAutoAdvance(cmd.number != 0);
        stateRead_ = false;
        break;
      case RouteVerb::kSeed:
        SeedRandom(static_cast<uint32_t>(cmd.number));
        break;
      case RouteVerb::kWhile:
        // Kept in the frame because the lines of the played file overwrite since_.
        frame.since = now;
        if (Holds(cmd)) {
          Play(cmd.target);
          continue;
        }
        break;
      case RouteVerb::kIf:
        if (Holds(cmd)) {
          Play(cmd.target);
          continue;
        }
        break;
      case RouteVerb::kPlay:
      case RouteVerb::kRepeat:
        Play(cmd.target);
        continue;
    }
    // Reached only by a line that is done; those that wait have returned and those that play a
    // file have continued.
    ++frame.next;
    started_ = false;
  }
  return true;
}

void RouteRun::RunTimeOver() {
  if (stack_.empty()) return;
  Fail("still running when the run time ended");
}

std::string RouteRun::Unfinished(const std::string& why) {
  if (stack_.empty()) return {};
  bool lastLines = true;
  for (const Frame& f : stack_) lastLines = lastLines && f.next + 1 == program_.files[static_cast<size_t>(f.file)].lines.size();
  const RouteVerb verb = Line(stack_.back()).verb;
  // A tap on the last line of all the nested files has only its key release left, so the route
  // counts as finished.
  if (lastLines && verb == RouteVerb::kTap) return {};
  return Failure(why);
}

}  // namespace runner
