// Route files that play other routes: each read once however often it is played, its lines kept
// with their own file and line, and a loop, a nesting too deep, a missing file or a bad line
// refused with the steps that led to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runner/route_file.h"
#include "temp_folder.h"

namespace runner {
namespace {

class RouteFiles : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = MakeTempFolder("tesari_route_file"); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }
  const RouteFile& Played(const RouteProgram& program, const RouteCommand& cmd) {
    EXPECT_GE(cmd.target, 0) << cmd.text;
    return program.files.at(static_cast<size_t>(cmd.target));
  }
  std::filesystem::path dir_;
};

TEST_F(RouteFiles, EachFileIsReadOnceHoweverOftenItIsPlayed) {
  Write("story/town.route", "# the town\nwait 10\n");
  Write("1-1.route", "hold RIGHT\nplay parts/step.route\nplay parts/step.route\n");
  Write("parts/step.route", "tap C\n");
  const std::string chain = Write("story/chain.route",
                                  "play town.route\nplay ../1-1.route\nif area == 1 play ../1-1.route\n"
                                  "repeat 500 play ../parts/step.route\nwhile area == 2 within 900 play town.route\n");
  RouteProgram program;
  std::string error;
  ASSERT_TRUE(ReadRouteProgram(chain, program, error)) << error;
  // The chain, the town, the group and its step: four files, one copy of each line.
  ASSERT_EQ(program.files.size(), 4u);
  const std::vector<RouteCommand>& top = program.files[0].lines;
  ASSERT_EQ(top.size(), 5u);
  const RouteFile& town = Played(program, top[0]);
  EXPECT_EQ(town.name, "town.route");
  ASSERT_EQ(town.lines.size(), 1u);
  EXPECT_EQ(town.lines[0].verb, RouteVerb::kWait);
  EXPECT_EQ(town.lines[0].line, 2u);
  const RouteFile& group = Played(program, top[1]);
  EXPECT_EQ(group.name, "../1-1.route");
  EXPECT_EQ(top[2].verb, RouteVerb::kIf);
  EXPECT_EQ(top[2].target, top[1].target);
  EXPECT_EQ(top[3].verb, RouteVerb::kRepeat);
  EXPECT_EQ(top[3].number, 500);
  // The step named "parts/step.route" beside the group and "../parts/step.route" beside the
  // chain is one file.
  EXPECT_EQ(top[3].target, group.lines[1].target);
  EXPECT_EQ(group.lines[2].target, group.lines[1].target);
  EXPECT_EQ(top[4].verb, RouteVerb::kWhile);
  EXPECT_EQ(top[4].number, 900);
  EXPECT_EQ(top[4].target, top[0].target);
}

TEST_F(RouteFiles, LoopsMissingFilesAndBadLinesNameTheStepsToThem) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;  // part of the error
  };
  Write("bad.route", "wait 1\nwait\n");
  Write("a.route", "wait 1\nif area == 1 play b.route\n");
  Write("b.route", "repeat 3 play a.route\n");
  const Case cases[] = {
      {"self.route", "wait 1\nplay self.route\n", "self.route:2: plays self.route inside itself"},
      {"ring.route", "play a.route\n", "ring.route:1 > a.route:2 > b.route:1: plays a.route inside itself"},
      {"missing.route", "wait 1\nplay nowhere.route\n", "missing.route:2: cannot read the route nowhere.route"},
      {"outer.route", "\nplay bad.route\n", "outer.route:2 > bad.route:2: wait takes"},
      {"empty_play.route", "play\n", "play takes one route file"},
  };
  for (const Case& c : cases) {
    RouteProgram program;
    std::string error;
    const std::string path = Write(c.name, c.text);
    EXPECT_FALSE(ReadRouteProgram(path, program, error)) << c.name;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
  }
  RouteProgram program;
  std::string error;
  EXPECT_FALSE(ReadRouteProgram((dir_ / "absent.route").string(), program, error));
  EXPECT_EQ(error.rfind("cannot read the route", 0), 0u) << error;
}

TEST_F(RouteFiles, RoutesNestedDeepAreReadUpToTheLimit) {
  // A chain one longer than the limit is refused at the line that goes too deep, with every
  // step to it.
  auto chain = [&](const std::string& prefix, int files) {
    for (int i = 0; i < files; ++i)
      Write(prefix + std::to_string(i) + ".route",
            i + 1 < files ? "play " + prefix + std::to_string(i + 1) + ".route\n" : std::string("wait 1\n"));
    return (dir_ / (prefix + "0.route")).string();
  };
  RouteProgram program;
  std::string error;
  ASSERT_TRUE(ReadRouteProgram(chain("fits", kMaxRouteNesting), program, error)) << error;
  EXPECT_EQ(program.files.size(), static_cast<size_t>(kMaxRouteNesting));
  EXPECT_GE(kMaxRouteNesting, 16);
  EXPECT_FALSE(ReadRouteProgram(chain("long", kMaxRouteNesting + 1), program, error));
  const std::string last = "long1.route:1 > long2.route:1 > ";
  EXPECT_NE(error.find(last), std::string::npos) << error;
  EXPECT_NE(error.find("long" + std::to_string(kMaxRouteNesting - 1) + ".route:1: routes played more than"),
            std::string::npos) << error;
}

// A route is read no further than the size a route may hold, the files it plays counted
// together: a file of garbage is refused before it is parsed, with the steps that played it.
TEST_F(RouteFiles, ARouteOverItsSizeIsRefusedBeforeItIsParsed) {
  // Comment lines of 64 bytes, and one line that plays a file.
  auto filler = [](size_t bytes) {
    std::string text;
    while (text.size() + 64 <= bytes) text += "#" + std::string(62, '-') + "\n";
    return text + std::string(bytes - text.size(), '#');
  };
  const std::string fits = Write("fits.route", "wait 1\n" + filler(kMaxRouteBytes - 7));
  const std::string over = Write("over.route", "wait 1\n" + filler(kMaxRouteBytes - 6));
  Write("half.route", "wait 1\n" + filler(kMaxRouteBytes / 2));
  const std::string twice = Write("twice.route", "play half.route\nplay other.route\n");
  Write("other.route", "wait 1\n" + filler(kMaxRouteBytes / 2));
  const std::string limit = std::to_string(kMaxRouteBytes);
  RouteProgram program;
  std::string error;
  EXPECT_TRUE(ReadRouteProgram(fits, program, error)) << error;
  EXPECT_FALSE(ReadRouteProgram(over, program, error));
  EXPECT_EQ(error.rfind(over + ": the route's files hold more than " + limit + " bytes", 0), 0u) << error;
  EXPECT_FALSE(ReadRouteProgram(twice, program, error));
  EXPECT_EQ(error.rfind(twice + ":2 > other.route: the route's files hold more than " + limit + " bytes", 0), 0u)
      << error;
}

// A file played from many places is followed once per depth, not once per place: a group of
// fights each played from many lines of many files reads at once.
TEST_F(RouteFiles, AFilePlayedFromManyPlacesIsFollowedOnce) {
  std::string text;
  for (int level = 0; level < 20; ++level) {
    std::string lines;
    for (int i = 0; i < 10; ++i) lines += "play l" + std::to_string(level + 1) + ".route\n";
    Write("l" + std::to_string(level) + ".route", lines);
  }
  Write("l20.route", "wait 1\n");
  RouteProgram program;
  std::string error;
  ASSERT_TRUE(ReadRouteProgram((dir_ / "l0.route").string(), program, error)) << error;
  EXPECT_EQ(program.files.size(), 21u);
}

}  // namespace
}  // namespace runner
