/*
 * Holds the quicker ways of making blend tables to the bytes of the plain full scan, and checks
 * the cache files that store them. A table has 256 bytes for each source colour, indexed by source
 * * 256 + pixel, and each byte is the palette entry nearest to the blended colour. Computed, Built
 * and FullScan prepare the same inputs and differ in who does the computing. The builder keeps
 * earlier tables, so the order of calls on it matters. Tests that depend on g_MasterPalette or
 * g_BlendCache set these globals themselves first.
 */
#include "render/blend_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "file_fault_run.h"
#include "render/blend_table_batch.h"
#include "render/blend_table_builder.h"
#include "render/nearest_colour.h"
#include "render/palette_modes.h"
#include "render_test_fixture.h"

namespace {

using Table = std::vector<uint8_t>;

Table Computed(const PALETTEENTRY palette[256], int32_t kind, bool fullScan) {
  const BlendTableKind& k = g_BlendTableKinds[kind];
  PALETTEENTRY masked[256], colours[256];
  // Two palettes go in: the full one gives the colours of the pixels, the masked one limits which
  // entries may be the answer.
  FillMaskedPalette(masked, palette, BLEND_FIRST_ENTRY, BLEND_LAST_ENTRY);
  MakeBlendSourceColours(kind, palette, colours);
  Table table(BLEND_TABLE_SIZE, 0);
  (fullScan ? ComputeBlendTableFullScan : ComputeBlendTable)(table.data(), palette, masked, colours, k.count, k.mode,
                                                             k.alpha, 0);
  return table;
}

TEST(BlendTables, FastSearchGivesTheFullScansBytesForEveryKindOnSeveralPalettes) {
  PALETTEENTRY palettes[3][256];
  ASSERT_TRUE(LoadMasterPalette(palettes[0]));
  FillScatteredPalette(palettes[1], 7);
  FillCoarsePalette(palettes[2]);
  for (int32_t p = 0; p < 3; ++p)
    for (int32_t kind = 0; kind < BLEND_TABLE_KINDS; ++kind)
      EXPECT_EQ(Computed(palettes[p], kind, false), Computed(palettes[p], kind, true))
          << "palette " << p << " table " << g_BlendTableKinds[kind].word;
}

TEST(BlendTables, FastSearchMatchesTheFullScanOverTheWholeCube) {
  // Every 3rd value on each axis, on a palette full of ties, with black outside the allowed range.
  PALETTEENTRY palette[256], masked[256];
  FillCoarsePalette(palette);
  FillMaskedPalette(masked, palette, 1, 223);
  NearestColourSearch search(masked);
  // 0 to 255 in steps of 3 is 86 values on each axis, 636056 colours in all.
  for (int32_t r = 0; r < 256; r += 3)
    for (int32_t g = 0; g < 256; g += 3)
      for (int32_t b = 0; b < 256; b += 3)
        ASSERT_EQ(search.Find(r, g, b), NearestIndex(masked, 256, RGB(r, g, b))) << r << "," << g << "," << b;
}

TEST(BlendTables, OneSearchSharedByThreadsGivesTheFullScansAnswers) {
  // Threads start at different corners of the cube so that they race to build the same cells.
  PALETTEENTRY palette[256], masked[256];
  FillCoarsePalette(palette);
  FillMaskedPalette(masked, palette, 1, 223);
  NearestColourSearch search(masked);
  // 256 / 5 + 1 is 52 values on each axis, 0 to 255, and so 140608 colours.
  constexpr int32_t kStep = 5, kSide = 256 / kStep + 1, kThreads = 6;
  std::vector<uint8_t> want(kSide * kSide * kSide);
  // The index n holds the three axes as digits in base 52. For n = 2811 they are 1, 2 and 3,
  // giving the colour (5, 10, 15). The answers are worked out before the threads start, without
  // the shared search.
  for (int32_t n = 0; n < static_cast<int32_t>(want.size()); ++n)
    want[n] = static_cast<uint8_t>(
        NearestIndex(masked, 256, RGB(n / (kSide * kSide) * kStep, n / kSide % kSide * kStep, n % kSide * kStep)));
  // Each thread writes to a vector of its own, so the search is the one object they change
  // together.
  std::vector<std::vector<uint8_t>> got(kThreads, std::vector<uint8_t>(want.size()));
  std::vector<std::thread> threads;
  for (int32_t t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      const int32_t size = static_cast<int32_t>(want.size());
      for (int32_t i = 0; i < size; ++i) {
        // Even threads start at n = 0, odd ones at n = 140601, near the far corner. Threads of the
        // same parity walk the same order and so ask for the same colours at about the same time.
        // The product stays below a million, well inside int32_t.
        const int32_t n = (t % 2 ? size - 1 - i : i) * 7 % size;  // 7 is prime to size: each once
        got[t][n] = search.Find(n / (kSide * kSide) * kStep, n / kSide % kSide * kStep, n % kSide * kStep);
      }
    });
  for (std::thread& t : threads) t.join();
  for (int32_t t = 0; t < kThreads; ++t) EXPECT_TRUE(got[t] == want) << "thread " << t;
}

