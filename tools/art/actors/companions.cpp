// The companion sheet (BITMAP 212, 48 x 48): the four spirits as small glowing elementals,
// wind green, water blue, fire red and orange, earth brown and gold. Each spirit owns 24 cells
// from its base: 0-3 hovering, 4-5 flying fast, 6-7 dashing (up when facing left, down when
// facing right), 8-15 the pictures of its stage-clear pose, 16-23 the first eight facing right.
#include <cmath>

#include "figure.h"
#include "sheets.h"

namespace actors_art {

namespace pal = art::pal;

namespace {

enum class Element { kWind, kWater, kFire, kEarth };

struct Look {
  Vec offset{0, 0};
  float stretchX = 1, stretchY = 1;
  float spin = 0;  // degrees
  int flicker = 0;
  bool happy = false, eyesClosed = false, sparkles = false;
  int trail = 0;  // 1 streaks behind (fast), 2 below (rising), 3 above (sinking)
};

void DrawSpirit(art::Canvas& c, Element e, const Look& look) {
  Painter p(c);
  p.place.at = Vec{24, 25} + look.offset;
  p.place.angle = look.spin;
  const float sx = look.stretchX, sy = look.stretchY;
  art::Ramp body, light;
  switch (e) {
    case Element::kWind: body = pal::kGreen, light = pal::kHeal; break;
    case Element::kWater: body = art::Ramp{177, 5}, light = pal::kSpark; break;
    case Element::kFire: body = art::Ramp{2, 5}, light = art::Ramp{1, 3}; break;
    case Element::kEarth: body = pal::kEarth, light = pal::kGold; break;
  }
  // The glow: loose motes of the element's light colour.
  p.outlined = false;
  for (int k = 0; k < 6; ++k) {
    const float a = k * 60.0f + look.flicker * 17.0f;
    p.Dot(Limb({0, 0}, a, 13.0f + (k + look.flicker) % 3), light[(k + look.flicker) % light.count]);
  }
  for (int k = 0; k < 5 && look.trail; ++k) {
    const float t = 6.0f + k * 3.0f;
    Vec a, b;
    if (look.trail == 1) a = {-t - 4, -4.0f + k * 2}, b = {-t, -4.0f + k * 2};
    else if (look.trail == 2) a = {-4.0f + k * 2, t + 4}, b = {-4.0f + k * 2, t};
    else a = {-4.0f + k * 2, -t - 4}, b = {-4.0f + k * 2, -t};
    p.Stroke(a, b, light[k % light.count]);
  }
  p.outlined = true;
  switch (e) {
    case Element::kWind:
      // A round puff with two leaf wings and a curl on top.
      p.Ellipse({-9 * sx, -1}, 5, 2.5f, Paint{pal::kLeaf}, -30);
      p.Ellipse({9 * sx, -1}, 5, 2.5f, Paint{pal::kLeaf}, 30);
      p.Circle({0, 0}, 8.5f, Paint{body});
      p.Capsule({-1, -8 * sy}, {3, -13 * sy}, 1.6f, 1.0f, Paint{body});
      p.outlined = false;
      p.Stroke({-4, 3}, {-1, 5}, pal::kHeal[0]);
      break;
    case Element::kWater:
      p.Poly({{0, -14 * sy}, {7.5f * sx, 0}, {0, 8 * sy}, {-7.5f * sx, 0}}, Paint{body});
      p.Ellipse({0, 1}, 8 * sx, 7.5f * sy, Paint{body});
      p.outlined = false;
      p.Ellipse({-3, -3}, 1.5f, 2.5f, Paint::Flat(pal::kSpark[0]));
      break;
    case Element::kFire:
      p.Poly({{-8 * sx, 2}, {-6 * sx, -9 * sy}, {-2, -5 * sy}, {0, -15 * sy}, {3, -6 * sy},
              {6 * sx, -11 * sy}, {8 * sx, 2}, {0, 9 * sy}},
             Paint{body});
      p.outlined = false;
      p.Ellipse({0, 2}, 4.5f, 4.5f, Paint::Flat(1));
      p.Ellipse({0, 2}, 3, 3, Paint::Flat(2));
      break;
    case Element::kEarth:
      p.Poly({{-9 * sx, 6 * sy}, {-8 * sx, -4 * sy}, {-3, -9 * sy}, {5, -8 * sy}, {9 * sx, -2},
              {8 * sx, 7 * sy}, {0, 9 * sy}},
             Paint{body});
      p.Poly({{-2, -8 * sy}, {0, -15 * sy}, {3, -8 * sy}}, Paint{light});
      p.outlined = false;
      p.Stroke({-6, 5}, {-2, 3}, pal::kEarth[5]);
      break;
  }
  // The face looks the way the spirit faces (right).
  p.outlined = false;
  const uint8_t ink = pal::kEyeDark;
  for (float ex : {1.5f, 5.0f}) {
    const Vec eye{ex, e == Element::kFire ? 0.0f : -1.0f};
    if (look.eyesClosed) p.Stroke(eye + Vec{-1, 1}, eye + Vec{1, 1}, ink);
    else if (look.happy) {
      p.Stroke(eye + Vec{-1, 1}, eye + Vec{0, 0}, ink);
      p.Stroke(eye + Vec{0, 0}, eye + Vec{1, 1}, ink);
    } else {
      p.Stroke(eye, eye + Vec{0, 2}, ink);
    }
  }
  p.Stroke({2.5f, 3.5f}, {4.5f, 3.5f}, pal::kMouth);
  if (look.sparkles) {
    for (Vec s : {Vec{-13, -12}, Vec{12, -14}, Vec{14, 10}}) {
      p.Stroke(s + Vec{-2, 0}, s + Vec{2, 0}, light[0]);
      p.Stroke(s + Vec{0, -2}, s + Vec{0, 2}, light[0]);
    }
  }
}

}  // namespace

Sheet DrawCompanions() {
  Sheet sheet(212);
  const Element order[4] = {Element::kWind, Element::kWater, Element::kFire, Element::kEarth};
  for (int s = 0; s < 4; ++s) {
    const int base = s * 24;
    const Element e = order[s];
    auto draw = [&](const Look& look) {
      art::Canvas c(48, 48);
      DrawSpirit(c, e, look);
      return c;
    };
    for (int k = 0; k < 4; ++k) {
      Look l;
      l.offset.y = k == 1 ? -1.0f : k == 3 ? 1.0f : 0.0f;
      l.flicker = k;
      sheet.Facings(base + k, base + 16 + k, draw(l));
    }
    for (int k = 0; k < 2; ++k) {
      Look l;
      l.stretchX = 1.25f;
      l.stretchY = 0.85f;
      l.spin = 10;
      l.trail = 1;
      l.flicker = k * 2;
      sheet.Facings(base + 4 + k, base + 20 + k, draw(l));
    }
    for (int k = 0; k < 2; ++k) {
      Look up;
      up.stretchX = 0.8f;
      up.stretchY = 1.3f;
      up.trail = 2;
      up.flicker = k;
      sheet.Cell(base + 6 + k) = draw(up).Flipped();
      Look down = up;
      down.trail = 3;
      down.spin = 180;
      sheet.Cell(base + 22 + k) = draw(down);
    }
    // Stage-clear pose pictures: bouncing, spinning, cheering and a final sparkle.
    for (int k = 0; k < 8; ++k) {
      Look l;
      l.happy = true;
      l.flicker = k;
      l.offset.y = k % 2 ? -4.0f : 0.0f;
      if (k >= 2 && k < 4) l.spin = k == 2 ? -25.0f : 25.0f;
      if (k >= 4 && k < 6) l.stretchX = k == 4 ? 0.6f : 1.2f, l.eyesClosed = k == 4;
      l.sparkles = k >= 5;
      sheet.Cell(base + 8 + k) = draw(l).Flipped();
    }
  }
  return sheet;
}

}  // namespace actors_art
