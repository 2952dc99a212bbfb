// A route file read from disk with the routes it plays ("play FILE", "if ... play FILE", "while
// ... play FILE", "repeat N play FILE"), each file read and parsed once however often it is
// played, so that one run can chain the story's routes in memory that grows with the lines
// written, not with the lines played.
#pragma once
#include <string>
#include <vector>

#include "runner/key_script.h"
#include "runner/route_script.h"

namespace runner {

// How deep played routes may nest: a fight played round by round, inside its group's route,
// inside the story's chain, nests a dozen deep.
constexpr int kMaxRouteNesting = 32;

// The most a route and the files it plays may hold together. The story's chain reads 125 files
// holding 214 KB, the largest 14 KB; a route of many megabytes is garbage, refused before it is
// parsed, so that reading one costs memory and time in proportion to a route that can be meant
// (a line's command takes a couple of hundred bytes).
constexpr uint32_t kMaxRouteBytes = kMaxScriptBytes;

struct RouteFile {
  std::string name;  // as the line that plays it names it (the top file: as given), for messages
  std::string path;  // where it was read from
  std::vector<RouteCommand> lines;
};

// The files of one route; files[0] is the one given, and each line that plays a file holds
// that file's place in `files` (RouteCommand::target).
struct RouteProgram {
  std::vector<RouteFile> files;
};

// Where a line is, in a played route: "chain.route:12 > ../1-3.route:40 > parts/1-3_den.route:7".
struct RouteStep {
  int32_t file = 0;
  size_t line = 0;  // from 1
};
std::string DescribeSteps(const RouteProgram& program, const std::vector<RouteStep>& steps);

// False with "cannot read the route FILE" (the file given is missing or unreadable) or "steps:
// reason", the steps to the line at fault: a malformed line, a file played inside itself (a
// loop is written with while or repeat), played more than kMaxRouteNesting deep, a played
// file that cannot be read, or files holding more than kMaxRouteBytes together.
bool ReadRouteProgram(const std::string& path, RouteProgram& out, std::string& error);

}  // namespace runner