// A table the builder works out from its earlier one must be the full scan's, byte for byte.
Table Built(BlendTableBuilder& builder, const PALETTEENTRY palette[256], int32_t kind, int16_t first = 1,
            int16_t last = 223) {
  const BlendTableKind& k = g_BlendTableKinds[kind];
  PALETTEENTRY masked[256], colours[256];
  FillMaskedPalette(masked, palette, first, last);
  MakeBlendSourceColours(kind, palette, colours);
  Table table(BLEND_TABLE_SIZE, 0);
  // The builder comes from the caller because it may derive this table from one it computed in an
  // earlier call. A new builder in here would have nothing to derive from.
  builder.Compute(table.data(), palette, masked, colours, k.count, k.mode, k.alpha, 0);
  return table;
}

// The reference for Built: the same palette, kind and search range, with no state carried between
// calls.
Table FullScan(const PALETTEENTRY palette[256], int32_t kind, int16_t first = 1, int16_t last = 223) {
  const BlendTableKind& k = g_BlendTableKinds[kind];
  PALETTEENTRY masked[256], colours[256];
  FillMaskedPalette(masked, palette, first, last);
  MakeBlendSourceColours(kind, palette, colours);
  Table table(BLEND_TABLE_SIZE, 0);
  ComputeBlendTableFullScan(table.data(), palette, masked, colours, k.count, k.mode, k.alpha, 0);
  return table;
}

TEST(BlendTableBuilder, ThePaletteModesInLoadingOrderGiveTheFullScansBytes) {
  PALETTEENTRY master[256], palette[256];
  ASSERT_TRUE(LoadMasterPalette(master));
  // ComputeModeTablePalette is given just the mode and an output, so the master palette has to be
  // in the global before the loop.
  std::memcpy(g_MasterPalette, master, sizeof master);
  BlendTableBuilder builder;
  // One builder serves the whole sequence. Mode 1 comes first and has no earlier table, and mode 0
  // after it is also expected to be computed afresh. Derivation starts with mode 2.
  for (int32_t mode : {1, 0, 2, 3, 4, 5, 6}) {
    ComputeModeTablePalette(mode, palette);
    for (int32_t kind = 0; kind < BLEND_TABLE_KINDS; ++kind) {
      EXPECT_EQ(Built(builder, palette, kind), FullScan(palette, kind))
          << "mode " << mode << " table " << g_BlendTableKinds[kind].word;
      // Modes 2-6 change only their ramp: every table that depends on the pixel is worked out.
      const bool derivable = mode >= 2 && kind != 4;
      // LastDerived speaks of the latest Compute, so it is read before the next Built. FullScan in
      // between does not touch the builder.
      EXPECT_EQ(builder.LastDerived(), derivable) << "mode " << mode << " table " << g_BlendTableKinds[kind].word;
    }
  }
}

