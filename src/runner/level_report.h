// --level-report FILE [--route-states DIR]: the figures of every timed group and links to its
// areas' map pictures, written as Markdown (docs/levels.md, by tools/levels/level_report.sh).
#pragma once
#include <string>

namespace runner {

// routeStates: a folder of the routes' state files named after their groups ("1-1.json"), or
// empty; 1 when the file cannot be written.
int WriteLevelReport(const std::string& file, const std::string& routeStates);

}  // namespace runner
