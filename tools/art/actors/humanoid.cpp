/*
 * Draws one small figure from a Body, which says how it is built and dressed, and a Pose, which
 * says how it stands. DrawHumanoid works out the joints as a chain from hip to waist, neck and
 * head, then paints the parts over one another from back to front, so the order of its calls is
 * the depth order. One Painter passes through the drawing helpers and its outlined flag carries
 * over from call to call, so a helper that clears the flag sets it again before returning.
 * WalkPose only fills in a Pose and draws nothing.
 */
#include "humanoid.h"

#include <cmath>

namespace actors_art {

namespace pal = art::pal;

namespace {

Paint R(art::Ramp r) { return Paint{r}; }

// A bomb returns early, so the sparkle shows only with a staff or wand, and the glow only with a
// staff.
void DrawHeld(Painter& p, const Body& b, const Pose& pose, Vec hand) {
  const float s = b.scale;
  if (b.held == Held::kNone) return;
  if (b.held == Held::kBomb) {
    p.Circle(hand + Vec{2 * s, -3 * s}, 4.5f * s, R(art::Ramp{40, 20}));
    p.Stroke(hand + Vec{3 * s, -7 * s}, hand + Vec{5 * s, -10 * s}, pal::kFire[2]);
    return;
  }
  // The hand grips the shaft 38% of the way up: at scale 1 a staff is 30 long, with 18.6 above the
  // hand and 11.4 below.
  const float len = (b.held == Held::kStaff ? 30.0f : 14.0f) * s;
  const float a = (180.0f - pose.heldAngle);  // Limb() measures from pointing down
  const Vec top = Limb(hand, a, len * 0.62f);
  const Vec bottom = Limb(hand, a + 180.0f, len * 0.38f);
  p.Capsule(bottom, top, 1.1f * s, R(b.staffWood));
  if (b.held == Held::kStaff) {
    // The head of the staff: a ring of the staff colour around the gem.
    const Vec head = Limb(top, a, 2.5f * s);
    p.Circle(head, 3.6f * s, Paint{art::Ramp{b.staffGem.first, 2}});
    p.outlined = false;
    p.Circle(head, 1.8f * s, Paint::Flat(b.staffGem.Dark()));
    p.Dot(head + Vec{-0.8f, -0.8f}, b.staffGem[2]);
    p.outlined = true;
    if (pose.glow > 0) {
      const float g = pose.glow;
      p.outlined = false;
      for (int k = 0; k < 8; ++k) {
        // Eight dots sit 45 degrees apart in two alternating colours. As glow goes from 0 to 1 the
        // ring widens from 4 to 8 scaled pixels and turns by 30 degrees, so animating glow alone
        // makes it spin outward.
        const float ang = k * 45.0f + g * 30.0f;
        const Vec d = Limb(head, ang, (4.0f + 4.0f * g) * s);
        p.Dot(d, k % 2 ? pal::kMagic[1] : pal::kGlow[0]);
      }
      p.Circle(head, 1.2f * s + 1.5f * g, Paint::Flat(pal::kMagic[0]));
      p.outlined = true;
    }
  } else {
    p.Dot(top, pal::kSpark[0]);
  }
  if (pose.sparkle) {
    const Vec st = Limb(top, a, 7 * s);
    p.outlined = false;
    p.Stroke(st + Vec{-3, 0}, st + Vec{3, 0}, pal::kCharm[0]);
    p.Stroke(st + Vec{0, -3}, st + Vec{0, 3}, pal::kCharm[0]);
    p.Dot(st, 1);
    p.outlined = true;
  }
}

// The beard and nose go on last, so a beard lies over the mouth. dir is 1 facing right and -1
// facing left, and mirrors the placing of the features about the head's centre. Offsets without
// the scale factor are fixed pixels and do not grow with the body.
void DrawFace(Painter& p, const Body& b, const Pose& pose, Vec head, float dir) {
  const float s = b.scale;
  p.outlined = false;
  const Vec eye = head + Vec{dir * 3.2f * s, 0.5f * s};
  const Vec eye2 = head + Vec{dir * -2.0f * s, 0.5f * s};
  auto one = [&](Vec e) {
    switch (pose.eyes) {
      case Eyes::kOpen:
        p.Stroke(e, e + Vec{0, 2 * s}, b.eyeColour);
        p.Dot(e + Vec{dir * 1.0f, 0}, pal::kEyeWhite);
        break;
      case Eyes::kWide:
        p.Ellipse(e + Vec{0, 1}, 1.4f * s, 1.8f * s, Paint::Flat(pal::kEyeWhite));
        p.Stroke(e + Vec{0, 0.5f}, e + Vec{0, 2 * s}, b.eyeColour);
        break;
      case Eyes::kClosed: p.Stroke(e + Vec{-1.2f, 1.5f}, e + Vec{1.2f, 1.5f}, b.eyeColour); break;
      case Eyes::kHappy:
        p.Stroke(e + Vec{-1.5f, 2}, e + Vec{0, 0.5f}, b.eyeColour);
        p.Stroke(e + Vec{0, 0.5f}, e + Vec{1.5f, 2}, b.eyeColour);
        break;
      case Eyes::kHurt:
        p.Stroke(e + Vec{-1.5f, -0.5f}, e + Vec{1.5f, 2.5f}, b.eyeColour);
        p.Stroke(e + Vec{-1.5f, 2.5f}, e + Vec{1.5f, -0.5f}, b.eyeColour);
        break;
      case Eyes::kAngry:
        p.Stroke(e, e + Vec{0, 2 * s}, b.eyeColour);
        p.Stroke(e + Vec{-1.5f * dir, -1.5f}, e + Vec{1.5f * dir, -0.5f}, b.eyeColour);
        break;
    }
  };
  one(eye);
  // With the head turned back, only the eye nearer the front edge of the face is drawn.
  if (!pose.lookBack) one(eye2);
  if (pose.blush) p.Dot(eye + Vec{dir * -1.0f, 3.5f * s}, pal::kBlush);
  const Vec m = head + Vec{dir * 2.5f * s, 4.5f * s};
  switch (pose.mouth) {
    case Mouth::kNone: break;
    case Mouth::kSmile: p.Stroke(m + Vec{-1, 0}, m + Vec{1, 0}, pal::kMouth); break;
    case Mouth::kSmall: p.Dot(m, pal::kMouth); break;
    case Mouth::kFrown: p.Stroke(m + Vec{-1, 1}, m + Vec{1, 0}, pal::kMouth); break;
    case Mouth::kOpen: p.Ellipse(m + Vec{0, 0.5f}, 1.3f * s, 1.5f * s, Paint::Flat(pal::kMouth)); break;
    case Mouth::kGrin:
      p.Stroke(m + Vec{-2, 0}, m + Vec{2, 0}, pal::kMouth);
      p.Dot(m + Vec{0, 1}, pal::kMouth);
      break;
  }
  if (b.beard) {
    p.outlined = true;
    p.Poly({head + Vec{dir * -1 * s, 3 * s}, head + Vec{dir * 7 * s, 2 * s},
            head + Vec{dir * 3 * s, 13 * s}},
           R(*b.beard));
  }
  if (b.bigNose) {
    p.outlined = true;
    p.Circle(head + Vec{dir * 7.5f * s, 2.5f * s}, 2.2f * s, R(b.skin));
  }
  p.outlined = true;
}

// The hat is built in a frame of its own: up follows the head's tilt and side is at right angles
// to it, so the same offsets serve at any tilt. With no tilt, up is (0, -1) and side is (1, 0),
// the viewer's right. The brim sits 0.55 of the head's radius above its centre, and hatLift raises
// it from there in unscaled pixels.
void DrawHat(Painter& p, const Body& b, const Pose& pose, Vec head, float tilt) {
  const float s = b.scale;
  const float r = b.headR * s;
  const Vec up = Limb({0, 0}, 180 + tilt, 1);
  const Vec side{-up.y, up.x};  // toward the back of the head is -side... keep symmetric
  const Vec base = head + up * (r * 0.55f + pose.hatLift);
  switch (b.hat) {
    case Hat::kNone: break;
    case Hat::kWitch: {
      const float h = b.hatHeight * s;
      // The tip moves by the full droop and the middle by 0.3 of it, which bends the cone. At
      // scale 1 with hatTilt 4, the tip shifts 10 pixels and the middle 3.
      const float droop = 6 * s + pose.hatTilt;
      // Cone from the brim, its tip bent backward.
      const Vec mid = base + up * (h * 0.55f) + side * (-droop * 0.3f);
      const Vec tip = base + up * h + side * (-droop);
      p.Poly({base + side * (-r * 0.85f), base + side * (r * 0.85f), mid + side * (r * 0.35f),
              tip, mid + side * (-r * 0.3f)},
             R(b.hatRamp));
      if (b.band) p.Capsule(base + side * (-r * 0.8f) + up * 2.0f, base + side * (r * 0.8f) + up * 2.0f,
                            1.3f * s, R(*b.band));
      // The brim goes on last, over the cone's lower edge.
      p.Ellipse(base, r * 1.55f, 2.3f * s, R(b.hatRamp), tilt);
      break;
    }
    case Hat::kCap:
      p.Ellipse(base + up * 1.5f, r * 0.95f, r * 0.55f, R(b.hatRamp), tilt);
      p.Ellipse(base + side * (r * 0.9f), r * 0.5f, 1.2f * s, R(b.hatRamp), tilt);
      break;
    case Hat::kHood:
      p.Poly({base + side * (-r * 1.1f) + up * -r, base + side * (-r * 0.9f) + up * r * 0.7f,
              base + up * (r * 1.2f) + side * (-r * 0.4f), base + side * (r * 0.6f) + up * r * 0.8f},
             R(b.hatRamp));
      break;
    case Hat::kHeadscarf:
      p.Ellipse(base + up * 1.0f, r * 1.0f, r * 0.6f, R(b.hatRamp), tilt);
      p.Capsule(base + side * (-r * 0.9f), base + side * (-r * 1.4f) + up * -r * 0.6f, 1.5f * s, R(b.hatRamp));
      break;
    case Hat::kCrown:
      p.Poly({base + side * (-r * 0.7f), base + side * (r * 0.7f), base + side * (r * 0.8f) + up * 6.0f * s,
              base + side * (r * 0.3f) + up * 3.0f * s, base + up * 7.0f * s,
              base + side * (-r * 0.3f) + up * 3.0f * s, base + side * (-r * 0.8f) + up * 6.0f * s},
             R(pal::kGold));
      break;
  }
}

}  // namespace

void DrawHumanoid(art::Canvas& cell, const Body& b, const Pose& pose, float footY) {
  Painter p(cell);
  const float s = b.scale;
  // Figure space: the feet's centre at (0, 0), y down. The legs fold with the squat.
  const float legLen = (b.thigh + b.shin) * s;
  // The drop has to match the fold of the knees below. At a full squat the default 14 pixel leg
  // lowers the hip by 6.3, while thigh and shin at 55 degrees still reach 14 * cos 55, about 8.0,
  // so the feet end within a pixel of the ground. Change 0.45 and 55 together.
  const float squatDrop = pose.squat * legLen * 0.45f;
  const Vec hip{0, -legLen + squatDrop};
  // Rotation turns the figure about the hip. The hip is also added to the target position, so with
  // no rotation or shift the feet's centre lands footY rows above the bottom centre of the cell.
  p.place.pivot = hip;
  p.place.at = Vec{cell.Width() / 2.0f, cell.Height() - footY} + hip + pose.shift;
  p.place.angle = pose.rotate;

  const float knee = pose.squat * 55.0f;
  // Both angles count from straight down, so a straight leg has equal thigh and shin angles; the
  // squat adds to one and takes from the other to fold the knee. Without a skirt the thigh takes
  // the top's ramp, and b.legs colours only the shin.
  auto leg = [&](float thighA, float shinA, float side) {
    const Vec h = hip + Vec{side * b.hipW * s, 0};
    const Vec k = Limb(h, thighA + knee, b.thigh * s);
    const Vec f = Limb(k, shinA - knee, b.shin * s);
    p.Capsule(h, k, b.limbR * s * 1.1f, b.limbR * s, R(b.skirt ? b.legs : b.top));
    p.Capsule(k, f, b.limbR * s, b.limbR * s * 0.9f, R(b.legs));
    p.Ellipse(f + Vec{1.2f * s, -0.6f * s}, 2.6f * s, 1.7f * s, R(b.shoes));
  };

  // The upper body turns about the hip by the lean.
  const Vec waist = Limb(hip, 180 + pose.lean, 1.5f * s);
  const Vec neck = Limb(waist, 180 + pose.lean, b.torso * s);
  // headTilt adds to the lean, and DrawHat is given the same sum so that the hat stays on the line
  // from neck to head.
  const Vec head = Limb(neck, 180 + pose.lean + pose.headTilt, b.headR * s * 0.95f);
  const float dir = pose.lookBack ? -1.0f : 1.0f;
  const Vec shoulderF = neck + Vec{0.8f * s, 1.5f * s};
  const Vec shoulderB = neck + Vec{-0.8f * s, 1.5f * s};
  auto arm = [&](Vec sh, float upper, float fore, bool front) {
    const Vec el = Limb(sh, upper, b.armUpper * s);
    const Vec hand = Limb(el, fore, b.armFore * s);
    p.Capsule(sh, el, b.limbR * s, R(b.cape && !front ? *b.cape : b.top));
    p.Capsule(el, hand, b.limbR * s * 0.95f, R(b.top));
    p.Circle(hand, b.limbR * s * 1.05f, R(b.skin));
    return hand;
  };
  // The hands are found with the same sums as in arm(). A change to one must be made in the other,
  // or the held thing parts from the hand.
  const Vec handB = Limb(Limb(shoulderB, pose.backArm, b.armUpper * s), pose.backFore, b.armFore * s);
  const Vec handF = Limb(Limb(shoulderF, pose.frontArm, b.armUpper * s), pose.frontFore, b.armFore * s);

  // Back to front: cape, hair behind, back arm, back leg, staff behind, body, front leg,
  // head, hat, front arm, staff in front.
  if (b.cape) {
    const float sw = pose.skirtSwing * 0.8f;
    p.Poly({neck + Vec{-2 * s, 0}, neck + Vec{2 * s, 0}, hip + Vec{-1 * s, 6 * s},
            hip + Vec{(-6 - sw) * s, 7 * s}},
           R(*b.cape));
  }
  const float hr = b.headR * s;
  // Hair that hangs behind goes on now, so that the body and head cover part of it; the second
  // switch below adds the hair in front. A style with no case in either switch gets the fringe
  // alone, as kShort does.
  switch (b.hairStyle) {
    case Hair::kLong: p.Capsule(head + Vec{-dir * 3 * s, 0}, head + Vec{-dir * 4 * s, hr * 1.5f}, hr * 0.6f, hr * 0.45f, R(b.hair)); break;
    case Hair::kPonytail: p.Capsule(head + Vec{-dir * hr * 0.8f, -hr * 0.2f}, head + Vec{-dir * hr * 1.6f, hr * 0.9f}, hr * 0.35f, hr * 0.2f, R(b.hair)); break;
    case Hair::kBob: p.Ellipse(head + Vec{-dir * 1.5f * s, 1.5f * s}, hr * 1.05f, hr * 0.95f, R(b.hair)); break;
    case Hair::kBun: p.Circle(head + Vec{-dir * hr * 0.8f, -hr * 0.8f}, hr * 0.45f, R(b.hair)); break;
    default: break;
  }
  arm(shoulderB, pose.backArm, pose.backFore, false);
  // heldInFront chooses the hand as well as the depth: a thing in the back hand is painted here,
  // before the body, and one in the front hand after everything else.
  if (!pose.heldInFront) DrawHeld(p, b, pose, handB);
  leg(pose.backThigh, pose.backShin, -1);
  // Body: the bodice, then the skirt flaring from the waist.
  p.Capsule(waist, neck + Limb({0, 0}, pose.lean, 1.0f * s), b.shoulderW * s * 0.75f, b.shoulderW * s * 0.65f, R(b.top));
  if (b.skirt) {
    // The hem's corners hang 8 degrees to either side, shifted by 0.3 of the lean and by the
    // swing, which acts fully on the back corner and by 0.6 on the front. For a run (lean 14,
    // swing 8) the angles are -20.2 and -1.0 degrees.
    const Vec back = Limb(waist, -pose.lean * 0.3f - 8 - pose.skirtSwing, b.skirtLen * s);
    const Vec front = Limb(waist, -pose.lean * 0.3f + 8 - pose.skirtSwing * 0.6f, b.skirtLen * s);
    const float f = b.skirtFlare * s;
    p.Poly({waist + Vec{-3.2f * s, 0}, waist + Vec{3.2f * s, 0}, front + Vec{f * 0.55f, 0},
            Vec{(front.x + back.x) / 2, std::max(front.y, back.y) + 1.0f * s},
            back + Vec{-f * 0.55f, 0}},
           R(b.top));
  } else {
    p.Capsule(waist, hip, b.shoulderW * s * 0.65f, R(b.top));
  }
  if (b.brooch) p.Circle(neck + Vec{1.0f * s, 2.2f * s}, 1.3f * s, Paint{art::Ramp{b.brooch->first, 2}});
  leg(pose.frontThigh, pose.frontShin, 1);
  // Head.
  p.Circle(head, hr, R(b.skin));
  if (b.pointedEars)
    p.Poly({head + Vec{-dir * hr * 0.5f, -1}, head + Vec{-dir * hr * 1.7f, -hr * 0.6f},
            head + Vec{-dir * hr * 0.4f, hr * 0.4f}},
           R(b.skin));
  switch (b.hairStyle) {
    case Hair::kBald: break;
    case Hair::kSpiky:
      p.Poly({head + Vec{-hr, 0}, head + Vec{-hr * 0.6f, -hr * 1.3f}, head + Vec{0, -hr * 0.8f},
              head + Vec{hr * 0.5f, -hr * 1.4f}, head + Vec{hr, -hr * 0.2f}},
             R(b.hair));
      break;
    default:
      // Fringe over the forehead and the back of the head.
      p.Poly({head + Vec{-dir * hr * 1.05f, hr * 0.35f}, head + Vec{-dir * hr * 0.9f, -hr * 0.75f},
              head + Vec{0, -hr * 1.05f}, head + Vec{dir * hr * 0.85f, -hr * 0.75f},
              head + Vec{dir * hr * 1.0f, -hr * 0.35f}, head + Vec{dir * hr * 0.3f, -hr * 0.55f},
              head + Vec{-dir * hr * 0.3f, -hr * 0.1f}},
             R(b.hair));
      break;
  }
  DrawFace(p, b, pose, head, dir);
  DrawHat(p, b, pose, head, pose.lean + pose.headTilt);
  arm(shoulderF, pose.frontArm, pose.frontFore, true);
  if (pose.heldInFront) DrawHeld(p, b, pose, handF);
}

// One sine wave drives the limbs, so phase 0 and phase 1 give the same pose. stride is the largest
// thigh angle in degrees, and each arm swings against the leg on its own side at 0.8 of that.
// Fields not set here, such as the eyes and mouth, keep their Pose defaults for the caller to
// change afterwards.
Pose WalkPose(float phase, float stride, bool run) {
  Pose p;
  const float a = phase * 2 * 3.14159265f;
  const float sw = std::sin(a);
  p.frontThigh = sw * stride;
  p.backThigh = -sw * stride;
  // The knee bends on the leg that swings forward.
  p.frontShin = p.frontThigh - (sw > 0 ? sw * stride * (run ? 1.4f : 0.8f) : 0);
  p.backShin = p.backThigh - (sw < 0 ? -sw * stride * (run ? 1.4f : 0.8f) : 0);
  p.frontArm = -sw * stride * 0.8f;
  p.backArm = sw * stride * 0.8f;
  p.frontFore = p.frontArm + (run ? 70 : 25);
  p.backFore = p.backArm + (run ? 70 : 20);
  // y runs down, so the body is highest as the legs pass each other, at phases 0 and 0.5, and
  // lowest at full stride.
  p.shift.y = -std::fabs(std::cos(a)) * (run ? 2.0f : 1.0f);
  p.lean = run ? 14 : 3;
  p.skirtSwing = run ? 8 : 2 * std::fabs(sw);
  p.hatTilt = run ? 4 : 1;
  p.heldAngle = run ? 60 : 20;
  return p;
}

}  // namespace actors_art