// Each case builds a table, changes the palette or the search range, and builds again. The bytes
// must match the full scan whether the builder derived the second table or fell back to computing
// it.
TEST(BlendTableBuilder, ChangedEntriesOfEveryKindGiveTheFullScansBytes) {
  struct Case {
    const char* what;
    void (*change)(PALETTEENTRY palette[256]);
    // Raising this from 1 to 10 takes entries 1 to 9 out of the possible answers while the
    // palette's colours stay the same.
    int16_t first;  // of the second table's search palette
    bool derived;
  } cases[] = {
      {"nothing", [](PALETTEENTRY*) {}, 1, true},
      {"one entry moved far", [](PALETTEENTRY* p) { p[40] = {250, 5, 5, 0}; }, 1, true},
      // An entry now the same colour as a lower unchanged one: the lower index wins its ties.
      {"a copy of a lower entry", [](PALETTEENTRY* p) { p[200] = p[3]; }, 1, true},
      {"a copy of a higher entry", [](PALETTEENTRY* p) { p[3] = p[200]; }, 1, true},
      // Many earlier answers were these entries; they are searched afresh.
      {"eight entries dimmed", [](PALETTEENTRY* p) { for (int i = 100; i < 108; ++i) p[i] = {8, 8, 8, 0}; }, 1, true},
      {"the search range cut", [](PALETTEENTRY*) {}, 10, true},
      {"entries outside the search range", [](PALETTEENTRY* p) { p[230] = p[240] = {1, 2, 3, 0}; }, 1, true},
      {"too many entries", [](PALETTEENTRY* p) { for (int i = 1; i <= 33; ++i) p[i].red ^= 0x40; }, 1, false},
  };
  for (const Case& c : cases) {
    PALETTEENTRY palette[256];
    FillScatteredPalette(palette, 21);
    for (int32_t kind : {0, 1, 3, 4, 5}) {
      // A new builder for each case and kind, so the only earlier table is the one from the
      // unchanged palette.
      BlendTableBuilder builder;
      // The result is dropped: the call is there to leave the builder a table to derive from.
      Built(builder, palette, kind);
      PALETTEENTRY changed[256];
      std::memcpy(changed, palette, sizeof changed);
      c.change(changed);
      EXPECT_EQ(Built(builder, changed, kind, c.first), FullScan(changed, kind, c.first))
          << c.what << ", table " << g_BlendTableKinds[kind].word;
      // Kind 4 is computed afresh in every case. For the others eight changed entries are still
      // derived, and 33 are too many.
      EXPECT_EQ(builder.LastDerived(), c.derived && kind != 4) << c.what << ", table " << g_BlendTableKinds[kind].word;
    }
  }
}

TEST(BlendTableBuilder, EachRuleKeepsItsOwnEarlierTable) {
  // Tables of other rules in between do not disturb the derivation, nor does Clear leave a stale one.
  PALETTEENTRY a[256], b[256];
  FillScatteredPalette(a, 4);
  std::memcpy(b, a, sizeof b);
  b[50] = {0, 255, 0, 0};
  BlendTableBuilder builder;
  // Rule 0 and then rule 1 are built for palette a. When b's table for rule 0 is asked for, the
  // latest table is rule 1's, so deriving the right bytes needs the older one.
  Built(builder, a, 0);
  Built(builder, a, 1);
  EXPECT_EQ(Built(builder, b, 0), FullScan(b, 0));
  EXPECT_TRUE(builder.LastDerived());
  EXPECT_EQ(Built(builder, b, 1), FullScan(b, 1));
  EXPECT_TRUE(builder.LastDerived());
  builder.Clear();
  // This is palette a under a rule already built, so without Clear there would be a table to
  // derive from.
  EXPECT_EQ(Built(builder, a, 1), FullScan(a, 1));
  EXPECT_FALSE(builder.LastDerived());
}

