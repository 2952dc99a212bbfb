// The bosses: the king slime (BITMAP 281), the ghost fish and its body, tail and fins (282),
// the salamander's head (283) and body segments (284), the goblin tank's tiles, cannon,
// wheels and shell (285), the rival witch with her figure, her summoned ally and the dark
// spirit (286), and the dark witch (287).
#include <cmath>

#include "creatures.h"
#include "humanoid.h"
#include "sheets.h"

namespace actors_art {

namespace pal = art::pal;

namespace {

// Cuts a shorter ramp out of a longer one by moving its first palette index: Shade(r, 2, 5) is
// five entries starting two past r.first. The caller keeps from + count within the parent ramp, or
// the colours run on into whatever palette entries follow it.
art::Ramp Shade(art::Ramp r, int from, int count) {
  return art::Ramp{static_cast<uint8_t>(r.first + from), static_cast<uint8_t>(count)};
}

Sheet KingSlime() {
  Sheet sh(281);
  // Seven pictures go to cells 0-6 and 8-14. The count must not exceed seven, because Blob uses k
  // to index a table of that length.
  Kind(sh, 0, 8, 7, [](art::Canvas& c, int k) { Blob(c, {pal::kGreen, 6.5f, true, false, true}, k); });
  return sh;
}

// Cells 0-2 hold the head, 3-4 the body segments, 5-7 the tail, 8-10 the lower fin and 11-13 the
// upper one. Each has its other facing 16 cells on, which stays clear because the highest first
// cell is 13.
Sheet GhostFish() {
  Sheet sh(282);
  const art::Ramp body = pal::kSlate, fin = Shade(pal::kMagic, 2, 5);
  Kind(sh, 0, 16, 3, [&](art::Canvas& c, int k) {  // the head with its jaws
    Painter p(c);
    p.place.at = {48, 48};
    p.Ellipse({-4, 0}, 34, 24, Paint{body});
    // The tip of the jaw drops from y 2 to 5 to 8 over the three pictures, opening the mouth.
    p.Poly({{14, 4}, {44, 2.0f + k * 3}, {18, 20}}, Paint{body});
    p.outlined = false;
    for (int j = 0; j < 4; ++j) p.Poly({{18.0f + j * 6, 6}, {21.0f + j * 6, 12}, {24.0f + j * 6, 6}}, Paint::Flat(pal::kWhiteCloth[0]));
    p.Circle({14, -8}, 7, Paint::Flat(pal::kEyeWhite));
    p.Circle({16, -8}, 3.5f, Paint::Flat(pal::kFire[4]));
  });
  // Here v is both the cell and the size: segment 3 has radii 30 x 20 and segment 4 has 24 x 16,
  // so the body tapers towards the tail.
  for (int v = 3; v <= 4; ++v) {  // body segments
    art::Canvas c(96, 96);
    Painter p(c);
    p.place.at = {48, 48};
    p.Ellipse({0, 0}, 30.0f - (v - 3) * 6, 20.0f - (v - 3) * 4, Paint{body});
    p.outlined = false;
    for (int j = -2; j <= 2; ++j) p.Stroke({j * 8.0f, -14}, {j * 8.0f - 3, 14}, body.Dark());
    sh.Facings(v, v + 16, c);
  }
  Kind(sh, 5, 16, 3, [&](art::Canvas& c, int k) {  // the tail
    Painter p(c);
    p.place.at = {48, 48};
    p.Ellipse({18, 0}, 18, 12, Paint{body});
    // The two tips close from 26 to 20 to 14 either side of the middle, which makes the tail beat.
    p.Poly({{4, 0}, {-40, -26.0f + k * 6}, {-28, 0}, {-40, 26.0f - k * 6}}, Paint{fin});
  });
  for (int v : {8, 11}) {  // the lower and upper fins
    Kind(sh, v, 16, 3, [&](art::Canvas& c, int k) {
      Painter p(c);
      p.place.at = {48, 48};
      // y grows downward, so +1 puts the tip of the fin below its root and -1 above it. The tip
      // reaches 34, 30, then 26 from the root.
      const float dir = v == 8 ? 1.0f : -1.0f;
      p.Poly({{-26, 0}, {22, 0}, {-10.0f + k * 4, dir * (34.0f - k * 4)}}, Paint{fin});
    });
  }
  return sh;
}

Sheet SalamanderHead() {
  Sheet sh(283);
  Kind(sh, 0, 3, 3, [](art::Canvas& c, int k) {
    Painter p(c);
    p.place.at = {64, 64};
    p.Ellipse({-6, 0}, 40, 28, Paint{pal::kRed});
    p.Poly({{20, -6}, {60, 2.0f + k * 4}, {22, 20}}, Paint{pal::kRed});
    // The height of a spike depends on (j + k) % 2, so neighbours stand at 40 and 44 and swap with
    // each picture, which ripples the crest.
    for (int j = 0; j < 4; ++j)
      p.Poly({{-30.0f + j * 14, -24}, {-24.0f + j * 14, -40.0f - (j + k) % 2 * 4}, {-18.0f + j * 14, -24}}, Paint{pal::kOrange});
    p.outlined = false;
    p.Circle({18, -10}, 8, Paint::Flat(pal::kGold[0]));
    p.Ellipse({20, -10}, 2, 6, Paint::Flat(pal::kOutline));
    p.Ellipse({48, 10}, 4.0f + k * 2, 3, Paint{art::Ramp{2, 4}});
  });
  return sh;
}

Sheet SalamanderBody() {
  Sheet sh(284);
  // The picture number is ignored: the segment has a single picture, kept in cell 0 and, for the
  // other facing, cell 1.
  Kind(sh, 0, 1, 1, [](art::Canvas& c, int) {
    Painter p(c);
    p.place.at = {48, 48};
    p.Circle({0, 0}, 28, Paint{pal::kRed});
    p.Poly({{-12, -24}, {0, -42}, {12, -24}}, Paint{pal::kOrange});
    p.outlined = false;
    p.Ellipse({0, 14}, 16, 8, Paint::Flat(pal::kOrange[1]));
  });
  return sh;
}

// Cells 0-7 are the hull, 8 the hatch, 9 the flag, 10-11 the cannon, 12-15 the wheel and 16-17 the
// shell. Only the shell is stored in two facings.
Sheet Tank() {
  Sheet sh(285);
  // The hull as one picture of 4 x 2 tiles (upper row 0-3, lower row 4-7), cut into cells.
  art::Canvas hull(384, 192);
  {
    Painter p(hull);
    // With the origin in the corner, the shapes below are given in pixels of the whole hull and
    // may cross the borders between tiles.
    p.place.at = {0, 0};
    p.Poly({{8, 40}, {376, 40}, {384, 150}, {0, 150}}, Paint{pal::kDarkWood});
    p.Poly({{0, 130}, {384, 130}, {370, 190}, {14, 190}}, Paint{pal::kSlate});
    p.outlined = false;
    // A step of 48 from 24 puts two seams in each 96-wide tile, at its own x 24 and 72, so the
    // planks run evenly across the cuts.
    for (int x = 24; x < 384; x += 48) {
      p.Stroke({float(x), 44}, {float(x), 128}, pal::kDarkWood[3]);
      p.Circle({float(x), 160}, 4, Paint::Flat(pal::kSlate[0]));
    }
    for (int x = 60; x < 384; x += 120) {
      p.Circle({float(x), 86}, 10, Paint::Flat(pal::kOutline));
      p.Circle({float(x), 86}, 6, Paint::Flat(pal::kFire[3]));
    }
    p.outlined = true;
    // Painted after the round ports, so the plate covers the middle one of the three, at x 180.
    p.Poly({{150, 60}, {234, 60}, {226, 110}, {158, 110}}, Paint{pal::kRed});
  }
  // Tile t comes from column t % 4 and row t / 4: tile 5 is cut from (96, 96).
  for (int t = 0; t < 8; ++t) sh.Cell(t).BlitRect(hull, (t % 4) * 96, (t / 4) * 96, 96, 96, 0, 0, true);
  {  // upper tiles: the hatch with a goblin looking out, and the flag
    art::Canvas c(96, 96);
    Painter p(c);
    p.place.at = {48, 60};
    p.Poly({{-40, 0}, {40, 0}, {34, 36}, {-34, 36}}, Paint{pal::kDarkWood});
    p.Circle({0, -8}, 16, Paint{Shade(pal::kGrass, 2, 4)});
    p.Poly({{-14, -12}, {-34, -24}, {-12, -2}}, Paint{Shade(pal::kGrass, 2, 4)});
    p.outlined = false;
    p.Dot({-5, -10}, pal::kRed[1]);
    p.Dot({5, -10}, pal::kRed[1]);
    sh.Cell(8) = c;
    art::Canvas f(96, 96);
    Painter q(f);
    q.place.at = {48, 92};
    q.Capsule({0, 0}, {0, -80}, 2, Paint{pal::kWood});
    q.Poly({{2, -80}, {44, -70}, {2, -56}}, Paint{pal::kRed});
    sh.Cell(9) = f;
  }
  for (int k = 0; k < 2; ++k) {  // the cannon, charging
    art::Canvas c(96, 96);
    Painter p(c);
    p.place.at = {48, 56};
    p.Capsule({0, 0}, {0, -40}, 10, 8, Paint{pal::kSlate});
    p.Circle({0, 8}, 18, Paint{pal::kSlate});
    p.outlined = false;
    p.Circle({0, -40}, 5.0f + 3 * k, Paint{art::Ramp{static_cast<uint8_t>(1 + k), 3}});
    sh.Cell(10 + k) = c;
  }
  for (int k = 0; k < 4; ++k) {  // a wheel turning
    art::Canvas c(96, 96);
    Painter p(c);
    p.place.at = {48, 48};
    p.Circle({0, 0}, 30, Paint{pal::kDarkWood});
    p.Circle({0, 0}, 8, Paint{pal::kSlate});
    p.outlined = false;
    // Each stroke spans the wheel from rim to rim, so four of them give eight spokes 45 degrees
    // apart. A step of 22.5 is half that gap, so the pattern repeats after two pictures and the
    // loop closes without a jump.
    for (int j = 0; j < 4; ++j) p.Stroke(Limb({0, 0}, j * 45.0f + k * 22.5f, 26), Limb({0, 0}, j * 45.0f + k * 22.5f + 180, 26), pal::kWood[1]);
    sh.Cell(12 + k) = c;
  }
  {  // the shell it fires, long and flat
    art::Canvas c(96, 96);
    Painter p(c);
    p.place.at = {48, 48};
    p.Capsule({-34, 0}, {30, 0}, 6, 7, Paint{pal::kSlate});
    p.Poly({{30, -7}, {44, 0}, {30, 7}}, Paint{pal::kGold});
    sh.Facings(16, 17, c);
  }
  return sh;
}

// The base for both witches: DarkWitch copies this body and overrides some fields, so a change to
// any other field shows on sheet 287 too.
Body RivalWitch() {
  Body b;
  b.hairStyle = Hair::kLong;
  b.hair = pal::kGold;
  b.top = pal::kBlue;
  b.legs = Shade(pal::kGrey, 26, 4);
  b.hat = Hat::kWitch;
  b.hatRamp = Shade(pal::kGrey, 22, 8);
  b.band = pal::kGold;
  b.held = Held::kStaff;
  b.staffWood = pal::kDarkWood;
  b.staffGem = pal::kMagic;
  b.cape = pal::kRed;
  return b;
}

// The spirit takes cells 0-3 and 4-7, the familiar 8-10 and 12-14, the ally 16-18 and 20-22, and
// the witch 24-43 and 48-67. The ranges must not overlap, since a later drawing would replace an
// earlier one.
Sheet WitchSheet() {
  Sheet sh(286);
  // The dark spirit: a small shadow with red eyes.
  Kind(sh, 0, 4, 4, [](art::Canvas& c, int k) {
    Painter p(c);
    p.place.at = {32, 30.0f + (k % 2)};
    p.Poly({{-12, 0}, {-8, -12}, {0, -16}, {9, -12}, {12, 0}, {8, 14}, {2, 8}, {-4, 16}, {-9, 8}}, Paint{Shade(pal::kMagic, 4, 4)});
    p.outlined = false;
    p.Dot({2, -5}, pal::kFire[3]);
    p.Dot({7, -5}, pal::kFire[3]);
  });
  // Her figure beside her in flight: a black cat familiar on a broom.
  Kind(sh, 8, 4, 3, [](art::Canvas& c, int k) {
    Painter p(c);
    p.place.at = {32, 40.0f + k};
    p.Capsule({-22, 4}, {22, 0}, 1.5f, Paint{pal::kWood});
    p.Poly({{-22, 4}, {-30, -2}, {-30, 10}}, Paint{pal::kGold});
    Beast(c, 1.2f, Shade(pal::kGrey, 24, 6), false, k, false);
  });
  // Her ally: a little imp with bat wings.
  Kind(sh, 16, 4, 3, [](art::Canvas& c, int k) { Bat(c, pal::kRed, 1.6f, k); });
  const Body witch = RivalWitch();
  auto frame = [witch](art::Canvas& c, int k) {
    Pose p;
    // Set before the branches so that poses which leave the arms alone, such as idle and
    // flinching, still hold the staff this way.
    p.frontArm = 20, p.frontFore = 50, p.heldAngle = 10;
    if (k < 4) {  // idle
      p.headTilt = k == 2 ? 4 : 0;
      p.mouth = k == 3 ? Mouth::kGrin : Mouth::kSmile;
    } else if (k < 6) {  // charging
      p.frontArm = 160, p.frontFore = 170, p.heldAngle = 0, p.glow = k == 4 ? 0.5f : 1.0f;
      p.eyes = Eyes::kClosed;
    } else if (k < 10) {  // casting
      // Over k 6 to 9 the arm rises from 60 to 90 degrees and the staff tips from 70 to 85.
      p.frontArm = 60 + (k - 6) * 10, p.frontFore = p.frontArm, p.heldAngle = 70 + (k - 6) * 5;
      p.glow = 1, p.eyes = Eyes::kAngry, p.mouth = Mouth::kOpen;
    } else if (k == 10) {  // flinching
      p.lean = -20, p.eyes = Eyes::kHurt, p.mouth = Mouth::kOpen, p.hatLift = 2;
    } else if (k >= 12 && k < 16) {  // flying on her staff
      p.frontThigh = 60, p.frontShin = 10, p.backThigh = 50, p.backShin = 0;
      p.heldAngle = 95, p.frontArm = 40, p.frontFore = 60, p.lean = 10;
      p.skirtSwing = 6 + (k % 2) * 3, p.hatTilt = 6 + (k % 2) * 2, p.shift.y = -6;
      p.mouth = Mouth::kGrin;
    } else if (k >= 16) {  // down on the ground
      p.squat = 1, p.lean = 25, p.eyes = k % 2 ? Eyes::kClosed : Eyes::kHurt;
      p.mouth = Mouth::kFrown, p.heldInFront = false, p.heldAngle = -60, p.hatTilt = -4, p.hatLift = 1;
    } else {
      // Leaving before DrawHumanoid stores an undrawn canvas in cells 35 and 59; the slot stays so
      // that the flying poses keep their numbers from 12 on.
      return;  // 11 is never shown
    }
    DrawHumanoid(c, witch, p, 1.5f);
  };
  Kind(sh, 24, 24, 20, frame);
  return sh;
}

Sheet DarkWitch() {
  Sheet sh(287);
  Body b = RivalWitch();
  b.scale = 1.45f;
  b.top = Shade(pal::kMagic, 4, 4);
  b.hair = Shade(pal::kGrey, 24, 6);
  b.hat = Hat::kCrown;
  b.cape = Shade(pal::kGrey, 24, 6);
  b.staffGem = pal::kFire;
  b.skirtLen = 14;
  Kind(sh, 0, 4, 4, [b](art::Canvas& c, int k) {
    Pose p;
    p.frontArm = 30 + 10 * (k % 2), p.frontFore = 60, p.heldAngle = 5;
    p.eyes = Eyes::kAngry;
    p.mouth = k == 2 ? Mouth::kGrin : Mouth::kFrown;
    // The glow climbs 0, 0.3, 0.6, 0.9 and drops back to nothing when the pictures start over.
    p.glow = 0.3f * k;
    p.shift.y = -3.0f - (k % 2);
    DrawHumanoid(c, b, p, 2);
  });
  return sh;
}

}  // namespace

std::vector<Sheet> DrawBosses() {
  std::vector<Sheet> out;
  // Each sheet gets its number in its own function; the pushes follow those numbers, 281 to 287.
  out.push_back(KingSlime());
  out.push_back(GhostFish());
  out.push_back(SalamanderHead());
  out.push_back(SalamanderBody());
  out.push_back(Tank());
  out.push_back(WitchSheet());
  out.push_back(DarkWitch());
  return out;
}

}  // namespace actors_art
