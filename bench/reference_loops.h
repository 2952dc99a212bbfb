// The two loops every drawing figure is held against, measured in the same run as the figure so
// that a busy or slow machine moves both alike: a plain 64 KB-table blend of one 640 x 480
// screen, and the expansion of one screen of 8-bit indices into 32-bit colours by the palette.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace bench_reference {

inline double Min(const std::vector<double>& v) {
  double m = v.empty() ? 0 : v[0];
  for (double x : v) m = x < m ? x : m;
  return m;
}
inline double Max(const std::vector<double>& v) {
  double m = v.empty() ? 0 : v[0];
  for (double x : v) m = x > m ? x : m;
  return m;
}

// Five repetitions, reported as their min, median and max (and mean and spread).
inline benchmark::internal::Benchmark* FiveRuns(benchmark::internal::Benchmark* b) {
  return b->Repetitions(5)->ReportAggregatesOnly(true)->ComputeStatistics("min", Min)->ComputeStatistics("max", Max);
}

struct Screens {
  Screens() : a(640 * 480), b(640 * 480), colours(640 * 480), table(65536) {
    for (size_t i = 0; i < a.size(); ++i) {
      a[i] = static_cast<uint8_t>(i * 7 + i / 640);
      b[i] = static_cast<uint8_t>(i * 13 + i / 320);
    }
    for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint8_t>(((i >> 8) + (i & 255)) >> 1);
    for (uint32_t i = 0; i < 256; ++i) lut[i] = 0xFF000000u | i << 16 | (255 - i) << 8 | (i * 3 & 255);
  }
  std::vector<uint8_t> a, b;
  std::vector<uint32_t> colours;
  std::vector<uint8_t> table;
  uint32_t lut[256];
};

inline void TableBlendScreen(benchmark::State& state) {
  static Screens s;
  for (auto _ : state) {
    for (size_t i = 0; i < s.a.size(); ++i) s.b[i] = s.table[size_t{s.a[i]} << 8 | s.b[i]];
    benchmark::DoNotOptimize(s.b.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 640 * 480);
}

inline void PaletteExpandScreen(benchmark::State& state) {
  static Screens s;
  for (auto _ : state) {
    for (size_t i = 0; i < s.a.size(); ++i) s.colours[i] = s.lut[s.a[i]];
    benchmark::DoNotOptimize(s.colours.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 640 * 480);
}

// Including this header registers both loops in the benchmark, beside its own figures.
inline benchmark::internal::Benchmark* const kTableBlendScreen =
    FiveRuns(benchmark::RegisterBenchmark("Reference_TableBlendScreen", TableBlendScreen))->Unit(benchmark::kMicrosecond);
inline benchmark::internal::Benchmark* const kPaletteExpandScreen =
    FiveRuns(benchmark::RegisterBenchmark("Reference_PaletteExpandScreen", PaletteExpandScreen))
        ->Unit(benchmark::kMicrosecond);

}  // namespace bench_reference

