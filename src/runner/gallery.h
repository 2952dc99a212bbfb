// --gallery DIR: the start view of every catalogue area, for review by eye.
#pragma once
#include <string>

namespace runner {

// Runs this program once per catalogue area (`self` is its path) with that area's new-game
// session, entered plainly (no entry scene), and a picture of its view once it has faded in,
// into DIR/area_<id>.png; then writes the contact sheets (DIR/stage_<n>.png, DIR/rooms.png) and
// DIR/index.html linking them and listing every view. Returns 0, or 1 when DIR cannot be made or written
// (at once, before any run, when DIR is there but no folder) or a run failed (the others are still
// made).
int RunGallery(const std::string& self, const std::string& dir);

}  // namespace runner
