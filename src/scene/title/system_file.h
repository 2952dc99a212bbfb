// The settings file written after the settings menu.
#pragma once
#include <string>

// Writes "system.dat" in the user-data folder from the running settings, whole or not at all
// (a temporary file renamed over the old one). False when any step fails; the old file is then
// kept as it was, and error (when given) says which file and why.
bool WriteSystemFile(std::string* error = nullptr);
