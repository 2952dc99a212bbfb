// Start-up from the devices to the end of loading (steps 1-14 of the loader), on the headless
// back end, with silent music so that the soundfont's own load is measured apart; once into an
// empty user-data folder (every blend table built and written) and once with the cache files
// of an earlier start in place.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/sys/headless/headless_host.h"
#include "platform/sys/midi_fluid.h"
#include "shell/asset_loader.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "shell/shutdown.h"

namespace {

std::string MakeFolder() {
  char tmpl[] = "/tmp/startup-bench-XXXXXX";
  return mkdtemp(tmpl) ? std::string(tmpl) + "/" : std::string();
}

bool LoadOnce(sys::HeadlessHost& host, const std::string& folder, int32_t musicSetting) {
  gg.g_UserDataPath = folder;
  gg.g_WindowMode = 1;
  gg.g_SystemSettings = core::SystemSettings{};
  gg.g_SystemSettings[core::SystemSettings::kMusic] = musicSetting;
  if (!host.GetWindow().IsOpen()) host.GetWindow().Open("bench", false);
  host.GetWindow().Show(true);
  gg.g_hWnd = &host.GetWindow();
  gg.g_Game = new Game();
  const bool ok = LoadAllAssets(*gg.g_Game, nullptr) == 1;
  ShutdownGame();
  return ok;
}

void BM_LoadWithoutCaches(benchmark::State& state) {
  auto host = sys::CreateHeadlessHost();
  for (auto _ : state) {
    state.PauseTiming();
    const std::string folder = MakeFolder();
    state.ResumeTiming();
    if (!LoadOnce(*host, folder, 3)) state.SkipWithError("loading failed");
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadWithoutCaches)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadWithCaches(benchmark::State& state) {
  auto host = sys::CreateHeadlessHost();
  const std::string folder = MakeFolder();
  if (!LoadOnce(*host, folder, 3)) state.SkipWithError("loading failed");
  for (auto _ : state)
    if (!LoadOnce(*host, folder, 3)) state.SkipWithError("loading failed");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadWithCaches)->Unit(benchmark::kMillisecond);

// The small General MIDI soundfont that music adds once a sound device can be heard (headless
// runs, like the two loads above, never load it). It is loaded once per process and kept.
void BM_SoundfontLoad(benchmark::State& state) {
  for (auto _ : state)
    if (!sys::FluidMidiSynth::Shared("")) state.SkipWithError("no soundfont");
}
BENCHMARK(BM_SoundfontLoad)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
