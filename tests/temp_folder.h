// A fresh folder of its own for each test process: CTest runs test cases in parallel (and
// several build trees may run on one machine), so no two may share a fixed path.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

inline std::filesystem::path MakeTempFolder(const char* prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "_XXXXXX";
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}
