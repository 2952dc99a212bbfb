// The exit handler and the fatal message. ShutdownGame runs on every exit of the process: it
// frees whatever the start-up got round to making (and nothing else), then shows the fatal
// message when one was recorded.
#pragma once
#include <cstdint>

void ShutdownGame();
// The message box captioned "<title> 内部エラー"; 1 when a message was recorded and shown.
int32_t ShowFatalMessage();
// Memory ran out where the program cannot go on (the exception reached the program's main):
// the out-of-memory message is recorded and shown by the shutdown, run here in case the start
// had not yet registered it, and the process ends with status 1.
[[noreturn]] void ExitOutOfMemory();
