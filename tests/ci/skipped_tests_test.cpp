// The check test.sh runs after each build's tests (tools/skipped_tests.py): CTest counts a skipped
// or disabled test as passed, so any test that did not run fails the run unless the list of
// allowed skips names it for that build, with the condition under which alone it may skip
// (checked on the machine) and a reason. Each case is a small run of the real CTest, whose tests
// print what GoogleTest's do (a skip ends on "[  SKIPPED ]", which gtest_discover_tests tells
// CTest to take as a skip).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

enum class Outcome {
  kPasses,    // runs and passes
  kSkips,     // prints GoogleTest's skip line
  kDisabled,  // never started (CTest's DISABLED)
};

struct FakeTest {
  const char* name;
  Outcome outcome;
};

struct CheckRun {
  int status = -1;
  std::string out, errors;
};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Status(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; }

// Runs the tests with CTest into a JUnit report, then the check over it.
CheckRun RunCheck(const fs::path& folder, const std::vector<FakeTest>& tests, const std::string& allowed,
                  const char* build, const std::string& assume = {}) {
  fs::create_directories(folder / "run");
  {
    std::ofstream list(folder / "run" / "CTestTestfile.cmake");
    for (const FakeTest& t : tests) {
      // What GoogleTest prints for a test that passes or skips.
      const std::string says = t.outcome == Outcome::kSkips
                                   ? std::string("echo 'probe.cpp:2: Skipped'; echo 'no such device'; echo '[  SKIPPED ] ") +
                                         t.name + " (0 ms)'"
                                   : std::string("echo '[       OK ] ") + t.name + " (0 ms)'";
      list << "add_test(\"" << t.name << "\" /bin/sh -c \"" << says << "\")\n"
           << "set_tests_properties(\"" << t.name << "\" PROPERTIES SKIP_REGULAR_EXPRESSION \"\\\\[  SKIPPED \\\\]\""
           << (t.outcome == Outcome::kDisabled ? " DISABLED TRUE" : "") << ")\n";
    }
  }
  std::ofstream(folder / "allowed.txt") << allowed;
  const fs::path junit = folder / "junit.xml";
  const std::string ctest = std::string(TESARI_CTEST) + " --test-dir " + (folder / "run").string() +
                            " --output-junit " + junit.string() + " > /dev/null 2>&1";
  CheckRun run;
  if (Status(std::system(ctest.c_str())) != 0) return run;
  const std::string check = std::string(TESARI_PYTHON) + " " + TESARI_SOURCE_ROOT + "/tools/skipped_tests.py " +
                            build + " " + (folder / "allowed.txt").string() + " " + junit.string() +
                            (assume.empty() ? "" : " --assume " + assume) + " > " +
                            (folder / "out.txt").string() + " 2> " + (folder / "errors.txt").string();
  run.status = Status(std::system(check.c_str()));
  run.out = ReadText(folder / "out.txt");
  run.errors = ReadText(folder / "errors.txt");
  return run;
}

