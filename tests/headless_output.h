// Reading what a tesari-headless run wrote: whole files, one integer key of its state, and the
// messages it says.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sys/text.h"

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

// A message of the text tables (CP932) as the programs say it on standard error: in UTF-8, on
// one line (each line break a blank).
inline std::string SaidOnOneLine(const char* textSjis) {
  std::string message = sys::SjisToUtf8(textSjis);
  for (char& ch : message)
    if (ch == '\n') ch = ' ';
  return message;
}
