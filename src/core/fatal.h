// Ending the program on a condition it cannot go on from: the message is kept for the shutdown
// handler, which shows it after everything is released.
#pragma once
#include <string>

// Records the message (the first one wins) and ends the process. The detail (UTF-8: for a
// failed write the file and the cause, "cannot write usr/saves.tdx: No space left on device")
// is shown on its own line below the message.
[[noreturn]] void ExitWithFatal(const std::string& messageSjis, const std::string& detailUtf8 = {});
