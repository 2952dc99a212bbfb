// File reading and writing shared by the asset tools. A tool's output is written whole or not
// at all (a temporary file beside the target, renamed over it), so a failed or interrupted run
// never leaves a half-written asset for the build to embed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

bool ReadFile(const std::string& path, std::string& out);
bool WriteFileWhole(const std::string& path, const void* data, size_t size);
inline bool WriteFileWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
  return WriteFileWhole(path, bytes.data(), bytes.size());
}

}  // namespace tools
