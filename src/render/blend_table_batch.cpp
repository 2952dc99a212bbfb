#include "render/blend_table_batch.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "platform/sys/parallel_chains.h"
#include "render/blend_table_builder.h"
#include "render/blend_tables.h"
#include "render/nearest_colour.h"
#include "render/palette_modes.h"

namespace {

struct ModeTables {
  PALETTEENTRY palette[256], masked[256];
  struct Table {
    PALETTEENTRY colours[256];
    std::string file;
    std::vector<uint8_t> bytes;
    bool cached = false;
  } tables[BLEND_TABLE_KINDS];
};

// Modes from..to - 1 of one kind, built in order by one builder.
struct Chain {
  int32_t kind, from, to;
};

}  // namespace

void BuildBlendTablesOfModes(const int32_t* modes, int32_t count,
                             const std::function<std::string(int32_t mode, int32_t kind)>& cacheFile,
                             const std::function<void(int32_t index, int32_t kind)>& ready, int32_t threads) {
  if (!modes || count <= 0) return;
  std::vector<ModeTables> batch(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    ModeTables& m = batch[i];
    ComputeModeTablePalette(modes[i], m.palette);
    FillMaskedPalette(m.masked, m.palette, BLEND_FIRST_ENTRY, BLEND_LAST_ENTRY);
    for (int32_t k = 0; k < BLEND_TABLE_KINDS; ++k) {
      const BlendTableKind& kind = g_BlendTableKinds[k];
      ModeTables::Table& t = m.tables[k];
      MakeBlendSourceColours(k, m.palette, t.colours);
      t.file = cacheFile ? cacheFile(modes[i], k) : std::string();
      t.bytes.resize(static_cast<size_t>(kind.count) * 256);
      t.cached = !t.file.empty() && ReadBlendCache(t.file.c_str(), BLEND_CACHE_VERSION, t.bytes.data(),
                                                   KindTableSpec(kind, m.palette, t.colours)) == 1;
    }
  }
  // The chains: a light kind's tables (few rows, or one search a row) make one chain through
  // the modes; a heavy kind's first mode stands alone and its other modes make two chains, so
  // that no chain holds more than a third of a heavy kind's work. Each chain has its own builder,
  // its tables worked out only from its own earlier ones (the bytes are the same either way).
  std::vector<Chain> chains;
  for (int32_t k = 0; k < BLEND_TABLE_KINDS; ++k) {
    const BlendTableKind& kind = g_BlendTableKinds[k];
    const bool heavy = kind.count == 256 && !BlendIgnoresPixel(kind.mode, kind.alpha) && count >= 3;
    const int32_t half = heavy ? 1 + count / 2 : count;  // the later modes split in two
    for (const auto& [from, to] : heavy ? std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {1, half}, {half, count}}
                                        : std::vector<std::pair<int32_t, int32_t>>{{0, count}})
      chains.push_back({k, from, to});
  }
  std::vector<int32_t> chainOf(static_cast<size_t>(count) * BLEND_TABLE_KINDS);
  int32_t longest = 0;
  for (size_t c = 0; c < chains.size(); ++c) {
    for (int32_t i = chains[c].from; i < chains[c].to; ++i) chainOf[i * BLEND_TABLE_KINDS + chains[c].kind] = static_cast<int32_t>(c);
    longest = std::max(longest, chains[c].to - chains[c].from);
  }
  // One search a palette, shared by every chain that builds a table of it.
  std::vector<std::unique_ptr<NearestColourSearch>> searches(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) searches[i] = std::make_unique<NearestColourSearch>(batch[i].masked);
  std::vector<BlendTableBuilder> builders(chains.size());
  sys::ParallelChains run(
      static_cast<int32_t>(chains.size()), longest,
      [&](int32_t c, int32_t step) {
        const Chain& chain = chains[c];
        const int32_t i = chain.from + step, k = chain.kind;
        if (i >= chain.to) return;
        ModeTables& m = batch[i];
        ModeTables::Table& t = m.tables[k];
        const BlendTableKind& kind = g_BlendTableKinds[k];
        if (!t.cached)
          builders[c].Compute(t.bytes.data(), m.palette, m.masked, t.colours, kind.count, kind.mode, kind.alpha, 0,
                              *searches[i]);
      },
      threads);
  for (int32_t i = 0; i < count; ++i)
    for (int32_t k = 0; k < BLEND_TABLE_KINDS; ++k) {
      const int32_t c = chainOf[i * BLEND_TABLE_KINDS + k];
      run.WaitFor(c, i - chains[c].from);
      ModeTables& m = batch[i];
      const ModeTables::Table& t = m.tables[k];
      const BlendTableKind& kind = g_BlendTableKinds[k];
      std::memcpy(kind.storage, t.bytes.data(), t.bytes.size());
      if (!t.cached && !t.file.empty())
        WriteBlendCache(t.file.c_str(), BLEND_CACHE_VERSION, t.bytes.data(), KindTableSpec(kind, m.palette, t.colours));
      if (ready) ready(i, k);
    }
}
