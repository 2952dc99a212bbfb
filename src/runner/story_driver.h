// The runner's watcher of the story and its answers in the player's place: the --transcript
// events, the counted play steps, --at, --examine, --auto-advance and --choose, and the story
// state that --flag, --spirits, --money, --hp and --item give a --area session.
#pragma once
#include <string>

#include "runner/run_context.h"

namespace core {
struct ProgressRecord;
}

namespace runner {

// Ends the run with that status after the message (the state and transcript are still written).
using RunFailure = void (*)(int status, const std::string& message);

// Installs the watcher and answers for the run's options; context gives the clock and steps.
void InstallStoryDriver(RunContext& context, RunFailure fail);
// The --area session's progress and flags, changed after the new game is set up.
void PrepareStory(core::ProgressRecord& progress);
// What a route changes while the game runs: pages advancing by themselves (as --auto-advance)
// and the value the next menu takes after those already queued (as --choose); `origin` names
// where it was asked for (the route's line) when no enabled row has that value.
void SetAutoAdvance(bool on);
void QueueChoice(int32_t value, std::string origin);
// What a run that ends leaves undone of the answers it was to give: the --examine and --choose
// options (and a route's choose lines) still waiting, named, or "" when every one was given.
std::string AnswersLeft();
// Writes the events recorded so far through a temporary file; true when none were asked for.
bool WriteTranscript(std::string& error);
// The story keys of --state: active, flags, spirits, inventory, boss.
void RegisterStoryState();

}  // namespace runner
