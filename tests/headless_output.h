// Reading what a tesari-headless run wrote: whole files, and one integer key of its state.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first integer under that key, -1 when the key is missing.
inline int Field(const std::string& state, const std::string& key) {
  const size_t at = state.find("\"" + key + "\": ");
  return at == std::string::npos ? -1 : std::atoi(state.c_str() + at + key.size() + 4);
}