TEST(SkippedTests, ATestThatDidNotRunFailsTheRunUnlessListedForThatBuild) {
  struct Case {
    const char* what;
    std::vector<FakeTest> tests;
    const char* allowed;
    const char* build;
    bool fails;
    const char* said;  // in the check's errors when it fails, in its output when it passes
    const char* assume = "";  // the machine's answers taken as given (--assume)
  };
  const Case cases[] = {
      {"all ran", {{"A.Runs", Outcome::kPasses}}, "", "optimised", false, ""},
      {"a skip not listed", {{"A.Runs", Outcome::kPasses}, {"B.Skips", Outcome::kSkips}}, "", "optimised", true,
       "B.Skips did not run in the optimised build (no such device)"},
      {"a skip listed for the other build",
       {{"B.Skips", Outcome::kSkips}},
       "B.Skips  sanitizer  always  allocations are not counted there\n",
       "optimised",
       true,
       "B.Skips did not run in the optimised build"},
      {"a skip listed for this build",
       {{"B.Skips", Outcome::kSkips}},
       "# a comment\nB.Skips  sanitizer  always  allocations are not counted there\n",
       "sanitizer",
       false,
       "B.Skips: allocations are not counted there"},
      {"a skip listed for both builds", {{"B.Skips", Outcome::kSkips}}, "B.Skips both always no device here\n", "optimised",
       false, "B.Skips: no device here"},
      {"a parameterised case listed without its parameter's comment",
       {{"Places/Grace.Keeps/Stage5  # GetParam() = (5, 2)", Outcome::kSkips}},
       "Places/Grace.Keeps/Stage5 optimised always no stage 5 here\n",
       "optimised",
       false,
       "Places/Grace.Keeps/Stage5: no stage 5 here"},
      {"a disabled test", {{"C.Disabled", Outcome::kDisabled}}, "", "sanitizer", true,
       "C.Disabled did not run in the sanitizer build"},
      {"an entry with no reason", {{"B.Skips", Outcome::kSkips}}, "B.Skips sanitizer always\n", "sanitizer", true,
       "wants NAME BUILD CONDITION REASON"},
      {"an entry with no condition", {{"B.Skips", Outcome::kSkips}}, "B.Skips sanitizer it skips\n", "sanitizer",
       true, "the condition is always or one of"},
      {"an entry for no build", {{"B.Skips", Outcome::kSkips}}, "B.Skips release always it skips\n", "optimised",
       true, "not release"},
      {"an entry for a test the run does not have",
       {{"A.Runs", Outcome::kPasses}},
       "Old.Name both always it once skipped\n",
       "optimised",
       true,
       "allows Old.Name to skip in the optimised build, which has no such test"},
      {"an entry for the other build only of a test it does not have",
       {{"A.Runs", Outcome::kPasses}},
       "Old.Name sanitizer always it once skipped\n",
       "optimised",
       false,
       ""},
      // A skip for want of what a machine may lack is let through only on a machine that lacks
      // it: where the machine has it (CI, run as root), the skip fails the run.
      {"a skip for what this machine lacks", {{"B.Skips", Outcome::kSkips}},
       "B.Skips both no-network-namespace no namespace here\n", "optimised", false, "B.Skips: no namespace here",
       "no-network-namespace=yes"},
      {"a skip for what this machine has", {{"B.Skips", Outcome::kSkips}},
       "B.Skips both no-network-namespace no namespace here\n", "optimised", true,
       "allows it only where no-network-namespace holds, which it does not here", "no-network-namespace=no"},
      {"a skip for another lack", {{"B.Skips", Outcome::kSkips}}, "B.Skips both no-uid-65534 cannot become nobody\n",
       "sanitizer", false, "B.Skips: cannot become nobody", "no-uid-65534=yes"},
      {"a skip for one of two lacks", {{"B.Skips", Outcome::kSkips}},
       "B.Skips both no-x-server,not-root no X server or no root\n", "optimised", false,
       "B.Skips: no X server or no root", "no-x-server=no --assume not-root=yes"},
      {"a skip for two lacks, neither lacking", {{"B.Skips", Outcome::kSkips}},
       "B.Skips both no-x-server,not-root no X server or no root\n", "optimised", true,
       "allows it only where no-x-server,not-root holds", "no-x-server=no --assume not-root=no"},
      {"a condition no one knows", {{"B.Skips", Outcome::kSkips}}, "B.Skips both no-moon the moon is down\n",
       "optimised", true, "the condition is always or one of"},
  };
  const fs::path folder = MakeTempFolder("skipped_tests");
  ASSERT_FALSE(folder.empty());
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckRun run = RunCheck(folder / std::to_string(n++), c.tests, c.allowed, c.build, c.assume);
    EXPECT_EQ(run.status, c.fails ? 1 : 0) << run.out << run.errors;
    const std::string& text = c.fails ? run.errors : run.out;
    EXPECT_NE(text.find(c.said), std::string::npos) << text;
  }
  fs::remove_all(folder);
}

}  // namespace
