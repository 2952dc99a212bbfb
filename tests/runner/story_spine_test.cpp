// The story's spine played by tesari-headless on the default content: each run puts the game in
// the story state of one moment (flags, spirits, place), lets the conversation run by itself and
// reads what it moved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner/story_run.h"
#include "texts/gimmicks.h"

namespace {

class StorySpine : public ::testing::TestWithParam<StoryCase> {};

TEST_P(StorySpine, MovesTheStoryOn) {
  const StoryCase& c = GetParam();
  const RunResult run = RunHeadless(c.args);
  ASSERT_EQ(run.status, c.status) << c.args << "\n" << run.error;
  for (const auto& s : c.inTranscript) EXPECT_NE(run.transcript.find(s), std::string::npos) << s << "\n" << run.transcript;
  for (const auto& s : c.notInTranscript) EXPECT_EQ(run.transcript.find(s), std::string::npos) << s;
  for (const auto& s : c.inState) EXPECT_NE(run.state.find(s), std::string::npos) << s << "\n" << run.state;
}

const std::string kReported = "--flag 10=3 --flag 11=3 --flag 12=3 ";

// A night at each inn, asked for from its customer's spot left of the counter (the sprite corner
// --at takes lies 18 pixels left of her box): the inn tune plays, the talk ends, a gold coin is
// taken and the hearts are full.
struct InnStay {
  const char* name;
  const char* place;  // the area, its story state, her hearts and her spot
  int32_t keeperId, moneyAfter;
};

constexpr InnStay kInnStays[] = {
    {"InnNight", "--area 900107 --flag 1=1 --hp 3 --at 3380,3520,1", 1071, 50},
    {"HotSpringInnNight", "--area 30205 --hp 2 --at 4320,3520,1", 2501, 50},
    {"GnomeInnNight", "--area 40305 --hp 2 --at 4320,3520,1", 40307, 50},
    {"LakeInnNight", "--area 50303 --hp 2 --at 4320,3520,1", 50333, 50},
    // The goblins' welcome runs first and leaves her 20 richer.
    {"GoblinsInnNight", "--area 50502 --hp 2 --at 12960,2560,1", 50503, 70},
};

void AddInnStays(std::vector<StoryCase>& cases) {
  for (const InnStay& inn : kInnStays) {
    const std::string keeper = std::to_string(inn.keeperId);
    cases.push_back({inn.name,
                     std::string(inn.place) + " --money 150 --examine " + keeper +
                         "@30000 --auto-advance --choose 1 --ms 150000",
                     {"\"scene\": 5, \"id\": " + keeper, "\"chosen\": 1", "\"music\": 18", "\"scene_end\": 5"},
                     {},
                     {"\"money\": " + std::to_string(inn.moneyAfter), "\"hp\": 5"}});
  }
}

std::vector<StoryCase> SpineCases() {
  std::vector<StoryCase> cases = {
      // The wind hill cleared: the report with the wind spirit, then the counsel opens the lake.
      {"WindReportOpensTheLake", "--area 900101 --flag 10=2 --spirits wind --auto-advance --ms 90000",
       {"\"flag\": 10, \"from\": 2, \"to\": 3", "\"flag\": 11, \"from\": 0, \"to\": 1"}, {}, {}},
      // The fourth report sends the teacher to the castle and opens the labyrinth.
      {"FourthReportSendsTheTeacherAway", "--area 900101 " + kReported + "--flag 13=2 --spirits --auto-advance --ms 150000",
       {"\"flag\": 13, \"from\": 2, \"to\": 3", "\"flag\": 50, \"from\": 0, \"to\": 1", "\"flag\": 14, \"from\": 0, \"to\": 1"},
       {}, {}},
      // The cat's dinner: her friend's mother brings the news and the heroine runs out to the
      // street, which has seen it from then on.
      {"TheCatAndTheKidnapping",
       "--area 900101 " + kReported + "--flag 13=3 --flag 14=1 --flag 50=1 --spirits --examine 1102 --auto-advance --ms 150000",
       {"\"scene\": 5, \"id\": 1102", "\"flag\": 50, \"from\": 1, \"to\": 2", "\"area\": 900100",
        "\"flag\": 50, \"from\": 2, \"to\": 3"},
       {}, {}},
      // Back from the labyrinth: the final talk asks for the ending, whose staff roll plays under
      // the F9 label; the game session then ends.
      {"FinalTalkAndTheEnding",
       "--area 900101 " + kReported + "--flag 13=3 --flag 14=2 --spirits --auto-advance --ms 600000",
       {"\"flag\": 14, \"from\": 2, \"to\": 3", "\"request\": [0, 0, 0, 6]", "\"scene\": 14", "\"overlay\": 3",
        "\"skip\": {\"skippable\": 1", "\"overlay\": 0", "\"area\": 909900", "\"scene_end\": 14"},
       {}, {}},
      // The rival witch's room the first time: her meeting, kept for retries, and her fight.
      {"RivalWitchMeeting", "--area 50601 --flag 50=3 --spirits --auto-advance --ms 88000",
       {"\"flag\": 289, \"from\": 0, \"to\": 1"}, {},
       {"\"boss\": {\"kind\": 6850", "\"toward\": 1, \"below\": ", "\"airborne\": "}},
      // The King Slime's first meeting, kept for retries.
      {"KingSlimeMeeting", "--area 10301 --auto-advance --ms 60000", {"\"flag\": 203, \"from\": 0, \"to\": 1"}, {},
       {"\"boss\": {\"kind\": 6810", "\"far\": ", "\"toward\": ", "\"action\": 0, \"airborne\": "}},
      // Stage 4: the fire spirit's scorpion warning, the goblins' trap into the sealed pit, the
      // tank's first meeting; stage 5: the four spirits on the road.
      {"ScorpionWarning", "--area 40101 --spirits fire --auto-advance --ms 60000",
       {"\"flag\": 260, \"from\": 0, \"to\": 1"}, {}, {}},
      {"GoblinTrapIntoTheSealedPit", "--area 40405 --spirits --auto-advance --ms 100000",
       {"\"request\": [0, 40406, 0, 1]", "\"area\": 40406"}, {}, {}},
      {"GoblinTankMeeting", "--area 40601 --spirits --auto-advance --ms 55000",
       {"\"flag\": 266, \"from\": 0, \"to\": 1"}, {}, {"\"boss\": {\"kind\": 6840"}},
      {"SpiritsOnTheRoad", "--area 50100 --spirits --auto-advance --ms 60000",
       {"\"flag\": 280, \"from\": 0, \"to\": 1"}, {}, {}},
      // The schoolgirl's quiz in chapter 1: the question, its five answers, the right one.
      {"SchoolgirlsQuiz", "--area 900100 --flag 1=1 --examine 1008 --auto-advance --choose 0 --ms 60000",
       {"\"scene\": 5, \"id\": 1008", "\"chosen\": 0", "\"scene_end\": 5, \"result\": 0"}, {}, {}},
      // Her friend is shown the wind spirit, the first she sees.
      {"FriendMeetsTheWindSpirit",
       "--area 900104 --flag 115=1 --flag 10=3 --spirits wind --examine 1403 --auto-advance --ms 60000",
       {"\"flag\": 115, \"from\": 1, \"to\": 2", "\"flag\": 181, \"from\": 0, \"to\": 1"}, {}, {}},
      // The gnome elder: the meeting with its tune, then the warning on the second talk.
      {"GnomeElderMeetingThenWarning", "--area 40307 --examine 40313 --examine 40313 --auto-advance --ms 150000",
       {"\"flag\": 264, \"from\": 0, \"to\": 1", "\"scene\": 5, \"id\": 40313"}, {}, {"\"264\": 1"}},
      // The sealed cave: the skeleton's despair, then the voice at the altar makes the stone
      // breakable.
      {"SealedCaveVoice", "--area 40406 --examine 40412 --examine 40410 --auto-advance --ms 150000",
       {"\"flag\": 265, \"from\": 0, \"to\": 1", "\"flag\": 265, \"from\": 1, \"to\": 2"}, {}, {}},
      // The lake village's altar: the far door opens and the errand is done.
      {"LakeAltarOpensTheFarDoor", "--area 50300 --flag 282=4 --spirits wind --examine 50306 --auto-advance --ms 90000",
       {"\"notice\": \"" + Utf8(texts::gimmicks::DOOR_OPENED_FAR) + "\"", "\"flag\": 282, \"from\": 4, \"to\": 5"}, {},
       {}},
  };
  AddInnStays(cases);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(DefaultContent, StorySpine, ::testing::ValuesIn(SpineCases()),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
