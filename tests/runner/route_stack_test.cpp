// Routes on the call stack, played by the real program: played files return to the line after,
// loops run their rounds, and a failure, a loop that never waits or never ends, a path the
// state never holds and a game that ends first all end the run with status 1 and the steps to
// the line. The state a condition reads is the --state file's: every number of that file reads
// the same, and every path the project's routes name is one the state holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "headless_run.h"
#include "runner/route_script.h"
#include "temp_folder.h"

namespace {

using Files = std::map<std::string, std::string>;

// The files written into a fresh folder and r.route played with args.
HeadlessRun Play(const Files& files, const std::string& args) {
  const auto dir = MakeTempFolder("tesari_route_stack");
  for (const auto& [name, text] : files) std::ofstream(dir / name) << text;
  HeadlessRun run = RunHeadlessIn(dir, dir, "run", "--route \"" + (dir / "r.route").string() + "\" " + args);
  std::filesystem::remove_all(dir);
  return run;
}

constexpr const char* kStart = "until area == 10100 and heroine.x > 0 within 20000\n";

struct StackCase {
  const char* name;
  Files files;
  std::string args;
  int status;
  std::string inError;  // part of standard error
};

void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

class RouteStack : public ::testing::TestWithParam<StackCase> {};

TEST_P(RouteStack, EndsAsExpected) {
  const StackCase& c = GetParam();
  const HeadlessRun run = Play(c.files, c.args);
  EXPECT_EQ(run.status, c.status) << run.error;
  if (!c.inError.empty()) {
    EXPECT_NE(run.error.find(c.inError), std::string::npos) << run.error;
  }
  // A failure's message stays a few kilobytes, whatever the state holds.
  EXPECT_LT(run.error.size(), 8192u) << run.error.substr(0, 300);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, RouteStack,
    ::testing::Values(
        // Three taps, running right round by round until she is past 2500, then back in the top
        // file: each played file returns to the line after the one that played it.
        StackCase{"PlayedFilesAndLoopsReturnToTheirCaller",
                  {{"r.route", std::string(kStart) + "repeat 3 play tap.route\nwhile heroine.x < 2500 play step.route\n"
                                                     "release RIGHT\nexpect heroine.x >= 2500\n"},
                   {"tap.route", "tap UP\nwait 20\n"},
                   {"step.route", "hold RIGHT\nwait 30\n"}},
                  "--area 10100 --difficulty 3", 0, ""},
        StackCase{"AFailureNamesEveryStepToIt",
                  {{"r.route", std::string(kStart) + "if area == 10100 play fight.route\n"},
                   {"fight.route", "wait 10\nrepeat 2 play round.route\n"},
                   {"round.route", "wait 1\nexpect heroine.hp == 99\n"}},
                  "--area 10100 --difficulty 3", 1,
                  "r.route:2 > fight.route:2 > round.route:2: 'expect heroine.hp == 99' does not hold (heroine.hp=3)\n"
                  "state: {"},
        StackCase{"ALoopThatNeverWaitsFails",
                  {{"r.route", std::string(kStart) + "while area == 10100 play again.route\n"},
                   {"again.route", "release RIGHT\n"}},
                  "--area 10100", 1, "r.route:2 > again.route:1: 'release RIGHT' is one of 200000 lines run"},
        StackCase{"ALoopThatNeverEndsFailsAtItsTime",
                  {{"r.route", std::string(kStart) + "while area == 10100 within 3000 play pause.route\n"},
                   {"pause.route", "wait 100\n"}},
                  "--area 10100", 1, "r.route:2: 'while area == 10100 within 3000 play pause.route' still holds after 3000 ms"},
        StackCase{"APathTheStateNeverHoldsIsNamed",
                  {{"r.route", std::string(kStart) + "until heroine.xx > 5 or area == 10100\n"}},
                  "--area 10100", 1, "r.route:2: 'until heroine.xx > 5 or area == 10100' reads 'heroine.xx', which the "
                                     "state does not hold (heroine holds x, y, vx"},
        // The boss is absent before the fight: its comparisons fail, they are no error.
        StackCase{"AnAbsentBossIsNoError",
                  {{"r.route", std::string(kStart) + "if boss.hp > 0 play never.route\nexpect flags.300 == 0\n"},
                   {"never.route", "expect area == 1\n"}},
                  "--area 10100", 0, ""},
        // A last tap that ends the play (F9 back to the title ends an --area session) is the
        // route's own end, not one cut short.
        StackCase{"ALastTapThatEndsTheGameEndsTheRoute",
                  {{"r.route", "until area == 10100 and steps > 0 within 20000\ntap F9\n"}}, "--area 10100", 0, ""},
        // The ending's session ends with the epilogue, before this route does.
        StackCase{"ARouteStillRunningWhenTheGameEndsFails",
                  {{"r.route", "advance on\nuntil area == 909900 within 900000\nwait 600000\n"}},
                  "--area 900101 --flag 1=5 --flag 10=3 --flag 11=3 --flag 12=3 --flag 13=3 --flag 14=2 --spirits",
                  1, "r.route:3: 'wait 600000' still running when the game ended"}),
    [](const auto& row) { return std::string(row.param.name); });

// The ghost fish's fight under way: the boss, the heroine, the hazards and the pickups all there.
constexpr const char* kFight = "advance on\nuntil area == 20401 and boss.hp > 0 and heroine.x > 0 within 60000\n";
constexpr const char* kFightArgs = "--area 20401 --difficulty 3 --spirits wind";

TEST(RouteState, EveryNumberOfTheStateFileReadsTheSameInACondition) {
  const HeadlessRun first = Play({{"r.route", kFight}}, kFightArgs);
  ASSERT_EQ(first.status, 0) << first.error;
  runner::StateValues values;
  ASSERT_TRUE(runner::FlattenState(first.state, values));
  ASSERT_GT(values.count("boss.hp"), 0u);
  // The same run again, which ends on the same pass, with every number expected as it was.
  std::string route = kFight;
  for (const auto& [path, value] : values) route += "expect " + path + " == " + std::to_string(value) + "\n";
  const HeadlessRun again = Play({{"r.route", route}}, kFightArgs);
  EXPECT_EQ(again.status, 0) << again.error;
}

TEST(RouteState, EveryPathTheRoutesNameIsOneTheStateHolds) {
  std::set<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TESARI_ROUTES_DIR)) {
    if (entry.path().extension() != ".route") continue;
    std::vector<runner::RouteCommand> lines;
    std::string error;
    ASSERT_TRUE(runner::ParseRoute(ReadText(entry.path()), entry.path().string(), lines, error)) << error;
    for (const runner::RouteCommand& cmd : lines) {
      for (const auto& c : cmd.condition.all) paths.insert(c.path);
      for (const auto& clause : cmd.condition.orElse)
        for (const auto& c : clause) paths.insert(c.path);
    }
  }
  ASSERT_GT(paths.size(), 20u);
  // Read in the fight, where the boss is there: a path the state does not hold fails the run.
  std::string route = kFight;
  for (const std::string& path : paths) route += "if " + path + " == 0 play none.route\n";
  const HeadlessRun run = Play({{"r.route", route}, {"none.route", "wait 0\n"}}, kFightArgs);
  EXPECT_EQ(run.status, 0) << run.error;
}

}  // namespace
