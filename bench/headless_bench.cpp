// The headless runner as CI runs it, as a program (its processor time; the start-ups on the
// clock): start-up to its first pass into an empty
// user-data folder (every blend table built and written) and into one with the caches in place,
// and each demonstration played, reported as logic steps a second and times real time. A
// demonstration's figure is its run less a start-up-only run of the same program measured in
// the same iteration, so that only the play is counted; drawn, each is measured whole against its
// undrawn run. Beside them, the reference loops.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "reference_loops.h"

extern char** environ;

namespace {

std::string MakeFolder() {
  char tmpl[] = "/tmp/headless-bench-XXXXXX";
  return mkdtemp(tmpl) ? std::string(tmpl) : std::string();
}

// Runs the runner with these options; the processor seconds it took (user and system, of all
// its threads: on a shared machine far steadier than the clock on the wall), negative when it
// failed. wall, when given, receives the seconds on the clock.
double Run(std::vector<std::string> args, double* wall = nullptr) {
  const auto started = std::chrono::steady_clock::now();
  args.insert(args.begin(), TESARI_HEADLESS);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, TESARI_HEADLESS, nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  if (wall) *wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int64_t StepsIn(const std::string& stateFile) {
  std::ifstream in(stateFile);
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  const size_t at = s.find("\"steps\": ");
  return at == std::string::npos ? 0 : std::stoll(s.substr(at + 9));
}

// The start-ups are timed on the clock: the blend tables of an empty folder are built on all
// cores, which the processor time would add up. Their processor time is the counter cpu_ms.
void BM_StartUpEmptyFolder(benchmark::State& state) {
  double cpu = 0;
  for (auto _ : state) {
    const std::string folder = MakeFolder();
    double wall = 0;
    const double t = Run({"--ms", "1", "--user-dir", folder}, &wall);
    std::filesystem::remove_all(folder);
    if (t < 0) return state.SkipWithError("the runner failed");
    cpu += t;
    state.SetIterationTime(wall);
  }
  state.counters["cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
}

void BM_StartUpWithCaches(benchmark::State& state) {
  const std::string folder = MakeFolder();
  if (Run({"--ms", "1", "--user-dir", folder}) < 0) return state.SkipWithError("the runner failed");
  double cpu = 0;
  for (auto _ : state) {
    double wall = 0;
    const double t = Run({"--ms", "1", "--user-dir", folder}, &wall);
    if (t < 0) return state.SkipWithError("the runner failed");
    cpu += t;
    state.SetIterationTime(wall);
  }
  std::filesystem::remove_all(folder);
  state.counters["cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
}

void BM_DemoPlay(benchmark::State& state) {
  const std::string folder = MakeFolder(), stateFile = folder + "/state.json";
  const std::string demo = std::to_string(state.range(0));
  if (Run({"--ms", "1", "--user-dir", folder}) < 0) return state.SkipWithError("the runner failed");
  int64_t steps = 0;
  double played = 0;
  for (auto _ : state) {
    const double start = Run({"--ms", "1", "--user-dir", folder});
    const double whole = Run({"--demo", demo, "--ms", "600000", "--user-dir", folder, "--state", stateFile});
    if (start < 0 || whole < 0) return state.SkipWithError("the runner failed");
    steps = StepsIn(stateFile);
    const double t = whole > start ? whole - start : 1e-6;
    played += t;
    state.SetIterationTime(t);
  }
  std::filesystem::remove_all(folder);
  const double perIteration = played / static_cast<double>(state.iterations());
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["steps_per_s"] = perIteration > 0 ? static_cast<double>(steps) / perIteration : 0;
  state.counters["us_per_step"] = steps ? perIteration * 1e6 / static_cast<double>(steps) : 0;
  state.counters["x_real_time"] = steps ? static_cast<double>(steps) * 0.009 / perIteration : 0;
}

// Each demonstration played whole (its start-up included) as a window plays it, every pass
// drawn and presented, against the same run without pictures in the same iteration: the
// counters give the drawn run as a multiple of the undrawn one, and the drawing's share a step.
void BM_DemoDrawn(benchmark::State& state) {
  const std::string folder = MakeFolder(), stateFile = folder + "/state.json";
  const std::string demo = std::to_string(state.range(0));
  if (Run({"--ms", "1", "--user-dir", folder}) < 0) return state.SkipWithError("the runner failed");
  int64_t steps = 0;
  double drawnTotal = 0, undrawnTotal = 0;
  for (auto _ : state) {
    const double undrawn = Run({"--demo", demo, "--ms", "600000", "--user-dir", folder, "--state", stateFile});
    const double drawn = Run({"--demo", demo, "--ms", "600000", "--user-dir", folder, "--drawn"});
    if (undrawn < 0 || drawn < 0) return state.SkipWithError("the runner failed");
    steps = StepsIn(stateFile);
    drawnTotal += drawn;
    undrawnTotal += undrawn;
    state.SetIterationTime(drawn);
  }
  std::filesystem::remove_all(folder);
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["undrawn_ms"] = undrawnTotal * 1e3 / static_cast<double>(state.iterations());
  state.counters["drawn_over_undrawn"] = undrawnTotal > 0 ? drawnTotal / undrawnTotal : 0;
  state.counters["drawing_us_per_step"] =
      steps ? (drawnTotal - undrawnTotal) * 1e6 / static_cast<double>(state.iterations()) / static_cast<double>(steps)
            : 0;
}

void Figure(benchmark::internal::Benchmark* b) {
  bench_reference::FiveRuns(b)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_StartUpEmptyFolder)->Apply(Figure);
BENCHMARK(BM_StartUpWithCaches)->Apply(Figure);
BENCHMARK(BM_DemoPlay)->DenseRange(1, 4)->Apply(Figure);
BENCHMARK(BM_DemoDrawn)->DenseRange(1, 4)->Apply(Figure);

}  // namespace
