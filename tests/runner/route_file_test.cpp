// Route files that play other routes: read in their places with their own file and line, and a
// loop or a missing file refused with the line that played it.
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
  std::filesystem::path dir_;
};

TEST_F(RouteFiles, PlayedRoutesAreReadInTheirPlacesWithTheirOwnFileAndLine) {
  Write("story/town.route", "# the town\nwait 10\n");
  Write("1-1.route", "hold RIGHT\n");
  const std::string chain = Write("story/chain.route", "play town.route\nplay ../1-1.route\nwait 20\n");
  std::vector<RouteCommand> out;
  std::string error;
  ASSERT_TRUE(ReadRouteFile(chain, out, error)) << error;
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].verb, RouteVerb::Wait);
  EXPECT_EQ(out[0].file, (dir_ / "story/town.route").string());
  EXPECT_EQ(out[0].line, 2u);
  EXPECT_EQ(out[1].verb, RouteVerb::Hold);
  EXPECT_EQ(out[1].file, (dir_ / "story/../1-1.route").string());
  EXPECT_EQ(out[2].file, chain);
  EXPECT_EQ(out[2].line, 3u);
}

TEST_F(RouteFiles, AnIfGuardsTheLinesOfTheFileItPlays) {
  Write("round.route", "tap C\nwait 10\nplay inner.route\n");
  Write("inner.route", "tap X\n");
  const std::string fight =
      Write("fight.route", "if boss.hp > 0 or area == 1 play round.route\nif boss.hp > 0 play inner.route\nwait 5\n");
  std::vector<RouteCommand> out;
  std::string error;
  ASSERT_TRUE(ReadRouteFile(fight, out, error)) << error;
  ASSERT_EQ(out.size(), 7u);
  EXPECT_EQ(out[0].verb, RouteVerb::If);
  EXPECT_EQ(out[0].number, 3);  // the round's two lines and the one it plays itself
  EXPECT_EQ(out[0].condition.orElse.size(), 1u);
  EXPECT_EQ(out[4].verb, RouteVerb::If);
  EXPECT_EQ(out[4].number, 1);
  EXPECT_EQ(out[6].verb, RouteVerb::Wait);
}

TEST_F(RouteFiles, LoopsMissingFilesAndBadLinesNameTheLineThatPlayedThem) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;  // part of the error
  };
  Write("bad.route", "wait\n");
  const Case cases[] = {
      {"self.route", "wait 1\nplay self.route\n", "self.route:2: "},
      {"missing.route", "play nowhere.route\n", "missing.route:1: cannot read the route"},
      {"outer.route", "play bad.route\n", "bad.route:1: "},
      {"empty_play.route", "play\n", "play takes one route file"},
  };
  for (const Case& c : cases) {
    std::vector<RouteCommand> out;
    std::string error;
    EXPECT_FALSE(ReadRouteFile(Write(c.name, c.text), out, error)) << c.name;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
  }
  std::vector<RouteCommand> out;
  std::string error;
  EXPECT_FALSE(ReadRouteFile((dir_ / "absent.route").string(), out, error));
  EXPECT_EQ(error.rfind("cannot read the route", 0), 0u) << error;
}

TEST_F(RouteFiles, RoutesNestedDeepAreReadUpToTheLimit) {
  // A fight played round by round, inside its group's route, inside the story's chain, nests a
  // dozen deep; a chain one longer than the limit is refused at the line that goes too deep.
  auto chain = [&](const std::string& prefix, int files) {
    for (int i = 0; i < files; ++i)
      Write(prefix + std::to_string(i) + ".route",
            i + 1 < files ? "play " + prefix + std::to_string(i + 1) + ".route\n" : std::string("wait 1\n"));
    return (dir_ / (prefix + "0.route")).string();
  };
  std::vector<RouteCommand> out;
  std::string error;
  ASSERT_TRUE(ReadRouteFile(chain("fits", kMaxRouteNesting), out, error)) << error;
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].verb, RouteVerb::Wait);
  EXPECT_GE(kMaxRouteNesting, 16);
  out.clear();
  EXPECT_FALSE(ReadRouteFile(chain("long", kMaxRouteNesting + 1), out, error));
  const std::string last = "long" + std::to_string(kMaxRouteNesting - 1) + ".route:1: ";
  EXPECT_NE(error.find(last), std::string::npos) << error;
  EXPECT_NE(error.find("deep"), std::string::npos) << error;
}

}  // namespace
}  // namespace runner
