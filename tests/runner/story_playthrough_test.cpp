// The story played from a new game, leg by leg, as the real tesari-headless program on the
// default content. The legs share one user-data folder, so that each leg after the first takes
// up the saved game the one before left; a failure names the leg and what it missed.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "headless_run.h"
#include "temp_folder.h"

namespace {

struct Leg {
  const char* name;
  const char* keys;  // under tests/runner/legs
  std::string args;
  std::vector<std::string> inTranscript;  // each must appear
  std::vector<std::string> inState;       // each must appear in the end state
};

// clang-format off
const std::vector<Leg> kLegs = {
    {"opening", "opening.keys", "--auto-advance --ms 95000",
     {"\"scene_end\": 9, \"result\": 101",            // the title's new game
      "\"scene_end\": 10, \"result\": 0",             // the prologue over the town
      "\"speaker\": 1101",                            // the teacher's talk
      "\"flag\": 10, \"from\": 0, \"to\": 1",         // the first stage opened
      "\"area\": 900100",                             // out of his door
      "\"request\": [99, 10100, 0, 3]",               // the stage select's first stage
      "\"area\": 10100"},
     {"\"area\": 10100", "\"flags\": {\"10\": 1}"}},
};
// clang-format on

HeadlessRun Play(const Leg& leg, const std::filesystem::path& userDir, const std::filesystem::path& work) {
  return RunHeadlessIn(userDir, work, leg.name,
                       std::string("--keys \"") + TESARI_LEGS_DIR + "/" + leg.keys + "\" " + leg.args);
}

TEST(StoryPlaythrough, EveryLegEndsWhereTheNextBegins) {
  const auto work = MakeTempFolder("tesari_playthrough");
  const auto userDir = work / "user";
  std::filesystem::create_directories(userDir);
  for (const Leg& leg : kLegs) {
    SCOPED_TRACE(std::string("leg ") + leg.name + " (tests/runner/legs/" + leg.keys + ")");
    const HeadlessRun run = Play(leg, userDir, work);
    ASSERT_EQ(run.status, 0) << run.error;
    bool missed = false;
    for (const auto& s : leg.inTranscript)
      if (run.transcript.find(s) == std::string::npos) {
        ADD_FAILURE() << "not in the transcript: " << s;
        missed = true;
      }
    for (const auto& s : leg.inState)
      if (run.state.find(s) == std::string::npos) {
        ADD_FAILURE() << "not in the end state: " << s << "\n" << run.state;
        missed = true;
      }
    if (missed) break;  // the later legs start from where this one should have ended
  }
  std::filesystem::remove_all(work);
}

}  // namespace
