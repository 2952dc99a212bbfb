// The rival witch's choice of her next action, and the dark witch, whom only the scripts move.
#include "actors/bosses.h"
#include "actors/character_internal.h"
#include "actors/kind_behaviour.h"

namespace bosses {
namespace {

using chars::Action;

// The reserve must be exactly full. UpdateWitch refills it by 1 a step and stops at this value, so
// a spell costing 3000 bars the next big one for 3000 steps.
constexpr int32_t kFullReserve = 10000;
constexpr chars::Kind kAllyA = chars::Kind::kGhost, kAllyB = chars::Kind::kImp;
constexpr int32_t kMostAllies = 4;

// A negative cooldown leaves the running one as it is.
void Start(Character& c, Action state, int32_t cooldown) {
  c.SetAction(state);
  if (cooldown >= 0) c.cooldown = cooldown;
}

}  // namespace

void DecideWitch(const chars::View& v) {
  Character& c = v.self;
  const Aim& a = v;
  if (c.state == Action::kNormal) {
    // Each test reads the cooldown as the tests before it left it; a later match wins.
    const bool full = c.magicReserve == kFullReserve;
    // The ally limit is checked once, before the spell, not for each ally summoned. At 6000 ahead
    // this match is replaced by the advance below, which ignores the cooldown; no magic is lost,
    // as BigSpell charges it on its first step.
    if (a.AheadWithin(2000, 6400) && full && c.cooldown == 0 && CountKinds(kAllyA, kAllyB) < kMostAllies)
      Start(c, c.airborne ? Action::kWitchSummonFour : Action::kWitchSummonTwo, 1);
    if (a.AheadWithin(0, 6400) && full && c.cooldown == 0) Start(c, Action::kWitchSpiral, 1);
    if (a.AheadWithin(3200, 6400) && c.cooldown == 0) Start(c, Action::kWitchFans, 300);
    // Leaves the cooldown at 0, so at 2000 ahead the homing test that follows still matches and
    // wins.
    if (a.AheadWithin(-1600, 2400) && c.cooldown == 0 && c.aiPhase == 1) Start(c, Action::kWitchBombing, -1);
    if (a.AheadWithin(1280, 3200) && c.cooldown == 0) Start(c, Action::kWitchHoming, 150);
    if (a.AheadWithin(-640, 1280) && c.cooldown == 0 && !c.airborne)
      Start(c, c.x < 4480 ? Action::kWitchDashRight : Action::kWitchDashLeft, -1);
    if (a.AheadWithin(5600, 20000)) Start(c, Action::kWitchAdvance, -1);
    if (c.lastHitKind != -1) Start(c, Action::kWitchFlinch, -1);
  }
  // The phase clock: up in the air for a while, then down again.
  if (c.aiPhase == 0) {
    // The clock runs during actions too, but the change of phase waits for a call in which she is
    // still in kNormal after the tests above.
    if (c.aiCounter < 3000)
      ++c.aiCounter;
    else if (c.state == Action::kNormal) {
      c.SetAction(Action::kWitchRise);
      c.aiPhase = 1;
      c.aiCounter = 0;
    }
  } else {
    if (c.aiCounter < 2000)
      ++c.aiCounter;
    else if (c.state == Action::kNormal) {
      c.SetAction(Action::kWitchDescend);
      c.aiPhase = 0;
      c.aiCounter = 0;
    }
  }
  if (c.state == Action::kNormal) {
    if (c.aiPhase == 0 && c.airborne) c.commands.vertical = cmd::kDown;
    if (a.AheadWithin(-20000, 0)) c.SetWalkCommand(1, 0);
  }
}

bool StepDarkWitch(Character& c) {
  const int32_t move = c.commands.move;
  if (move == cmd::kLeft || move == cmd::kRunLeft) c.facing = 0;
  if (move == cmd::kRight || move == cmd::kRunRight) c.facing = 1;
  switch (move) {
    case cmd::kLeft: ApproachSpeed(-1, 200, 10, 10, &c.vx); break;
    case cmd::kRight: ApproachSpeed(1, 200, 10, 10, &c.vx); break;
    case cmd::kRunLeft: ApproachSpeed(-1, 800, 50, 100, &c.vx); break;
    case cmd::kRunRight: ApproachSpeed(1, 800, 50, 100, &c.vx); break;
    default:
      if (std::abs(c.vx) <= 200)
        ApproachSpeed(0, 200, 10, 10, &c.vx);
      else
        ApproachSpeed(0, 800, 50, 100, &c.vx);
      break;
  }
  c.MoveX(c.vx / 10);

  int32_t allowed = 0;
  int32_t step = 0, free = 1;
  // At rest without a command she hovers, and a blocked bob in either direction counts as
  // standing.
  if (c.vx == 0 && c.commands.move == cmd::kNone && c.commands.vertical == cmd::kNone) {
    c.Bob(80);
    step = c.vy / 10;
    free = c.ProbeMoveY(0, step, &allowed, &c.ridingOn);
    c.airborne = free ? 1 : 0;
  } else {
    if (c.commands.vertical == cmd::kUp)
      ApproachSpeed(-1, 300, 10, 10, &c.vy);
    else if (c.commands.vertical == cmd::kDown)
      ApproachSpeed(1, 300, 10, 10, &c.vy);
    else
      ApproachSpeed(0, 300, 10, 10, &c.vy);
    step = c.vy / 10;
    free = c.ProbeMoveY(0, step, &allowed, &c.ridingOn);
    // Under way, only a blocked downward step lands her; touching a ceiling leaves her airborne.
    c.airborne = (!free && step > 0) ? 0 : 1;
  }
  // The probe only reports how far she may go, so she and her riders are moved here.
  c.y += allowed;
  if (c.carriesRiders) c.MoveRidersY(allowed);
  if (c.ticks % 4 == 0 && std::abs(c.vx) > 400) c.SpawnAfterimage(5, 10);
  return true;
}

}  // namespace bosses
