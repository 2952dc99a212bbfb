// The settings file written after the settings menu.
#pragma once

// Writes "system.dat" in the user-data folder from the running settings, whole or not at all
// (a temporary file renamed over the old one). False only when the file cannot be created at
// all; a write that fails after that keeps the old file and still returns true.
bool WriteSystemFile();
