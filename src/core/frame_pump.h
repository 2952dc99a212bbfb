// The message pump that every loop of the game calls at the top of each pass, the logic-step
// rule that turns the pass's tick into fixed steps, and the main window's message handling.
#pragma once
#include <cstdint>

#include "platform/sys/window.h"

inline constexpr uint32_t kLogicStepMs = 9;
inline constexpr uint32_t kSlowLogicStepMs = 18;  // the scenes after a game over or a give-up
inline constexpr uint32_t kMaxStepsPerPass = 20;
inline constexpr uint32_t kWindowTimerMs = 10;

// Dispatches every queued message (the quit message ends the process with status 0), waits
// while the game is inactive or the window-mode gate is closed, and stamps gg.g_FrameTime.
void PumpMessagesAndWaitFrame();

// Lets the back end gather its events without dispatching them or waiting, for long work that
// keeps the messages until it is over (the loading screen). Nothing without a host.
void GatherEventsWhileBusy();

// The logic-step rule on a logic clock: a clock at 0 starts at frameTime and runs one step;
// otherwise the whole steps since the clock are taken off it and at most 20 of them run (the
// rest are dropped). Unsigned arithmetic, so a wrapped tick counts on correctly.
uint32_t LogicStepsDue(uint32_t frameTime, uint32_t& lastUpdateTick, uint32_t stepMs);
// The same on gg.g_FrameTime and gg.g_LastUpdateTick.
uint32_t LogicStepsDue(uint32_t stepMs);

// The main window's handling of one message (everything but the quit message).
void MainWindowProc(const sys::Msg& msg);

// A shown window is the active one here: no activation message is waited for.
void MarkMainWindowShown();
