// The master palette keeps the reserved colours and the ranges the palette code changes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "palette.h"
#include "platform/system_palette.h"

namespace {

using namespace art;

TEST(MasterPalette, HoldsTheFixedSystemColoursAtBothEnds) {
  for (const SystemColour& s : kSystemColours) {
    if (s.index != 0 && s.index < 246) continue;  // 1-9 are the game's own
    EXPECT_EQ(kMasterPalette[s.index], (Rgb{s.red, s.green, s.blue})) << int(s.index);
  }
}

TEST(MasterPalette, NamedRampsStayInsideTheirZonesAndApart) {
  struct Zone {
    const char* name;
    Ramp ramp;
    int lo, hi;  // the zone the ramp belongs in
  };
  using namespace pal;
  const Zone zones[] = {
      {"fire", kFire, 1, 23},      {"spark", kSpark, 1, 23},    {"glow", kGlow, 1, 23},
      {"heal", kHeal, 1, 23},      {"charm", kCharm, 1, 23},    {"neutral", kNeutral, 1, 23},
      {"grey", kGrey, 24, 175},    {"skin", kSkin, 24, 175},    {"hair", kHair, 24, 175},
      {"robe", kRobe, 72, 75},     {"hat", kHat, 76, 79},       {"white", kWhiteCloth, 24, 175},
      {"red", kRed, 24, 175},      {"blue", kBlue, 24, 175},    {"green", kGreen, 24, 175},
      {"orange", kOrange, 24, 175}, {"gold", kGold, 24, 175},   {"wood", kWood, 104, 107},
      {"pink", kPink, 24, 175},    {"teal", kTeal, 24, 175},    {"darkwood", kDarkWood, 24, 175},
      {"brick", kBrick, 24, 175},  {"slate", kSlate, 24, 175},  {"grass", kGrass, 24, 167},
      {"foliage", kFoliage, 24, 167}, {"rock", kRock, 144, 151}, {"earth", kEarth, 24, 167},
      {"staff", kStaff, 160, 163}, {"leaf", kLeaf, 164, 167},   {"mood", kMood, 168, 175},
      {"water", kWater, 176, 223}, {"lava", kLava, 176, 223},   {"ice", kIce, 176, 223},
      {"sky", kSky, 176, 223},     {"magic", kMagic, 176, 223}, {"ribbon", kRibbon, 216, 219},
      {"light", kLight, 176, 223}, {"interface", kInterface, 224, 245},
  };
  int owner[256] = {};
  for (int z = 0; z < static_cast<int>(std::size(zones)); ++z) {
    const Zone& zone = zones[z];
    EXPECT_GE(zone.ramp.first, zone.lo) << zone.name;
    EXPECT_LE(zone.ramp.Dark(), zone.hi) << zone.name;
    for (int i = zone.ramp.first; i <= zone.ramp.Dark(); ++i) {
      EXPECT_EQ(owner[i], 0) << zone.name << " overlaps " << zones[owner[i] - 1].name << " at " << i;
      owner[i] = z + 1;
    }
  }
}

// Two entries of one colour waste a slot and make nearest-colour searches pick by index; the
// blend tables and the start-up merge both rely on the game's range showing distinct colours.
TEST(MasterPalette, GameColoursAreDistinct) {
  for (int i = 1; i < 246; ++i)
    for (int j = i + 1; j < 246; ++j) EXPECT_NE(kMasterPalette[i], kMasterPalette[j]) << i << " and " << j;
}

// The dialogue and menu texts are dark grey (0x606060) with a light highlight (0xE0E0E0) one
// pixel beside each stroke, and a row that cannot be chosen is light grey (0xB0B0B0). On the
// window's fill the grey must stand out, the highlight must stay quiet (else every stroke looks
// doubled and blurred), and the light grey must read fainter than the ordinary rows.
TEST(MasterPalette, WindowTextsReadOnTheWindowFill) {
  const auto luma = [](Rgb c) { return (299 * c.r + 587 * c.g + 114 * c.b) / 1000; };
  const auto grey = [](int v) { return Rgb{uint8_t(v), uint8_t(v), uint8_t(v)}; };
  for (uint8_t fill : {pal::kWindowFill, pal::kWindowFillLight}) {
    SCOPED_TRACE(int(fill));
    const int ground = luma(kMasterPalette[fill]);
    const int text = luma(grey(0x60)), highlight = luma(grey(0xE0)), disabled = luma(grey(0xB0));
    EXPECT_GE(ground - text, 100) << "the text stands out";
    EXPECT_LE(std::abs(ground - highlight), 40) << "the highlight stays quiet";
    EXPECT_GT(disabled, text + 30) << "a disabled row is fainter";
    EXPECT_LT(disabled, ground - 20) << "a disabled row still shows";
  }
}

}  // namespace
