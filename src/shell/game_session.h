// The title loop and the game sessions: new, continued, loaded, restarted from the retry point,
// and the demonstration cycle.
#pragma once
#include <cstdint>

#include "core/save_kinds.h"
#include "scene/events/scene_kinds.h"

class Game;
namespace core {
struct ProgressRecord;
}

namespace play {

// The title loop: returns when the title menu yields quit.
void RunTitleLoop(Game& game);
// mode 0 new game, 1 load a saved game, 2 restart from the retry point. Returns kNone when the
// file to load is missing or does not load (after the notice that there is no save), else kQuit
// or kQuitKey. A retry restarts in a loop, not by recursion.
ResultCode RunGameSession(Game& game, int32_t mode, SaveKind saveKind, int32_t slot, int32_t clearKept,
                       int32_t gameMode);
// The title loop's demonstration: the one after the last played, 1 to 3 in turn.
ResultCode RunDemoSession(Game& game, int32_t gameMode);
// Demonstration n (a missing one is fatal).
ResultCode RunDemoNumber(Game& game, int32_t gameMode, int32_t n);
// A new-game session started directly in a catalogue area (tests and recordings); prepare, when
// given, changes the new game's progress record before the area is entered.
ResultCode RunSessionInArea(Game& game, int32_t areaId, void (*prepare)(core::ProgressRecord&) = nullptr);
// Demonstration n's set-up (its progress record) played with live input, for recording one.
ResultCode RunDemoSetUpSession(Game& game, int32_t n);
// The text panel hidden and the text slots idle (their end states and the tally as they were),
// the flags cleared (the kept values too when clearKept is 1), the clock and the cool-down at 0
// and the game mode set: the start of the title and of every session but a demonstration, which
// resets the screen texts whole.
void ResetPlayState(Game& game, int32_t clearKept, int32_t gameMode);

}  // namespace play
