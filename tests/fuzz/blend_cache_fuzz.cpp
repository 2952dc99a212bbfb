// Blend-table caches: the first byte picks the palette mode, the second the table, the rest is
// the cache file. A cache is taken only when its header, palettes and size are the request's.
// A refused cache leads the game's building to the plain search's table and a cache written
// whole again. The reader touches the table only once everything else matched, so every
// refused cache of a request is rebuilt the same way: the building is checked on the first
// refused cache of each request in a process, and
// later inputs only go through the reader, so that fuzzing is not 65,536 searches an input.
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "fuzz_support.h"
#include "render/blend_tables.h"
#include "render/palette_modes.h"

namespace {

constexpr int32_t kModes = 7;
constexpr size_t kHeaderSize = 24, kHeaderAndPalette = kHeaderSize + 1024;

struct Request {
  PALETTEENTRY palette[256], colours[256];
  const BlendTableKind* kind;
  std::vector<uint8_t> plain;  // the full-scan table
  std::vector<uint8_t> file;   // the cache the writer makes for it
  bool rebuildChecked = false;
};

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Request& RequestFor(int32_t mode, int32_t k) {
  static std::map<int32_t, Request> made;
  auto [it, fresh] = made.try_emplace(mode * 16 + k);
  Request& r = it->second;
  if (!fresh) return r;
  r.kind = &g_BlendTableKinds[k];
  ComputeModeTablePalette(mode, r.palette);
  MakeBlendSourceColours(k, r.palette, r.colours);
  PALETTEENTRY masked[256];
  FillMaskedPalette(masked, r.palette, BLEND_FIRST_ENTRY, BLEND_LAST_ENTRY);
  r.plain.assign(static_cast<size_t>(r.kind->count) * 256, 0);
  ComputeBlendTableFullScan(r.plain.data(), r.palette, masked, r.colours, r.kind->count, r.kind->mode, r.kind->alpha, 0);
  const std::string path = fuzz::UserFolder() + "reference.cdt";
  if (!WriteBlendCache(path.c_str(), BLEND_CACHE_VERSION, r.plain.data(), r.palette, BLEND_FIRST_ENTRY,
                       BLEND_LAST_ENTRY, r.colours, r.kind->count, r.kind->mode, r.kind->alpha))
    fuzz::Fail("the reference cache cannot be written");
  r.file = ReadFile(path);
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  Request& r = RequestFor(data[0] % kModes, data[1] % BLEND_TABLE_KINDS);
  const auto bytes = fuzz::Bytes(data + 2, size - 2);
  const std::string path = fuzz::UserFolder() + "cache.cdt";
  fuzz::PutFile("cache.cdt", bytes);

  const BlendTableKind& k = *r.kind;
  static std::array<uint8_t, BLEND_TABLE_SIZE> table;
  table.fill(0xEE);
  const bool taken = ReadBlendCache(path.c_str(), BLEND_CACHE_VERSION, table.data(), r.palette, BLEND_FIRST_ENTRY,
                                    BLEND_LAST_ENTRY, r.colours, k.count, k.mode, k.alpha) == 1;
  if (!taken && r.rebuildChecked) return 0;
  if (!taken) r.rebuildChecked = true;
  table.fill(0xEE);
  BuildBlendTable(table.data(), r.palette, BLEND_FIRST_ENTRY, BLEND_LAST_ENTRY, r.colours, k.count, k.mode, k.alpha,
                  0, path.c_str());
  const size_t n = r.plain.size();
  if (taken) {
    fuzz::Expect(bytes.size() == r.file.size(), "a cache of another size was taken");
    const size_t fixed = kHeaderAndPalette + 4 * static_cast<size_t>(k.count);
    fuzz::Expect(std::memcmp(bytes.data(), r.file.data(), kHeaderSize) == 0, "a cache of another header was taken");
    // Palette and colours: red, green and blue of each entry; its flags byte is not compared.
    for (size_t at = kHeaderSize; at < fixed; ++at)
      fuzz::Expect((at - kHeaderSize) % 4 == 3 || bytes[at] == r.file[at], "a cache of another palette was taken");
    fuzz::Expect(std::memcmp(table.data(), bytes.data() + fixed, n) == 0, "the table is not the cache's");
  } else {
    fuzz::Expect(std::memcmp(table.data(), r.plain.data(), n) == 0, "a rebuilt table differs from the plain search");
    fuzz::Expect(ReadFile(path) == r.file, "the rebuilt cache is not written whole");
  }
  return 0;
}
