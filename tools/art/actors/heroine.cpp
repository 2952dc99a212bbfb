// The heroine's sheet (BITMAP 200): a small witch with a pointed hat and a staff. Cells 0-159
// face left, 160-319 the same poses facing right. Her clothes use only the costume source
// indices (dress 72-75, hat 76-79, hat band 216-219, staff gem and brooch 160-163), so every
// costume recolours them and nothing else.
//
// Its colour table is the master palette: the game builds its display palette from it.
#include <cmath>
#include <functional>
#include <map>

#include "humanoid.h"
#include "sheets.h"

namespace actors_art {

namespace pal = art::pal;

namespace {

constexpr int kRightOffset = 160;

Body Heroine() {
  Body b;
  b.hairStyle = Hair::kBob;
  b.top = pal::kRobe;
  b.skirt = true;
  b.legs = art::Ramp{pal::kGrey[24], 4};  // dark stockings
  b.shoes = pal::kDarkWood;
  b.hat = Hat::kWitch;
  b.hatRamp = pal::kHat;
  b.band = pal::kRibbon;
  b.held = Held::kStaff;
  b.staffWood = pal::kWood;
  b.staffGem = pal::kStaff;
  b.brooch = pal::kStaff;
  return b;
}

float Wave(int k, int n) { return std::sin(k * 2 * 3.14159265f / n); }

Pose Stand(int k) {
  Pose p;
  p.shift.y = Wave(k, 8) > 0.3f ? 0.0f : -0.0f;
  p.frontArm = 28;
  p.frontFore = 70;
  p.backArm = -8;
  p.backFore = -2;
  p.heldAngle = 4;
  p.hatTilt = 1 + Wave(k, 8) * 1.5f;
  p.headTilt = Wave(k, 8) * 2;
  p.squat = 0.04f * (1 + Wave(k, 8));
  if (k == 5) p.eyes = Eyes::kClosed;  // a blink in the breathing loop
  return p;
}

Pose Crouch(float depth) {
  Pose p;
  p.squat = depth;
  p.lean = 12 * depth;
  p.frontArm = 20;
  p.frontFore = 60;
  p.backArm = 10;
  p.backFore = 40;
  p.heldAngle = 35;
  p.skirtSwing = 3;
  return p;
}

Pose Air(float rise, int k) {
  Pose p;
  // Rising tucks the legs and raises the staff; falling lets the legs dangle and the hat lift.
  p.frontThigh = rise > 0 ? 35 : 10 + k * 4;
  p.frontShin = rise > 0 ? -15 : 5;
  p.backThigh = rise > 0 ? -10 : -15 - k * 3;
  p.backShin = rise > 0 ? -40 : -10;
  p.frontArm = rise > 0 ? 150 : 110 + k * 8;
  p.frontFore = rise > 0 ? 160 : 120;
  p.backArm = rise > 0 ? -30 : -120 - k * 8;
  p.backFore = rise > 0 ? -10 : -140;
  p.heldAngle = rise > 0 ? 10 : 40;
  p.hatLift = rise > 0 ? 0 : 1.5f + k;
  p.hatTilt = rise > 0 ? 6 : -2;
  p.skirtSwing = rise > 0 ? 6 : -6;
  p.mouth = rise > 0 ? Mouth::kSmile : Mouth::kOpen;
  return p;
}

Pose Cast(float armAngle, float staffAngle, float glow) {
  Pose p;
  p.frontArm = armAngle;
  p.frontFore = armAngle + 5;
  p.backArm = -20;
  p.backFore = 10;
  p.heldAngle = staffAngle;
  p.glow = glow;
  p.lean = 4;
  p.frontThigh = 12;
  p.backThigh = -12;
  p.frontShin = 12;
  p.backShin = -12;
  p.mouth = Mouth::kOpen;
  p.eyes = Eyes::kAngry;
  return p;
}

Pose Lying(int k, bool asleep) {
  Pose p;
  p.rotate = -90;  // on her back, head toward the back
  p.shift = {-6, 0};
  p.frontThigh = 8;
  p.backThigh = -4;
  p.frontArm = 40;
  p.frontFore = 60;
  p.backArm = -30;
  p.heldInFront = false;
  p.heldAngle = 90;
  p.eyes = asleep ? Eyes::kClosed : Eyes::kHurt;
  p.mouth = asleep ? Mouth::kSmall : Mouth::kOpen;
  p.hatLift = 3;
  p.hatTilt = 2 + k;
  return p;
}

Pose Cheer(float up, int k) {
  Pose p;
  p.frontArm = 120 + 40 * up;
  p.frontFore = 150 + 30 * up;
  p.backArm = -100 - 50 * up;
  p.backFore = -150;
  p.heldAngle = 10 - 20 * up;
  p.shift.y = -6 * up;
  p.frontThigh = 20 * up;
  p.frontShin = -20 * up;
  p.eyes = Eyes::kHappy;
  p.mouth = Mouth::kOpen;
  p.sparkle = k % 2 == 0 && up > 0.5f;
  p.hatLift = 2 * up;
  return p;
}

// Every cell the game shows, by frame number (left-facing numbering).
std::map<int, Pose> Frames() {
  std::map<int, Pose> f;
  for (int k = 0; k < 8; ++k) f[k] = Stand(k);
  for (int k = 0; k < 8; ++k) f[8 + k] = WalkPose(k / 8.0f, 28, false);
  {  // skidding: leaning back, the front foot braced ahead
    for (int k = 0; k < 2; ++k) {
      Pose p;
      p.lean = -16;
      p.frontThigh = 35;
      p.frontShin = 40;
      p.backThigh = -15;
      p.backShin = -30;
      p.frontArm = 80 + k * 10;
      p.frontFore = 120;
      p.backArm = -70 - k * 10;
      p.backFore = -100;
      p.heldAngle = 50;
      p.squat = 0.2f;
      p.eyes = Eyes::kWide;
      p.mouth = Mouth::kOpen;
      p.skirtSwing = -4;
      f[16 + k] = p;
    }
  }
  f[18] = Air(-1, 0);
  f[19] = Air(-1, 1);
  for (int k = 0; k < 4; ++k) {
    Pose p = Air(1, k);
    p.skirtSwing += k;
    p.hatTilt += k;
    f[20 + k] = p;
  }
  for (int k = 0; k < 6; ++k) f[24 + k] = WalkPose(k / 6.0f, 42, true);
  for (int k = 0; k < 2; ++k) {  // sliding on her knees after a skid
    Pose p = Crouch(0.9f);
    p.lean = -8;
    p.frontThigh = 60;
    p.frontShin = 80;
    p.backThigh = -40;
    p.hatTilt = 3 + 3 * k;
    p.eyes = Eyes::kWide;
    p.mouth = Mouth::kOpen;
    f[30 + k] = p;
  }
  f[32] = Crouch(0.45f);
  {
    Pose p;  // turning: facing the viewer for a moment
    p.lookBack = true;
    p.frontArm = 30;
    p.backArm = -30;
    p.frontFore = 40;
    p.backFore = -40;
    p.heldAngle = 0;
    p.mouth = Mouth::kSmall;
    f[34] = p;
  }
  {
    Pose p = Crouch(0.6f);  // wind-up before a jump
    p.frontArm = -40;
    p.backArm = -60;
    p.frontFore = -20;
    p.backFore = -30;
    p.heldAngle = 70;
    f[35] = p;
  }
  {
    Pose p = Air(1, 0);  // apex
    p.frontThigh = 20;
    p.frontShin = 0;
    p.backThigh = -5;
    p.backShin = -20;
    p.frontArm = 100;
    p.backArm = -90;
    p.frontFore = 100;
    p.backFore = -90;
    p.hatLift = 1;
    f[36] = p;
  }
  f[37] = Crouch(1.0f);
  f[38] = Crouch(1.0f);
  f[38].eyes = Eyes::kClosed;
  // Magic: raising the staff, thrusting it, holding it out; up and down variants.
  f[40] = Cast(60, 30, 0.2f);
  f[41] = Cast(110, 10, 0.4f);
  f[42] = Cast(40, 70, 0.3f);
  f[43] = Cast(85, 85, 0.6f);
  f[44] = Cast(95, 90, 1.0f);
  f[45] = Cast(95, 90, 0.7f);
  f[46] = Cast(45, 140, 1.0f);
  f[47] = Cast(45, 140, 0.7f);
  f[68] = Cast(160, 10, 1.0f);
  f[69] = Cast(160, 10, 0.7f);
  for (int k = 0; k < 4; ++k) {
    f[56 + k] = Cast(150, 5, 0.25f + 0.15f * k);
    f[56 + k].eyes = Eyes::kClosed;
    f[56 + k].mouth = Mouth::kSmall;
    f[56 + k].hatTilt = 2 + Wave(k, 4) * 2;
    f[60 + k] = Cast(155, 5, k % 2 ? 1.0f : 0.8f);
    f[60 + k].sparkle = k % 2 == 0;
    f[60 + k].hatTilt = 5 + Wave(k, 4) * 3;
    f[60 + k].skirtSwing = Wave(k, 4) * 3;
  }
  // Knocked out: the hit, the tumble through the air, lying on the ground.
  for (int k = 0; k < 2; ++k) {
    Pose p;
    p.lean = -20 - 10 * k;
    p.frontArm = -60;
    p.backArm = -100;
    p.frontFore = -80;
    p.backFore = -120;
    p.frontThigh = 20;
    p.backThigh = -10;
    p.heldAngle = -40;
    p.eyes = Eyes::kHurt;
    p.mouth = Mouth::kOpen;
    p.hatLift = 2 + 2 * k;
    p.hatTilt = -4;
    f[48 + k] = p;
    Pose air = p;
    air.rotate = -30 - 50 * k;
    air.shift = {0, -10};
    air.frontThigh = 40;
    air.backThigh = 20;
    f[50 + k] = air;
    f[52 + k] = Lying(k, false);
  }
  for (int k = 0; k < 2; ++k) {  // the wind spirit's boost: arms up, the dress flying
    Pose p = Air(1, 2);
    p.frontArm = 170;
    p.backArm = -170;
    p.frontFore = 175;
    p.backFore = -175;
    p.heldAngle = 0;
    p.skirtSwing = 10 + 4 * k;
    p.hatTilt = 8 + 3 * k;
    p.frontThigh = 5;
    p.backThigh = -5;
    p.frontShin = 5;
    p.backShin = -5;
    p.eyes = Eyes::kHappy;
    p.sparkle = k == 0;
    f[54 + k] = p;
  }
  // After a long dash: catching her breath and wiping her brow.
  f[64] = Stand(0);
  for (int k = 0; k < 3; ++k) {
    Pose p = Stand(k);
    p.lean = 10 + 4 * k;
    p.squat = 0.15f;
    p.frontArm = 150 - 20 * k;
    p.frontFore = 200 - 15 * k;
    p.eyes = Eyes::kClosed;
    p.mouth = Mouth::kOpen;
    f[65 + k] = p;
  }
  // Idle: looking about, then tapping her foot.
  f[70] = Stand(0);
  for (int k = 0; k < 4; ++k) {
    Pose p = Stand(k);
    p.lookBack = k % 2 == 0;
    p.frontThigh = k == 2 ? 15 : 0;
    p.frontShin = k == 2 ? -5 : 0;
    p.mouth = Mouth::kSmall;
    f[71 + k] = p;
  }
  // Idle: sitting down and dozing off.
  for (int k = 0; k < 5; ++k) {
    Pose p = Crouch(k == 0 ? 0.6f : 1.0f);
    p.lean = k == 0 ? 10 : 18 + 4 * (k % 2);
    p.frontArm = 20;
    p.frontFore = 20;
    p.heldInFront = false;
    p.heldAngle = -20;
    p.headTilt = k >= 2 ? 12 + 3 * (k - 2) : 0;
    p.eyes = k >= 2 ? Eyes::kClosed : Eyes::kOpen;
    p.mouth = k == 3 ? Mouth::kOpen : Mouth::kSmall;
    p.hatTilt = 2 + k;
    f[75 + k] = p;
  }
  // Idle after a slide: stamping the dust off.
  for (int k = 0; k < 4; ++k) {
    Pose p = Stand(k);
    const bool up = k == 1 || k == 3;
    p.frontThigh = up ? 30 : 0;
    p.frontShin = up ? 0 : 0;
    p.lean = -3;
    p.frontArm = -20;
    p.frontFore = 60;
    p.eyes = up ? Eyes::kAngry : Eyes::kOpen;
    p.mouth = Mouth::kFrown;
    f[80 + k] = p;
  }
  // Boss defeated: waving the staff, then the cheer.
  for (int k = 0; k < 3; ++k) {
    f[96 + k] = Cheer(0.3f, k);
    f[96 + k].frontArm = 130 + 20 * k;
    f[96 + k].heldAngle = -20 + 25 * k;
  }
  for (int k = 0; k < 5; ++k) f[99 + k] = Cheer(k < 3 ? k / 2.0f : 1.0f - (k - 3) * 0.4f, k);
  // Stage clear: hopping on the spot.
  {
    const float ups[4] = {0.0f, 0.6f, 1.0f, 0.3f};
    for (int k = 0; k < 4; ++k) {
      Pose p = ups[k] == 0 ? Crouch(0.4f) : Cheer(ups[k], k);
      p.eyes = Eyes::kHappy;
      f[104 + k] = p;
    }
  }
  // Explaining: one hand raised, the staff held aside.
  for (int k = 0; k < 4; ++k) {
    Pose p = Stand(k);
    p.backArm = -150 + 10 * (k % 2);
    p.backFore = -170;
    p.heldAngle = -10;
    p.mouth = k % 2 ? Mouth::kOpen : Mouth::kSmile;
    p.eyes = k == 3 ? Eyes::kClosed : Eyes::kOpen;
    p.headTilt = k >= 2 ? -5 : 0;
    f[108 + k] = p;
  }
  // Going to bed at the inn, and asleep.
  f[112] = Crouch(0.8f);
  f[112].eyes = Eyes::kClosed;
  f[113] = Lying(0, true);
  f[113].rotate = -50;
  f[113].shift = {-4, -4};
  f[114] = Lying(0, true);
  for (int k = 0; k < 3; ++k) {
    f[115 + k] = Lying(0, true);
    f[115 + k].squat = 0.02f * k;
    f[115 + k].mouth = k == 1 ? Mouth::kOpen : Mouth::kSmall;
  }
  // Stage-clear pose 0: a spin, then a victory pose and a wink.
  for (int k = 0; k < 4; ++k) {
    Pose p = Cheer(0.4f, k);
    p.lookBack = k % 2 == 1;
    p.skirtSwing = 8 * Wave(k, 4);
    p.hatTilt = 6;
    f[119 + k] = p;
  }
  f[123] = Cheer(1.0f, 0);
  f[123].shift.y = 0;
  f[124] = f[123];
  f[124].sparkle = false;
  f[125] = f[123];
  f[125].eyes = Eyes::kClosed;
  f[125].mouth = Mouth::kGrin;
  // Stage-clear pose 2: twirling the staff with magic.
  for (int k = 0; k < 10; ++k) {
    Pose p = Cast(90 + 20 * Wave(k, 10), k * 36.0f, 0.6f + 0.4f * (k % 2));
    p.eyes = Eyes::kHappy;
    p.mouth = Mouth::kOpen;
    p.sparkle = k % 3 == 0;
    p.skirtSwing = 5 * Wave(k, 5);
    f[128 + k] = p;
  }
  // Stage-clear pose 1: a bow, then straightening with the staff raised.
  for (int k = 0; k < 6; ++k) {
    const float bow = k < 4 ? k / 3.0f : 1.0f - (k - 3) / 2.0f;
    Pose p = Stand(k);
    p.lean = 35 * bow;
    p.frontArm = 30 + 30 * bow;
    p.backArm = -40;
    p.eyes = bow > 0.5f ? Eyes::kClosed : Eyes::kHappy;
    p.hatTilt = 4 * bow;
    p.hatLift = k == 3 ? 3 : 0;
    f[138 + k] = p;
  }
  // Stage-clear pose 3: a jump with a spin, landing in a pose.
  for (int k = 0; k < 6; ++k) {
    Pose p = Cheer(k < 3 ? 1.0f : 0.5f, k);
    p.rotate = k < 3 ? -20.0f * k : 0.0f;
    p.shift.y = k < 3 ? -6.0f - 2 * k : 0.0f;
    p.skirtSwing = 6;
    f[144 + k] = p;
  }
  return f;
}

}  // namespace

Sheet DrawHeroine() {
  Sheet sheet(200);
  const Body body = Heroine();
  for (const auto& [frame, pose] : Frames()) {
    art::Canvas picture(64, 64);
    DrawHumanoid(picture, body, pose, 1.5f);
    sheet.Facings(frame, frame + kRightOffset, picture);
  }
  return sheet;
}

}  // namespace actors_art
