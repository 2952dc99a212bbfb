// Enemies of the lake, the gnome caves and the dark labyrinth: ghosts and the flying skull
// (BITMAP 201), the lake creatures (206), the goblins and burrowers (207), the wisps (215),
// the shadow creatures (217) and the dark eye and mushroom (218).
#include <cmath>

#include "creatures.h"
#include "humanoid.h"
#include "sheets.h"

namespace actors_art {

namespace pal = art::pal;

namespace {

Sheet Sheet201() {
  Sheet sh(201);
  Kind(sh, 0, 8, 8, [](art::Canvas& c, int k) { Ghost(c, pal::kWhiteCloth, 1.5f, k); });
  Kind(sh, 16, 8, 8, [](art::Canvas& c, int k) { Ghost(c, art::Ramp{static_cast<uint8_t>(pal::kMagic.first + 2), 5}, 1.6f, k); });
  Kind(sh, 32, 2, 2, [](art::Canvas& c, int k) {
    Painter p(c);
    p.place.at = {32, 44.0f + k * 2};
    p.Circle({0, 0}, 13, Paint{pal::kWhiteCloth});
    p.Poly({{-6, 8}, {8, 8}, {8, 16}, {-6, 16}}, Paint{pal::kWhiteCloth});
    p.outlined = false;
    p.Circle({1, -1}, 3.5f, Paint::Flat(pal::kOutline));
    p.Circle({9, -1}, 3, Paint::Flat(pal::kOutline));
    p.Dot({1, -1}, pal::kFire[2]);
    p.Dot({9, -1}, pal::kFire[2]);
    for (int x = -4; x <= 6; x += 3) p.Stroke({float(x), 10}, {float(x), 15}, pal::kOutline);
    // Flames trailing behind it.
    p.outlined = true;
    // The two tips start 18 units apart, at y -10 and 8, and close to -6 and 4 in the second
    // frame. The root points lie inside the skull's circle, so no gap opens between flame and
    // bone.
    p.Poly({{-12, -4}, {-26, -10 + 4.0f * k}, {-16, 2}, {-24, 8 - 4.0f * k}, {-10, 6}}, Paint{art::Ramp{9, 3}});
  });
  return sh;
}

Sheet Sheet206() {
  Sheet sh(206);
  Kind(sh, 0, 5, 5, [](art::Canvas& c, int k) {  // hermit crab; 3-4 pulled into its shell
    Painter p(c);
    p.place.at = {32, 62};
    if (k < 3) {
      // The foot offset (k - 1) * 2 swings all three legs together by -2, 0 and 2 units; the shell
      // is painted afterwards and hides where they join the body.
      for (int j = 0; j < 3; ++j) p.Capsule({-6.0f + j * 6, -6}, {-9.0f + j * 6 + (k - 1) * 2, 0}, 1.5f, Paint{pal::kRed});
      p.Ellipse({14, -10}, 5, 4, Paint{pal::kRed});
      p.outlined = false;
      p.Dot({12, -16}, pal::kEyeDark);
      p.Dot({16, -16}, pal::kEyeDark);
      p.outlined = true;
    }
    // Frame 3 lowers the shell by 2 units and frame 4 by 4; the seam gets the same offset so that
    // it stays on the shell.
    const float closed = k >= 3 ? (k - 2) * 2.0f : 0;
    p.Ellipse({-2, -12 + closed}, 14, 11, Paint{pal::kGold});
    p.outlined = false;
    p.Stroke({-10, -18 + closed}, {6, -6 + closed}, pal::kGold[3]);
  });
  Kind(sh, 10, 3, 3, [](art::Canvas& c, int k) { Fish(c, pal::kGreen, 1.4f, k, 18); });
  // Three frames at an offset of four leave cells 19 and 23 undrawn; the frame table relies on
  // that offset, so the gap can't be closed up here alone.
  Kind(sh, 16, 4, 3, [](art::Canvas& c, int k) { Fish(c, pal::kRed, 1.8f, k, 9); });
  Kind(sh, 24, 4, 3, [](art::Canvas& c, int k) {  // jellyfish
    Painter p(c);
    p.place.at = {32, 28};
    // The phase depends on j + k, so a tentacle takes over in the next frame the sway its
    // neighbour at j + 1 had, and a wave seems to run along the row.
    for (int j = 0; j < 4; ++j)
      p.Capsule({-9.0f + j * 6, 4}, {-10.0f + j * 6 + std::sin((j + k) * 1.8f) * 3, 20}, 1.3f, 0.7f, Paint{pal::kPink});
    p.Ellipse({0, 0}, 14.0f - k, 10.0f + k * 0.5f, Paint{pal::kPink});
    p.outlined = false;
    p.Dot({3, 0}, pal::kEyeDark);
    p.Dot({8, 0}, pal::kEyeDark);
  });
  Kind(sh, 32, 4, 4, [](art::Canvas& c, int k) { Eye(c, pal::kTeal, 1.6f, k, k == 3); });
  Kind(sh, 40, 4, 3, [](art::Canvas& c, int k) {  // spore plant
    Painter p(c);
    p.place.at = {32, 62};
    p.Ellipse({-10, -4}, 9, 3, Paint{pal::kFoliage}, -20);
    p.Ellipse({10, -4}, 9, 3, Paint{pal::kFoliage}, 20);
    p.Capsule({0, 0}, {float(k - 1) * 2, -16}, 2.5f, Paint{pal::kGrass});
    p.Ellipse({float(k - 1) * 2, -24}, 10, 9.0f - k, Paint{pal::kPink});
    p.outlined = false;
    p.Ellipse({float(k - 1) * 2 + 3, -22}, 3, 2, Paint::Flat(pal::kOutline));
  });
  Kind(sh, 48, 4, 4, [](art::Canvas& c, int k) { Mushroom(c, pal::kOrange, 1.6f, k); });
  return sh;
}

// Common looks of the three goblins, which differ in tunic and held item. The caller gets its own
// Body and may change it, as the pouncer does to add a hood.
Body Goblin(art::Ramp tunic, Held held) {
  Body b;
  b.scale = 1.15f;
  b.skin = pal::kGrass;
  b.skin = art::Ramp{static_cast<uint8_t>(pal::kGrass.first + 2), 4};
  b.hairStyle = Hair::kBald;
  b.pointedEars = true;
  b.bigNose = true;
  b.top = tunic;
  b.skirt = false;
  b.legs = pal::kDarkWood;
  b.held = held;
  b.eyeColour = pal::kRed[1];
  return b;
}

// The first cells drawn are 8-11. Cells 0-7 exist only because Sheet::Cell grows its list up to
// the index asked for, and the frame table has no user for them.
Sheet Sheet207() {
  Sheet sh(207);
  Kind(sh, 8, 4, 4, [](art::Canvas& c, int k) { Crawler(c, 1.4f, pal::kSlate, pal::kPink, k, k == 3, false); });
  const Body bomber = Goblin(pal::kBrick, Held::kBomb);
  Kind(sh, 16, 8, 7, [bomber](art::Canvas& c, int k) {
    Pose p = WalkPose(std::min(k, 3) / 4.0f, 24, false);
    if (k >= 4) {
      // Starting from a fresh Pose drops the walk's limb angles. The arm then goes from -120 over
      // 160 to 80 across frames 4 to 6, and the eyes are set after this block because the reset
      // would lose them.
      p = Pose{};
      p.frontArm = k == 4 ? -120 : k == 5 ? 160 : 80;
      p.frontFore = p.frontArm + 20;
      p.lean = k == 6 ? 15 : -10;
      p.mouth = Mouth::kGrin;
    }
    p.eyes = Eyes::kAngry;
    // The captured body is const inside the lambda, so the empty-handed frame needs a copy to
    // change.
    Body b = bomber;
    if (k == 6) b.held = Held::kNone;  // thrown
    DrawHumanoid(c, b, p, 1.5f);
  });
  const Body spitter = Goblin(pal::kSlate, Held::kNone);
  Kind(sh, 32, 8, 8, [spitter](art::Canvas& c, int k) {
    // Frames 4-7 reuse the walk phases of 0-3, so the goblin keeps stepping while lean, mouth and
    // head tilt show the spit.
    Pose p = WalkPose((k % 4) / 4.0f, 22, false);
    p.eyes = Eyes::kAngry;
    if (k >= 4) {
      p.lean = k == 6 ? 12 : -8;
      p.mouth = k >= 6 ? Mouth::kOpen : Mouth::kSmall;
      p.headTilt = k == 5 ? -10 : 0;
    }
    DrawHumanoid(c, spitter, p, 1.5f);
  });
  Body pouncer = Goblin(pal::kRed, Held::kWand);
  pouncer.hat = Hat::kHood;
  pouncer.hatRamp = pal::kDarkWood;
  Kind(sh, 48, 8, 5, [pouncer](art::Canvas& c, int k) {
    Pose p = WalkPose(k / 4.0f, 26, true);
    if (k == 4) {
      p = Pose{};
      p.frontThigh = 50;
      p.backThigh = -40;
      p.frontArm = 120;
      p.lean = 20;
      p.shift.y = -6;
    }
    p.eyes = Eyes::kAngry;
    p.mouth = Mouth::kGrin;
    DrawHumanoid(c, pouncer, p, 1.5f);
  });
  Kind(sh, 64, 4, 4, [](art::Canvas& c, int k) { Crawler(c, 1.3f, pal::kDarkWood, pal::kPink, k, false, false); });
  Kind(sh, 72, 4, 4, [](art::Canvas& c, int k) { Crawler(c, 1.8f, pal::kBlue, pal::kDarkWood, k, false, true); });
  return sh;
}

Sheet Sheet215() {
  Sheet sh(215);
  // The size goes from 2.4 to 2.7 for frames 3-5, so the flame flares up in the second half of its
  // run.
  Kind(sh, 0, 6, 6, [](art::Canvas& c, int k) { Flame(c, pal::kSpark, 2.4f + (k >= 3 ? 0.3f : 0), k, true); });
  Kind(sh, 12, 6, 6, [](art::Canvas& c, int k) { Flame(c, art::Ramp{static_cast<uint8_t>(pal::kMagic.first + 2), 5}, 2.6f + (k >= 3 ? 0.3f : 0), k, true); });
  return sh;
}

Sheet Sheet217() {
  Sheet sh(217);
  Kind(sh, 0, 4, 4, [](art::Canvas& c, int k) { Crawler(c, 1.6f, art::Ramp{static_cast<uint8_t>(pal::kGrey[20]), 6}, pal::kWhiteCloth, k, false, true); });
  Kind(sh, 8, 8, 8, [](art::Canvas& c, int k) { Drake(c, art::Ramp{static_cast<uint8_t>(pal::kMagic.first + 3), 5}, pal::kSlate, 1.5f, k); });
  Kind(sh, 24, 4, 3, [](art::Canvas& c, int k) { Bat(c, art::Ramp{static_cast<uint8_t>(pal::kMagic.first + 4), 4}, 1.5f, k); });
  // Frames 0-2 wobble and the fourth maps to Blob's picture 6, the stretched hop; 3 would be one
  // more wobble. The three flags are crown, horns and angry.
  Kind(sh, 32, 4, 4, [](art::Canvas& c, int k) { Blob(c, {art::Ramp{static_cast<uint8_t>(pal::kGrey[22]), 6}, 1.2f, false, true, true}, k == 3 ? 6 : k); });
  return sh;
}

Sheet Sheet218() {
  Sheet sh(218);
  Kind(sh, 0, 4, 4, [](art::Canvas& c, int k) { Eye(c, pal::kRed, 1.7f, k, k == 3); });
  Kind(sh, 8, 4, 4, [](art::Canvas& c, int k) { Mushroom(c, art::Ramp{static_cast<uint8_t>(pal::kMagic.first + 3), 5}, 1.7f, k); });
  return sh;
}

}  // namespace

std::vector<Sheet> DrawDeepEnemies() {
  std::vector<Sheet> out;
  out.push_back(Sheet201());
  out.push_back(Sheet206());
  out.push_back(Sheet207());
  out.push_back(Sheet215());
  out.push_back(Sheet217());
  out.push_back(Sheet218());
  return out;
}

}  // namespace actors_art
