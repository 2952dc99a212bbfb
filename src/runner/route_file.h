// A route file read from disk with the routes it plays ("play FILE") read in their places, so
// that one run can chain the story's routes and a failure still names the file and line.
#pragma once
#include <string>
#include <vector>

#include "runner/route_script.h"

namespace runner {

// How deep "play" lines may nest: a route that plays itself is refused, not followed for ever.
constexpr int kMaxRouteNesting = 32;

// False with "cannot read the route FILE" (the file is missing or unreadable) or the parser's
// "file:line: reason" (a malformed line, a play loop, or a played file that cannot be read).
bool ReadRouteFile(const std::string& path, std::vector<RouteCommand>& out, std::string& error);

}  // namespace runner
