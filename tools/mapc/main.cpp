// mapc: turns an area map source into its "DATA" resource, and draws maps for a person to look
// at.
//   mapc compile SOURCE.map OUT.dat [MAP ID]   (the id, when given, must be the source's)
//   mapc view (SOURCE.map | RESOURCE.dat) OUT.png [pixels per cell]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "map_text.h"
#include "map_view.h"
#include "tool_files.h"
#include "platform/formats/map_format.h"

namespace {

// The length test comes first because the unsigned subtraction would wrap for a string shorter
// than the tail.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A map from a source or from a compiled resource.
bool LoadMap(const std::string& path, fmt::MapResource& map, std::string& error) {
  std::string text;
  if (!tools::ReadFile(path, text)) {
    error = path + ": cannot read";
    return false;
  }
  // The suffix alone decides: .map goes through the text parser, and a file of another name is
  // read as a compiled resource.
  if (EndsWith(path, ".map")) {
    mapc::MapSource src;
    if (!mapc::ParseMapText(text, path, src, error)) return false;
    map = std::move(src.map);
    return true;
  }
  // The bytes are viewed in place, not copied, so text has to outlive the ReadMap call.
  const auto* p = reinterpret_cast<const uint8_t*>(text.data());
  std::string why;
  if (!fmt::ReadMap({p, text.size()}, map, &why)) {
    error = path + ": " + why;
    return false;
  }
  return true;
}

// Exit code 2 marks a wrong command line, apart from the 1 that main gives for bad input or a
// failed write.
int Usage() {
  std::fprintf(stderr,
               "usage: mapc compile SOURCE.map OUT.dat [MAP ID]\n"
               "       mapc view (SOURCE.map | RESOURCE.dat) OUT.png [pixels per cell]\n");
  return 2;
}

}  // namespace

// Both modes need three words after the program name, so the first test makes argv[1] to argv[3]
// readable. A mode or word count that fits neither branch falls through to the usage text.
int main(int argc, char** argv) {
  if (argc < 4) return Usage();
  const std::string mode = argv[1];
  std::string error;
  if (mode == "compile" && (argc == 4 || argc == 5)) {
    std::string text;
    if (!tools::ReadFile(argv[2], text)) {
      std::fprintf(stderr, "%s: cannot read\n", argv[2]);
      return 1;
    }
    mapc::MapSource src;
    std::vector<uint8_t> bytes;
    if (!mapc::ParseMapText(text, argv[2], src, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    // Compared as text, so the id has to be written plainly: "042" does not match map 42.
    if (argc == 5 && std::to_string(src.mapId) != argv[4]) {
      std::fprintf(stderr, "%s: the source is map %d, the build registers it as %s\n", argv[2],
                   src.mapId, argv[4]);
      return 1;
    }
    // The resource is built in memory first, so a map that can't be encoded leaves the output file
    // untouched.
    if (!fmt::WriteMap(src.map, bytes, &error)) {
      std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
      return 1;
    }
    if (!tools::WriteFileWhole(argv[3], bytes)) {
      std::fprintf(stderr, "%s: cannot write\n", argv[3]);
      return 1;
    }
    return 0;
  }
  if (mode == "view" && (argc == 4 || argc == 5)) {
    fmt::MapResource map;
    if (!LoadMap(argv[2], map, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    const int scale = argc == 5 ? std::atoi(argv[4]) : 8;
    if (!mapc::WriteMapPicture(map, scale, argv[3], error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  return Usage();
}
