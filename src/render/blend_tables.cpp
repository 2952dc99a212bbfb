/*
 * Builds the palette lookup tables used for blending and keeps them in cache files.
 * BuildBlendTable is the main path: it tries ReadBlendCache first and, on a miss, masks the
 * palette, lets the shared builder compute the rows and stores them with WriteBlendCache. A cache
 * file holds header, palette, source colours, table and checksum in that order, and reader and
 * writer must agree on it. A write only marks the folder as unflushed, so FlushBlendCaches belongs
 * after the last build of a batch.
 */
#include "render/blend_tables.h"

#include <algorithm>
#include <cstring>

#include "platform/formats/byte_io.h"
#include "platform/sys/files.h"
#include "render/blend_table_builder.h"
#include "render/colour.h"
#include "render/nearest_colour.h"

BlendCacheSettings g_BlendCache;

namespace {

// Makes the source pixel irrelevant: row 5, destination 40 gives 40. All 256 rows are written, so
// the storage must hold 65,536 bytes even for a table that later gets 32 rows.
void FillPassThrough(uint8_t* table) {
  for (int32_t row = 0; row < 256; ++row)
    for (int32_t p = 0; p < 256; ++p) table[row * 256 + p] = static_cast<uint8_t>(p);
}

// Fire and smoke pass every pixel through until their 32 rows are built.
[[maybe_unused]] const bool kPassThroughReady = [] {
  FillPassThrough(g_FireTable);
  FillPassThrough(g_SmokeTable);
  return true;
}();

// Six 32-bit header words, 256 palette entries of 4 bytes, and a checksum split into two 32-bit
// words. A field added to CacheHeader must be added to kHeaderSize too.
constexpr uint32_t kHeaderSize = 24, kPaletteSize = 1024, kChecksumSize = 8;

bool g_CachesUnflushed = false;  // cache files written since the folder was last flushed

// Every entry asked of nearest, as the reference the faster builds are held to.
template <typename Nearest>
void Compute(uint8_t* table, const PALETTEENTRY palette[256], const PALETTEENTRY* colours, int16_t count,
             int32_t mode, uint8_t alpha, int32_t bias, Nearest&& nearest) {
  for (int32_t c = 0; c < count; ++c) {
    const PALETTEENTRY s = colours[c];
    uint8_t* row = table + c * 256;
    for (int32_t p = 0; p < 256; ++p) {
      const PALETTEENTRY d = palette[p];
      // The blend uses the unmasked palette, since any entry may already be on the screen; only
      // the answer is restricted, by what nearest searches.
      row[p] = nearest(BlendChannel(mode, alpha, bias, s.red, d.red), BlendChannel(mode, alpha, bias, s.green, d.green),
                       BlendChannel(mode, alpha, bias, s.blue, d.blue));
    }
  }
}

// The header's words in their order: the version, the alpha, the mode, the colour count and the
// palette's first and last entry.
fmt::ByteWriter CacheHeader(uint32_t version, const BlendTableSpec& spec) {
  // Reader and writer both get the header from here, so the reader can compare raw bytes instead
  // of decoding fields. A changed order or width makes existing files miss.
  fmt::ByteWriter w;
  w.U32(version);
  w.U32(spec.alpha);
  w.U32(static_cast<uint32_t>(spec.mode));
  w.U32(static_cast<uint32_t>(spec.count));
  w.U32(static_cast<uint32_t>(spec.first));
  w.U32(static_cast<uint32_t>(spec.last));
  return w;
}

// The fourth byte of each entry, its flags, is stored in the file but skipped here, so a palette
// that differs only in flags still matches.
bool SameRgb(const uint8_t* bytes, const PALETTEENTRY* entries, int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    if (bytes[4 * i] != entries[i].red || bytes[4 * i + 1] != entries[i].green || bytes[4 * i + 2] != entries[i].blue)
      return false;
  return true;
}

// A row belongs to one source pixel value, hence at most 256; this also bounds the count * 256 and
// count * 4 sizes used after it.
bool ValidRequest(const uint8_t* table, const PALETTEENTRY* palette, const PALETTEENTRY* colours, int16_t count) {
  return table && palette && colours && count > 0 && count <= 256;
}

// The tables built for the game: each worked out from the earlier one of its rule where it can.
BlendTableBuilder& Builder() {
  // One instance lives across calls, because reusing an earlier table needs the builder to
  // remember it.
  static BlendTableBuilder builder;
  return builder;
}

}  // namespace

