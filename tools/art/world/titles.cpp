// The pictures around the game itself: the opening logo (150, its own palette), the launcher
// picture (151, 24-bit), the palette carrier (821) and the title picture (841).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "draw_util.h"
#include "text.h"
#include "world.h"

namespace art {
namespace {

using namespace pal;

std::string ReadSubtitle(const Sources& src) {
  std::ifstream in(src.assetDir + "/title.txt");
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') return line;
  std::fprintf(stderr, "art_world: %s/title.txt: no subtitle line\n", src.assetDir.c_str());
  std::exit(1);
}

void WitchHat(Canvas& c, int x, int y, int s) {
  Point hat[4] = {{x + s / 2 + s / 6, y}, {x + s * 3 / 4, y + s * 3 / 4}, {x + s / 4, y + s * 3 / 4}, {x + s / 2, y + s / 5}};
  c.Polygon(hat, kHat[1]);
  c.Ellipse(x, y + s * 2 / 3, s, s / 4, kHat[2]);
  c.Rect(x + s / 4 + 2, y + s * 3 / 5, s / 2 - 2, s / 10 + 1, kRibbon[1]);
}

// 8-bit picture against the master palette, converted to 24 bits.
std::vector<uint8_t> To24Bit(const Canvas& c) {
  fmt::DibImage img;
  img.width = c.Width();
  img.height = c.Height();
  img.bitsPerPixel = 24;
  img.pixels.resize(img.Stride() * img.height);
  for (int y = 0; y < img.height; ++y) {
    uint8_t* row = img.TopRow(y);
    for (int x = 0; x < img.width; ++x) {
      const Rgb p = kMasterPalette[c.Get(x, y)];
      row[3 * x] = p.b;
      row[3 * x + 1] = p.g;
      row[3 * x + 2] = p.r;
    }
  }
  return fmt::WriteDib(img);
}

void Night(Canvas& c, int h) {
  for (int y = 0; y < h; ++y) c.Rect(0, y, c.Width(), 1, kMagic[7 - std::min(3, y * 4 / h)]);
  for (int k = 0; k < c.Width() / 6; ++k)
    c.Set(static_cast<int>(Noise(k, 0, 3) * c.Width() / 256), static_cast<int>(Noise(k, 1, 3) * h / 256), kSpark[0]);
}

// The logo's own palette: 1-15 a blue ramp for shading, 57-72 the highlight band (white
// until the logo routine lights it), 80 the outline.
std::array<Rgb, 256> LogoPalette() {
  std::array<Rgb, 256> p{};
  for (int i = 1; i < 16; ++i)
    p[i] = {static_cast<uint8_t>(16 + i * 8), static_cast<uint8_t>(40 + i * 10), static_cast<uint8_t>(120 + i * 8)};
  for (int i = 57; i <= 72; ++i) p[i] = {255, 255, 255};
  p[80] = {10, 16, 48};
  p[81] = {200, 210, 255};
  return p;
}

}  // namespace

void DrawTitles(BitmapSet& out, const Sources& src) {
  // 821 carries the master palette only; its pixels show the table as a swatch.
  Canvas swatch(16, 16);
  for (int i = 0; i < 256; ++i) swatch.Set(i % 16, i / 16, static_cast<uint8_t>(i));
  AddCanvas(out, 821, swatch);

  // 150: the logo in rows 64-175, the strip that opens as a band in rows 176-207.
  Canvas logo(272, 208);
  const TextMask name = RenderText("TESARI", kSerifBold, 54);
  const int nx = (272 - name.width) / 2, ny = 64 + (112 - name.height) / 2 + 4;
  for (int y = -2; y < name.height + 2; ++y)
    for (int x = -2; x < name.width + 2; ++x) {
      bool near = false;
      for (int d = 0; d < 9 && !near; ++d) near = name.At(x + d % 3 - 1, y + d / 3 - 1);
      if (name.At(x, y)) logo.Set(nx + x, ny + y, static_cast<uint8_t>(57 + std::clamp((nx + x) * 16 / 272, 0, 15)));
      else if (near) logo.Set(nx + x, ny + y, 80);
    }
  logo.Rect(16, 70, 240, 2, 9);
  logo.Rect(16, 166, 240, 2, 9);
  const TextMask works = RenderText("PRESENTS", kSansBold, 22);
  for (int y = 0; y < works.height; ++y)
    for (int x = 0; x < works.width; ++x)
      if (works.At(x, y)) logo.Set((272 - works.width) / 2 + x, 176 + (32 - works.height) / 2 + y, 81);
  out[150] = CanvasToDib(logo, LogoPalette());

  // 151: the launcher picture.
  Canvas launch(480, 384);
  Night(launch, 384);
  launch.Circle(380, 80, 40, kLight[1]);
  launch.Circle(395, 70, 36, kMagic[6]);
  for (int x = 0; x < 480; ++x) {
    const int top = 300 + static_cast<int>(18 * std::sin(x / 60.0));
    launch.RectShaded(x, top, 1, 384 - top, kFoliage, 4, 7);
  }
  WitchHat(launch, 60, 150, 120);
  DrawMask(launch, RenderText("TESARI", kSerifBold, 80), 170, 150, Shades(kGold), kOutline, 2);
  out[151] = To24Bit(launch);

  // 841: emblem (0, 0, 160, 96), moving piece (160, 0, 160, 96), title strip (0, 96, 480, 128);
  // index 0 around the shapes is the transparent key.
  Canvas title(480, 224);
  Star(title, 80, 48, 44, kLight[3]);
  Star(title, 80, 48, 36, kLight[1]);
  title.Circle(80, 48, 14, kMagic[2]);
  WitchHat(title, 50, 6, 60);
  {
    // The moving piece: a comet with its tail.
    for (int k = 0; k < 60; ++k) title.Circle(300 - k * 2, 40 + k / 3, std::max(1, 10 - k / 6), kSpark[std::min(3, k / 15)]);
    Star(title, 300, 40, 16, kLight[0]);
  }
  DrawMask(title, RenderText("TESARI", kSerifBold, 84), 70, 92, Shades(kGold), kOutline, 3);
  DrawMask(title, RenderText(ReadSubtitle(src), kGothic, 30), 130, 184, Shades(kMagic, 0, 3), kTitleDark, 2);
  title.Outline(kFrameBlack);
  AddCanvas(out, 841, title);
}

}  // namespace art