TEST(BlendTables, RulesOfTheComputation) {
  PALETTEENTRY palette[256], masked[256];
  FillScatteredPalette(palette, 3);
  // White lies inside the allowed range at entry 10, which gives the checks below a known answer
  // for white.
  palette[10] = {255, 255, 255, 0};
  FillMaskedPalette(masked, palette, 1, 223);
  // Entries outside 1 to 223 are turned black but keep their places, so an index found in the
  // masked palette is valid in the full one.
  EXPECT_EQ(masked[0].red + masked[0].green + masked[0].blue, 0);
  EXPECT_EQ(masked[224].red + masked[255].blue, 0);
  Table table(BLEND_TABLE_SIZE);

  // Replace at full alpha: each row is the source colour's nearest entry, whatever the pixel.
  ComputeBlendTable(table.data(), palette, masked, palette, 256, 0, 255, 0);
  for (int32_t c = 0; c < 256; ++c)
    for (int32_t p = 0; p < 256; ++p) ASSERT_EQ(table[c * 256 + p], table[c * 256]);
  EXPECT_EQ(table[10 * 256 + 99], 10);

  // Adding white to anything saturates to white.
  ComputeBlendTable(table.data(), palette, masked, palette, 256, 1, 255, 0);
  for (int32_t p = 0; p < 256; ++p) ASSERT_EQ(table[10 * 256 + p], 10);

  // Only 224 entries may answer; a result outside them is black, the first black one.
  for (int32_t mode = 0; mode < 4; ++mode) {
    ComputeBlendTable(table.data(), palette, masked, palette, 256, mode, 96, 0);
    // Ties go to the lowest index, so a black taken from outside the range is entry 0 and not 224
    // or above.
    for (uint8_t v : table) ASSERT_TRUE((v >= 1 && v <= 223) || v == 0) << int{v};
  }
}

TEST(BlendTables, FireAndSmokeLeaveThePixelAloneBeyondTheirRows) {
  PALETTEENTRY palette[256];
  FillScatteredPalette(palette, 5);
  // BuildModeBlendTables takes no palette and works from the master palette in the global.
  std::memcpy(g_MasterPalette, palette, sizeof palette);
  // g_BlendCache outlives a single test, so a folder set by another one is cleared here.
  g_BlendCache.folder.clear();
  BuildModeBlendTables(0, 0, 0, 0);
  // Fire and smoke have 32 rows of their own, 0 to 31. From row 32 on the pixel maps to itself:
  // source 40 over pixel 7 reads index 10247 and gives 7.
  for (const uint8_t* table : {g_FireTable, g_SmokeTable})
    for (int32_t c = 32; c < 256; ++c)
      for (int32_t p = 0; p < 256; ++p) ASSERT_EQ(table[c * 256 + p], p);
}

// Writes one cache file before each test and keeps the table it was built from in written. Tests
// then damage the file with Patch or change the palette, and ask Read whether the file still
// counts as a match.
class BlendCache : public ::testing::Test {
 protected:
  // Tests also call this again to get a whole file back. The seed is fixed, so palette, colours
  // and written come out the same each time.
  void SetUp() override {
    FillScatteredPalette(palette, 11);
    MakeBlendSourceColours(1, palette, colours);
    file = folder.File("cdt_nml_sb1.tmp");
    BuildBlendTable(written, Spec(), 0, file.c_str());
  }
  // The table the fixture caches: 256 rows, rule 2 (subtract from the pixel) at alpha 96.
  BlendTableSpec Spec() const {
    // The spec refers to the fixture's own arrays, so a test that edits palette or colours gets
    // the edited values from its next call.
    return {.palette = palette, .first = 1, .last = 223, .colours = colours, .count = 256, .mode = 2, .alpha = 96};
  }
  int32_t Read(uint8_t* table) { return ReadBlendCache(file.c_str(), BLEND_CACHE_VERSION, table, Spec()); }
  void Patch(size_t offset, uint8_t value) {
    // Opening for both reading and writing keeps the contents, where an output stream alone would
    // empty the file. The stream closes on return, so a following Read sees the new byte.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(offset));
    f.put(static_cast<char>(value));
  }

