// The shot sheet (BITMAP 210, 48 x 48): bolts, blasts, the water spell's trail, the witch's
// shots, the earthquake rock and the splashes. Several are drawn through additive or averaging
// blend tables, so they are bright on a clear key rather than outlined.
#include <cmath>

#include "figure.h"
#include "sheets.h"

namespace actors_art {

namespace pal = art::pal;

namespace {

art::Canvas Cell48() { return art::Canvas(48, 48); }

void Orb(art::Canvas& c, art::Ramp ramp, float r, bool outline) {
  Painter p(c);
  p.outlined = outline;
  p.place.at = {24, 24};
  p.Circle({0, 0}, r, Paint{ramp});
  p.outlined = false;
  p.Circle({-r * 0.3f, -r * 0.3f}, r * 0.4f, Paint::Flat(ramp.Light()));
}

void Star(art::Canvas& c, art::Ramp ramp, float r, float turn) {
  Painter p(c);
  p.place.at = {24, 24};
  std::vector<Vec> pts;
  for (int k = 0; k < 10; ++k) pts.push_back(Limb({0, 0}, turn + k * 36.0f, k % 2 ? r * 0.45f : r));
  p.Poly(pts, Paint{ramp});
  p.outlined = false;
  p.Circle({0, 0}, r * 0.25f, Paint::Flat(ramp.Light()));
}

void Splash(art::Canvas& c, art::Ramp ramp, int phase) {
  Painter p(c);
  p.place.at = {24, 40};
  const float h = 8.0f + phase * 6.0f;
  for (int k = -2; k <= 2; ++k) {
    const Vec base{k * 5.0f, 0};
    const Vec top{k * (7.0f + phase * 2), -h * (1.0f - std::abs(k) * 0.25f)};
    p.Capsule(base, top, 2.2f, 1.2f, Paint{ramp});
  }
  p.outlined = false;
  for (int k = 0; k < 4; ++k)
    p.Circle({(k - 1.5f) * (8.0f + phase * 3), -h - 3.0f - (k % 2) * 3}, 1.3f, Paint::Flat(ramp[1]));
  p.Ellipse({0, 2}, 14, 2.5f, Paint{ramp});
}

}  // namespace

Sheet DrawShots() {
  Sheet sheet(210);
  {  // the characters' bolt: a magenta orb with a bright core
    art::Canvas c = Cell48();
    Orb(c, pal::kMagic, 8, false);
    sheet.Cell(0) = c;
  }
  for (int k = 0; k < 5; ++k) {  // a blast swelling into smoke
    art::Canvas c = Cell48();
    Painter p(c);
    p.outlined = false;
    p.place.at = {24, 24};
    const float r = 6.0f + k * 4.0f;
    for (int j = 0; j < 6; ++j)
      p.Circle(Limb({0, 0}, j * 60.0f + k * 13, r * 0.6f), r * 0.55f, Paint{art::Ramp{static_cast<uint8_t>(2 + k), 3}});
    p.Circle({0, 0}, r * 0.5f, Paint::Flat(static_cast<uint8_t>(1 + k)));
    sheet.Cell(1 + k) = c;
  }
  {  // the cannon's bolt
    art::Canvas c = Cell48();
    Orb(c, pal::kOrange, 9, true);
    sheet.Cell(6) = c;
  }
  for (int k = 0; k < 4; ++k) {  // the water spell's trail of bubbles, left and right
    art::Canvas c = Cell48();
    Painter p(c);
    p.place.at = {24, 24};
    for (int j = 0; j < 4; ++j) {
      const Vec at{-14.0f + j * 9, std::sin((j + k) * 1.7f) * 6};
      p.Circle(at, 5.5f - k - j * 0.5f, Paint{art::Ramp{177, 5}});
      p.outlined = false;
      p.Dot(at + Vec{-1.5f, -1.5f}, pal::kSpark[0]);
      p.outlined = true;
    }
    sheet.Facings(8 + k, 12 + k, c);
  }
  {  // the witch's spiral and homing star
    art::Canvas c = Cell48();
    Star(c, pal::kMagic, 13, 0);
    sheet.Cell(16) = c;
  }
  for (int k = 0; k < 4; ++k) {  // its trail, fading out
    art::Canvas c = Cell48();
    Star(c, art::Ramp{static_cast<uint8_t>(pal::kMagic.first + 2 + k), 2}, 10.0f - k * 2, k * 20.0f);
    sheet.Cell(17 + k) = c;
  }
  {  // the witch's aimed shot: a dark bolt with a pale rim
    art::Canvas c = Cell48();
    Orb(c, art::Ramp{pal::kGlow.first, 3}, 10, true);
    Painter p(c);
    p.place.at = {24, 24};
    p.outlined = false;
    p.Circle({0, 0}, 5, Paint::Flat(pal::kOutline));
    sheet.Cell(21) = c;
  }
  {  // a rock shaken from the ceiling
    art::Canvas c = Cell48();
    Painter p(c);
    p.place.at = {24, 24};
    p.Poly({{-14, 4}, {-10, -10}, {2, -15}, {13, -8}, {15, 6}, {4, 14}, {-8, 13}}, Paint{pal::kRock});
    p.outlined = false;
    p.Stroke({-6, -4}, {2, 2}, pal::kRock[6]);
    p.Stroke({2, 2}, {8, 0}, pal::kRock[6]);
    sheet.Cell(22) = c;
  }
  for (int k = 0; k < 3; ++k) {
    art::Canvas water = Cell48(), lava = Cell48();
    Splash(water, art::Ramp{176, 6}, k);
    Splash(lava, art::Ramp{184, 6}, k);
    sheet.Cell(40 + k) = water;
    sheet.Cell(43 + k) = lava;
  }
  return sheet;
}

}  // namespace actors_art
