// One busy play picture: the default area with the most placements, at the heroine's start view,
// with 24 effects (4 glows) and 12 shots (three of them crescents) about her. And every
// catalogue area's start view with nothing spawned, to hold the costliest against the plainest.
// Each picture is the world drawn into the 8-bit back buffer and shown through the palette as
// 32-bit pixels. Beside them, the reference loops.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "../tests/render/frame_scene.h"
#include "reference_loops.h"

namespace {

void BM_PlayFrame(benchmark::State& state) {
  FrameScene scene;
  const std::string failed = scene.Start();
  if (!failed.empty()) {
    state.SkipWithError(failed.c_str());
    return;
  }
  scene.Frame();  // the warm-up picture loads what is used for the first time
  for (auto _ : state) scene.Frame();
  if (const Area* a = scene.area()) state.SetLabel("area " + std::to_string(a->areaId));
}
BENCHMARK(BM_PlayFrame)->Apply([](benchmark::internal::Benchmark* b) { bench_reference::FiveRuns(b); })
    ->Unit(benchmark::kMicrosecond);

// The quickest of fifteen pictures of the area's start view, in seconds (on a shared machine the
// least disturbed).
double ViewTime(FrameScene& scene) {
  constexpr int kPictures = 15;
  double times[kPictures];
  scene.Frame();  // loads what is used for the first time
  for (double& t : times) {
    const auto start = std::chrono::steady_clock::now();
    scene.Frame();
    t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return *std::min_element(times, times + kPictures);
}

// The iteration goes through every area fifteen times over (the loads are not timed) and keeps
// each area's quickest view of its visits. On a shared machine a burst of other work slows every
// picture for seconds at a time (in one pass every area from 20301 on drew in 210-250 us, in the
// next the same areas in 130-150 us), so five runs of one pass each measured the bursts more
// than the areas; fifteen visits spread over the run leave each area some quiet ones. The
// iteration's time is the costliest area's, the counters name both ends and their ratio.
void BM_AreaViews(benchmark::State& state) {
  constexpr int32_t kVisits = 15;
  FrameScene scene;
  if (const std::string failed = scene.Boot(); !failed.empty()) return state.SkipWithError(failed.c_str());
  std::vector<Area*> areas;
  for (Area* a : gg.g_Areas)
    if (a) areas.push_back(a);
  double costliest = 0, plainest = 0;
  int32_t costliestArea = 0, plainestArea = 0;
  for (auto _ : state) {
    std::vector<double> quickest(areas.size(), -1);  // -1: an area that cannot be entered alone
    for (int32_t visit = 0; visit < kVisits; ++visit)
      for (size_t i = 0; i < areas.size(); ++i) {
        if (!scene.Enter(areas[i]).empty()) continue;
        const double t = ViewTime(scene);
        if (quickest[i] < 0 || t < quickest[i]) quickest[i] = t;
      }
    costliest = 0, plainest = 1e9;
    for (size_t i = 0; i < areas.size(); ++i) {
      if (quickest[i] < 0) continue;
      if (quickest[i] > costliest) costliest = quickest[i], costliestArea = areas[i]->areaId;
      if (quickest[i] < plainest) plainest = quickest[i], plainestArea = areas[i]->areaId;
    }
    state.SetIterationTime(costliest);
  }
  state.counters["areas"] = static_cast<double>(areas.size());
  state.counters["costliest_us"] = costliest * 1e6;
  state.counters["plainest_us"] = plainest * 1e6;
  state.counters["costliest_over_plainest"] = plainest > 0 ? costliest / plainest : 0;
  state.SetLabel("costliest area " + std::to_string(costliestArea) + ", plainest " + std::to_string(plainestArea));
}

BENCHMARK(BM_AreaViews)
    ->Repetitions(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