  ScratchFolder folder;
  PALETTEENTRY palette[256], colours[256];
  std::string file;
  uint8_t written[BLEND_TABLE_SIZE] = {};
  uint8_t read[BLEND_TABLE_SIZE] = {};
};

TEST_F(BlendCache, WrittenWholeAndReadBack) {
  // 24 bytes of header, 1024 of palette, 1024 of source colours, 65536 of table and 8 of checksum.
  // The sections therefore start at 24, 1048, 2072 and 67608, the offsets used by the tests below.
  EXPECT_EQ(std::filesystem::file_size(file), 67616u);
  ASSERT_EQ(Read(read), 1);
  EXPECT_EQ(std::memcmp(read, written, sizeof read), 0);
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Prefix()), {}), 1);

  // The 32-row tables keep their row count in the file.
  PALETTEENTRY fire[256];
  MakeBlendSourceColours(5, palette, fire);
  const std::string small = folder.File("cdt_nml_fir.tmp");
  const BlendTableSpec fireSpec = {
      .palette = palette, .first = 1, .last = 223, .colours = fire, .count = 32, .mode = 1, .alpha = 255};
  BuildBlendTable(written, fireSpec, 0, small.c_str());
  // With 32 rows the source colours take 128 bytes and the table 8192: 24 + 1024 + 128 + 8192 + 8
  // = 9376.
  EXPECT_EQ(std::filesystem::file_size(small), 9376u);
  EXPECT_EQ(ReadBlendCache(small.c_str(), BLEND_CACHE_VERSION, read, fireSpec), 1);
}

TEST_F(BlendCache, MismatchesAreRejected) {
  struct Case {
    const char* what;
    // A palette entry is four bytes, red, green, blue and flags, so the blue of entry 77 is at 24
    // + 308 + 2 = 334. Each value is made to differ from the byte in the file. The checksum case
    // takes bits 40 to 47 because byte 5 of a little-endian number holds them.
    size_t offset;
    uint8_t value;
  } cases[] = {
      {"another version", 0, BLEND_CACHE_VERSION + 1}, {"another alpha", 4, 95}, {"another mode", 8, 1},
      {"another first", 16, 0}, {"a palette blue", 24 + 4 * 77 + 2, static_cast<uint8_t>(palette[77].blue + 1)},
      {"a source colour", 1048 + 4 * 5, static_cast<uint8_t>(colours[5].red ^ 1)},
      // The table and its checksum: a flipped byte of either is a damaged file.
      {"a table byte", 2072 + 40000, static_cast<uint8_t>(written[40000] ^ 0x08)},
      {"the last table byte", 2072 + 65535, static_cast<uint8_t>(written[65535] ^ 0x80)},
      {"a checksum byte", 67608 + 5, static_cast<uint8_t>((BlendTableChecksum(written, 65536) >> 40 & 0xFF) ^ 1)},
  };
  for (const Case& c : cases) {
    // Undoes the previous case's patch, so each mismatch is tested alone. The values in cases were
    // taken from the first SetUp and still fit, since a second one gives the same data.
    SetUp();
    Patch(c.offset, c.value);
    EXPECT_EQ(Read(read), 0) << c.what;
  }
  // A changed flags byte is not a change of colour.
  SetUp();
  // Byte 3 of entry 77 is its flags, which do not take part in the comparison.
  Patch(24 + 4 * 77 + 3, 0x55);
  EXPECT_EQ(Read(read), 1);
}

TEST_F(BlendCache, ShortFileIsRebuiltAndRewritten) {
  // The cut removes the 8 checksum bytes and the last 92 bytes of the table.
  std::filesystem::resize_file(file, 67616 - 100);
  EXPECT_EQ(Read(read), 0);
  // The filler makes sure that matching bytes come from the build and not from what the array held
  // before.
  std::memset(read, 0xEE, sizeof read);
  BuildBlendTable(read, Spec(), 0, file.c_str());
  EXPECT_EQ(std::memcmp(read, written, sizeof read), 0);
  EXPECT_EQ(std::filesystem::file_size(file), 67616u);
}

