// One run of the real tesari-headless program with a user-data folder, a transcript and a
// state file; what it wrote is read back. TESARI_HEADLESS names the program.
#pragma once
#include <filesystem>
#include <string>

#include "headless_output.h"
#include "runner/program_run.h"

struct HeadlessRun {
  int status = -1;  // the exit status; -1 when it did not exit by itself
  std::string error, transcript, state;
};

// The run's files are written into `work` as NAME.jsonl, NAME.json and NAME.err; args is a line
// of more arguments (program_run::Words).
inline HeadlessRun RunHeadlessIn(const std::filesystem::path& userDir, const std::filesystem::path& work,
                                 const std::string& name, const std::string& args) {
  const auto t = work / (name + ".jsonl"), s = work / (name + ".json"), e = work / (name + ".err");
  program_run::Launch launch;
  launch.args = program_run::Command(
      {TESARI_HEADLESS, "--user-dir", userDir.string(), "--transcript", t.string(), "--state", s.string()}, args);
  launch.err = e;
  HeadlessRun run;
  run.status = program_run::Run(launch).status;
  run.error = ReadText(e);
  run.transcript = ReadText(t);
  run.state = ReadText(s);
  return run;
}
