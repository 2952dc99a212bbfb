// Blend-table caches: the first byte picks the palette mode, the second the table, the rest is
// the cache file. A cache is taken only when its header, palettes and size are the request's.
// A refused cache leads the game's building to the plain search's table and a cache written
// whole again. The reader touches the table only once everything else matched, so every
// refused cache is rebuilt the same way: the building is checked on the first refused cache of
// a process, and later inputs only go through the reader, so that fuzzing is not 65,536
// searches (and a full scan) an input.
#include <algorithm>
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
  std::vector<uint8_t> file;  // the cache the writer makes for it, with a table of zeros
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
  const std::vector<uint8_t> zeros(static_cast<size_t>(r.kind->count) * 256, 0);
  const std::string path = fuzz::UserFolder() + "reference.cdt";
  if (!WriteBlendCache(path.c_str(), BLEND_CACHE_VERSION, zeros.data(), KindTableSpec(*r.kind, r.palette, r.colours)))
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
  const BlendTableSpec spec = KindTableSpec(k, r.palette, r.colours);
  const bool taken = ReadBlendCache(path.c_str(), BLEND_CACHE_VERSION, table.data(), spec) == 1;
  static bool rebuildChecked = false;
  if (!taken && rebuildChecked) return 0;
  if (!taken) rebuildChecked = true;
  table.fill(0xEE);
  BuildBlendTable(table.data(), spec, 0, path.c_str());
  const size_t n = static_cast<size_t>(k.count) * 256;
  const size_t fixed = kHeaderAndPalette + 4 * static_cast<size_t>(k.count);
  if (taken) {
    fuzz::Expect(bytes.size() == r.file.size(), "a cache of another size was taken");
    fuzz::Expect(std::memcmp(bytes.data(), r.file.data(), kHeaderSize) == 0, "a cache of another header was taken");
    // Palette and colours: red, green and blue of each entry; its flags byte is not compared.
    for (size_t at = kHeaderSize; at < fixed; ++at)
      fuzz::Expect((at - kHeaderSize) % 4 == 3 || bytes[at] == r.file[at], "a cache of another palette was taken");
    fuzz::Expect(std::memcmp(table.data(), bytes.data() + fixed, n) == 0, "the table is not the cache's");
  } else {
    PALETTEENTRY masked[256];
    FillMaskedPalette(masked, r.palette, BLEND_FIRST_ENTRY, BLEND_LAST_ENTRY);
    std::vector<uint8_t> plain(n, 0);
    ComputeBlendTableFullScan(plain.data(), r.palette, masked, r.colours, k.count, k.mode, k.alpha, 0);
    fuzz::Expect(std::memcmp(table.data(), plain.data(), n) == 0, "a rebuilt table differs from the plain search");
    const std::vector<uint8_t> written = ReadFile(path);
    fuzz::Expect(written.size() == r.file.size() && std::equal(r.file.begin(), r.file.begin() + fixed, written.begin()) &&
                     std::equal(plain.begin(), plain.end(), written.begin() + fixed),
                 "the rebuilt cache is not written whole");
  }
  return 0;
}