TEST_F(BlendCache, DamagedTableIsRebuiltAndRewritten) {
  Patch(2072 + 1234, static_cast<uint8_t>(written[1234] ^ 0x10));
  std::memset(read, 0xEE, sizeof read);
  BuildBlendTable(read, Spec(), 0, file.c_str());
  EXPECT_EQ(std::memcmp(read, written, sizeof read), 0);
  // Filled again so that the next comparison tests what the rewritten file holds, not what the
  // build left in memory.
  std::memset(read, 0xEE, sizeof read);
  ASSERT_EQ(Read(read), 1);
  EXPECT_EQ(std::memcmp(read, written, sizeof read), 0);
}

TEST_F(BlendCache, StaleFileIsReplacedForTheNewPalette) {
  palette[40].blue ^= 0x10;
  // The source colours are made from the palette and must follow its change, or the spec would mix
  // old and new.
  MakeBlendSourceColours(1, palette, colours);
  uint8_t rebuilt[BLEND_TABLE_SIZE];
  BuildBlendTable(rebuilt, Spec(), 0, file.c_str());
  // Read compares with the new palette, so it can answer 1 only if the build replaced the file.
  ASSERT_EQ(Read(read), 1);
  EXPECT_EQ(std::memcmp(read, rebuilt, sizeof read), 0);
}

TEST_F(BlendCache, UnwritableFolderStillBuildsTheTable) {
  // The folder "missing" is never created, so the file cannot be opened for writing.
  const std::string nowhere = folder.File("missing/cdt_nml_sb1.tmp");
  std::memset(read, 0, sizeof read);
  BuildBlendTable(read, Spec(), 0, nowhere.c_str());
  EXPECT_EQ(std::memcmp(read, written, sizeof read), 0);
  EXPECT_EQ(WriteBlendCache(nowhere.c_str(), 1, read, Spec()), 0);
}

// Goes through both file names, each with no cache there before and with a damaged one. The table
// in memory must be right even when its file could not be written.
TEST_F(BlendCache, AnyFailedWriteLeavesNoCacheAndTheTableBuiltAndUsed) {
  for (const char* name : {"cdt_nml_sb1.tmp", "w_cdt_nml_sb1.tmp"}) {
    for (bool stale : {false, true}) {
      SCOPED_TRACE(std::string(name) + (stale ? " over a cut cache" : " with none"));
      const std::string path = folder.File(name);
      // The fixture's own file goes too, so the folder starts each round without a cache from
      // SetUp or from the round before.
      std::filesystem::remove(file);
      std::filesystem::remove(path);
      if (stale) {
        BuildBlendTable(read, Spec(), 0, path.c_str());
        // 1000 bytes end inside the palette section, so the old file cannot be read as a cache.
        std::filesystem::resize_file(path, 1000);
      }
      fault_run::Writer w;
      w.folder = folder.Prefix();
      w.file = name;
      w.run = [&] {
        std::memset(read, 0xEE, sizeof read);
        BuildBlendTable(read, Spec(), 0, path.c_str());
        // The run ends its process here, so the verdict travels as the exit status: 0 when the
        // table is right, 8 when it is not.
        std::exit(std::memcmp(read, written, sizeof read) == 0 ? 0 : 8);
      };
      // A failed write still has to end with 0, because the table does not depend on its file.
      w.expectFailure = [](const fault_run::End& end) { EXPECT_EQ(end.status, 0); };
      w.readBack = [&] {
        return std::to_string(ReadBlendCache(path.c_str(), BLEND_CACHE_VERSION, read, Spec()));
      };
      fault_run::ExpectWholeOrNothing(w);
    }
  }
}

