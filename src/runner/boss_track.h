// --boss-track: where the boss being fought is at every play step of its fight, beside the view
// and the heroine, so that a test can hold a boss's path against the room it is drawn in (the
// salamander's rises and dives against the rock of its shelf).
#pragma once
#include <cstdint>
#include <string>

namespace runner {

// Keeps a line for each later play step while a boss is fought, to be written to that file.
void StartBossTrack(const std::string& file);
// Called once a play step: one JSON line {"step", "area", "view": [x, y, w, h], "kind",
// "action", "box": [x, y, w, h], "heroine": [x, y, w, h]} when a boss is fought and the track
// was started; the view is the camera's as the picture is drawn (its shake included).
void NoteBossStep(int64_t step);
// Writes the lines kept through a temporary file; true when no track was started.
bool WriteBossTrack(std::string& error);

}  // namespace runner
