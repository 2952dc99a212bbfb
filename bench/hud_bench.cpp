// The head-up display over the play picture with the game's own interface pictures: what one
// pass costs when nothing it shows has changed, when only the magic bar moves (the bar filling
// as magic comes back), and when the hearts' and coins' animation step changes every pass; each
// with its figures kept as the game draws them, and drawn call by call onto the screen.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/render/frame_scene.h"
#include "reference_loops.h"
#include "platform/display.h"
#include "render/hud.h"
#include "render/hud_kept_figures.h"
#include "core/progress_record.h"
#include "world/stage_record.h"

namespace {

enum class Change : int64_t {
  kNothing,  // the same values pass after pass
  kMagic,    // the shown magic steps on every pass
  kPhase,    // the animation step moves every pass: hearts, coins
};

void BM_Hud(benchmark::State& state) {
  FrameScene scene;
  if (const std::string failed = scene.Start(); !failed.empty()) return state.SkipWithError(failed.c_str());
  Player& p = *GetPlayer();
  // Mid-game: a filled magic bar, hearts lost and spirits called.
  core::ProgressRecord& record = p.progress ? *p.progress : gg.g_Progress;
  record.hpMax = 8;
  record.hp = 5;
  record.mpMax = 100000;
  record.mp = 60000;
  record.spirits[0].kind = core::kWindSpirit;
  record.spirits[1].kind = core::kFireSpirit;
  record.difficulty = 3;
  gg.g_StageTimer.on = 1;
  gg.g_StageTimer.stepsLeft = 12345;
  const auto change = static_cast<Change>(state.range(0));
  const bool kept = state.range(1) != 0;
  scene.Frame();
  hud::KeptHudFigures figures;
  Surface* screen = gg.g_Display->backBuffer;
  for (auto _ : state) {
    if (change == Change::kMagic) p.shownMp = (p.shownMp + 1100) % 100000;  // past a pixel of bar
    if (change == Change::kPhase) p.ticks += 16;
    if (kept) {
      hud::KeptHudCanvas canvas(screen, gg.g_HudSheet, gg.g_HudPicture, figures);
      hud::DrawHudFor(p, gg.g_Display, 1, canvas, 0);
    } else {
      hud::SurfaceCanvas canvas(screen, gg.g_HudSheet, gg.g_HudPicture);
      hud::DrawHudFor(p, gg.g_Display, 1, canvas, 0);
    }
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::string(change == Change::kNothing ? "unchanged"
                             : change == Change::kMagic ? "magic moving"
                                                        : "phase moving") +
                 (kept ? ", kept" : ", call by call"));
}
BENCHMARK(BM_Hud)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Apply([](benchmark::internal::Benchmark* b) { bench_reference::FiveRuns(b); })
    ->Unit(benchmark::kMicrosecond);

}  // namespace