TEST(BlendCacheNames, ModeWordsTableWordsAndWindowPrefix) {
  g_BlendCache = {"usr/", 0};
  EXPECT_EQ(BlendCachePath(0, "ad1"), "usr/cdt_nml_ad1.tmp");
  EXPECT_EQ(BlendCachePath(6, "smk"), "usr/cdt_dblue_smk.tmp");
  EXPECT_EQ(BlendCachePath(7, "red"), "usr/cdt_nml_red.tmp");
  // Modes 7 and 8 use the same word as mode 0, so the three share their cache files.
  EXPECT_EQ(BlendCachePath(8, "red"), "usr/cdt_nml_red.tmp");
  g_BlendCache.windowed = 1;
  EXPECT_EQ(BlendCachePath(2, "sb1"), "usr/w_cdt_bcav_sb1.tmp");
  // Without a folder there is no path at all, not a bare file name. The reset also leaves the
  // global empty for later tests.
  g_BlendCache = {};
  EXPECT_EQ(BlendCachePath(2, "sb1"), "");
}

}  // namespace

namespace {

// Loading's batch on one thread and on many: the same tables handed over in the same order,
// the same cache files byte for byte, and the tables those files then give back.
TEST(BlendTableBatch, ManyThreadsGiveOneThreadsTablesFilesAndOrder) {
  PALETTEENTRY master[256];
  ASSERT_TRUE(LoadMasterPalette(master));
  std::memcpy(g_MasterPalette, master, sizeof master);
  // The modes are deliberately out of numerical order, so tables handed over sorted by mode would
  // show up in the comparison with the expected ones.
  const int32_t modes[] = {1, 0, 3};
  struct Run {
    std::vector<std::pair<int32_t, int32_t>> order;
    std::vector<Table> tables;
  };
  auto build = [&](const std::filesystem::path& folder, int32_t threads) {
    Run run;
    BuildBlendTablesOfModes(
        modes, 3, [&](int32_t mode, int32_t kind) { return (folder / (std::to_string(mode) + "_" + std::to_string(kind))).string(); },
        [&](int32_t i, int32_t kind) {
          // i is the position in modes, not the mode: i = 2 stands for mode 3.
          run.order.emplace_back(i, kind);
          const BlendTableKind& k = g_BlendTableKinds[kind];
          // The table is copied during the call because k.storage belongs to the kind, and the
          // next mode's table of that kind goes to the same place.
          run.tables.emplace_back(k.storage, k.storage + k.count * 256);
        },
        threads);
    return run;
  };
  const auto one = std::filesystem::temp_directory_path() / "tesari_batch_one";
  const auto many = std::filesystem::temp_directory_path() / "tesari_batch_many";
  for (const auto& f : {one, many}) {
    // The folders must start empty, or files from an earlier run could be read back instead of
    // being computed.
    std::filesystem::remove_all(f);
    std::filesystem::create_directories(f);
  }
  const Run a = build(one, 1), b = build(many, 8);
  // Three modes of seven tables each.
  ASSERT_EQ(a.order.size(), 21u);
  EXPECT_EQ(a.order, b.order);
  EXPECT_TRUE(a.tables == b.tables);
  for (int32_t i = 0; i < 3; ++i) {
    PALETTEENTRY palette[256];
    ComputeModeTablePalette(modes[i], palette);
    for (int32_t kind = 0; kind < BLEND_TABLE_KINDS; ++kind) {
      const std::string name = std::to_string(modes[i]) + "_" + std::to_string(kind);
      auto bytes = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
      };
      EXPECT_EQ(bytes(one / name), bytes(many / name)) << name;
      Table want = Computed(palette, kind, false);
      // Computed gives the full 65536 bytes, while the batch's copy has k.count rows, which is
      // 8192 bytes for a table of 32 rows.
      want.resize(static_cast<size_t>(g_BlendTableKinds[kind].count) * 256);
      // Tables lie mode after mode in the order of modes: position 2, kind 4 is table 2 * 7 + 4 =
      // 18.
      EXPECT_EQ(a.tables[i * BLEND_TABLE_KINDS + kind], want) << name;
    }
  }
  // From the files: the same tables again, nothing computed.
  const Run c = build(many, 8);
  EXPECT_TRUE(c.tables == a.tables);
  std::filesystem::remove_all(one);
  std::filesystem::remove_all(many);
}

}  // namespace
