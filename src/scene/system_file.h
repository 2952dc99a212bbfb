// The settings file written after the settings menu.
#pragma once

// Writes "system.dat" in the user-data folder from the running settings, whole or not at all;
// false when it could not be written (the old file then stays).
bool WriteSystemFile();
