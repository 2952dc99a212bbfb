// A line on standard error for whoever started the game, for what went wrong with one of the
// user's files while the game plays on round it (a fatal fault has its message box instead).
#pragma once
#include <string>

// The line as it stands, in plain ASCII or UTF-8, with a line end added.
void WriteConsoleNote(const std::string& line);
