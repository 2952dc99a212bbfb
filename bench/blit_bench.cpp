// The blits the renderer runs every frame: a whole keyed picture onto the back buffer and a
// stretched sprite (64 x 64 drawn 160 x 160), each per pixel, beside the reference loops.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/surface.h"
#include "reference_loops.h"

namespace {

void Fill(Surface& s) {
  for (int32_t i = 0; i < s.width * s.height; ++i) s.Pixels()[i] = static_cast<uint8_t>((i * 7) % 5);
}

void BM_FullScreenKeyedBlit(benchmark::State& state) {
  Surface back, picture;
  back.Init(nullptr, 640, 480, 0, COLOUR_KEY_NONE, 1);
  picture.Init(nullptr, 640, 480, 0, 0, 1);
  Fill(picture);
  for (auto _ : state) {
    picture.BltTo(&back, 0, 0);
    benchmark::DoNotOptimize(back.Pixels());
  }
  state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(BM_FullScreenKeyedBlit)->Apply([](benchmark::internal::Benchmark* b) { bench_reference::FiveRuns(b); });

void BM_StretchedBlit160(benchmark::State& state) {
  Surface back, sprite;
  back.Init(nullptr, 640, 480, 0, COLOUR_KEY_NONE, 1);
  sprite.Init(nullptr, 64, 64, 0, 0, 1);
  Fill(sprite);
  for (auto _ : state) {
    sprite.BltStretchTo(&back, 100, 100, 160, 160);
    benchmark::DoNotOptimize(back.Pixels());
  }
  state.SetItemsProcessed(state.iterations() * 160 * 160);
}
BENCHMARK(BM_StretchedBlit160)->Apply([](benchmark::internal::Benchmark* b) { bench_reference::FiveRuns(b); });

}  // namespace
