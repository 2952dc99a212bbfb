// The text form of a built-in demonstration (see docs/assets.md): the progress record it
// starts from and runs of command steps.
#pragma once
#include <string>

#include "platform/formats/demo_format.h"

namespace democ {

struct DemoSource {
  int resourceId = 0;
  fmt::Demo demo;
};

// On failure error holds "file:line: reason".
bool ParseDemoText(const std::string& text, const std::string& file, DemoSource& out,
                   std::string& error);

}  // namespace democ
