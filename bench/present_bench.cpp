// Presenting one 640 x 480 frame through the palette: the headless copy that the runner and the
// tests use, the SDL conversion into a streaming texture on the offscreen driver (run with
// SDL_VIDEODRIVER=offscreen), and the 8-bit to 32-bit expansion alone, beside the reference loops.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/sys/palette_expand.h"
#include "reference_loops.h"

#include "platform/sys/headless/headless_host.h"
#include "platform/sys/sdl/sdl_host.h"

namespace {

struct Frame {
  Frame() : pixels(640 * 480) {
    // Each row starts 129 further on than the row above, modulo 256 (row 1 starts at 4480 + 1 =
    // 4481, which wraps to 129). As 7 is odd, 256 neighbouring pixels of a row use every palette
    // entry once.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7 + i / 640);
    // The third component wraps at 8 bits: entry 100 is 100, 155 and 300 - 256 = 44.
    for (int i = 0; i < 256; ++i)
      palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 3), 0};
  }
  std::vector<uint8_t> pixels;
  sys::PaletteEntry palette[256];
};

void BM_PresentHeadless(benchmark::State& state) {
  Frame frame;
  auto host = sys::CreateHeadlessHost();
  const sys::Rect dest{0, 0, 640, 480};
  for (auto _ : state) {
    host->GetVideo().Present(frame.pixels.data(), 640, 640, 480, frame.palette, dest);
    benchmark::DoNotOptimize(host->HVideo().Pixels());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PresentHeadless);

void BM_PresentSdlOffscreen(benchmark::State& state) {
  Frame frame;
  auto host = sys::CreateSdlHost();
  // Without a window there is nothing to present to, so the run is reported as an error instead of
  // giving a figure.
  if (!host->GetWindow().Open("bench", false)) {
    state.SkipWithError("no SDL window (set SDL_VIDEODRIVER=offscreen)");
    return;
  }
  const sys::Rect dest{0, 0, 640, 480};
  for (auto _ : state)
    host->GetVideo().Present(frame.pixels.data(), 640, 640, 480, frame.palette, dest);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PresentSdlOffscreen)->Apply([](benchmark::internal::Benchmark* b) {
  bench_reference::FiveRuns(b)->Unit(benchmark::kMicrosecond);
});

void BM_ExpandScreenThroughPalette(benchmark::State& state) {
  Frame frame;
  std::vector<uint32_t> colours(640 * 480);
  uint32_t table[256];
  // Made once outside the loop, so the timing covers the expansion alone.
  sys::MakeColourTable(frame.palette, table);
  for (auto _ : state) {
    sys::ExpandThroughTable(frame.pixels.data(), colours.data(), colours.size(), table);
    benchmark::DoNotOptimize(colours.data());
    // Makes the compiler treat the colours as read, so the stores of a pass cannot be dropped.
    benchmark::ClobberMemory();
  }
  // Counts pixels, 307200 a pass, where the two Present benchmarks count frames.
  state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(BM_ExpandScreenThroughPalette)->Apply([](benchmark::internal::Benchmark* b) {
  bench_reference::FiveRuns(b)->Unit(benchmark::kMicrosecond);
});

}  // namespace
