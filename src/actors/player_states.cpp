// The heroine's special states (knock-out, pit, sleep, scripted poses, idles, the stage-clear and
// boss-defeated poses) and the choice of her animation.
#include <cstdlib>

#include "actors/companion.h"
#include "actors/player_anims.h"
#include "actors/player_internal.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/effect.h"

namespace hero {

namespace {

// Runs the heroine's special states and chooses her animation in ordinary play. RunState
// dispatches on her state: a handler that returns true ends the step there, while the idles and
// the opening waits of the two victory poses return false so that ordinary movement goes on.
// subState and stateTimer hold the progress within a state, and their meaning changes with it.
// posingCompanion is the spirit that joins the stage-clear pose. SelectAnimation takes the first
// match in the order magic, air, motion, ground.
bool FrameRanOut(const Player& p, int32_t index) { return p.animFrame == index && p.animTicks == 0; }

void KnockedOut(Player& p) {
  p.StepAnimation();
  // Falls more gently than in ordinary play, gaining 5 per step, while vx fades by 1 per step.
  if (p.vy < kMaxFallSpeed) p.vy += 5;
  if (p.MoveY(p.vy / 10)) {
    if (p.anim == &kKnockHit && p.animDone) SetAnim(p, kKnockAir);
    if (!p.MoveX(p.vx / 10)) p.vx = 0;
    if (p.vx > 0) --p.vx;
    else if (p.vx < 0) ++p.vx;
  } else {
    // A positive vy tells the floor from a ceiling, and subState lets the thud and the lying pose
    // start once.
    if (p.subState == 0 && p.vy > 0) {
      p.vx = 0;
      Sound(p, kSoundThud);
      SetAnim(p, kKnockLying);
      p.subState = 1;
    }
    if (p.vy < 0) p.vy = 0;
  }
}

void Pit(Player& p) {
  if (p.subState == 0) {
    p.y += 50;
    const Camera* cam = gg.g_Camera;
    // The bottom of the view, or 4800 without a camera. In that case the fall ends once y passes
    // 5440.
    const int32_t limit = cam ? cam->targetY + cam->viewHeight : 4800;
    if (p.y - 640 > limit) p.subState = 1;
    return;
  }
  if (p.subState != 1) return;
  // Set before the damage, so the penalty is taken once even when she does not survive and no
  // respawn follows.
  p.subState = 2;
  if (!p.noDamage) p.LoseHp(static_cast<int16_t>(gg.g_Difficulty == 1 ? 1 : 2));
  if (p.hp && *p.hp > 0) {
    p.state = static_cast<int32_t>(HeroineState::kNormal);
    p.Respawn(p.respawnX, p.respawnY, p.respawnFacing);
    if (gg.g_CurrentArea) gg.g_CurrentArea->ResetGimmicks();
    // Gives the respawned heroine a fresh hurt timer.
    p.hurtTimer[0] = 320;
    p.UpdateCamera();
    // Jumps to the target as it stands after UpdateCamera, instead of scrolling back from the pit.
    if (Camera* cam = gg.g_Camera) cam->JumpTo(cam->targetX, cam->targetY, cam->clampToMap);
  }
}

void Sleep(Player& p) {
  switch (p.subState) {
    case 0:
      // Repeated on each step of lying down, so no speed is left over for when she gets up.
      p.vx = p.vy = 0;
      p.facing = 0;
      SetAnim(p, kLieDown);
      if (p.animDone) {
        SetAnim(p, kAsleep);
        p.stateTimer = 0;
        p.subState = 1;
      }
      break;
    case 1:
      // Sleeps for 1001 steps, since the counter is raised before the comparison.
      if (++p.stateTimer > 1000) {
        SetAnim(p, kGetUp);
        p.subState = 2;
      }
      break;
    default:
      if (p.animDone) p.SetAction(HeroineState::kNormal);
      break;
  }
  p.StepAnimation();
}

// The first companion of hers for the pose, kept only while it is still active and hers.
Companion* Poser(Player& p) {
  Companion* c = p.posingCompanion;
  // The pointer is kept across steps, during which the companion may go inactive or get another
  // owner; a stale one is cleared here for good.
  if (c && (!c->active || c->owner != &p)) p.posingCompanion = c = nullptr;
  return c;
}

void PoseCompanion(Player& p, CompanionAction state) {
  if (Companion* c = Poser(p)) c->SetAction(state);
}

// True when the step ends in the pose.
bool StageClear(Player& p) {
  if (p.subState == 0) {
    p.posingCompanion = nullptr;
    // The lowest slot with a companion wins.
    for (int slot = 0; slot < core::kUsedSpiritSlots && !p.posingCompanion; ++slot)
      p.posingCompanion = p.GetCompanion(slot);
    int32_t& pose = gg.g_VictoryPoseIndex;
    // The index outlives the stage, so successive clears go through poses 0 to 3 in turn.
    pose = pose >= 3 ? 0 : pose + 1;
    const Companion* c = p.posingCompanion;
    bool skipped = false;
    // Pose 0 needs a partner, so without one 3 wraps to 0 and then becomes 1. The next two lines
    // pass over one pose each for the water and wind spirits.
    if (!c && pose == 0) pose = 1, skipped = true;
    if (c && c->kind == core::kWaterSpirit && pose == 1) pose = 2, skipped = true;
    if (c && c->kind == core::kWindSpirit && pose == 2) pose = 3, skipped = true;
    if (skipped && pose >= 4) pose = 0;
    p.subState = 1;
    return false;
  }
  if (p.subState == 1) {
    // Counts grounded steps only, so she has landed and ordinary play has had time to settle
    // before the pose starts.
    if (!p.airborne) ++p.stateTimer;
    if (p.stateTimer > 100) {
      p.subState = 2;
      p.stateTimer = 0;
      PoseCompanion(p, CompanionAction::kBob);
    }
    return false;
  }
  // The mask keeps the index within the four-entry tables below.
  const int32_t pose = gg.g_VictoryPoseIndex & 3;
  if (p.subState == 2 || p.subState == 3) {
    if (p.subState == 2 && p.stateTimer > 100) {
      Voice(p, kHeroineVoiceStageClear);
      p.subState = 3;
    }
    SetAnim(p, kHop);
    // Frame 2 lifts her and frame 3 brings her down by the same amount, as frames of a sequence
    // last equally long.
    if (p.animFrame == 2) p.y -= 10;
    if (p.animFrame == 3) p.y += 10;
    static constexpr int32_t kThreshold[4] = {720, 600, 620, 600};
    // Waiting for frame 0 ends the hopping with her back at her starting height. stateTimer has
    // been running since subState 2 began, so the threshold includes the 100 steps before the
    // voice.
    if (p.subState == 3 && p.animFrame == 0 && p.stateTimer > kThreshold[pose]) {
      p.subState = 4;
      if (pose == 1 || pose == 2) PoseCompanion(p, CompanionAction::kPose);
      if (pose == 2) p.AttachEffect(EffectKind::kSong);
    }
    ++p.stateTimer;
  } else {
    SetAnim(p, kClearPose[pose]);
    // subState 4 means the pose's single event is still due; moving to 5 keeps the heart from
    // appearing again on the frame's other ticks.
    if (pose == 0 && p.animFrame == 1 && p.subState == 4) {
      p.AttachEffect(EffectKind::kHeart);
      PoseCompanion(p, CompanionAction::kPoseDrops);
      p.subState = 5;
    }
    if (pose == 3) {
      if (p.animFrame == 2) p.y -= 8;
      if (p.animFrame == 3) p.y += 8;
      // The puff and the spirit's halt come on the last tick of frame 6, once.
      if (FrameRanOut(p, 6) && p.subState == 4) {
        SpawnEffect(EffectKind::kSmoke, p.x, p.y + p.height - 320, p.facing, 0);
        PoseCompanion(p, CompanionAction::kHalt);
        p.subState = 5;
      }
    }
  }
  p.facing = 0;
  p.StepAnimation();
  return true;
}

bool BossDefeated(Player& p) {
  if (p.subState == 0) {
    if (!p.airborne) ++p.stateTimer;
    // Waits for more than 100 grounded steps, with movement still running, before the cheer takes
    // over.
    if (p.stateTimer > 100) p.subState = 1;
    return false;
  }
  if (p.subState == 1) {
    ++p.stateTimer;
    SetAnim(p, kCheer);
    if (p.animDone) {
      if (VoicesOn()) Voice(p, kHeroineVoiceCheer);
      p.subState = 2;
    }
  } else {
    // Holds this animation with no exit of its own; the state has to be changed from elsewhere.
    SetAnim(p, kAfterCheer);
  }
  p.facing = 0;
  p.StepAnimation();
  return true;
}

void Idle(Player& p, StepContext& ctx, const AnimSeq& seq, bool ends) {
  // animDone may still belong to the previous animation, so it counts only when this sequence is
  // the one playing. With ends false, the idle lasts until she is no longer eligible.
  if (!ctx.idleEligible || (ends && p.anim == &seq && p.animDone)) {
    p.SetAction(HeroineState::kNormal);
    return;
  }
  SetAnim(p, seq);
  ctx.idlePlaying = true;
  // One puff on the last tick of each of the two frames.
  if (&seq == &kIdle9 && p.animTicks == 0 && (p.animFrame == 2 || p.animFrame == 6))
    SpawnEffect(EffectKind::kSmoke, p.x, p.y + p.height - 480, p.facing, 0);
}

}  // namespace

bool RunState(Player& p, StepContext& ctx) {
  switch (p.State()) {
    case HeroineState::kKnockedOut: KnockedOut(p); return true;
    case HeroineState::kFallingInPit: Pit(p); return true;
    case HeroineState::kSleeping: Sleep(p); return true;
    // Nothing here leaves this pose; it lasts until another call changes the state.
    case HeroineState::kHeldPose:
      p.facing = 0;
      SetAnim(p, kPoseA);
      p.StepAnimation();
      return true;
    case HeroineState::kWakingUp:
      if (p.subState == 0) {
        SetAnim(p, kPoseB1);
        p.subState = 1;
        p.stateTimer = 0;
      } else if (p.subState == 1) {
        // The first pose is held for 101 steps, then the second plays to its end and returns her
        // to normal.
        if (++p.stateTimer > 100) {
          SetAnim(p, kPoseB2);
          p.subState = 2;
          p.stateTimer = 0;
        }
      } else if (p.animDone) {
        p.SetAction(HeroineState::kNormal);
      }
      p.StepAnimation();
      return true;
    case HeroineState::kSteppingBack:
      // The first step only starts the animation, so animDone is not read until the next one.
      if (p.subState == 0) {
        SetAnim(p, kStepBack);
        p.subState = 1;
      } else {
        int32_t allowed = 0;
        // Ten units a step away from the way she faces, shortened by whatever the probe finds in
        // the way.
        p.ProbeMoveX(p.facing == 0 ? 10 : -10, 0, &allowed);
        p.x += allowed;
        if (p.animDone) p.SetAction(HeroineState::kNormal);
      }
      p.StepAnimation();
      return true;
    case HeroineState::kIdleWhileStanding: Idle(p, ctx, kIdle7, true); return false;
    case HeroineState::kIdleLongWait: Idle(p, ctx, kIdle8, false); return false;
    case HeroineState::kIdleAfterSlide: Idle(p, ctx, kIdle9, true); return false;
    case HeroineState::kIdleAfterRun: Idle(p, ctx, kIdle10, true); return false;
    case HeroineState::kStageClearPose: return StageClear(p);
    case HeroineState::kBossDefeatedCheer: return BossDefeated(p);
    default: return false;
  }
}

}  // namespace hero

