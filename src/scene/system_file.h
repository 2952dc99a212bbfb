// The settings file written after the settings menu.
#pragma once

// Writes "system.dat" in the user-data folder from the running settings, whole or not at all
// (a temporary file renamed over the old one). False when any step fails; the old file is then
// kept as it was.
bool WriteSystemFile();
