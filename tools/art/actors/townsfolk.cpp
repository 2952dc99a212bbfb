// Townsfolk: adults (BITMAP 203, 64 x 96), children and the dog (204, 64 x 64), gnomes (209)
// and cats (211, 32 x 32). A townsperson's base frame is its placement's variant; from there
// 0-3 idle facing left and, with the right-facing offset 4, 4-7 idle facing right. The two
// wandering children have offset 8: 0-3 idle, 4-7 walking, both facing left, then the same
// facing right.
#include <cmath>

#include "creatures.h"
#include "humanoid.h"
#include "sheets.h"

namespace actors_art {

namespace pal = art::pal;

namespace {

// Frame 0 is the rest pose, 1 sinks a little, 2 tilts the head and 3 tilts it the other way with
// the eyes shut, as a blink. On an adult's 24.65 pixel leg the 0.04 squat lowers the hip by only
// about 0.44 of a pixel.
Pose Idle(int k) {
  Pose p;
  p.frontArm = 5 + 3 * (k % 2);
  p.frontFore = 15;
  p.backArm = -5;
  p.backFore = 0;
  p.headTilt = k == 2 ? 4 : k == 3 ? -3 : 0;
  p.eyes = k == 3 ? Eyes::kClosed : Eyes::kOpen;
  p.squat = k == 1 ? 0.04f : 0;
  return p;
}

// Left idle, right idle and, when `walkCells`, walking cells for a person at `base`.
void Person(Sheet& sheet, int base, int rightOffset, const Body& body, bool walkCells) {
  // With walkCells, rightOffset must not be 4: the left-facing walk fills base + 4 to base + 7,
  // which would then be the right-facing idle cells. Base 16 with offset 8 gives idle 16-19 and
  // 24-27, walking 20-23 and 28-31.
  const int w = sheet.CellWidth(), h = sheet.CellHeight();
  for (int k = 0; k < 4; ++k) {
    art::Canvas c(w, h);
    DrawHumanoid(c, body, Idle(k), 1.5f);
    // The figure is drawn once, facing right; the left-facing cell is passed first.
    sheet.Facings(base + k, base + rightOffset + k, c);
    if (walkCells) {
      art::Canvas wc(w, h);
      // Quarter phases take the sine at 0, 1, 0 and -1, so frames 0 and 2 look alike and frames 1
      // and 3 put opposite legs forward.
      Pose p = WalkPose(k / 4.0f, 22, false);
      // 15 is the default that Idle keeps, so a held thing has the same angle standing and
      // walking.
      p.heldAngle = 15;
      DrawHumanoid(wc, body, p, 1.5f);
      sheet.Facings(base + 4 + k, base + rightOffset + 4 + k, wc);
    }
  }
}

Body Adult(art::Ramp top, bool skirt, Hair hair, art::Ramp hairRamp) {
  Body b;
  b.scale = 1.45f;
  b.thigh = 8.5f, b.shin = 8.5f, b.torso = 10, b.headR = 7.5f;
  b.armUpper = 6.5f, b.armFore = 6.5f;
  b.top = top;
  b.skirt = skirt;
  b.skirtLen = 14;
  b.legs = skirt ? pal::kSkin : pal::kWood;
  b.hairStyle = hair;
  b.hair = hairRamp;
  return b;
}

Sheet Adults() {
  Sheet sheet(203);
  struct Row {
    int variant;
    Body body;
  };
  Body wizard = Adult(pal::kBlue, true, Hair::kLong, art::Ramp{pal::kGrey[4], 4});
  wizard.hat = Hat::kWitch;
  wizard.hatRamp = art::Ramp{89, 3};
  wizard.beard = art::Ramp{pal::kGrey[2], 4};
  wizard.held = Held::kStaff;
  wizard.staffWood = pal::kDarkWood;
  wizard.staffGem = pal::kSpark;
  // Starts as a copy of the wizard, so the hat shape, staff, gem and hair come from him, and later
  // edits to the wizard's lines above carry over.
  Body traveller = wizard;
  traveller.top = pal::kDarkWood;
  traveller.hatRamp = pal::kWood;
  traveller.cape = pal::kRed;
  traveller.beard = pal::kHair;
  Body uncle = Adult(pal::kGreen, false, Hair::kShort, pal::kDarkWood);
  uncle.beard = pal::kDarkWood;
  Body uncle2 = Adult(pal::kTeal, false, Hair::kShort, pal::kHair);
  uncle2.hat = Hat::kCap;
  uncle2.hatRamp = pal::kBrick;
  Body youth = Adult(pal::kRed, false, Hair::kSpiky, pal::kHair);
  youth.legs = pal::kBlue;
  Body youth2 = Adult(pal::kOrange, false, Hair::kShort, art::Ramp{pal::kGrey[20], 4});
  youth2.legs = pal::kSlate;
  Body woman = Adult(pal::kPink, true, Hair::kLong, pal::kHair);
  Body woman2 = Adult(pal::kGold, true, Hair::kPonytail, pal::kDarkWood);
  Body woman3 = Adult(pal::kTeal, true, Hair::kBun, art::Ramp{pal::kGrey[22], 4});
  Body grandpa = Adult(pal::kSlate, false, Hair::kBald, pal::kGrey);
  grandpa.beard = art::Ramp{pal::kGrey[6], 4};
  grandpa.legs = pal::kDarkWood;
  grandpa.held = Held::kWand;
  Body grandma = Adult(pal::kBrick, true, Hair::kBun, art::Ramp{pal::kGrey[6], 4});
  grandma.hat = Hat::kHeadscarf;
  grandma.hatRamp = pal::kWhiteCloth;
  Body aunt = Adult(pal::kOrange, true, Hair::kBun, pal::kHair);
  aunt.hat = Hat::kHeadscarf;
  aunt.hatRamp = pal::kRed;
  Body aunt2 = Adult(pal::kGreen, true, Hair::kBob, pal::kDarkWood);
  // Each row names its own base cell, so the order of rows does not matter, but bases must stay 8
  // apart to hold four cells for each facing. The bodies are copied here, so finish changing them
  // above this line.
  const Row rows[] = {{0, wizard},  {8, uncle},    {16, youth}, {24, woman}, {32, grandpa},
                      {40, grandma}, {48, uncle2},  {56, youth2}, {64, woman2}, {72, woman3},
                      {80, aunt},   {88, aunt2},   {96, traveller}};
  for (const Row& r : rows) Person(sheet, r.variant, 4, r.body, false);
  // The travelling wizard is the last block; give him walking cells facing right too.
  for (int k = 0; k < 4; ++k) {
    art::Canvas c(64, 96);
    DrawHumanoid(c, traveller, WalkPose(k / 4.0f, 22, false), 1.5f);
    sheet.Cell(96 + 8 + k) = c;
  }
  return sheet;
}

// The head is large for the body: its radius is 8.9 pixels against legs of 12.6, where an adult
// has 10.9 against 24.65. The arms keep the Body defaults.
Body Child(art::Ramp top, bool skirt, Hair hair, art::Ramp hairRamp) {
  Body b;
  b.scale = 1.05f;
  b.thigh = 6, b.shin = 6, b.torso = 8, b.headR = 8.5f;
  b.top = top;
  b.skirt = skirt;
  b.skirtLen = 8;
  b.skirtFlare = 8;
  b.legs = skirt ? pal::kSkin : pal::kBlue;
  b.hairStyle = hair;
  b.hair = hairRamp;
  return b;
}

// The first two children walk and take 16 cells each, from 0 and 16. The other four only idle and
// take 8 each, from 32 to 63, and the dog follows at 64.
Sheet Children() {
  Sheet sheet(204);
  Person(sheet, 0, 8, Child(pal::kPink, true, Hair::kPonytail, pal::kHair), true);
  Person(sheet, 16, 8, Child(pal::kBlue, false, Hair::kSpiky, pal::kDarkWood), true);
  Person(sheet, 32, 4, Child(pal::kGold, true, Hair::kBob, pal::kDarkWood), false);
  Body boy = Child(pal::kGreen, false, Hair::kShort, pal::kHair);
  boy.hat = Hat::kCap;
  boy.hatRamp = pal::kRed;
  Person(sheet, 40, 4, boy, false);
  Person(sheet, 48, 4, Child(pal::kRed, true, Hair::kLong, art::Ramp{pal::kGrey[22], 4}), false);
  Person(sheet, 56, 4, Child(pal::kTeal, true, Hair::kBun, pal::kHair), false);
  for (int k = 0; k < 4; ++k) {  // the dog: idle both ways, then trotting to the right
    art::Canvas idle(64, 64), trot(64, 64);
    Beast(idle, 2.0f, pal::kWood, true, k, false);
    Beast(trot, 2.0f, pal::kWood, true, k, true);
    sheet.Facings(64 + k, 68 + k, idle);
    sheet.Cell(72 + k) = trot;
  }
  return sheet;
}

Sheet Gnomes() {
  Sheet sheet(209);
  // A gnome is a trousered child made smaller, with a shorter cone hat, beard and big nose. The
  // hat's tip stands about 45 pixels above the feet, inside the 64 pixel cell.
  auto gnome = [](art::Ramp tunic, art::Ramp cap, art::Ramp beard) {
    Body b = Child(tunic, false, Hair::kShort, pal::kWhiteCloth);
    b.scale = 0.95f;
    b.headR = 8;
    b.hat = Hat::kWitch;
    b.hatRamp = cap;
    b.hatHeight = 14;
    b.beard = beard;
    b.bigNose = true;
    b.legs = pal::kDarkWood;
    return b;
  };
  Person(sheet, 0, 4, gnome(pal::kBlue, pal::kRed, pal::kWhiteCloth), false);
  Person(sheet, 8, 4, gnome(pal::kGold, pal::kGreen, art::Ramp{pal::kGrey[8], 4}), false);
  Body elder = gnome(pal::kSlate, art::Ramp{static_cast<uint8_t>(pal::kMagic.first + 3), 4}, pal::kWhiteCloth);
  elder.held = Held::kWand;
  Person(sheet, 16, 4, elder, false);
  // Only the elder walks, and only facing right, in the four cells after his idle block at 16-23.
  for (int k = 0; k < 4; ++k) {
    art::Canvas c(64, 64);
    DrawHumanoid(c, elder, WalkPose(k / 4.0f, 20, false), 1.5f);
    sheet.Cell(24 + k) = c;
  }
  return sheet;
}

// Each cat has 8 idle cells, four facing left and then four facing right: the first cat 0-7, the
// second 8-15.
Sheet Cats() {
  Sheet sheet(211);
  const art::Ramp fur[2] = {art::Ramp{pal::kGrey[22], 6}, pal::kOrange};
  for (int v = 0; v < 2; ++v)
    for (int k = 0; k < 4; ++k) {
      art::Canvas c(32, 32);
      Beast(c, 1.2f, fur[v], false, k, false);
      sheet.Facings(v * 8 + k, v * 8 + 4 + k, c);
      // Only the second cat trots, so cells 16-19 need no offset for v.
      if (v == 1) {
        art::Canvas w(32, 32);
        Beast(w, 1.2f, fur[v], false, k, true);
        sheet.Cell(16 + k) = w;
      }
    }
  return sheet;
}

}  // namespace

// The order here only sets the order in which the sheets are written, since each file is named
// from its sheet's own Id.
std::vector<Sheet> DrawTownsfolk() {
  std::vector<Sheet> out;
  out.push_back(Adults());
  out.push_back(Children());
  out.push_back(Gnomes());
  out.push_back(Cats());
  return out;
}

}  // namespace actors_art
