#include "runner/route_run.h"

#include "runner/state_json.h"

namespace runner {

void RouteRun::Key(uint32_t code, bool down) {
  sys::ScriptedInput in;
  in.kind = sys::ScriptedInput::Key;
  in.code = code;
  in.down = down;
  in.ms = context_.host->GetClock().TickMs();
  context_.host->Apply(in);
}

void RouteRun::Fail(const RouteCommand& cmd, const std::string& why, const std::string& state) {
  fail_(1, "route " + cmd.file + ":" + std::to_string(cmd.line) + ": '" + cmd.text + "' " + why +
               "\nstate: " + state);
  std::abort();  // fail_ does not return
}

StateValues RouteRun::ReadState(const RouteCommand& cmd, std::string& state) {
  state = StateText();
  StateValues values;
  if (!FlattenState(state, values)) Fail(cmd, "could not read the state", state);
  return values;
}

bool RouteRun::OnPass(uint32_t now) {
  while (next_ < commands_.size()) {
    const RouteCommand& cmd = commands_[next_];
    if (!started_) {
      started_ = true;
      since_ = now;
    }
    const int64_t elapsed = static_cast<int32_t>(now - since_);
    switch (cmd.verb) {
      case RouteVerb::Hold:
      case RouteVerb::Release:
        Key(cmd.key, cmd.verb == RouteVerb::Hold);
        break;
      case RouteVerb::Tap:
        if (elapsed == 0) Key(cmd.key, true);
        if (elapsed < kTapMs) return false;
        Key(cmd.key, false);
        break;
      case RouteVerb::Wait:
        if (elapsed < cmd.number) return false;
        break;
      case RouteVerb::Until:
      case RouteVerb::Expect: {
        std::string state;
        const StateValues values = ReadState(cmd, state);
        if (!Holds(cmd.condition, values)) {
          if (cmd.verb == RouteVerb::Expect)
            Fail(cmd, "does not hold (" + DescribeValues(cmd.condition, values) + ")", state);
          if (elapsed >= cmd.number)
            Fail(cmd, "not met within " + std::to_string(cmd.number) + " ms (" +
                          DescribeValues(cmd.condition, values) + ")", state);
          return false;
        }
        break;
      }
      case RouteVerb::Choose:
        QueueChoice(static_cast<int32_t>(cmd.number));
        break;
      case RouteVerb::Advance:
        SetAutoAdvance(cmd.number != 0);
        break;
      case RouteVerb::Play:  // read in its place when the route was read
        break;
      case RouteVerb::If: {
        std::string state;
        if (!Holds(cmd.condition, ReadState(cmd, state))) next_ += static_cast<size_t>(cmd.number);  // its lines skipped
        break;
      }
    }
    ++next_;
    started_ = false;
  }
  return true;
}

void RouteRun::RunTimeOver() {
  if (next_ >= commands_.size()) return;
  Fail(commands_[next_], "still running when the run time ended", StateText());
}

}  // namespace runner
