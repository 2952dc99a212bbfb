// One crescent shot of a play picture: its eight bands drawn into the scratch band and blended
// onto the back buffer, beside the reference loops.
#include <benchmark/benchmark.h>

#include "../tests/render/frame_scene.h"
#include "reference_loops.h"
#include "render/family_draw.h"

namespace {

void BM_CrescentShot(benchmark::State& state) {
  FrameScene scene;
  const std::string failed = scene.Start();
  if (!failed.empty()) {
    state.SkipWithError(failed.c_str());
    return;
  }
  const Shot* crescent = nullptr;
  for (const Shot* s : gg.g_ShotPool)
    if (s && s->active && s->Kind() == ShotKind::kCrescent) crescent = s;
  if (!crescent) {
    state.SkipWithError("no crescent");
    return;
  }
  View view = CurrentView();
  // The crescent in the middle of the view, whatever the shot's place.
  view.x = crescent->x - view.w / 2;
  view.y = crescent->y - view.h / 2;
  for (auto _ : state) BlendShotInPass(*crescent, gg.g_Display->backBuffer, view, 4);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CrescentShot)->Apply([](benchmark::internal::Benchmark* b) { bench_reference::FiveRuns(b)->Unit(benchmark::kMicrosecond); });

}  // namespace
