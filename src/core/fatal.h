// Ending the program on a condition it cannot go on from: the message is kept for the shutdown
// handler, which shows it after everything is released.
#pragma once
#include <string>

// Records the message (the first one wins) and ends the process.
[[noreturn]] void ExitWithFatal(const std::string& messageSjis);
