// A small person drawn from a pose: the heroine, the townsfolk, the goblins and the witches
// share it and differ by their body (sizes, clothes, hat, hair) and by the poses they take.
#pragma once
#include <optional>

#include "figure.h"

namespace actors_art {

enum class Hat { kNone, kWitch, kCap, kHood, kHeadscarf, kCrown };
enum class Hair { kShort, kBob, kPonytail, kLong, kBun, kBald, kSpiky };
enum class Eyes { kOpen, kClosed, kHappy, kWide, kHurt, kAngry };
enum class Mouth { kNone, kSmile, kOpen, kSmall, kFrown, kGrin };
enum class Held { kNone, kStaff, kWand, kBomb };

struct Body {
  float scale = 1.0f;
  float thigh = 7, shin = 7, torso = 9, headR = 8.5f, armUpper = 6, armFore = 6;
  float shoulderW = 4, hipW = 2.5f, limbR = 1.8f;
  art::Ramp skin = art::pal::kSkin;
  art::Ramp hair = art::pal::kHair;
  Hair hairStyle = Hair::kBob;
  art::Ramp top = art::pal::kRobe;
  bool skirt = true;  // a dress or robe from the waist down; else trousers
  float skirtLen = 10, skirtFlare = 9;
  art::Ramp legs = art::pal::kSkin;
  art::Ramp shoes = art::pal::kDarkWood;
  Hat hat = Hat::kNone;
  art::Ramp hatRamp = art::pal::kHat;
  std::optional<art::Ramp> band;  // a band round the hat
  float hatHeight = 18;
  std::optional<art::Ramp> beard;
  bool pointedEars = false;
  bool bigNose = false;
  Held held = Held::kNone;
  art::Ramp staffWood = art::pal::kWood;
  art::Ramp staffGem = art::pal::kStaff;  // 160, 161, 163 with 162 the glint
  std::optional<art::Ramp> cape;
  std::optional<art::Ramp> brooch;
  uint8_t eyeColour = art::pal::kEyeDark;
};

struct Pose {
  Vec shift{0, 0};      // the whole figure, pixels
  float rotate = 0;     // whole figure about the hips, degrees (lying down, tumbling)
  float lean = 0;       // upper body forward, degrees
  float squat = 0;      // 0 standing .. 1 deep crouch
  float frontThigh = 0, frontShin = 0, backThigh = 0, backShin = 0;  // from hanging down
  float frontArm = 10, frontFore = 20, backArm = -10, backFore = 10;
  float heldAngle = 15;  // the staff, from pointing up, forward positive
  bool heldInFront = true;
  float headTilt = 0;
  float hatTilt = 0;     // extra droop of the hat's tip backward
  float hatLift = 0;     // the hat rising off the head (falls, jumps)
  float skirtSwing = 0;  // the hem pushed back (positive) or forward
  bool lookBack = false; // head turned toward the viewer's left
  Eyes eyes = Eyes::kOpen;
  Mouth mouth = Mouth::kSmile;
  bool blush = false;
  float glow = 0;        // magic at the staff's head, 0 .. 1
  bool sparkle = false;  // a star by the staff
};

// Draws `body` in `pose`, facing right, with its feet at the bottom centre of `cell`
// (`footY` rows above the bottom).
void DrawHumanoid(art::Canvas& cell, const Body& body, const Pose& pose, float footY = 1);

// A walking pose for phase 0 .. 1 of a stride; `run` leans and lifts the knees.
Pose WalkPose(float phase, float stride, bool run);

}  // namespace actors_art
