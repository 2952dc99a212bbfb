/*
 * Paints the common monsters, one picture per call, with the picture number k choosing the pose.
 * Kind drives such a painting function over a run of sheet cells, handing it a new canvas each
 * time and storing the result once or in two facings. The creature functions keep nothing between
 * calls: each gets a Painter from At, then lays its shapes from back to front, measured in units
 * of the size s. The Painter's outlined flag lasts from shape to shape, so it goes off for eyes
 * and marks and must come back on before another outlined part.
 */
#include "creatures.h"

#include <cmath>

namespace actors_art {

namespace pal = art::pal;

namespace {

// Puts the origin at the middle of the canvas width, fromBottom pixels above the lower edge, so
// negative y is up. Walkers pass 1.5 and stand on y 0; floating creatures pass about half the
// height and are drawn around their centre.
Painter At(art::Canvas& c, float fromBottom) {
  Painter p(c);
  p.place.at = {c.Width() / 2.0f, c.Height() - fromBottom};
  return p;
}

// Draws the left eye at the given point and the other 3.5 * s to its right, with the pupils
// shifted right so that the creature looks that way. It ends with outlines on, whatever the caller
// had set, so callers turn them off again before drawing marks.
void Eyes2(Painter& p, Vec at, float s, bool angry, uint8_t ink = pal::kEyeDark) {
  p.outlined = false;
  for (float dx : {0.0f, 3.5f * s}) {
    p.Ellipse(at + Vec{dx, 0}, 1.3f * s, 1.7f * s, Paint::Flat(pal::kEyeWhite));
    p.Ellipse(at + Vec{dx + 0.5f * s, 0.3f * s}, 0.7f * s, 1.0f * s, Paint::Flat(ink));
    if (angry) p.Stroke(at + Vec{dx - 1.5f * s, -2.5f * s}, at + Vec{dx + 1.5f * s, -1.5f * s}, pal::kOutline);
  }
  p.outlined = true;
}

}  // namespace

// Stores picture k in cell base + k and, with a nonzero right, its other facing in base + right +
// k. For base 8, right 4 and count 3 that is cells 8-10 and 12-14. A nonzero right must be at
// least count, or the two runs overlap and overwrite each other.
void Kind(Sheet& sheet, int base, int right, int count, const std::function<void(art::Canvas&, int)>& draw) {
  for (int k = 0; k < count; ++k) {
    art::Canvas c(sheet.CellWidth(), sheet.CellHeight());
    draw(c, k);
    // Zero means one facing only; as an offset it would send both facings to the same cell.
    if (right == 0) sheet.Cell(base + k) = c;
    else sheet.Facings(base + k, base + right + k, c);
  }
}

void Blob(art::Canvas& c, const BlobStyle& st, int k) {
  Painter p = At(c, 1.5f);
  const float s = st.s;
  // One factor per picture, so k must stay within 0-6. The width is multiplied by it and the
  // height divided, which keeps the bulk constant: at s 1, k 4 gives half-width 12.15 and
  // half-height about 5.9, a flat landing shape.
  const float squash[7] = {1.0f, 1.06f, 1.1f, 1.04f, 1.35f, 1.15f, 0.8f};
  const float w = 9.0f * s * squash[k], h = 8.0f * s / squash[k];
  // The centre lies one half-height above the ground, so the underside rests on y 0 however much
  // the blob is squashed.
  const Vec c0{0, -h};
  p.Poly({c0 + Vec{-w, h}, c0 + Vec{-w * 0.95f, 0}, c0 + Vec{-w * 0.4f, -h * 0.95f},
          c0 + Vec{w * 0.3f, -h}, c0 + Vec{w * 0.95f, -h * 0.2f}, c0 + Vec{w, h}},
         Paint{st.body});
  p.Ellipse(c0, w, h, Paint{st.body});
  p.outlined = false;
  p.Ellipse(c0 + Vec{-w * 0.45f, -h * 0.5f}, w * 0.18f, h * 0.2f, Paint::Flat(pal::kHighlight));
  p.outlined = true;
  Eyes2(p, c0 + Vec{w * 0.15f, -h * 0.15f}, s * 0.9f, st.angry);
  p.outlined = false;
  p.Stroke(c0 + Vec{w * 0.3f, h * 0.35f}, c0 + Vec{w * 0.55f, h * 0.35f}, pal::kMouth);
  p.outlined = true;
  if (st.crown)
    p.Poly({c0 + Vec{-4 * s, -h * 0.85f}, c0 + Vec{-5 * s, -h - 6 * s}, c0 + Vec{-2 * s, -h - 2 * s},
            c0 + Vec{0, -h - 7 * s}, c0 + Vec{2 * s, -h - 2 * s}, c0 + Vec{5 * s, -h - 6 * s},
            c0 + Vec{4 * s, -h * 0.85f}},
           Paint{pal::kGold});
  if (st.horns) {
    p.Poly({c0 + Vec{-4 * s, -h * 0.8f}, c0 + Vec{-6 * s, -h - 4 * s}, c0 + Vec{-1 * s, -h * 0.9f}}, Paint{pal::kWhiteCloth});
    p.Poly({c0 + Vec{3 * s, -h * 0.9f}, c0 + Vec{6 * s, -h - 4 * s}, c0 + Vec{6 * s, -h * 0.7f}}, Paint{pal::kWhiteCloth});
  }
}

void Bat(art::Canvas& c, art::Ramp body, float s, int k) {
  Painter p = At(c, c.Height() * 0.45f);
  // Divided by 6 below, this moves the wing tips to 11, 6 or 1 units above their roots. Any k past
  // 1 gives the lowest position.
  const float flap = k == 0 ? -30.0f : k == 1 ? 0.0f : 30.0f;
  for (float side : {-1.0f, 1.0f}) {
    const Vec root{side * 2 * s, 0};
    const Vec tip = root + Vec{side * 12 * s, (-6 + flap / 6) * s};
    p.Poly({root, tip, root + Vec{side * 9 * s, 3 * s}, root + Vec{side * 5 * s, 1 * s},
            root + Vec{side * 3 * s, 4 * s}},
           Paint{body});
  }
  // The body comes after the wings so that it hides their roots.
  p.Ellipse({0, 0}, 4.5f * s, 4.5f * s, Paint{body});
  p.Poly({{-3 * s, -3 * s}, {-2 * s, -7 * s}, {0, -4 * s}}, Paint{body});
  p.Poly({{1 * s, -4 * s}, {3 * s, -7 * s}, {3.5f * s, -2.5f * s}}, Paint{body});
  p.outlined = false;
  p.Dot({1 * s, -0.5f * s}, pal::kFire[3]);
  p.Dot({3 * s, -0.5f * s}, pal::kFire[3]);
  p.Stroke({1.2f * s, 2 * s}, {2.6f * s, 2 * s}, pal::kEyeWhite);
}

void Beast(art::Canvas& c, float s, art::Ramp fur, bool dog, int k, bool walk) {
  Painter p = At(c, 1.5f);
  // The factor is a quarter turn, so the swing runs 0, 25, 0, -25 degrees over four pictures; a
  // standing beast keeps its legs straight.
  const float step = walk ? std::sin(k * 1.5708f) * 25 : 0;
  const float breathe = walk ? 0 : (k % 2) * 0.3f;
  const Vec hip{-4 * s, -5 * s}, shoulder{4 * s, -5 * s};
  p.Capsule(hip, {-8 * s, -9 * s - (k % 2) * s}, 1.0f * s, 0.7f * s, Paint{fur});
  for (int leg = 0; leg < 2; ++leg) {
    // The hind and front leg of one pass swing in opposite directions, and the second pass
    // reverses both, giving a trotting gait. Angle 0 points straight down, so a leg of 5 * s from
    // a hip at -5 * s just reaches the ground.
    const float a = leg ? step : -step;
    p.Capsule(hip + Vec{-leg * 1.0f, 0}, Limb(hip + Vec{-leg * 1.0f, 0}, a, 5 * s), 1.0f * s, Paint{fur});
    p.Capsule(shoulder + Vec{leg * 1.0f, 0}, Limb(shoulder + Vec{leg * 1.0f, 0}, -a, 5 * s), 1.0f * s, Paint{fur});
  }
  p.Ellipse({0, -6.5f * s - breathe}, 6.5f * s, 3.2f * s, Paint{fur});
  const Vec head{7 * s, (-10.5f - (k == 2 ? 0.5f : 0)) * s};
  if (dog) {
    p.Ellipse(head + Vec{2.5f * s, 1 * s}, 2.2f * s, 1.6f * s, Paint{fur});
    p.Circle(head, 3.2f * s, Paint{fur});
    p.Ellipse(head + Vec{-2.2f * s, 1.0f * s}, 1.0f * s, 2.4f * s, Paint{art::Ramp{fur[2], 2}}, 15);
  } else {
    // The cat's ears go in before the head, which covers their bases; the dog's hanging ear goes
    // in after it, to lie on top.
    p.Poly({head + Vec{-2.8f * s, -1 * s}, head + Vec{-1.8f * s, -4.5f * s}, head + Vec{0, -2 * s}}, Paint{fur});
    p.Poly({head + Vec{0.5f * s, -2 * s}, head + Vec{2.2f * s, -4.5f * s}, head + Vec{2.8f * s, -0.8f * s}}, Paint{fur});
    p.Circle(head, 3.0f * s, Paint{fur});
  }
  p.outlined = false;
  const Vec eye = head + Vec{1.5f * s, -0.5f * s};
  // Picture 3 is a blink when standing. In a walk the same number is just another step, so the eye
  // stays open.
  if (k == 3 && !walk) p.Stroke(eye, eye + Vec{1, 0}, pal::kEyeDark);
  else p.Dot(eye, dog ? pal::kEyeDark : pal::kGold[0]);
  p.Dot(head + Vec{(dog ? 4.4f : 2.9f) * s, (dog ? 0.6f : 0.5f) * s}, pal::kMouth);
}

void Crawler(art::Canvas& c, float s, art::Ramp shell, art::Ramp skin, int k, bool curled, bool horn) {
  Painter p = At(c, 1.5f);
  // Rolled up, only the shell shows; k, skin and horn have no effect.
  if (curled) {
    p.Circle({0, -7 * s}, 7 * s, Paint{shell});
    p.outlined = false;
    for (int j = -1; j <= 1; ++j) p.Stroke({j * 3.0f * s, -13 * s}, {j * 3.5f * s, -1 * s}, shell.Dark());
    return;
  }
  // 2.1 radians is about a third of a turn, so k 0, 1, 2 shift the feet by 0, +1.7 and -1.7 units
  // and three pictures make a loop.
  const float step = std::sin(k * 2.1f) * 2 * s;
  for (float x : {-5.0f, 0.0f, 5.0f}) p.Capsule({x * s, -3 * s}, {x * s + step, 0}, 1.1f * s, Paint{skin});
  p.Ellipse({9 * s, -4 * s}, 3.5f * s, 3 * s, Paint{skin});
  p.Ellipse({0, -5 * s}, 9.5f * s, 5.5f * s, Paint{shell});
  p.outlined = false;
  for (int j = -2; j <= 2; ++j) p.Stroke({j * 3.0f * s, -10 * s}, {j * 3.2f * s, -1 * s}, shell.Dark());
  p.Dot({10.5f * s, -5 * s}, pal::kEyeDark);
  p.outlined = true;
  if (horn) p.Poly({{8 * s, -8 * s}, {12 * s, -14 * s}, {11 * s, -7 * s}}, Paint{pal::kWhiteCloth});
}

void Eye(art::Canvas& c, art::Ramp body, float s, int k, bool aiming) {
  Painter p = At(c, c.Height() / 2.0f);
  const float bob = (k == 1 ? -1.0f : k == 2 ? 1.0f : 0.0f) * s;
  for (int t = 0; t < 3; ++t)
    p.Capsule({(-4.0f + t * 4) * s, 6 * s + bob}, {(-5.0f + t * 4 + (k % 2)) * s, 13 * s + bob}, 1.2f * s, 0.6f * s, Paint{body});
  p.Circle({0, bob}, 8 * s, Paint{body});
  p.outlined = false;
  // Aiming narrows the white from 4.5 to 3 units, like a squint, and the pupil changes colour.
  p.Ellipse({2 * s, bob}, 5 * s, aiming ? 3 * s : 4.5f * s, Paint::Flat(pal::kEyeWhite));
  p.Circle({3.5f * s, bob}, 2.2f * s, Paint::Flat(aiming ? pal::kFire[4] : pal::kEyeDark));
}

void Fish(art::Canvas& c, art::Ramp body, float s, int k, float length) {
  Painter p = At(c, c.Height() / 2.0f);
  const float sw = std::sin(k * 2.1f) * 15;
  const Vec tail{-length * s, 0};
  // Both lobes get the same swing, so the fin sways as one piece. It starts 2 units in front of
  // the tail point while the body ends at 0.75 of length, so the two meet for lengths up to 8.
  p.Poly({tail + Vec{2 * s, 0}, Limb(tail, 180 + 45 + sw, 6 * s), Limb(tail, -45 + sw, 6 * s)}, Paint{body});
  p.Ellipse({0, 0}, length * 0.75f * s, 4.5f * s, Paint{body});
  p.Poly({{-2 * s, -4 * s}, {1 * s, -8 * s}, {3 * s, -4 * s}}, Paint{body});
  p.outlined = false;
  p.Dot({length * 0.45f * s, -1 * s}, pal::kEyeDark);
  p.Stroke({length * 0.55f * s, 2 * s}, {length * 0.7f * s, 1.5f * s}, pal::kEyeWhite);
}

void Spider(art::Canvas& c, art::Ramp body, float s, int k) {
  Painter p = At(c, 1.5f);
  const float lift = k == 3 ? -4.0f * s : 0;
  for (int j = 0; j < 4; ++j) {
    const float a = -50.0f + j * 33 + std::sin((k + j) * 2.0f) * 8;
    const Vec hip{0, -7 * s + lift};
    // 180 degrees is straight up, so the knees stand above the hip and the legs arch.
    const Vec knee = Limb(hip, 180 + a, 7 * s);
    p.Capsule(hip, knee, 0.9f * s, Paint{body});
    // The foot is fixed to y 0 and set 1.4 times as far out as the knee; when picture 3 lifts the
    // body, the legs stretch and the feet stay down.
    p.Capsule(knee, Vec{knee.x * 1.4f, 0}, 0.8f * s, Paint{body});
  }
  p.Ellipse({-3 * s, -8 * s + lift}, 6 * s, 5 * s, Paint{body});
  p.Circle({4 * s, -7 * s + lift}, 3.5f * s, Paint{body});
  p.outlined = false;
  p.Dot({5 * s, -8 * s + lift}, pal::kFire[2]);
  p.Dot({6.5f * s, -7.5f * s + lift}, pal::kFire[2]);
}

void Flame(art::Canvas& c, art::Ramp body, float s, int k, bool face) {
  Painter p = At(c, c.Height() / 2.0f);
  p.place.angle = k * 25.0f;
  const float t = 1 + 0.1f * (k % 3);
  p.Poly({{-7 * s, 2 * s}, {-5 * s, -7 * s * t}, {-1 * s, -4 * s}, {1 * s, -12 * s * t},
          {3 * s, -5 * s}, {6 * s, -8 * s * t}, {7 * s, 2 * s}, {0, 7 * s}},
         Paint{body});
  p.outlined = false;
  p.Circle({0, 1 * s}, 3.5f * s, Paint::Flat(body.Light()));
  if (face) {
    // The flame turns 25 degrees per picture; resetting the angle keeps the eyes level while the
    // fire spins around them.
    p.place.angle = 0;
    p.Dot({1 * s, 0}, pal::kOutline);
    p.Dot({3 * s, 0}, pal::kOutline);
  }
}

void Ghost(art::Canvas& c, art::Ramp body, float s, int k) {
  // 0-3 floating, 4-5 casting with raised arms, 6 sinking, 7 hidden (only the eyes show).
  Painter p = At(c, 4);
  if (k == 7) {
    p.outlined = false;
    p.Dot({2 * s, -3 * s}, pal::kFire[2]);
    p.Dot({5 * s, -3 * s}, pal::kFire[2]);
    return;
  }
  const float sink = k == 6 ? 10 * s : 0;
  const float bob = (k % 2) * s;
  const Vec head{0, -26 * s + bob + sink};
  std::vector<Vec> hem;
  hem.push_back(head + Vec{-8 * s, 0});
  hem.push_back(head + Vec{-9 * s, 18 * s});
  // The lower edge zigzags between 4 and 7 units up, and adding k swaps peaks and dips so that it
  // ripples. These points are not built from head, so bob and sink are added by hand. The points
  // must run down the left side, across and up the right to form one outline.
  for (int j = 0; j < 5; ++j) hem.push_back({(-8.0f + j * 4) * s, (-4.0f - ((j + k) % 2) * 3) * s + bob + sink});
  hem.push_back(head + Vec{9 * s, 18 * s});
  hem.push_back(head + Vec{8 * s, 0});
  p.Poly(hem, Paint{body});
  p.Circle(head, 8.5f * s, Paint{body});
  const bool cast = k == 4 || k == 5;
  p.Capsule(head + Vec{5 * s, 9 * s}, head + Vec{12 * s, cast ? -4.0f * s : 14 * s}, 2 * s, 1.4f * s, Paint{body});
  Eyes2(p, head + Vec{1 * s, -1 * s}, s, true);
  p.outlined = false;
  p.Ellipse(head + Vec{4 * s, 4 * s}, 1.5f * s, k == 5 ? 2.0f * s : 1.0f * s, Paint::Flat(pal::kOutline));
  if (cast) p.Circle(head + Vec{12 * s, -6 * s}, (2.0f + (k - 4)) * s, Paint::Flat(pal::kMagic[1]));
}

void Mushroom(art::Canvas& c, art::Ramp cap, float s, int k) {
  Painter p = At(c, 1.5f);
  // At k 3 the sine is almost back to zero, so the legs stand straight while the cap lifts by 2
  // units.
  const float step = std::sin(k * 2.1f) * 20;
  p.Capsule({-2 * s, -4 * s}, Limb({-2 * s, -4 * s}, -step, 4 * s), 1.3f * s, Paint{pal::kWhiteCloth});
  p.Capsule({2 * s, -4 * s}, Limb({2 * s, -4 * s}, step, 4 * s), 1.3f * s, Paint{pal::kWhiteCloth});
  p.Ellipse({0, -8 * s}, 5 * s, 5 * s, Paint{pal::kWhiteCloth});
  p.Ellipse({0, -14 * s - (k == 3 ? 2.0f * s : 0)}, 11 * s, 6 * s, Paint{cap});
  p.outlined = false;
  for (Vec d : {Vec{-5, -16}, Vec{2, -18}, Vec{6, -14}}) p.Circle(d * s, 1.3f * s, Paint::Flat(pal::kWhiteCloth[0]));
  p.Dot({2 * s, -8 * s}, pal::kEyeDark);
  p.Dot({4 * s, -8 * s}, pal::kEyeDark);
}

void Drake(art::Canvas& c, art::Ramp body, art::Ramp belly, float s, int k) {
  // 0-2 flapping, 3 glide, 4-7 breathing fire from an open mouth.
  Painter p = At(c, c.Height() / 2.0f);
  // Gives -30, 0, 30 and repeats every three pictures, so the wings keep beating through the
  // fire-breathing ones.
  const float flap = (k % 3 - 1) * 30.0f;
  p.Poly({{-2 * s, -2 * s}, Limb({-2 * s, -2 * s}, 200 + flap, 14 * s), {-10 * s, 2 * s}}, Paint{body});
  p.Capsule({-6 * s, 2 * s}, {-15 * s, 5 * s}, 2.5f * s, 1 * s, Paint{body});
  p.Ellipse({0, 2 * s}, 8 * s, 5 * s, Paint{body});
  p.Ellipse({1 * s, 4 * s}, 5 * s, 2.5f * s, Paint{belly});
  const Vec head{9 * s, -3 * s};
  p.Ellipse(head, 5 * s, 4 * s, Paint{body}, 10);
  p.Poly({head + Vec{-2 * s, -3 * s}, head + Vec{-5 * s, -8 * s}, head + Vec{0, -3.5f * s}}, Paint{belly});
  // The near wing is drawn after the body and the far one before it, which gives the drake depth.
  p.Poly({{1 * s, -1 * s}, Limb({1 * s, -1 * s}, 160 + flap, 13 * s), {8 * s, 0}}, Paint{body});
  p.outlined = false;
  p.Dot(head + Vec{1 * s, -1.5f * s}, pal::kGold[0]);
  if (k >= 4) {
    const float f = (k - 3) * 0.25f;
    // The centre moves out as fast as the flame widens, so its rear edge stays 6 * s - 1 from the
    // head while f grows from 0.25 to 1. The added 1 keeps it visible at small sizes.
    p.Ellipse(head + Vec{(6 + 6 * f) * s, 1 * s}, 6 * f * s + 1, 3 * f * s + 1, Paint{art::Ramp{2, 4}});
  }
}

}  // namespace actors_art
