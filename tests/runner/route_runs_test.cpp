// Routes played by the real tesari-headless program on the default content: a route that holds
// to its end ends the run with status 0 and its state; one whose condition fails ends it with
// status 1 and the line and the state on standard error.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "headless_run.h"
#include "temp_folder.h"

namespace {

struct RouteResult {
  int status = -1;
  std::string error, state;
};

RouteResult RunRoute(const std::string& route, const std::string& args) {
  const auto dir = MakeTempFolder("tesari_route_run");
  std::ofstream(dir / "r.route") << route;
  const HeadlessRun played = RunHeadlessIn(dir, dir, "run", "--route \"" + (dir / "r.route").string() + "\" " + args);
  std::filesystem::remove_all(dir);
  return {played.status, played.error, played.state};
}

// Places to stand in two boss rooms once the meeting is over, for readings taken from a known
// spot: on the ghost fish's shelf, and on the goblin tank's hall floor by its left wall.
constexpr const char* kOnTheShelf = " --at 800,3200";
constexpr const char* kByTheHallsWall = " --at 800,4480";

// The first area's start, then running right to a point: the route waits on the world, not on
// the clock, and the run ends where the route does.
constexpr const char* kRunRight =
    "# into the first area of the hill\n"
    "until area == 10100 and heroine.x > 0 within 20000\n"
    "hold RIGHT\n"
    "until heroine.x >= 2500 within 5000\n"
    "release RIGHT\n"
    "expect area == 10100 and timer.on == 1 and flags.400 == 0\n";

struct RouteCase {
  const char* name;
  std::string route, args;
  int status;
  std::string inError;  // part of standard error
  int minX = -1;        // heroine.x of the state at least this
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class RouteRun : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RouteRun, EndsAsExpected) {
  const RouteCase& c = GetParam();
  const RouteResult run = RunRoute(c.route, c.args);
  ASSERT_EQ(run.status, c.status) << run.error;
  if (!c.inError.empty()) {
    EXPECT_NE(run.error.find(c.inError), std::string::npos) << run.error;
  }
  if (c.minX >= 0) {
    const size_t at = run.state.find("\"heroine\": {\"x\": ");
    ASSERT_NE(at, std::string::npos) << run.state;
    EXPECT_GE(std::atoi(run.state.c_str() + at + 17), c.minX) << run.state;
  }
  // The state is written however the route ended.
  EXPECT_NE(run.state.find("\"area\": 10100"), std::string::npos) << run.state;
}

INSTANTIATE_TEST_SUITE_P(
    Routes, RouteRun,
    ::testing::Values(
        RouteCase{"HoldsToItsEnd", kRunRight, "--area 10100 --difficulty 3", 0, "", 2500},
        RouteCase{"FailedExpectNamesTheLineAndTheState", std::string(kRunRight) + "expect heroine.hp == 99\n",
                  "--area 10100 --difficulty 3", 1,
                  "r.route:7: 'expect heroine.hp == 99' does not hold (heroine.hp=3)\nstate: {", -1},
        RouteCase{"UntilNotMetInTime",
                  "until area == 10100 and heroine.x > 0 within 20000\nuntil heroine.x > 20000 within 300\n",
                  "--area 10100", 1, "r.route:2: 'until heroine.x > 20000 within 300' not met within 300 ms", -1},
        RouteCase{"RunTimeEndsFirst", "until area == 10100 and heroine.x > 0 within 20000\nwait 60000\n",
                  "--area 10100 --ms 12000", 1, "r.route:2: 'wait 60000' still running when the run time ended", -1},
        // The first slime stands 14 cells on from her start: the nearest enemy in front of her.
        RouteCase{"SeesTheEnemyAhead",
                  "until area == 10100 and steps > 0 within 20000\nexpect ahead.enemy > 4000 and ahead.enemy < 5000\n",
                  "--area 10100", 0, "", -1},
        // On her own floor the enemy ahead is the one on her level too.
        RouteCase{"SeesTheEnemyAheadOnHerLevel",
                  "until area == 10100 and steps > 0 within 20000\nexpect level.enemy > 4000\n"
                  "expect level.enemy < 5000\n",
                  "--area 10100", 0, "", -1},
        // The same slime as the nearest enemy on either side, with its kind and hit points.
        RouteCase{"SeesTheNearestEnemy",
                  "until area == 10100 and steps > 0 within 20000\n"
                  "expect near.dx > 4000 and near.dx < 5000 and near.kind >= 6200 and near.hp > 0\n",
                  "--area 10100", 0, "", -1},
        // The spirit key's choice: the first slot that holds a spirit when the story state gives some.
        RouteCase{"SeesTheChosenSpirit",
                  "until area == 10100 and heroine.x > 0 within 20000\nexpect selected == 1\n",
                  "--area 10100 --spirits water,fire", 0, "", -1},
        RouteCase{"EasyHasMoreHearts", "until area == 10100 and heroine.x > 0 within 20000\nexpect heroine.hp == 5\n",
                  "--area 10100 --difficulty 1", 0, "", -1},
        // A route that ends with its choice still waiting for a menu never carried it out.
        RouteCase{"EndsWithAChoiceNoMenuTook", "until area == 10100 and heroine.x > 0 within 20000\nchoose 77\n",
                  "--area 10100", 3, "r.route:2: 'choose 77' was never carried out: the run ended first", -1}),
    [](const auto& row) { return std::string(row.param.name); });

// The first state that names the next area shows her where she was placed in it, never her place
// in the area she left: a route's next threshold would fire at once on the old value.
TEST(RouteRun, TheAreaChangesWithHerPlace) {
  struct Case {
    const char* what;
    const char* from;
    int32_t to;
  };
  const Case cases[] = {
      {"on inside the group", "--area 20101 --at 60500,3500", 20102},
      {"out of the group, after the tally", "--area 20102 --at 54400,3500", 20200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string route = "until heroine.x > 0 within 20000\nhold RIGHT\nwait 500\nhold C\nwait 380\nrelease C\n"
                              "until area == " + std::to_string(c.to) + " within 30000\n"
                              "expect heroine.x > 0 and heroine.x < 1600\n";
    const RouteResult run = RunRoute(route, std::string(c.from) + " --difficulty 3 --flag 221=1");
    EXPECT_EQ(run.status, 0) << run.error;
  }
}

// The boss's move and how far below her feet its top is: the ghost fish waits out its meeting
// between moves, then opens with a sweep that rises out of its pool under the rock she stands on,
// its top below her feet as it sets off and at her height before it has left her far behind.
TEST(RouteRun, TheBossTellsItsMoveAndItsHeight) {
  const RouteResult run = RunRoute(
      "advance on\n"
      "until area == 20401 and heroine.x > 0 within 60000\n"
      "expect boss.action == 0\n"
      "until boss.action == 25 within 60000\n"
      "expect boss.below > 0 and boss.far <= 1000\n"
      "until boss.below < 0 within 5000\n"
      "expect boss.action == 25 and boss.below > -1120 and boss.far <= 6000\n",
      "--area 20401 --difficulty 3 --spirits wind");
  EXPECT_EQ(run.status, 0) << run.error;
}

// The nearest hostile shot on either side of her: none before the fight; put on the shelf once
// the meeting is over, with her back to the pool at the wall, the first of the fish's volleys,
// fired from the far end of the hall where it has come up to her height, is right of her and
// above her middle, and not yet touching.
TEST(RouteRun, TheNearestShotIsSeenOnEitherSide) {
  const RouteResult run = RunRoute(
      "advance on\n"
      "until area == 20401 and heroine.x > 0 within 60000\n"
      "expect hazard.shot == 1000000\n"
      "hold LEFT\n"
      "until boss.action == 26 and hazard.shot < 1000000 within 60000\n"
      "expect boss.dx > 0 and boss.below < 0 and hazard.shot > 0\n"
      "expect hazard.shotDx > 0 and hazard.shotDy < 0\n",
      "--area 20401 --difficulty 3 --spirits wind" + std::string(kOnTheShelf));
  EXPECT_EQ(run.status, 0) << run.error;
}

// The nearest heart or magic refill lying about: the ghost fish's shelf holds two hearts and a
// refill, the first heart 960 right of her where she is put on the shelf and, lying on the floor,
// a little below her middle; run through, the shelf is bare and nothing is left to fetch.
TEST(RouteRun, TheNearestRefillIsSeenUntilAllAreTaken) {
  const RouteResult run = RunRoute(
      "advance on\n"
      "until area == 20401 and steps > 0 within 60000\n"
      "expect pickup.kind == 2040 and pickup.dx == 960 and pickup.dy == 160\n"
      "hold RIGHT\n"
      "until active.items < 3 within 5000\n"
      "expect pickup.kind > 0 and pickup.dx < 1000000\n"
      "until active.items == 0 within 5000\n"
      "expect pickup.kind == 0 and pickup.dx == 1000000 and pickup.dy == 1000000\n",
      "--area 20401 --difficulty 3 --spirits wind" + std::string(kOnTheShelf));
  EXPECT_EQ(run.status, 0) << run.error;
}

// The moving platform or block nearest across: in the King Slime's field of 1-3 the platform
// gliding to and fro two cells above the floor she starts on; the town's street has none.
TEST(RouteRun, TheNearestMoverIsSeen) {
  struct Case {
    int area;
    const char* expect;
    const char* args;
  };
  const Case cases[] = {
      {10300, "mover.dx > 20000 and mover.dx < 30000 and mover.dy == -640 and mover.riding == 0", " --difficulty 3"},
      {900100, "mover.dx == 1000000 and mover.dy == 1000000 and mover.riding == 0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    const std::string area = std::to_string(c.area);
    const RouteResult run = RunRoute("advance on\nuntil area == " + area + " and heroine.x > 0 within 60000\nexpect " +
                                         c.expect + "\n",
                                     "--area " + area + c.args);
    EXPECT_EQ(run.status, 0) << run.error;
  }
}

// Where the boss can be hit, read as each meeting begins, from the ledge high in the tank's hall
// and the rock over the fish's pool: the goblin tank only through its cannon, which rides 760
// right of the tank's centre and stands above its box; a boss without such a part is hit where
// it is.
TEST(RouteRun, TheBossTellsWhereItCanBeHit) {
  struct Case {
    const char* what;
    const char* route;
    const char* from;
  };
  const Case cases[] = {
      // Its parts take their places on its first steps.
      {"the tank's cannon", "until area == 40601 and boss.hp > 0 within 120000\nwait 200\n"
       "expect boss.dx == 160 and boss.below == 2200 and boss.weak == 920 and boss.weakBelow < 1800\n",
       "--area 40601 --difficulty 3 --spirits wind,water,fire,earth"},
      {"the ghost fish itself", "until area == 20401 and heroine.x > 0 and boss.hp > 0 within 60000\n"
       "expect boss.dx == -40 and boss.weak == -40 and boss.below == 400 and boss.weakBelow == 400\n",
       "--area 20401 --difficulty 3 --spirits wind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RouteResult run = RunRoute(std::string("advance on\n") + c.route, c.from);
    EXPECT_EQ(run.status, 0) << run.error;
  }
}

// Which way the boss goes: the tank waits through its meeting, then drives off to the left.
TEST(RouteRun, TheBossTellsWhichWayItGoes) {
  const RouteResult run = RunRoute(
      "advance on\n"
      "until area == 40601 and boss.hp > 0 within 120000\n"
      "expect boss.vx == 0\n"
      "until boss.x < 5800 within 120000\n"
      "expect boss.vx < 0\n",
      "--area 40601 --difficulty 3 --spirits wind,water,fire,earth");
  EXPECT_EQ(run.status, 0) << run.error;
}

// The goblins the tank lets out of its hatch, as it comes near her on the hall's floor, are seen
// apart from the tank, which near shows as long as it is the nearest.
TEST(RouteRun, TheBossesMinionsAreSeenApart) {
  const RouteResult run = RunRoute(
      "advance on\n"
      "until area == 40601 and boss.hp > 0 within 120000\n"
      "expect near.kind == 6840 and minion.kind == 0 and minion.dx == 1000000\n"
      "until minion.kind == 6220 within 120000\n"
      "expect minion.hp == 3 and minion.dy < 0\n",
      "--area 40601 --difficulty 3 --spirits wind,water,fire,earth" + std::string(kByTheHallsWall));
  EXPECT_EQ(run.status, 0) << run.error;
}

TEST(RouteRun, RefusesABadRouteBeforeRunning) {
  const RouteResult run = RunRoute("wait 10\nhold NOSUCHKEY\n", "--area 10100");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.error.find("r.route:2: unknown key name 'NOSUCHKEY'"), std::string::npos) << run.error;
}

// A route's choice that the menu does not offer names the route's line, not an option the
// command line never gave.
TEST(RouteRun, AChoiceTheMenuLacksNamesTheRoutesLine) {
  const RouteResult run = RunRoute("advance on\nchoose 9\nwait 30000\n", "--area 900105 --flag 2=2 --examine 8004");
  EXPECT_EQ(run.status, 3) << run.error;
  EXPECT_NE(run.error.find("r.route:2: 'choose 9': the menu has no enabled row with that value (rows: "),
            std::string::npos) << run.error;
  EXPECT_EQ(run.error.find("--choose"), std::string::npos) << run.error;
}

// An if runs the lines of the route it plays only when its condition holds as it is reached:
// the part that would fail is passed over, the part whose condition holds is played.
TEST(RouteRun, AnIfPlaysItsRouteOnlyWhenItsConditionHolds) {
  const auto dir = MakeTempFolder("tesari_route_if");
  std::ofstream(dir / "never.route") << "expect area == 1\n";
  std::ofstream(dir / "run.route") << "hold RIGHT\nuntil heroine.x >= 2500 within 5000\nrelease RIGHT\n";
  std::ofstream(dir / "r.route") << "until area == 10100 and heroine.x > 0 within 20000\n"
                                    "if area == 1 or heroine.x < 0 play never.route\n"
                                    "if area == 1 or area == 10100 play run.route\n"
                                    "expect heroine.x >= 2500\n";
  const HeadlessRun run = RunHeadlessIn(dir, dir, "run", "--route \"" + (dir / "r.route").string() + "\" --area 10100");
  EXPECT_EQ(run.status, 0) << run.error;
  std::filesystem::remove_all(dir);
}

}  // namespace
