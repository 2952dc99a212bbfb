// Writes the seed inputs of the fuzz corpus: files made by the game's own writers and taken
// from its assets, and the hand-made edge cases of each format. Run it again (tools/fuzz.sh
// --seeds) when a format changes; fuzzing and merging then grow the corpus from these.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/formats/demo_format.h"
#include "platform/formats/dib.h"
#include "platform/formats/wave_format.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"
#include "render/blend_tables.h"
#include "render/high_score_file.h"
#include "render/palette_modes.h"
#include "scene/events/event_runner.h"
#include "scene/keys/key_config.h"
#include "scene/saves/save_game.h"
#include "core/game_globals.h"
#include "scene/saves/save_load.h"
#include "core/system_settings.h"
#include "world/area.h"

namespace {

using Bytes = std::vector<uint8_t>;

std::filesystem::path g_Root;

void Put(const char* target, const std::string& name, const Bytes& bytes) {
  const auto dir = g_Root / target;
  std::filesystem::create_directories(dir);
  std::ofstream out(dir / ("seed-" + name), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void PutU32(Bytes& b, size_t at, uint32_t v) {
  if (b.size() < at + 4) b.resize(at + 4);
  for (int k = 0; k < 4; ++k) b[at + k] = static_cast<uint8_t>(v >> (8 * k));
}

Bytes Resource(const char* type, uint32_t id) {
  sys::ResourceView view;
  if (!sys::FindResource(type, id, view) || !view.data) return {};
  return Bytes(view.data, view.data + view.size);
}

void SaveSeeds() {
  fuzz::EnsureCatalogue();
  struct Point {
    const char* name;
    int32_t difficulty, areaId, header;
    bool spirits;
  };
  // A new game in the home town, the first stage and a later one, on each difficulty and by
  // each writer's header word; the later one with all four spirits and story flags set.
  const Point points[] = {
      {"town-easy-auto", 1, 900100, save::kAutoSaveHeader, false},
      {"stage1-normal-diary", 2, 10100, save::kDiaryHeader, false},
      {"stage3-hard-story", 3, 30100, save::kStorySaveHeader, true},
  };
  Bytes v120;
  for (const Point& p : points) {
    gg.g_EventRunner->ClearFlags(1);
    gg.g_Progress = core::NewGameProgress(p.difficulty);
    gg.g_Progress.areaId = FindArea(p.areaId) ? p.areaId : 10100;
    if (p.spirits) {
      const int32_t kinds[4] = {core::kWindSpirit, core::kWaterSpirit, core::kFireSpirit, core::kEarthSpirit};
      for (int i = 0; i < 4; ++i) gg.g_Progress.spirits[i].kind = kinds[i];
      gg.g_Progress.selectedSpirit = 2;
      gg.g_Progress.costume = 5;
      for (int f = 0; f < 40; ++f) gg.g_EventRunner->SetFlag(FlagId{f * 7}, f + 1, f % 2);
    }
    v120 = save::BuildSaveBytes(p.header);
    Put("save", std::string("v120-") + p.name, v120);
  }
  // The older layout: no header words.
  Bytes v110(v120.begin() + 4 * fmt::kSaveHeaderWords, v120.end());
  PutU32(v110, 0, fmt::kOldSaveVersion);
  Put("save", "v110", v110);
  const size_t flagsAt = 4 + 4 * fmt::kSaveHeaderWords + core::kProgressRecordSize;
  Bytes e = v120;
  PutU32(e, flagsAt, 0xFFFFFFFFu);  // more flags than bytes
  Put("save", "edge-flag-count-beyond-bytes", e);
  e = v120;
  PutU32(e, flagsAt, 600);  // more than the game keeps; the blocks are read as flags
  Put("save", "edge-flag-count-above-512", e);
  e = v120;
  PutU32(e, flagsAt + 4 + 4 * 512 + 4, 0x7FFFFFFF);  // the first block's character count
  Put("save", "edge-block-count-beyond-bytes", e);
  e = v120;
  PutU32(e, flagsAt + 4 + 4 * 512, 12345);  // an area not in the catalogue ends the list
  Put("save", "edge-unknown-area-block", e);
  e = v120;
  const size_t spiritsAt = 4 + 4 * fmt::kSaveHeaderWords + offsetof(core::ProgressRecord, spirits);
  const int32_t foreign[4] = {core::kFireSpirit, core::kDarkSpirit, 0, 4242};  // kept as they are
  for (int i = 0; i < 4; ++i) PutU32(e, spiritsAt + sizeof(core::SpiritSlot) * i, static_cast<uint32_t>(foreign[i]));
  Put("save", "edge-foreign-spirit-kinds", e);
  Put("save", "edge-cut-in-record", Bytes(v120.begin(), v120.begin() + 1000));
  Put("save", "edge-version-only", Bytes(v120.begin(), v120.begin() + 4));
}

void SettingsSeeds() {
  struct Row {
    const char* name;
    int32_t v[8];
  };
  const Row rows[] = {
      {"defaults", {1, 2, 1, 1, 1, 2, 2, 2}},
      {"hard-fast-none", {3, 3, 2, 2, 3, 1, 1, 1}},
      {"easy-slow-file", {1, 1, 2, 1, 2, 3, 3, 2}},
  };
  uint8_t bytes[72];
  for (const Row& r : rows) {
    core::SystemSettings s;
    for (int i = 0; i < 8; ++i) s[i] = r.v[i];
    core::SystemSettingsBytes(s, bytes);
    Put("settings", r.name, Bytes(bytes, bytes + 72));
  }
  Bytes e(bytes, bytes + 72);
  PutU32(e, 4, 200);  // a size word above 64
  Put("settings", "edge-size-above-64", e);
  PutU32(e, 4, 12);
  Put("settings", "edge-size-12", e);
  Put("settings", "edge-seven-bytes", Bytes(bytes, bytes + 7));
  Put("settings", "edge-cut-in-block", Bytes(bytes, bytes + 30));
}

void KeyConfigSeeds() {
  fuzz::UserFolder();
  for (int device = 0; device < 2; ++device) {
    KeyConfigScreen screen;
    (device ? BuildControllerScreen : BuildKeyboardScreen)(screen, gg);
    const std::string name = device ? "controller" : "keyboard";
    Bytes b = KeyConfigFileBytes(screen);
    Put("keyconf", name + "-defaults", b);
    for (int32_t i = 0; i < screen.itemCount; ++i)
      if (screen.items[i].kind == 0) screen.items[i].keyCode = device ? 0x30 + (i % 12) : 255;
    b = KeyConfigFileBytes(screen);
    Put("keyconf", name + "-changed", b);
  }
  // 33 records, more than a screen has items, six of them of the keyboard's bindings and the
  // rest of an id no binding has: taken, the six applied and the others ignored.
  Bytes e(40 + 24 * 34, 0);
  PutU32(e, 0, kKeyConfigFormat);
  PutU32(e, 4, 33);
  for (uint32_t r = 0; r < 33; ++r) {
    PutU32(e, 40 + 24 * r, r < 32 ? 0x31 : 0x3A);
    PutU32(e, 40 + 24 * r + 4, r % 5 == 0 && r < 30 ? 1001 + r / 5 : 4242);
  }
  Put("keyconf", "edge-33-records", e);
  PutU32(e, 4, 0xFFFFFFFFu);
  Put("keyconf", "edge-count-beyond-bytes", Bytes(e.begin(), e.begin() + 100));
  PutU32(e, 0, 999);
  Put("keyconf", "edge-other-format", Bytes(e.begin(), e.begin() + 64));
}

void ScoreCodeSeeds() {
  struct Row {
    int32_t score, difficulty;
  };
  const Row rows[] = {{0, 1}, {4321, 2}, {98765, 3}, {2147483647, 3}};
  for (const Row& r : rows) {
    const auto code = score_code::EncodeScoreCode(r.score, r.difficulty);
    Put("score_code", std::to_string(r.score) + "-" + std::to_string(r.difficulty), Bytes(code.begin(), code.end()));
  }
  // A ten-digit score above 32 bits, coded as the writer would code that text.
  const char plain[] = "TQ7K029999999999";
  const char check = score_code::CheckDigit(plain);
  std::string code = "#";
  code += std::string(score_code::Group(0, check), 2);
  for (size_t i = 0; i < score_code::kPlainSize; ++i)
    code += std::string(score_code::Group(static_cast<int>((i + (check - '0')) % score_code::kAlphabets), plain[i]), 2);
  code += "#";
  Put("score_code", "edge-ten-digits-above-32-bits", Bytes(code.begin(), code.end()));
  Put("score_code", "edge-cut", Bytes(code.begin(), code.begin() + 20));
}

void MapSeeds() {
  // A few of the smaller maps of the game, of different sizes and contents (the largest input
  // fuzzing makes is 20,000 bytes: small maps keep the corpus small and the runs fast).
  const uint32_t ids[] = {10010, 10050, 10090, 13240};
  Bytes last;
  for (uint32_t id : ids) {
    Bytes b = Resource("DATA", id);
    if (b.empty()) continue;
    Put("map", std::to_string(id), b);
    last = b;
  }
  if (last.empty()) return;
  Put("map", "edge-one-byte-short", Bytes(last.begin(), last.end() - 1));
  Bytes e = last;
  e.push_back(0);
  Put("map", "edge-one-byte-long", e);
  e = last;
  PutU32(e, 0, 321);  // a side above 320
  Put("map", "edge-side-above-320", e);
}

void DemoSeeds() {
  Bytes last;
  for (uint32_t n = 1; n <= 4; ++n) {
    Bytes b = Resource("DATA", 9100 + n);
    if (b.empty()) continue;
    // The shortest two whole, the others cut to a few hundred steps: the same records in kind.
    if (n > 2) {
      b.resize(fmt::kDemoHeaderSize + 300 * fmt::kReplayRecordSize);
      PutU32(b, fmt::kDemoProgressSize, 300);
    }
    Put("demo", std::to_string(9100 + n), b);
    last = b;
  }
  if (last.empty()) return;
  Bytes e = last;
  PutU32(e, fmt::kDemoProgressSize, 301);  // one record more than there is
  Put("demo", "edge-count-one-too-high", e);
  e = last;
  PutU32(e, fmt::kDemoProgressSize, 0);
  Put("demo", "edge-no-records", Bytes(e.begin(), e.begin() + fmt::kDemoHeaderSize));
  Put("demo", "edge-cut-in-header", Bytes(last.begin(), last.begin() + fmt::kDemoHeaderSize - 1));
  e = last;
  PutU32(e, 8, 12345);  // the record's area, not in the catalogue
  Put("demo", "edge-unknown-area", e);
}

// The smallest resources of a type whose bytes pass a test, at most n of them.
std::vector<Bytes> Smallest(const char* type, size_t n, bool (*fits)(const Bytes&)) {
  std::vector<Bytes> found;
  for (const sys::ResourceEntry& e : sys::AllResources())
    if (std::string_view(e.type) == type) {
      Bytes b(e.begin, e.end);
      if (fits(b)) found.push_back(std::move(b));
    }
  std::sort(found.begin(), found.end(), [](const Bytes& a, const Bytes& b) { return a.size() < b.size(); });
  if (found.size() > n) found.resize(n);
  return found;
}

Bytes Prefixed(std::initializer_list<uint8_t> prefix, const Bytes& b) {
  Bytes out(prefix);
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

void BitmapSeeds() {
  // The cell size in front: 16 x 16 cells, and the whole picture as one cell.
  int i = 0;
  for (const Bytes& b : Smallest("BITMAP", 2, [](const Bytes& b) { return b.size() > 16 && b[14] == 8; }))
    Put("bitmap", "asset-8bit-" + std::to_string(i++), Prefixed({16, 16}, b));
  fmt::DibImage image;
  image.width = 12;
  image.height = 10;
  image.bitsPerPixel = 8;
  image.colourCount = 256;
  for (int c = 0; c < 256; ++c) image.palette[c] = {uint8_t(c), uint8_t(255 - c), uint8_t(c * 3), 0};
  image.pixels.resize(image.Stride() * image.height);
  for (size_t p = 0; p < image.pixels.size(); ++p) image.pixels[p] = static_cast<uint8_t>(p % 7);
  Bytes dib = fmt::WriteDib(image);
  Put("bitmap", "8bit-bottom-up", Prefixed({4, 5}, dib));
  // Top-down: a negative height, the rows in the other order (the same pixels here by their pattern).
  Bytes topDown = dib;
  PutU32(topDown, 8, static_cast<uint32_t>(-image.height));
  Put("bitmap", "8bit-top-down", Prefixed({0, 0}, topDown));
  Bytes e = dib;
  PutU32(e, 32, 16);  // a colour table of 16 entries: the pixels follow sooner
  e.erase(e.begin() + 40 + 16 * 4, e.begin() + 40 + 256 * 4);
  Put("bitmap", "8bit-16-colours", Prefixed({3, 3}, e));
  e = dib;
  PutU32(e, 32, 257);  // a colour count above 256
  Put("bitmap", "edge-colours-above-256", Prefixed({1, 1}, e));
  Put("bitmap", "edge-pixels-cut", Prefixed({2, 2}, Bytes(dib.begin(), dib.end() - 5)));
  fmt::DibImage rgb;
  rgb.width = 5;
  rgb.height = 3;
  rgb.bitsPerPixel = 24;
  rgb.pixels.assign(rgb.Stride() * rgb.height, 0x80);
  Put("bitmap", "24bit", Prefixed({2, 1}, fmt::WriteDib(rgb)));
}

void WaveSeeds() {
  // The first byte: 1 a file, 0 a resource.
  int i = 0;
  for (const Bytes& b : Smallest("WAVE", 2, [](const Bytes& b) { return b.size() > 44; }))
    Put("wave", "asset-" + std::to_string(i++), Prefixed({0}, b));
  const int16_t samples[16] = {0, 1000, -1000, 32767, -32768, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  const Bytes mono = fmt::WriteWavePcm16(samples, 1, 22050);
  Put("wave", "16bit-mono-file", Prefixed({1}, mono));
  Put("wave", "16bit-stereo-resource", Prefixed({2}, fmt::WriteWavePcm16(samples, 2, 44100)));
  Bytes e = mono;
  e[22] = 1, e[34] = 8;  // 8-bit samples: the same bytes read as twice as many
  PutU32(e, 28, 22050);  // bytes per second
  e[32] = 1;             // block align
  Put("wave", "8bit-mono-file", Prefixed({3}, e));
  e = mono;
  PutU32(e, 40, 4000);  // the data chunk runs past the end
  Put("wave", "edge-data-past-end", Prefixed({1}, e));
  e = mono;
  PutU32(e, 16, 400);  // the format chunk runs past the data
  Put("wave", "edge-fmt-past-end", Prefixed({0}, e));
}

void MidiSeeds() {
  // The first four bytes: the music time to seek to (three quarters).
  for (int format = 0; format < 2; ++format) {
    int i = 0;
    for (const Bytes& b : Smallest("MIDI", 2, format ? +[](const Bytes& b) { return b.size() > 14 && b[9] == 1; }
                                                     : +[](const Bytes& b) { return b.size() > 14 && b[9] == 0; }))
      Put("midi", "asset-format" + std::to_string(format) + "-" + std::to_string(i++), Prefixed({0, 9, 0, 0}, b));
  }
  // A format-0 file of one track: running status, a note, an end; then its damaged copies.
  const Bytes track = {0x00, 0xC0, 0x05, 0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x3C, 0x00,
                       0x00, 0xFF, 0x2F, 0x00};
  Bytes smf = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k', 0, 0, 0,
               static_cast<uint8_t>(track.size())};
  smf.insert(smf.end(), track.begin(), track.end());
  Put("midi", "format0-hand", Prefixed({0, 3, 0, 0}, smf));
  Bytes e = smf;
  e[22 + 1] = 0x3C;  // running status with no status before it
  e[22 + 2] = 0x40;
  Put("midi", "edge-running-status-first", Prefixed({0, 0, 0, 0}, e));
  e = smf;
  const Bytes fiveByteDelta = {0x81, 0x81, 0x81, 0x81, 0x01};
  e.erase(e.begin() + 22 + 7, e.begin() + 22 + 9);
  e.insert(e.begin() + 22 + 7, fiveByteDelta.begin(), fiveByteDelta.end());
  e[21] = static_cast<uint8_t>(e.size() - 22);
  Put("midi", "edge-five-byte-number", Prefixed({0xFF, 0xFF, 0xFF, 0x7F}, e));
  Put("midi", "edge-track-cut", Prefixed({0, 0, 0, 0}, Bytes(smf.begin(), smf.end() - 4)));
}

void BlendCacheSeeds() {
  // The first byte: the palette mode, the second the table; then the file the writer makes.
  const std::string path = fuzz::UserFolder() + "seed.cdt";
  Bytes last;
  for (int32_t mode : {0, 3}) {
    for (int32_t k : {0, 5}) {
      const BlendTableKind& kind = g_BlendTableKinds[k];
      PALETTEENTRY palette[256], colours[256];
      ComputeModeTablePalette(mode, palette);
      MakeBlendSourceColours(k, palette, colours);
      std::vector<uint8_t> table(static_cast<size_t>(kind.count) * 256, BLEND_FIRST_ENTRY);
      if (!WriteBlendCache(path.c_str(), BLEND_CACHE_VERSION, table.data(), KindTableSpec(kind, palette, colours)))
        continue;
      std::ifstream in(path, std::ios::binary);
      last = Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      Put("blend_cache", "mode" + std::to_string(mode) + "-" + kind.word,
          Prefixed({static_cast<uint8_t>(mode), static_cast<uint8_t>(k)}, last));
    }
  }
  if (last.empty()) return;
  // The right header, cut short; and the same file under another version.
  Put("blend_cache", "edge-cut-short", Prefixed({3, 5}, Bytes(last.begin(), last.end() - 100)));
  Bytes e = last;
  PutU32(e, 0, BLEND_CACHE_VERSION + 1);
  Put("blend_cache", "edge-other-version", Prefixed({3, 5}, e));
  // The right header and palettes with one byte of the table flipped: the checksum refuses it.
  Bytes flipped = last;
  flipped[flipped.size() - 8 - 300] ^= 0x40;
  Put("blend_cache", "edge-flipped-table-byte", Prefixed({3, 5}, flipped));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds CORPUS_FOLDER\n");
    return 2;
  }
  g_Root = argv[1];
  SaveSeeds();
  SettingsSeeds();
  KeyConfigSeeds();
  ScoreCodeSeeds();
  MapSeeds();
  DemoSeeds();
  BitmapSeeds();
  WaveSeeds();
  MidiSeeds();
  BlendCacheSeeds();
  return 0;
}
