// --boss-track: where the boss being fought is at every play step of its fight (and every step of
// its meeting), beside the view and the heroine, with the rock of its room its box is seen over, so
// that a test can hold a boss's path against the room it is drawn in (the salamander's flight,
// dives, rises and swims against the rock about his shelf) and see where what it drops comes to
// rest.
#pragma once
#include <cstdint>
#include <string>

namespace runner {

// Keeps a line for each later play step while a boss is fought, to be written to that file.
void StartBossTrack(const std::string& file);
// Called once a play step, and once a step of a scene played while a boss is set up (its meeting
// in the room: `scene` 1, `step` the last play step's): one JSON line {"step", "scene", "area",
// "view": [x, y, w, h], "kind", "action", "box": [x, y, w, h], "rock", "heroine": [x, y, w, h],
// "hp", "drops": [[kind, x, y, w, h], ...]} when the track was started; the view is the camera's as
// the picture is drawn (its shake included), "rock" the cells of the area's map drawn as rock that
// the boss's box overlaps in that view (runner/rock_in_view.h: a column of basalt drawn behind the
// way is none), "hp" her hearts, "drops" the items spawned during play (the boss's triggers drop
// its hearts and refills) where they are.
void NoteBossStep(int64_t step, bool scene);
// Writes the lines kept through a temporary file; true when no track was started.
bool WriteBossTrack(std::string& error);

}  // namespace runner