// A row's position is the kind number MakeBlendSourceColours branches on (4 is the red tint, 5
// fire, 6 smoke), so rows cannot be reordered on their own.
const BlendTableKind g_BlendTableKinds[BLEND_TABLE_KINDS] = {
    {"ad1", 1, 224, 256, g_BlendTables[BLEND_ADD]},   {"sb1", 2, 96, 256, g_BlendTables[BLEND_SHADOW]},
    {"av1", 0, 96, 256, g_BlendTables[BLEND_LIGHT]},  {"av2", 0, 192, 256, g_BlendTables[BLEND_STRONG]},
    {"red", 0, 255, 256, g_BlendTables[BLEND_RED]},   {"fir", 1, 255, 32, g_FireTable},
    {"smk", 1, 255, 32, g_SmokeTable},
};

// The clearing comes first, so out must not be the palette itself. It leaves black past the 32
// entries of kinds 5 and 6, and all black for an unknown kind.
void MakeBlendSourceColours(int32_t kind, const PALETTEENTRY palette[256], PALETTEENTRY out[256]) {
  std::fill(out, out + 256, PALETTEENTRY{});
  if (kind >= 0 && kind <= 3) {
    std::copy(palette, palette + 256, out);
  } else if (kind == 4) {
    const PALETTEENTRY red = MakeColour(255, 160, 160);
    for (int32_t i = 0; i < 256; ++i) {
      out[i] = palette[i];
      // Weights are 200 for the red and 55 for the entry: black becomes (200, 125, 125), white
      // (255, 180, 180). The copy before it supplies the flags, which BlendColour leaves alone.
      BlendColour(&out[i], &red, &palette[i], 200);
    }
  } else if (kind == 5) {
    // A gradient never writes its end colour, so the second one starts with it at entry 16 and the
    // two join without a repeat.
    FillColourGradient(out, 0, 16, 64, 0, 0, 200, 128, 0);
    FillColourGradient(out, 16, 32, 200, 128, 0, 255, 224, 160);
  } else if (kind == 6) {
    FillColourGradient(out, 0, 32, 16, 16, 10, 128, 128, 128);
  }
}

// Entries are blacked out in place rather than removed, so an index found in the result is
// directly a palette index.
void FillMaskedPalette(PALETTEENTRY out[256], const PALETTEENTRY palette[256], int16_t first, int16_t last) {
  for (int32_t i = 0; i < 256; ++i) {
    out[i] = palette[i];
    if (i < first || i > last) out[i].red = out[i].green = out[i].blue = 0;
  }
}

HPALETTE MakeMaskedPalette(const PALETTEENTRY palette[256], int16_t first, int16_t last) {
  LOGPALETTE log;
  log.palVersion = 0x300;
  log.palNumEntries = 256;
  FillMaskedPalette(log.palPalEntry, palette, first, last);
  return CreatePalette(&log);
}

void ComputeBlendTable(uint8_t* table, const PALETTEENTRY palette[256], const PALETTEENTRY masked[256],
                       const PALETTEENTRY* colours, int16_t count, int32_t mode, uint8_t alpha, int32_t bias) {
  if (!ValidRequest(table, palette, colours, count) || !masked) return;
  ComputeWholeBlendTable(table, palette, colours, count, mode, alpha, bias, NearestColourSearchFor(masked));
}

void ComputeBlendTableFullScan(uint8_t* table, const PALETTEENTRY palette[256], const PALETTEENTRY masked[256],
                               const PALETTEENTRY* colours, int16_t count, int32_t mode, uint8_t alpha,
                               int32_t bias) {
  if (!ValidRequest(table, palette, colours, count) || !masked) return;
  Compute(table, palette, colours, count, mode, alpha, bias, [&](int32_t r, int32_t g, int32_t b) {
    return NearestIndex(masked, 256, RGB(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)));
  });
}

