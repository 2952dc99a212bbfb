// Building the 49 blend tables of the seven palette modes that have their own tables, with the
// cell-pruned nearest-colour search against the plain full scan of 256 entries, side by side,
// and as loading builds them (on one thread and on all cores); and reading them back from their
// cache files.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/image_data.h"
#include "platform/sys/parallel_chains.h"
#include "render/blend_table_batch.h"
#include "render/blend_tables.h"
#include "render/palette_modes.h"

namespace {

bool LoadMaster() {
  ImageData image;
  if (!image.LoadBitmapResource(200)) return false;
  for (int32_t i = 0; i < 256; ++i)
    g_MasterPalette[i] = {image.palette[i].rgbRed, image.palette[i].rgbGreen, image.palette[i].rgbBlue, 0};
  return true;
}

template <bool FullScan>
void BuildAll(benchmark::State& state) {
  if (!LoadMaster()) {
    state.SkipWithError("no master palette");
    return;
  }
  static uint8_t tables[BLEND_TABLE_SIZE];
  PALETTEENTRY palette[256], masked[256], colours[256];
  for (auto _ : state) {
    for (int32_t mode = 0; mode <= 6; ++mode) {
      ComputeModeTablePalette(mode, palette);
      FillMaskedPalette(masked, palette, BLEND_FIRST_ENTRY, BLEND_LAST_ENTRY);
      for (int32_t k = 0; k < BLEND_TABLE_KINDS; ++k) {
        const BlendTableKind& kind = g_BlendTableKinds[k];
        MakeBlendSourceColours(k, palette, colours);
        (FullScan ? ComputeBlendTableFullScan : ComputeBlendTable)(tables, palette, masked, colours, kind.count,
                                                                   kind.mode, kind.alpha, 0);
      }
    }
    benchmark::DoNotOptimize(tables);
  }
}

void BM_Build49TablesFullScan(benchmark::State& state) { BuildAll<true>(state); }
void BM_Build49TablesPruned(benchmark::State& state) { BuildAll<false>(state); }
BENCHMARK(BM_Build49TablesFullScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build49TablesPruned)->Unit(benchmark::kMillisecond);

// The same 49 tables as loading builds them (without cache files): in the loading order of the
// modes, each worked out from the earlier table of its rule where only a few entries changed.
void BM_Build49TablesAsLoaded(benchmark::State& state) {
  if (!LoadMaster()) {
    state.SkipWithError("no master palette");
    return;
  }
  static uint8_t tables[BLEND_TABLE_SIZE];
  PALETTEENTRY palette[256], colours[256];
  for (auto _ : state) {
    for (int32_t mode : {1, 0, 2, 3, 4, 5, 6}) {
      ComputeModeTablePalette(mode, palette);
      for (int32_t k = 0; k < BLEND_TABLE_KINDS; ++k) {
        const BlendTableKind& kind = g_BlendTableKinds[k];
        MakeBlendSourceColours(k, palette, colours);
        BuildBlendTable(tables, KindTableSpec(kind, palette, colours), 0, nullptr);
      }
    }
    benchmark::DoNotOptimize(tables);
  }
}
BENCHMARK(BM_Build49TablesAsLoaded)->Unit(benchmark::kMillisecond);

// The same 49 tables as loading builds them on all the machine's cores, timed on the clock (the
// processor time adds the threads up).
void BM_Build49TablesOnAllCores(benchmark::State& state) {
  if (!LoadMaster()) {
    state.SkipWithError("no master palette");
    return;
  }
  static constexpr int32_t kModes[7] = {1, 0, 2, 3, 4, 5, 6};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    BuildBlendTablesOfModes(kModes, 7, nullptr, nullptr, sys::ParallelChains::Cores());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["cores"] = sys::ParallelChains::Cores();
}
BENCHMARK(BM_Build49TablesOnAllCores)->UseManualTime()->Unit(benchmark::kMillisecond);

// One palette mode's seven tables from their cache files.
void BM_ReadModeTablesFromCache(benchmark::State& state) {
  if (!LoadMaster()) {
    state.SkipWithError("no master palette");
    return;
  }
  std::string folder = (std::filesystem::temp_directory_path() / "blend_bench_XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no scratch folder");
    return;
  }
  g_BlendCache = {folder + "/", 0};
  BuildModeBlendTables(3, 0, 0, 0);  // writes the files
  for (auto _ : state) BuildModeBlendTables(3, 0, 0, 0);
  g_BlendCache = {};
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadModeTablesFromCache)->Unit(benchmark::kMillisecond);

}  // namespace
