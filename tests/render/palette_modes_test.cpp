/*
 * Checks the colour arithmetic first, then the palettes built from it, then the switch of modes.
 * ComputeModePalette derives a palette from g_MasterPalette into the caller's array, while
 * ApplyPaletteMode also replaces the global working palette, blend tables and mode number. The
 * fixture therefore sets the master palette, the cache setting and the mode before each of its
 * tests. Expected colours are worked out by hand from a few fixed entries.
 */
#include "render/palette_modes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "render/blend_tables.h"
#include "render/colour.h"
#include "render_test_fixture.h"

namespace {

// Leaves the flags byte out; a test that cares about it compares it separately.
void ExpectColour(const PALETTEENTRY& e, int r, int g, int b, const char* what) {
  EXPECT_EQ(e.red, r) << what;
  EXPECT_EQ(e.green, g) << what;
  EXPECT_EQ(e.blue, b) << what;
}

TEST(ColourHelpers, TruncatingTerms) {
  PALETTEENTRY gradient[16];
  // Entry i lies i/16 of the way, so the second colour is never reached: red ends at 64 + 136 * 15
  // / 16 = 191.
  FillColourGradient(gradient, 0, 16, 64, 0, 0, 200, 128, 0);
  ExpectColour(gradient[0], 64, 0, 0, "gradient start is colour 1");
  ExpectColour(gradient[15], 191, 120, 0, "gradient end is one step short");

  const PALETTEENTRY a = MakeColour(168, 128, 80), b = MakeColour(32, 16, 8);
  PALETTEENTRY out{9, 9, 9, 7};
  // Each product is divided and truncated before the sum: green is 128 * 4 / 7 = 73 plus 16 * 3 /
  // 7 = 6, so 79, where one division at the end would give 80.
  MixColours(&out, &a, &b, 3, 7);
  ExpectColour(out, 109, 79, 48, "mix");
  EXPECT_EQ(out.flags, 7);

  const PALETTEENTRY grey = MakeColour(30, 60, 90);
  // With the last argument 1 the percentages act on one grey, here 60, instead of on each channel:
  // 30, 60 and 180.
  ScaleColour(&out, &grey, 50, 100, 300, 1);
  ExpectColour(out, 30, 60, 180, "grey scale");
}

class PaletteModes : public ::testing::Test {
 protected:
  void SetUp() override {
    FillScatteredPalette(g_MasterPalette, 21);
    // Known colours over the scattered ones: a plain grey, a red high enough to clamp, and both
    // ends of the range.
    g_MasterPalette[30] = MakeColour(200, 200, 200);
    g_MasterPalette[31] = MakeColour(250, 10, 10);
    g_MasterPalette[32] = MakeColour(0, 0, 0);
    g_MasterPalette[33] = MakeColour(255, 255, 255);
    g_BlendCache = {};
    g_PaletteMode = -1;
  }
  // The setting is global and would otherwise still name a scratch folder that is already removed.
  void TearDown() override { g_BlendCache = {}; }
};

TEST_F(PaletteModes, WorkingPaletteOfEachMode) {
  PALETTEENTRY out[256];
  for (int32_t mode = 0; mode < PALETTE_MODES; ++mode) {
    ComputeModePalette(mode, out);
    // Three bytes are compared, so the flags may differ; 176 is the first entry after the ramp.
    for (int32_t i : {0, 23, 176, 255})
      EXPECT_EQ(std::memcmp(&out[i], &g_MasterPalette[i], 3), 0) << "mode " << mode << " entry " << i;
  }

  ComputeModePalette(0, out);
  ExpectColour(out[168], 168, 128, 80, "mode 0 ramp start");
  // Three sevenths of the way from entry 168 to 175, the same mix as in the helper test.
  ExpectColour(out[171], 109, 79, 48, "mode 0 ramp middle");
  ExpectColour(out[175], 32, 16, 8, "mode 0 ramp end");
  for (int32_t i = 0; i < 256; ++i) {
    if (i >= 168 && i <= 175) continue;
    ASSERT_EQ(std::memcmp(&out[i], &g_MasterPalette[i], 3), 0) << i;
  }

  ComputeModePalette(3, out);
  ExpectColour(out[168], 32, 192, 128, "mode 3 ramp");
  ExpectColour(out[30], 200, 200, 200, "mode 3 keeps the rest");

  ComputeModePalette(1, out);
  ExpectColour(out[30], 220, 150, 170, "sunset");
  // Red would be 250 * 110 / 100 = 275 and stops at 255; green and blue truncate to 7 and 8.
  ExpectColour(out[31], 255, 7, 8, "sunset clamps");
  // Computed from the master entry, so the ramp of mode 0 must not be laid underneath in this
  // mode.
  ExpectColour(out[170], (g_MasterPalette[170].red * 110 / 100) > 255 ? 255 : g_MasterPalette[170].red * 110 / 100,
               g_MasterPalette[170].green * 75 / 100, g_MasterPalette[170].blue * 85 / 100, "sunset over the ramp");

  ComputeModePalette(7, out);
  ExpectColour(out[32], 51, 51, 51, "pale black");
  ExpectColour(out[33], 255, 255, 255, "pale white");

  ComputeModePalette(8, out);
  ExpectColour(out[32], 200, 200, 200, "bright black");
  ExpectColour(out[33], 255, 255, 255, "bright white");

  PALETTEENTRY zero[256];
  ComputeModePalette(0, zero);
  // Numbers outside 0 to 8 fall back to mode 0, here compared with the flags included.
  for (int32_t bad : {-1, 9, 1000}) {
    ComputeModePalette(bad, out);
    EXPECT_EQ(std::memcmp(out, zero, sizeof out), 0) << bad;
  }
}

TEST_F(PaletteModes, ApplyingSetsTheModeAndItsTables) {
  ApplyPaletteMode(2, 0, 0, 0);
  EXPECT_EQ(g_PaletteMode, 2);
  PALETTEENTRY expected[256];
  ComputeModePalette(2, expected);
  EXPECT_EQ(std::memcmp(g_WorkPalette, expected, sizeof expected), 0);
  // The replace-at-full-alpha table answers each entry with the nearest allowed colour of its
  // red tint; the ramp colours of mode 2 show through it.
  PALETTEENTRY masked[256], red[256];
  // The search is limited to entries 1 to 223, so the expected index has to come from the same
  // masked palette.
  FillMaskedPalette(masked, expected, 1, 223);
  MakeBlendSourceColours(4, expected, red);
  for (int32_t c : {1, 168, 175, 200})
    EXPECT_EQ(g_BlendTables[BLEND_RED][c * 256 + 17],
              NearestIndex(masked, 256, RGB(red[c].red, red[c].green, red[c].blue)));

  ApplyPaletteMode(12, 0, 0, 0);
  EXPECT_EQ(g_PaletteMode, 0);
}

TEST_F(PaletteModes, PaleAndBrightModesDrawWithModeZerosTablesAndFiles) {
  ScratchFolder folder;
  g_BlendCache = {folder.Prefix(), 1};
  ApplyPaletteMode(0, 0, 0, 0);
  std::vector<uint8_t> mode0(&g_BlendTables[0][0], &g_BlendTables[0][0] + sizeof g_BlendTables);
  const auto stamp = std::filesystem::last_write_time(folder.File("w_cdt_nml_ad1.tmp"));

  for (int32_t mode : {7, 8}) {
    // Cleared first, so that a match proves the tables were filled again and not just left
    // standing.
    std::memset(g_BlendTables, 0, sizeof g_BlendTables);
    ApplyPaletteMode(mode, 0, 0, 0);
    EXPECT_EQ(g_PaletteMode, mode);
    EXPECT_EQ(std::memcmp(g_BlendTables, mode0.data(), mode0.size()), 0) << mode;
  }
  // Read back, never rewritten, and no file of another mode word appeared.
  EXPECT_EQ(std::filesystem::last_write_time(folder.File("w_cdt_nml_ad1.tmp")), stamp);
  int32_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Prefix())) {
    EXPECT_EQ(entry.path().filename().string().rfind("w_cdt_nml_", 0), 0u) << entry.path();
    ++files;
  }
  EXPECT_EQ(files, BLEND_TABLE_KINDS);
}

TEST_F(PaletteModes, SetIfChangedSkipsTheModeInPlace) {
  ApplyPaletteMode(4, 0, 0, 0);
  // A mark that building the tables again would overwrite; it has to survive the call with the
  // same mode.
  g_BlendTables[0][5] = 0xAB;
  SetPaletteModeIfChanged(4);
  EXPECT_EQ(g_BlendTables[0][5], 0xAB);
  SetPaletteModeIfChanged(5);
  EXPECT_EQ(g_PaletteMode, 5);
}

}  // namespace
