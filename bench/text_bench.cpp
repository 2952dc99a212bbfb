// Drawing a line of dialogue as the message window does every frame: the glyphs come from the
// font's cache after the first pass.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/sys/text.h"
#include "texts/sys.h"

namespace {

void BM_DrawMessageLine(benchmark::State& state) {
  auto font = sys::Font::Create(texts::sys::FACE_GOTHIC, 7, 14);
  if (!font) {
    state.SkipWithError("no Gothic font installed");
    return;
  }
  // Thirty full-width kana and kanji: a full message-window line.
  std::string line;
  for (int i = 0; i < 30; ++i) {
    line += static_cast<char>(0x82);
    line += static_cast<char>(0xA0 + i % 80);
  }
  std::vector<uint8_t> picture(640 * 480, 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(font->Draw(picture.data(), 640, 640, 480, 32, 400, line, 15));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_DrawMessageLine);

}  // namespace
