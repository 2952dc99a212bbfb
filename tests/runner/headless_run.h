// One run of the real tesari-headless program with a user-data folder, a transcript and a
// state file; what it wrote is read back. TESARI_HEADLESS names the program.
#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "headless_output.h"

struct HeadlessRun {
  int status = -1;
  std::string error, transcript, state;
};

// The run's files are written into `work` as NAME.jsonl, NAME.json and NAME.err.
inline HeadlessRun RunHeadlessIn(const std::filesystem::path& userDir, const std::filesystem::path& work,
                                 const std::string& name, const std::string& args) {
  const auto t = work / (name + ".jsonl"), s = work / (name + ".json"), e = work / (name + ".err");
  const std::string command = std::string("\"") + TESARI_HEADLESS + "\" --user-dir \"" + userDir.string() +
                              "\" --transcript \"" + t.string() + "\" --state \"" + s.string() + "\" " + args +
                              " 2> \"" + e.string() + "\"";
  HeadlessRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.error = ReadText(e);
  run.transcript = ReadText(t);
  run.state = ReadText(s);
  return run;
}
