// Enemies of the open stages: slimes, the spider and the toad (BITMAP 202), the hopping slime
// and the boulder (213), the fire slime, drake, bat and fireball (205), the stone golem (208),
// the lifts, chain pistons and markers (214) and the beetle hatchling (216).
#include <cmath>

#include "creatures.h"
#include "humanoid.h"
#include "sheets.h"

namespace actors_art {

namespace pal = art::pal;

namespace {

// Walkers show 0-2 walking and 3 in the air.
int WalkPhase(int k) { return k == 3 ? 6 : k; }

Sheet Sheet202() {
  Sheet sh(202);
  Kind(sh, 0, 4, 4, [](art::Canvas& c, int k) { Blob(c, {pal::kGreen, 1.1f}, WalkPhase(k)); });
  Kind(sh, 8, 4, 4, [](art::Canvas& c, int k) { Spider(c, art::Ramp{static_cast<uint8_t>(pal::kGrey[22]), 6}, 1.4f, k); });
  // The toad: 0-2 hopping along, 4-7 puffing up and spitting.
  Kind(sh, 16, 8, 8, [](art::Canvas& c, int k) {
    // Frames 4, 5 and 6 grow through 1.2, 1.3 and 1.4 and frame 7 falls back to 1.1, so the body
    // swells for the spit and is small again after it.
    BlobStyle st{pal::kTeal, k >= 4 && k < 7 ? 1.2f + 0.1f * (k - 4) : 1.1f, false, false, k >= 4};
    // The wobble is held at picture 1 while the toad swells, so its size alone changes; frame 7
    // uses the stretched picture 6.
    Blob(c, st, k < 4 ? WalkPhase(k) : k == 7 ? 6 : 1);
    if (k == 6 || k == 7) {
      Painter p(c);
      // The shot is placed from the canvas's lower right corner, which is the toad's front in the
      // right-facing picture; on a 64 by 64 canvas that is (52, 50).
      p.place.at = {c.Width() - 12.0f, c.Height() - 14.0f};
      p.Circle({0, 0}, 3, Paint{pal::kHeal});
    }
  });
  return sh;
}

Sheet Sheet213() {
  Sheet sh(213);
  Kind(sh, 0, 4, 4, [](art::Canvas& c, int k) { Blob(c, {pal::kBlue, 1.2f, false, true}, WalkPhase(k)); });
  Kind(sh, 8, 4, 3, [](art::Canvas& c, int k) {
    Painter p(c);
    p.place.at = {32, 40};
    // Turning the place about the centre moves only the two cracks, through 0, 40 and 80 degrees;
    // the circle keeps its light upper-left side because shading goes by screen direction.
    p.place.angle = k * 40.0f;
    p.Circle({0, 0}, 22, Paint{pal::kRock});
    p.outlined = false;
    p.Stroke({-12, -6}, {8, 10}, pal::kRock[6]);
    p.Stroke({-2, -18}, {4, -4}, pal::kRock[6]);
  });
  return sh;
}

Sheet Sheet205() {
  Sheet sh(205);
  Kind(sh, 0, 4, 4, [](art::Canvas& c, int k) { Blob(c, {art::Ramp{186, 5}, 1.1f, false, true, true}, WalkPhase(k)); });
  Kind(sh, 8, 8, 8, [](art::Canvas& c, int k) { Drake(c, pal::kRed, pal::kGold, 1.5f, k); });
  Kind(sh, 24, 4, 3, [](art::Canvas& c, int k) { Bat(c, pal::kDarkWood, 1.5f, k); });
  Kind(sh, 32, 4, 3, [](art::Canvas& c, int k) { Flame(c, art::Ramp{2, 5}, 2.0f, k, true); });
  return sh;
}

Sheet Sheet208() {
  Sheet sh(208);
  Body golem;
  golem.scale = 1.6f;
  golem.skin = art::Ramp{static_cast<uint8_t>(pal::kRock.first + 1), 4};
  golem.top = pal::kRock;
  golem.legs = pal::kRock;
  golem.shoes = art::Ramp{static_cast<uint8_t>(pal::kRock.first + 3), 4};
  golem.skirt = false;
  golem.hairStyle = Hair::kBald;
  golem.shoulderW = 7;
  golem.limbR = 3;
  golem.eyeColour = pal::kFire[3];
  Kind(sh, 0, 4, 4, [golem](art::Canvas& c, int k) {
    Pose p = WalkPose(k / 4.0f, 22, false);
    p.mouth = Mouth::kFrown;
    p.eyes = Eyes::kAngry;
    p.lean = 8;
    DrawHumanoid(c, golem, p, 1.5f);
  });
  return sh;
}

// These cells are set one at a time because their pictures have no mirrored twin: the frame table
// gives every user of this sheet a right-facing offset of 0. Cells 1-3 stay undrawn.
Sheet Sheet214() {
  Sheet sh(214);
  auto plank = [](art::Canvas& c, art::Ramp wood) {
    Painter p(c);
    p.place.at = {32, 48};
    p.Poly({{-30, -6}, {30, -6}, {30, 6}, {-30, 6}}, Paint{wood});
    p.outlined = false;
    for (int x = -20; x <= 20; x += 20) p.Stroke({float(x), -5}, {float(x), 5}, wood.Dark());
  };
  {  // the lift
    art::Canvas c(64, 64);
    plank(c, pal::kWood);
    sh.Cell(0) = c;
  }
  auto chain = [](art::Canvas& c, art::Ramp metal) {
    // The top half is one link, the bottom half the foot that stands on the ground.
    Painter p(c);
    // The place is read at each call, so changing it halfway moves only the shapes that follow.
    // The two rings cover rows 1 to 31 and the foot's parts 34 to 56, which keeps each group in
    // its own half of the cell.
    p.place.at = {32, 16};
    p.Ellipse({0, -8}, 4, 7, Paint{metal});
    p.Ellipse({0, 8}, 4, 7, Paint{metal});
    p.place.at = {32, 48};
    p.Poly({{-12, 8}, {-8, -4}, {8, -4}, {12, 8}}, Paint{metal});
    p.Ellipse({0, -8}, 4, 6, Paint{metal});
  };
  {
    art::Canvas c(64, 64);
    chain(c, pal::kSlate);
    sh.Cell(4) = c;
  }
  for (int k = 0; k < 2; ++k) {  // the marker's glow
    art::Canvas c(64, 64);
    Painter p(c);
    p.place.at = {32, 32};
    p.outlined = false;
    p.Circle({0, 0}, 14.0f + 3 * k, Paint{art::Ramp{pal::kLight.first, 4}});
    p.Circle({0, 0}, 7, Paint::Flat(pal::kLight[0]));
    sh.Cell(5 + k) = c;
  }
  {  // the marker post
    art::Canvas c(64, 64);
    Painter p(c);
    p.place.at = {32, 62};
    p.Capsule({0, 0}, {0, -28}, 2.5f, Paint{pal::kWood});
    p.Poly({{-12, -40}, {12, -40}, {16, -34}, {12, -28}, {-12, -28}}, Paint{pal::kWood});
    sh.Cell(7) = c;
  }
  for (int k = 0; k < 3; ++k) {  // the chain piston: a spiked iron weight, then its chain
    art::Canvas c(64, 64);
    Painter p(c);
    p.place.at = {32, 46};
    p.Poly({{-16, -14}, {16, -14}, {16, 16}, {-16, 16}}, Paint{pal::kSlate});
    for (int j = 0; j < 4; ++j) {
      const float x = -12.0f + j * 8;
      // Spikes stand at x -12, -4, 4 and 12 with their base on the weight's lower edge, and reach
      // 2, 3 or 4 units down in frames 0, 1 and 2.
      p.Poly({{x - 3, 16}, {x, 16 + 2.0f + k}, {x + 3, 16}}, Paint{pal::kWhiteCloth});
    }
    p.outlined = false;
    p.Circle({0, 0}, 5, Paint::Flat(k == 1 ? pal::kFire[3] : pal::kFire[5]));
    sh.Cell(8 + k) = c;
    art::Canvas link(64, 64);
    // The k % 2 starts the ramp one shade later in the middle frame only, so links 11 and 13 look
    // alike and 12 differs.
    chain(link, art::Ramp{static_cast<uint8_t>(pal::kSlate.first + k % 2), 3});
    sh.Cell(11 + k) = link;
  }
  return sh;
}

Sheet Sheet216() {
  Sheet sh(216);
  // At 0.9 the hatchling is half the size of the mother beetle in sheet 207, and it has no horn.
  Kind(sh, 0, 4, 4, [](art::Canvas& c, int k) { Crawler(c, 0.9f, pal::kGreen, pal::kDarkWood, k, false, false); });
  return sh;
}

}  // namespace

std::vector<Sheet> DrawFieldEnemies() {
  std::vector<Sheet> out;
  out.push_back(Sheet202());
  out.push_back(Sheet213());
  out.push_back(Sheet205());
  out.push_back(Sheet208());
  out.push_back(Sheet214());
  out.push_back(Sheet216());
  return out;
}

}  // namespace actors_art
