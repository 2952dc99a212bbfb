/*
 * Prints through a fixed format, so percent signs in the text stay literal.
 */
#include "platform/console_note.h"

#include <cstdio>

void WriteConsoleNote(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }
