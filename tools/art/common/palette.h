// The master palette: the colour table of every 8-bit picture but the opening logo.
//
// Where a colour sits matters as much as what it is:
//   0          transparent key (black in the table; the system colour stays there)
//   1-23       effect colours and neutral ink that no palette mode recolours
//   24-175     world colours, recoloured by the sunset, pale and bright modes
//   168-175    the mood ramp: every mode rewrites it, so draw only shading that may change
//              (cave depths, distant rock) with it
//   176-223    liquids, ice, sky, magic and the heroine's ribbon: kept in every mode
//   224-245    interface colours: the blend tables never produce them, so windows, menus and
//              the head-up display keep their colours through fades and translucency
//   246-255    the fixed system colours
// Ramps of shades are ordered light to dark unless their comment says otherwise. The
// heroine's costumes and the object-sheet remaps of some backgrounds exchange whole ramps, so
// keep ramp boundaries where they are when changing colours.
#pragma once
#include <array>
#include <cstdint>

namespace art {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// A run of palette entries holding shades of one colour; shade 0 is the first entry.
struct Ramp {
  uint8_t first;
  uint8_t count;
  constexpr uint8_t operator[](int shade) const {
    return static_cast<uint8_t>(first + (shade < 0 ? 0 : shade >= count ? count - 1 : shade));
  }
  constexpr uint8_t Light() const { return first; }
  constexpr uint8_t Mid() const { return static_cast<uint8_t>(first + count / 2); }
  constexpr uint8_t Dark() const { return static_cast<uint8_t>(first + count - 1); }
  constexpr bool Contains(int i) const { return i >= first && i < first + count; }
};

namespace pal {

inline constexpr uint8_t kKey = 0;

// Effects and neutral ink, never recoloured (1-23).
inline constexpr Ramp kFire{1, 7};     // white-hot to deep red
inline constexpr Ramp kSpark{8, 4};    // icy blue glow
inline constexpr Ramp kGlow{12, 3};    // violet magic glow
inline constexpr Ramp kHeal{15, 3};    // green sparkle
inline constexpr Ramp kCharm{18, 2};   // pink sparkle
inline constexpr uint8_t kInk = 20;    // outline that keeps its darkness in every mode
inline constexpr Ramp kNeutral{21, 3}; // dark to light greys of effects (this ramp rises)

// World colours (24-175).
inline constexpr uint8_t kOutline = 24;
inline constexpr uint8_t kOutlineBrown = 25;
inline constexpr uint8_t kEyeWhite = 26;
inline constexpr uint8_t kEyeDark = 27;
inline constexpr uint8_t kBlush = 28;
inline constexpr uint8_t kMouth = 29;
inline constexpr uint8_t kShadow = 30;
inline constexpr uint8_t kHighlight = 31;
inline constexpr Ramp kGrey{32, 32};   // near white to near black
inline constexpr Ramp kSkin{64, 4};
inline constexpr Ramp kHair{68, 4};
inline constexpr Ramp kRobe{72, 4};    // the heroine's dress (costume source)
inline constexpr Ramp kHat{76, 4};     // the heroine's hat (costume source)
inline constexpr Ramp kWhiteCloth{80, 4};
inline constexpr Ramp kRed{84, 4};
inline constexpr Ramp kBlue{88, 4};
inline constexpr Ramp kGreen{92, 4};
inline constexpr Ramp kOrange{96, 4};
inline constexpr Ramp kGold{100, 4};
inline constexpr Ramp kWood{104, 4};
inline constexpr Ramp kPink{108, 4};
inline constexpr Ramp kTeal{112, 4};
inline constexpr Ramp kDarkWood{116, 4};
inline constexpr Ramp kBrick{120, 4};
inline constexpr Ramp kSlate{124, 4};
inline constexpr Ramp kGrass{128, 8};
inline constexpr Ramp kFoliage{136, 8};
inline constexpr Ramp kRock{144, 8};   // cave backgrounds swap this for the mood ramp
inline constexpr Ramp kEarth{152, 8};
inline constexpr Ramp kStaff{160, 4};  // the heroine's staff and brooch; 162 is its fixed glint
inline constexpr Ramp kLeaf{164, 4};   // bright leaves; turned to rock in the snowy fields
inline constexpr Ramp kMood{168, 8};   // rewritten by every palette mode

// Kept in every mode (176-223).
inline constexpr Ramp kWater{176, 8};
inline constexpr Ramp kLava{184, 8};
inline constexpr Ramp kIce{192, 8};
inline constexpr Ramp kSky{200, 8};
inline constexpr Ramp kMagic{208, 8};
inline constexpr Ramp kRibbon{216, 4}; // the hat's band (costume source)
inline constexpr Ramp kLight{220, 4};  // lamp light and coins' shine

// Interface (224-245).
inline constexpr uint8_t kWindowFill = 224;
inline constexpr uint8_t kWindowFillLight = 225;
inline constexpr uint8_t kFrameLight = 226;
inline constexpr uint8_t kFrameMid = 227;
inline constexpr uint8_t kFrameDark = 228;
inline constexpr uint8_t kText = 229;
inline constexpr uint8_t kTextShadow = 230;
inline constexpr uint8_t kTextYellow = 231;
inline constexpr uint8_t kTextGrey = 232;
inline constexpr uint8_t kLifeRed = 233;
inline constexpr uint8_t kLifeDark = 234;
inline constexpr uint8_t kMagicBlue = 235;
inline constexpr uint8_t kMagicDark = 236;
inline constexpr uint8_t kGaugeBack = 237;
inline constexpr uint8_t kCursor = 238;
inline constexpr uint8_t kGoldText = 239;
inline constexpr uint8_t kUiGreen = 240;
inline constexpr uint8_t kUiPink = 241;
inline constexpr uint8_t kTitleAccent = 242;
inline constexpr uint8_t kTitleDark = 243;
inline constexpr uint8_t kMenuHighlight = 244;
inline constexpr uint8_t kFrameBlack = 245;
inline constexpr Ramp kInterface{224, 22};

// The fixed system colours (also entry 0).
inline constexpr Ramp kSystemHigh{246, 10};
inline constexpr uint8_t kSysWhite = 255;
inline constexpr uint8_t kSysMagenta = 253;

}  // namespace pal

namespace detail {

// Fills `n` entries from light to dark, both ends included.
constexpr void Gradient(std::array<Rgb, 256>& p, int first, int n, Rgb a, Rgb b) {
  for (int k = 0; k < n; ++k) {
    const int d = n > 1 ? n - 1 : 1;
    p[first + k] = {static_cast<uint8_t>(a.r + (b.r - a.r) * k / d),
                    static_cast<uint8_t>(a.g + (b.g - a.g) * k / d),
                    static_cast<uint8_t>(a.b + (b.b - a.b) * k / d)};
  }
}

constexpr std::array<Rgb, 256> MakeMasterPalette() {
  std::array<Rgb, 256> p{};
  // System colours: 0 and 246-255 are the fixed table the display copies over them.
  p[0] = {0, 0, 0};
  constexpr Rgb kSys[10] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
                            {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},
                            {0, 255, 255},   {255, 255, 255}};
  for (int i = 0; i < 10; ++i) p[246 + i] = kSys[i];

