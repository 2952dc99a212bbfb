// One play picture of the default area with the most placements, at the heroine's start view,
// with 24 effects (4 glows) and 12 shots (three of them crescents) about her: the world drawn
// into the 8-bit back buffer and shown through the palette as 32-bit pixels.
#include <benchmark/benchmark.h>

#include "../tests/render/frame_scene.h"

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
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