void Player::SelectAnimation() {
  using namespace hero;
  // States 0 and 7 have no animation of their own, so she already moves normally while the gauge
  // drains.
  switch (magicState) {
    case 1: SetAnim(*this, kCastWindUp); return;
    case 2: SetAnim(*this, charge >= 10000 ? kCharged : kCharging); return;
    case 3: SetAnim(*this, kFizzle); return;
    // Cast accepts the end of either animation, so the choice here does not affect when state 5
    // begins.
    case 4: SetAnim(*this, castDirection == cmd::kUp ? kCastUp : kCast); return;
    case 5: SetAnim(*this, castDirection == cmd::kUp ? kHoldUp : castDirection == cmd::kDown ? kHoldDown : kHold); return;
    case 6: SetAnim(*this, kCastEnd); return;
    default: break;
  }
  if (airborne) {
    if (windBoost == 1) SetAnim(*this, kWindBoost);
    else if (vy > -200 && vy < 100) SetAnim(*this, kApex);
    else if (vy <= -200) SetAnim(*this, kRise);
    else SetAnim(*this, kFall);
    return;
  }
  switch (motion) {
    case 1: SetAnim(*this, kWindUp); return;
    case 3:
    case 4:
    case 6: SetAnim(*this, kLanding); return;
    // Skidding while crouched shows as a slide.
    case 5: SetAnim(*this, skidding ? kSlide : kCrouched); return;
    default: break;
  }
  // A skid hides a turn, and a turn hides walking; walk changes to run at a speed of 300.
  if (skidding) SetAnim(*this, kSkid);
  else if (turnTimer > 0) SetAnim(*this, kTurn);
  else if (commands.move == cmd::kNone) SetAnim(*this, kStand);
  else if (std::abs(vx) < 300) SetAnim(*this, kWalk);
  else SetAnim(*this, kRun);
}
