#include "render/blend_table_batch.h"

#include <cstring>
#include <vector>

#include "platform/sys/parallel_chains.h"
#include "render/blend_table_builder.h"
#include "render/blend_tables.h"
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
      t.cached = !t.file.empty() && ReadBlendCache(t.file.c_str(), BLEND_CACHE_VERSION, t.bytes.data(), m.palette,
                                                   BLEND_FIRST_ENTRY, BLEND_LAST_ENTRY, t.colours, kind.count,
                                                   kind.mode, kind.alpha) == 1;
    }
  }
  // One builder per kind: a chain's tables are worked out only from its own earlier ones.
  std::vector<BlendTableBuilder> builders(BLEND_TABLE_KINDS);
  sys::ParallelChains chains(
      BLEND_TABLE_KINDS, count,
      [&](int32_t k, int32_t i) {
        ModeTables& m = batch[i];
        ModeTables::Table& t = m.tables[k];
        const BlendTableKind& kind = g_BlendTableKinds[k];
        if (!t.cached)
          builders[k].Compute(t.bytes.data(), m.palette, m.masked, t.colours, kind.count, kind.mode, kind.alpha, 0);
      },
      threads);
  for (int32_t i = 0; i < count; ++i)
    for (int32_t k = 0; k < BLEND_TABLE_KINDS; ++k) {
      chains.WaitFor(k, i);
      ModeTables& m = batch[i];
      const ModeTables::Table& t = m.tables[k];
      const BlendTableKind& kind = g_BlendTableKinds[k];
      std::memcpy(kind.storage, t.bytes.data(), t.bytes.size());
      if (!t.cached && !t.file.empty())
        WriteBlendCache(t.file.c_str(), BLEND_CACHE_VERSION, t.bytes.data(), m.palette, BLEND_FIRST_ENTRY,
                        BLEND_LAST_ENTRY, t.colours, kind.count, kind.mode, kind.alpha);
      if (ready) ready(i, k);
    }
}