int32_t ReadBlendCache(const char* file, uint32_t version, uint8_t* table, const BlendTableSpec& spec) {
  // The names bind by position, so they must follow the member order of BlendTableSpec. Those not
  // used below are checked through the header.
  const auto& [palette, first, last, colours, count, mode, alpha] = spec;
  if (!file || !*file || !ValidRequest(table, palette, colours, count)) return 0;
  sys::fs::File in;
  if (!in.OpenRead(file)) return 0;
  // Anything but the exact size is a file of another request or a cut-off write.
  const uint64_t expected = kHeaderSize + kPaletteSize + static_cast<uint64_t>(count) * (4 + 256) + kChecksumSize;
  // For 256 colours that is 24 + 1024 + 66,560 + 8 = 67,616 bytes; for 32 colours 9,376.
  if (in.Size() != expected) return 0;
  uint8_t header[kHeaderSize];
  if (!in.Read(header, kHeaderSize) || std::memcmp(header, CacheHeader(version, spec).Data().data(), kHeaderSize) != 0)
    return 0;
  uint8_t entries[kPaletteSize];
  if (!in.Read(entries, kPaletteSize) || !SameRgb(entries, palette, 256)) return 0;
  // The palette's buffer is reused; 256 colours of 4 bytes just fill it.
  if (!in.Read(entries, count * 4u) || !SameRgb(entries, colours, count)) return 0;
  uint8_t sum[kChecksumSize];
  // The caller's table is first touched here, after every field of the request has matched.
  if (!in.Read(table, count * 256u) || !in.Read(sum, kChecksumSize)) return 0;
  fmt::ByteReader stored(sum);
  const uint64_t low = stored.U32(), high = stored.U32();
  return (low | high << 32) == BlendTableChecksum(table, count * 256u) ? 1 : 0;
}

uint64_t BlendTableChecksum(const uint8_t* table, size_t size) {
  // FNV-1a over 64-bit words: a flipped or moved byte changes it.
  uint64_t h = 14695981039346656037ull;
  // Bytes after the last whole word would be left out. Rows of 256 bytes always divide evenly: 32
  // rows make 1,024 words.
  for (size_t i = 0; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, table + i, 8);
    h = (h ^ word) * 1099511628211ull;
  }
  return h;
}

void FlushBlendCaches() {
  if (!g_CachesUnflushed) return;
  g_CachesUnflushed = false;
  if (!g_BlendCache.folder.empty()) sys::fs::SyncFolder(g_BlendCache.folder);
}

int32_t WriteBlendCache(const char* file, uint32_t version, const uint8_t* table, const BlendTableSpec& spec) {
  const auto& [palette, first, last, colours, count, mode, alpha] = spec;
  if (!file || !*file || !ValidRequest(table, palette, colours, count)) return 0;
  const fmt::ByteWriter header = CacheHeader(version, spec);
  const uint64_t checksum = BlendTableChecksum(table, count * 256u);
  fmt::ByteWriter sum;
  sum.U32(static_cast<uint32_t>(checksum));
  sum.U32(static_cast<uint32_t>(checksum >> 32));
  sys::fs::File out;
  if (!out.Create(file, true)) return 0;
  out.SkipFlushOnCommit();
  // The chain stops at the first failed write, and Commit is reached only when all five parts went
  // out.
  const bool whole = out.Write(header.Data().data(), kHeaderSize) && out.Write(palette, kPaletteSize) &&
                     out.Write(colours, count * 4u) && out.Write(table, count * 256u) &&
                     out.Write(sum.Data().data(), kChecksumSize);
  if (!whole || !out.Commit()) return 0;
  g_CachesUnflushed = true;
  return 1;
}

void BuildBlendTable(uint8_t* table, const BlendTableSpec& spec, int32_t bias, const char* cacheFile) {
  if (!ValidRequest(table, spec.palette, spec.colours, spec.count)) return;
  // An empty name acts like a null one, as reader and writer both refuse it; BlendCachePath gives
  // one when no folder is set.
  if (cacheFile && ReadBlendCache(cacheFile, BLEND_CACHE_VERSION, table, spec)) return;
  PALETTEENTRY masked[256];
  FillMaskedPalette(masked, spec.palette, spec.first, spec.last);
  Builder().Compute(table, spec.palette, masked, spec.colours, spec.count, spec.mode, spec.alpha, bias);
  // The result is ignored on purpose: the table is already complete, and a failed write only means
  // computing it again next time.
  if (cacheFile) WriteBlendCache(cacheFile, BLEND_CACHE_VERSION, table, spec);
}

const char* BlendCacheModeWord(int32_t paletteMode) {
  static constexpr const char* kWords[7] = {"cdt_nml_",  "cdt_yuh_",  "cdt_bcav_", "cdt_gcav_",
                                            "cdt_rcav_", "cdt_ncav_", "cdt_dblue_"};
  return paletteMode >= 1 && paletteMode <= 6 ? kWords[paletteMode] : kWords[0];
}

// In a window, mode 2 with word "av1" gives the folder followed by "w_cdt_bcav_av1.tmp".
std::string BlendCachePath(int32_t paletteMode, const char* word) {
  if (g_BlendCache.folder.empty() || !word) return {};
  std::string path = g_BlendCache.folder;
  if (g_BlendCache.windowed) path += "w_";
  return path + BlendCacheModeWord(paletteMode) + word + ".tmp";
}
