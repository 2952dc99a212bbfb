// One run of the real tesari-headless program in a fresh user folder, with its transcript and
// state read back, and a table row of what a story run must show.
#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "headless_output.h"
#include "platform/sys/text.h"
#include "temp_folder.h"

struct RunResult {
  int status = -1;
  std::string error, transcript, state;
};

// One run in a fresh folder, with a transcript and a state file.
inline RunResult RunHeadless(const std::string& args) {
  const auto dir = MakeTempFolder("tesari_story_run");
  const auto t = dir / "t.jsonl", s = dir / "s.json", e = dir / "err.txt";
  const std::string command = std::string("\"") + TESARI_HEADLESS + "\" --user-dir \"" + dir.string() +
                              "\" --transcript \"" + t.string() + "\" --state \"" + s.string() + "\" " + args +
                              " 2> \"" + e.string() + "\"";
  RunResult run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.error = ReadText(e);
  run.transcript = ReadText(t);
  run.state = ReadText(s);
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
  int status = 0;
  std::string inError;
};

inline void PrintTo(const StoryCase& c, std::ostream* os) { *os << c.name; }


