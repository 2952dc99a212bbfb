// democ: builds a demonstration resource.
//   democ SOURCE OUT.dat [RESOURCE ID]
// SOURCE is either a text description (.demo) or a recording (.dem, the raw resource bytes as
// the runner records them), which is checked and copied as it is.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "demo_text.h"
#include "tool_files.h"
#include "platform/formats/demo_format.h"

namespace {

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: democ (SOURCE.demo | RECORDING.dem) OUT.dat [RESOURCE ID]\n");
    return 2;
  }
  const std::string src = argv[1];
  std::string text, error;
  if (!tools::ReadFile(src, text)) {
    std::fprintf(stderr, "%s: cannot read\n", src.c_str());
    return 1;
  }
  std::vector<uint8_t> bytes;
  if (src.size() > 4 && src.compare(src.size() - 4, 4, ".dem") == 0) {
    bytes.assign(text.begin(), text.end());
    fmt::Demo demo;
    if (!fmt::ReadDemo(bytes, demo, &error)) {
      std::fprintf(stderr, "%s: %s\n", src.c_str(), error.c_str());
      return 1;
    }
  } else {
    democ::DemoSource d;
    if (!democ::ParseDemoText(text, src, d, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    if (argc == 4 && std::to_string(d.resourceId) != argv[3]) {
      std::fprintf(stderr, "%s: the source is demonstration %d, the build registers it as %s\n",
                   src.c_str(), d.resourceId, argv[3]);
      return 1;
    }
    bytes = fmt::WriteDemo(d.demo);
  }
  if (!tools::WriteFileWhole(argv[2], bytes)) {
    std::fprintf(stderr, "%s: cannot write\n", argv[2]);
    return 1;
  }
  return 0;
}
