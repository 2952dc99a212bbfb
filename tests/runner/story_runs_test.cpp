// Story runs of tesari-headless: the story state given on the command line, the answers given in
// the player's place, the transcript and the state's story keys, on the default content.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sys/text.h"
#include "scene/shop/equipment.h"
#include "headless_output.h"
#include "runner/story_run.h"
#include "temp_folder.h"
#include "texts/talk.h"
#include "texts/title.h"

namespace {

class StoryRun : public ::testing::TestWithParam<StoryCase> {};

TEST_P(StoryRun, EndsAsExpected) {
  const StoryCase& c = GetParam();
  const RunResult run = RunHeadless(c.args);
  ASSERT_EQ(run.status, c.status) << c.args << "\n" << run.error;
  if (!c.inError.empty()) {
    EXPECT_NE(run.error.find(c.inError), std::string::npos) << run.error;
  }
  for (const auto& s : c.inTranscript) EXPECT_NE(run.transcript.find(s), std::string::npos) << s << "\n" << run.transcript;
  for (const auto& s : c.notInTranscript) EXPECT_EQ(run.transcript.find(s), std::string::npos) << s;
  // The state is written whatever ended the run.
  for (const auto& s : c.inState) EXPECT_NE(run.state.find(s), std::string::npos) << s << "\n" << run.state;
}

std::vector<StoryCase> StoryCases() {
  const std::string drawer = Utf8(texts::talk::COLOURED_CLOTHES);
  return {
      // The home street empties once the teacher is away (flag 50 from 2): the entry script
      // moves the flag on.
      {"FlagSeenByTheEntryScript", "--area 900100 --flag 50=2 --ms 9000",
       {"\"flag\": 50, \"from\": 2, \"to\": 3"}, {}, {"\"flags\": {\"50\": 3}"}},
      {"NoFlagGiven", "--area 900100 --ms 9000", {"\"area\": 900100"}, {"\"flag\": 50"}, {"\"flags\": {}"}},
      {"ChapterIsFlagOne", "--area 900100 --chapter 2 --ms 9000", {}, {}, {"\"1\": 2"}},
      // The teacher's opening talk, read to its end, has one of the heroine's thoughts and opens
      // the first stage.
      {"OpeningTalkReadByItself", "--area 900101 --auto-advance --ms 70000",
       {"\"speaker\": 1101", "\"thought\": 1", "\"flag\": 10, \"from\": 0, \"to\": 1"}, {}, {"\"10\": 1"}},
      // Entered plainly, the teacher's house plays no opening talk and opens no stage.
      {"PlainEntryPlaysNoScene", "--area 900101 --plain-entries --auto-advance --ms 30000",
       {"\"scene_end\": 6, \"result\": 0"}, {"\"say\"", "\"flag\": 10"}, {"\"area\": 900101"}},
      {"ExamineFurnitureSaysItsLine", "--area 900105 --examine 8001 --auto-advance --ms 12000",
       {"\"scene\": 5, \"id\": 8001", drawer, "\"speaker\": null", "\"scene_end\": 5, \"result\": 0"}, {}, {}},
      {"ExamineUnknownIdShowsNothing", "--area 900105 --examine 1 --auto-advance --ms 12000",
       {"\"scene\": 5, \"id\": 1"}, {"\"say\""}, {}},
      {"WardrobeMenuAnswered", "--area 900105 --flag 2=1 --examine 8004 --auto-advance --choose 5 --ms 30000",
       {"\"flag\": 2, \"from\": 1, \"to\": 2", Utf8(texts::talk::COSTUME_KEEP), "\"chosen\": 5"}, {}, {}},
      // The locked door of the labyrinth's corridor answers the examine key in play: without the
      // key of its first halls it stays shut with her line.
      {"LockedDoorWithoutItsKey", "--area 50401 --examine 8030 --auto-advance --ms 20000",
       {"\"scene\": 5, \"id\": 8030", Utf8(texts::talk::NEEDS_KEY), "\"scene_end\": 5, \"result\": 0"}, {}, {}},
      // A coin chest pays what it holds: five silver coins in the hilltop's hollow.
      {"CoinChestPaysItsCoins", "--area 10503 --examine 8018 --auto-advance --ms 20000",
       {"\"scene\": 5, \"id\": 8018"}, {}, {"\"money\": 50,"}},
      {"TitleMenuAnswered", "--auto-advance --choose 101 --ms 12000",
       {Utf8(texts::title::NEW_GAME), "\"chosen\": 101", "\"scene_end\": 9, \"result\": 101", "\"area\": 900100"},
       {}, {}},
      {"MenuNeverAnsweredEndsAtMs", "--ms 9000", {"\"scene\": 9"}, {"\"scene_end\": 9"}, {"\"ms\": 9000", "\"scene\": 9"}},
      {"ChosenValueNotOffered", "--area 900105 --flag 2=2 --examine 8004 --auto-advance --choose 9 --ms 30000",
       {"\"scene\": 5, \"id\": 8004"}, {"\"chosen\""}, {"\"area\": 900105"}, 3, "--choose 9"},
      // The diary desk is offered the key before her mother and stands in front of her: the
      // mother is examined from where the desk is out of the band, in every chapter.
      {"ExamineTheMotherBesideTheDesk", "--area 900105 --chapter 0 --examine 1052 --auto-advance --ms 20000",
       {"\"scene\": 5, \"id\": 1052", "\"speaker\": 1052"}, {"\"id\": 8081"}, {}},
      {"ExamineTheMotherBesideTheDeskLater", "--area 900105 --chapter 2 --examine 1052 --auto-advance --ms 20000",
       {"\"scene\": 5, \"id\": 1052", "\"speaker\": 1052"}, {"\"id\": 8081"}, {}},
      // The goblins' innkeeper answers across his plank counter, a solid piece she cannot stand
      // in: she is put right before it (its left edge at 13420), not inside it.
      {"ExamineTheKeeperAcrossASolidCounter", "--area 50502 --examine 50503 --auto-advance --ms 30000",
       {"\"scene\": 5, \"id\": 50503", "\"speaker\": 50503"}, {}, {"\"heroine\": {\"x\": 13140,"}},
      // An exit she walks through answers no examine key from anywhere.
      {"ExamineWhatAnswersFromNowhere", "--area 900100 --examine 98 --ms 15000", {"\"area\": 900100"},
       {"\"scene\": 5"}, {"\"area\": 900100"}, 3, "--examine 98: answers from no place she can stand in area 900100"},
      {"ExamineIdNotInTheArea", "--area 900105 --examine 4242 --ms 12000", {"\"area\": 900105"}, {}, {"\"area\": 900105"},
       3, "4242"},
      // An answer the run ends without giving was never carried out: the run fails, naming it,
      // with its state and transcript written, whichever way the run ended.
      {"ExamineAfterTheRunTime", "--area 900105 --examine 8001@30000 --auto-advance --ms 20000",
       {"\"area\": 900105"}, {"\"scene\": 5"}, {"\"ms\": 20000"}, 3,
       "--examine 8001@30000 was never carried out: the run ended first"},
      // The teacher's opening talk, never read on, holds her in the entry scene to the end.
      {"ExamineWhileTheEntrySceneLasts", "--area 900101 --examine 1101 --ms 9000", {"\"speaker\": 1101"},
       {"\"scene\": 5"}, {"\"area\": 900101"}, 3, "--examine 1101 was never carried out"},
      // The place --at names is taken as the entry scene ends: a run over before that never took it.
      {"PlaceNeverTakenBeforeTheRunEnds", "--area 10101 --at 53320,4800,1 --ms 10", {}, {}, {"\"ms\": 10"}, 3,
       "--at 53320,4800,1 was never carried out"},
      {"ChoiceNoMenuTakes", "--choose 77 --ms 100", {}, {}, {"\"ms\": 100"}, 3, "--choose 77 was never carried out"},
      // The title's menu takes the first, none the second.
      {"ChoicesOneMenuTakes", "--auto-advance --choose 101 --choose 77 --ms 12000", {"\"chosen\": 101"}, {}, {}, 3,
       "tesari-headless: --choose 77 was never carried out"},
      // Every answer left is named (the first few, the rest counted).
      {"EveryAnswerLeftIsNamed", "--ms 100 --choose 1 --examine 3 --examine 4@9 --choose 2 --choose 5 --choose 6",
       {}, {}, {}, 3, "--examine 4@9, --examine 3, --choose 1, --choose 2 and 2 more were never carried out"},
      // The launcher's quit: the game never ran, and the answer was never given.
      {"ChoiceLeftWhenTheGameEndsFirst", "--launcher quit --choose 101 --ms 12000", {}, {}, {}, 3,
       "--choose 101 was never carried out"},
      {"SpiritsByList", "--area 900105 --spirits water,earth --ms 7000", {}, {},
       {"\"spirits\": [{\"kind\": 0, \"pact\": 0}, {\"kind\": 7030, \"pact\": 1}, {\"kind\": 0, \"pact\": 0}, "
        "{\"kind\": 7040, \"pact\": 1}]"}},
      {"AllSpiritsWithoutAList", "--area 900105 --spirits --ms 7000", {}, {},
       {"{\"kind\": 7010, \"pact\": 1}, {\"kind\": 7030, \"pact\": 1}, {\"kind\": 7020, \"pact\": 1}"}},
  };
}

INSTANTIATE_TEST_SUITE_P(DefaultContent, StoryRun, ::testing::ValuesIn(StoryCases()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(StoryState, MoneyHeartsAndItems) {
  const uint32_t item = EquipmentDefs()[0].id;
  const RunResult run = RunHeadless("--area 900105 --money 1234 --hp 2 --item " + std::to_string(item) + " --ms 7000");
  ASSERT_EQ(run.status, 0) << run.error;
  EXPECT_EQ(Field(run.state, "money"), 1234);
  EXPECT_EQ(Field(run.state, "hp"), 2);
  EXPECT_NE(run.state.find("\"inventory\": [" + std::to_string(item) + "]"), std::string::npos) << run.state;
}

// The counts of active records match what the area's placements spawn.
TEST(StoryState, ActiveCountsMatchThePlacements) {
  const auto dir = MakeTempFolder("tesari_story_placements");
  const program_run::Result listed =
      program_run::Run({.args = {TESARI_HEADLESS, "--placements", "10100"}, .out = dir / "p.txt"});
  ASSERT_EQ(listed.status, 0) << listed.Describe();
  std::istringstream lines(ReadText(dir / "p.txt"));
  std::filesystem::remove_all(dir);
  int spawned[3] = {-1, -1, -1};  // gimmicks, items, characters after "spawned at"
  bool inSpawned = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("spawned at") != std::string::npos) inSpawned = true;
    if (!inSpawned) continue;
    std::istringstream words(line);
    std::string head, word;
    words >> head;
    int n = 0;
    while (words >> word) ++n;
    if (head == "gimmicks") spawned[0] = n;
    if (head == "items") spawned[1] = n;
    if (head == "characters") spawned[2] = n;
  }
  const RunResult run = RunHeadless("--area 10100 --ms 8700");
  ASSERT_EQ(run.status, 0) << run.error;
  const size_t at = run.state.find("\"active\": {");
  ASSERT_NE(at, std::string::npos) << run.state;
  const std::string active = run.state.substr(at);
  EXPECT_EQ(Field(active, "gimmicks"), spawned[0]);
  EXPECT_EQ(Field(active, "items"), spawned[1]);
  EXPECT_EQ(Field(active, "characters"), spawned[2]);
  EXPECT_EQ(Field(active, "companions"), 0);
}

// Play runs one logic step per 9 ms of the virtual clock; the entry scene's time counts none.
TEST(StoryState, StepsFollowTheClock) {
  const RunResult early = RunHeadless("--area 10100 --ms 8900");
  const RunResult late = RunHeadless("--area 10100 --ms 9800");
  const int a = Field(early.state, "steps"), b = Field(late.state, "steps");
  EXPECT_GT(a, 0) << early.state;
  EXPECT_NEAR(b - a, 900 / 9, 1) << early.state << "\n" << late.state;
}

TEST(StoryState, AtPutsTheHeroineWhereTheStartWouldWithTheOffset) {
  const RunResult plain = RunHeadless("--area 10100 --ms 8700");
  // 10100's start is cell (2, 21): 480,6400 in world units, and 2000 further right.
  const RunResult moved = RunHeadless("--area 10100 --at 2480,6400,0 --ms 8700");
  ASSERT_EQ(moved.status, 0) << moved.error;
  EXPECT_EQ(Field(moved.state, "x"), Field(plain.state, "x") + 2000);
  EXPECT_EQ(Field(moved.state, "y"), Field(plain.state, "y"));
  EXPECT_EQ(Field(moved.state, "facing"), 0);
  // Not her feet: the top left of the 640-unit cell her picture fills, her box (280 x 560)
  // centred in it and standing at its foot, as she stands on the start.
  EXPECT_EQ(Field(moved.state, "x"), 2480 + 180);
  EXPECT_EQ(Field(moved.state, "y") + 560, 6400 + 640);
}

// Arriving at a placement by --arrival is arriving through the exit that names it: 10101's back
// door names 10100's return door, and she stands on the same spot facing the same way either way
// (not at the start).
TEST(StoryState, ArrivalIsWhereTheExitNamingItBringsHer) {
  const auto dir = MakeTempFolder("tesari_story_arrival");
  auto route = [&](const char* name, const std::string& lines) {
    std::ofstream(dir / name) << lines;
    return " --route \"" + (dir / name).string() + "\"";
  };
  // Put on the back door (its point, 480,4800, less her sprite's width), she takes it.
  const RunResult walked = RunHeadless(
      "--area 10101 --at 160,4768" +
      route("back.route", "until steps > 0 and heroine.airborne == 0 within 30000\nwait 600\ntap X\n"
                          "until area == 10100 within 30000\nwait 1500\n"));
  const RunResult arrived =
      RunHeadless("--area 10100 --arrival 3" + route("came.route", "until steps > 0 within 30000\nwait 1500\n"));
  const RunResult started = RunHeadless("--area 10100" + route("came.route", "until steps > 0 within 30000\nwait 1500\n"));
  std::filesystem::remove_all(dir);
  ASSERT_EQ(walked.status, 0) << walked.error;
  ASSERT_EQ(arrived.status, 0) << arrived.error;
  for (const char* key : {"area", "x", "y", "facing"})
    EXPECT_EQ(Field(arrived.state, key), Field(walked.state, key)) << key << "\n" << arrived.state;
  EXPECT_NE(Field(arrived.state, "x"), Field(started.state, "x")) << "not the start";
  const RunResult unknown = RunHeadless("--area 10101 --arrival 77 --ms 8700");
  EXPECT_EQ(unknown.status, 3);
  EXPECT_NE(unknown.error.find("--arrival 77"), std::string::npos) << unknown.error;
}

// The virtual time of the first (or the last) event line holding that text, -1 when none does.
int MsOfLine(const std::string& transcript, const std::string& text, bool last = false) {
  const size_t at = last ? transcript.rfind(text) : transcript.find(text);
  if (at == std::string::npos) return -1;
  const size_t start = transcript.rfind('\n', at);
  return Field(transcript.substr(start == std::string::npos ? 0 : start + 1), "ms");
}

TEST(StoryExamine, TimedAndQueuedExaminesComeInTurn) {
  const RunResult run = RunHeadless("--area 900105 --examine 8001 --examine 8081 --examine 8001@20000 "
                                    "--auto-advance --ms 30000");
  ASSERT_EQ(run.status, 0) << run.error;
  const int desk = MsOfLine(run.transcript, "\"scene\": 5, \"id\": 8081");
  const int drawerEnd = MsOfLine(run.transcript, "\"scene_end\": 5");
  EXPECT_GT(desk, 0) << run.transcript;
  EXPECT_GE(desk, drawerEnd) << "the second waits for the first conversation to end";
  EXPECT_GE(MsOfLine(run.transcript, "\"scene\": 5, \"id\": 8001", true), 20000) << run.transcript;
}

// The boss's keys: where it is, which way it looks and its action, once the fight of a
// boss room (the Salamander met before, so without the long meeting) has begun.
TEST(StoryState, BossKeysFollowTheFight) {
  const RunResult run = RunHeadless("--area 30501 --difficulty 3 --flag 241=1 --ms 12000");
  ASSERT_EQ(run.status, 0) << run.error;
  const size_t at = run.state.find("\"boss\": {");
  ASSERT_NE(at, std::string::npos) << run.state;
  const std::string boss = run.state.substr(at);
  EXPECT_EQ(Field(boss, "kind"), 6830);
  EXPECT_EQ(Field(boss, "action"), 29) << "its first dive";
  // Inside the room (40 x 17 cells), down in the lava under the shelf she stands on (its top at
  // 4160).
  EXPECT_GT(Field(boss, "x"), 0);
  EXPECT_LT(Field(boss, "x"), 12800);
  EXPECT_GT(Field(boss, "y"), 4160);
  EXPECT_LT(Field(boss, "y"), 5440);
  EXPECT_GE(Field(boss, "facing"), 0);
}

// Each malformed value is refused with the option named and status 2, before anything runs.
class Malformed : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(Malformed, IsRefusedWithStatusTwo) {
  const auto [args, named] = GetParam();
  const RunResult run = RunHeadless(args);
  EXPECT_EQ(run.status, 2) << args << "\n" << run.error;
  EXPECT_NE(run.error.find(named), std::string::npos) << run.error;
  EXPECT_TRUE(run.state.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Options, Malformed,
    ::testing::Values(std::pair{"--area 900105 --flag 512=1", "--flag"}, std::pair{"--area 900105 --flag 3", "--flag"},
                      std::pair{"--area 900105 --flag x=1", "--flag"}, std::pair{"--area 900105 --chapter two", "--chapter"},
                      std::pair{"--area 900105 --spirits wind,air", "--spirits"},
                      std::pair{"--area 900105 --spirits wind,wind", "--spirits"},
                      std::pair{"--area 900105 --money -1", "--money"}, std::pair{"--area 900105 --hp 0", "--hp"},
                      std::pair{"--area 900105 --item 424242", "--item"}, std::pair{"--at 1", "--at"},
                      std::pair{"--at 1,2,3", "--at"}, std::pair{"--examine 0", "--examine"},
                      std::pair{"--examine 5@soon", "--examine"}, std::pair{"--choose yes", "--choose"},
                      std::pair{"--money 5", "--area"}, std::pair{"--arrival 2", "--area"},
                      std::pair{"--area 10101 --arrival 0", "--arrival"}, std::pair{"--examine", "--examine"},
                      std::pair{"--fail-io saves.tdx:erase:1", "--fail-io"}, std::pair{"--fail-io saves.tdx", "--fail-io"},
                      std::pair{"--soak 0", "--soak"}, std::pair{"--soak 2 --demo 1", "--soak"},
                      std::pair{"--memory-report m.jsonl", "--soak"}));

}  // namespace
