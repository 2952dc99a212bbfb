// One run of the real tesari-headless program in a fresh user folder, with its transcript and
// state read back, and a table row of what a story run must show.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "headless_output.h"
#include "runner/headless_run.h"
#include "platform/sys/text.h"
#include "temp_folder.h"

using RunResult = HeadlessRun;

// One run in a fresh folder, with a transcript and a state file.
inline RunResult RunHeadless(const std::string& args) {
  const auto dir = MakeTempFolder("tesari_story_run");
  RunResult run = RunHeadlessIn(dir, dir, "t", args);
  std::filesystem::remove_all(dir);
  return run;
}

inline std::string Utf8(const char* sjis) { return sys::SjisToUtf8(sjis); }

struct StoryCase {
  const char* name;
  std::string args;
  std::vector<std::string> inTranscript;   // each must appear
  std::vector<std::string> notInTranscript;
  std::vector<std::string> inState;
  // What a run that ends well leaves out.
  int status = 0;
  std::string inError = {};
};

inline void PrintTo(const StoryCase& c, std::ostream* os) { *os << c.name; }