  constexpr Rgb kEffects[23] = {
      {255, 254, 248}, {255, 250, 200}, {255, 230, 120}, {255, 190, 60}, {255, 120, 30},
      {230, 60, 20},   {150, 20, 10},   {200, 240, 255}, {120, 200, 255}, {60, 130, 255},
      {30, 60, 200},   {230, 200, 255}, {190, 130, 255}, {130, 60, 220},  {180, 255, 200},
      {80, 230, 130},  {30, 150, 80},   {255, 200, 230}, {255, 120, 180}, {10, 10, 14},
      {64, 64, 72},    {128, 128, 136}, {200, 200, 208}};
  for (int i = 0; i < 23; ++i) p[1 + i] = kEffects[i];

  constexpr Rgb kInks[8] = {{28, 20, 36},   {52, 32, 20},  {250, 250, 244}, {24, 24, 64},
                            {244, 150, 160}, {168, 48, 64}, {60, 44, 80},    {255, 255, 228}};
  for (int i = 0; i < 8; ++i) p[24 + i] = kInks[i];

  Gradient(p, 32, 32, {244, 244, 244}, {22, 22, 26});
  Gradient(p, 64, 4, {255, 230, 204}, {204, 142, 112});
  Gradient(p, 68, 4, {244, 186, 104}, {140, 72, 32});
  Gradient(p, 72, 4, {176, 128, 240}, {70, 38, 128});
  Gradient(p, 76, 4, {100, 92, 180}, {30, 24, 70});
  Gradient(p, 80, 4, {252, 252, 248}, {172, 172, 196});
  Gradient(p, 84, 4, {250, 116, 104}, {150, 24, 32});
  Gradient(p, 88, 4, {124, 172, 250}, {30, 54, 160});
  Gradient(p, 92, 4, {140, 226, 120}, {30, 110, 46});
  Gradient(p, 96, 4, {255, 214, 96}, {204, 110, 24});
  Gradient(p, 100, 4, {255, 242, 150}, {178, 128, 30});
  Gradient(p, 104, 4, {210, 154, 96}, {104, 62, 30});
  Gradient(p, 108, 4, {255, 180, 218}, {190, 78, 142});
  Gradient(p, 112, 4, {124, 234, 224}, {22, 126, 134});
  Gradient(p, 116, 4, {150, 100, 60}, {66, 38, 18});
  Gradient(p, 120, 4, {204, 112, 82}, {108, 48, 38});
  Gradient(p, 124, 4, {178, 186, 204}, {92, 100, 122});
  Gradient(p, 128, 8, {184, 244, 112}, {28, 88, 30});
  Gradient(p, 136, 8, {92, 172, 92}, {14, 46, 30});
  Gradient(p, 144, 8, {204, 194, 174}, {58, 50, 46});
  Gradient(p, 152, 8, {214, 164, 112}, {68, 38, 22});
  p[160] = {124, 232, 164};
  p[161] = {60, 178, 110};
  p[162] = {255, 255, 250};
  p[163] = {20, 98, 60};
  Gradient(p, 164, 4, {166, 255, 144}, {40, 158, 58});
  // The mood ramp as the plain mode writes it, so the master palette already shows it.
  for (int k = 0; k < 8; ++k)
    p[168 + k] = {static_cast<uint8_t>(168 * (7 - k) / 7 + 32 * k / 7),
                  static_cast<uint8_t>(128 * (7 - k) / 7 + 16 * k / 7),
                  static_cast<uint8_t>(80 * (7 - k) / 7 + 8 * k / 7)};
  Gradient(p, 176, 8, {204, 242, 255}, {14, 46, 126});
  Gradient(p, 184, 8, {255, 255, 204}, {126, 14, 0});
  Gradient(p, 192, 8, {246, 255, 255}, {92, 148, 200});
  Gradient(p, 200, 8, {206, 232, 255}, {58, 98, 198});
  Gradient(p, 208, 8, {255, 222, 255}, {118, 38, 178});
  Gradient(p, 216, 4, {255, 124, 144}, {158, 20, 50});
  Gradient(p, 220, 4, {255, 255, 232}, {255, 196, 56});

  // The window fill is light: the dialogue and menu texts are dark grey with a light
  // highlight beside each stroke and light grey for a row that cannot be chosen, which
  // read only on a light ground.
  constexpr Rgb kUi[22] = {
      {238, 234, 220}, {226, 220, 202},  {202, 216, 255}, {122, 140, 222}, {48, 64, 140},
      {255, 255, 255}, {30, 30, 46},   {255, 240, 96},  {162, 162, 178}, {240, 48, 64},
      {126, 16, 32},   {64, 162, 255}, {24, 64, 160},   {24, 24, 34},    {255, 162, 32},
      {255, 210, 66},  {66, 224, 98},  {255, 130, 194}, {152, 100, 232}, {58, 28, 108},
      {98, 128, 226},  {6, 6, 16}};
  for (int i = 0; i < 22; ++i) p[224 + i] = kUi[i];
  return p;
}

}  // namespace detail

inline constexpr std::array<Rgb, 256> kMasterPalette = detail::MakeMasterPalette();

}  // namespace art
