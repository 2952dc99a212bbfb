// The head-up display over the play picture with the game's own interface pictures: what one
// pass costs when nothing it shows has changed, when only the magic bar moves (the bar filling
// as magic comes back), and when the hearts' and coins' animation step changes every pass.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/render/frame_scene.h"
#include "reference_loops.h"
#include "render/hud.h"
#include "world/stage_record.h"

namespace {

enum class Change : int64_t {
  Nothing,  // the same values pass after pass
  Magic,    // the shown magic steps on every pass
  Phase,    // the animation step moves every pass: hearts, coins
};

void BM_Hud(benchmark::State& state) {
  FrameScene scene;
  if (const std::string failed = scene.Start(); !failed.empty()) return state.SkipWithError(failed.c_str());
  Player& p = *gg.g_Player;
  gg.g_StageTimer.on = 1;
  gg.g_StageTimer.stepsLeft = 12345;
  const auto change = static_cast<Change>(state.range(0));
  scene.Frame();
  for (auto _ : state) {
    if (change == Change::Magic) p.shownMp = (p.shownMp + 250) % 100000;
    if (change == Change::Phase) p.ticks += 16;
    hud::DrawGameHud(1);
    benchmark::ClobberMemory();
  }
  state.SetLabel(change == Change::Nothing ? "unchanged" : change == Change::Magic ? "magic moving" : "phase moving");
}
BENCHMARK(BM_Hud)
    ->DenseRange(0, 2)
    ->Apply([](benchmark::internal::Benchmark* b) { bench_reference::FiveRuns(b); })
    ->Unit(benchmark::kMicrosecond);

}  // namespace
