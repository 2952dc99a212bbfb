// The rival witch carries out her actions: she charges under her magic circle before her big
// spells, summons allies that fade into being, fires spiral, homing and aimed shots, bombs from
// above, dashes across the floor, flinches when hit, and flies with her companion figure.
#include <initializer_list>

#include "actors/boss_part.h"
#include "actors/bosses.h"
#include "actors/character_internal.h"
#include "world/magic_circle.h"
#include "actors/player.h"
#include "world/anim_sequence.h"
#include "core/game_globals.h"
#include "core/sound_list.h"
#include "core/voice_tables.h"
#include "platform/wave_sound.h"
#include "world/effect.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/math_helper.h"
#include "world/shot.h"

namespace {

constexpr AnimSeq kFly = MakeAnimSeq({12, 13, 14, 13, 12, 13, 14, 15}, 24, 0);
constexpr AnimSeq kCharge = MakeAnimSeq({4, 5}, 16, 0);
constexpr AnimSeq kCast = MakeAnimSeq({6, 7, 8, 9}, 8, 0, 2);  // goes on 8 9 8 9 ...
constexpr AnimSeq kFlinch = MakeAnimSeq({10}, 10, 0);

using chars::Action;

// kFullReserve has to match the constant of that name in boss_witch.cpp, where the big spells ask
// for an exactly full reserve.
constexpr int32_t kFullCircle = 10000, kFullReserve = 10000, kSpellCost = 3000;

// Marks of her arena (tenths): one floor of 30 cells, 13 cells high above it. She rises to a
// height above the heroine's jumps, dashes to near either wall and turns her bombing runs there.
constexpr int32_t kRiseTo = 1600, kDashLeftEnd = 3840, kDashRightEnd = 7360;
constexpr int32_t kBombLeftTurn = 2560, kBombRightTurn = 8640;

struct Offset {
  int32_t x, y;
};
// Positive x lies ahead of her; Summon mirrors it for facing 0, so 800 becomes cx - 800.
// BigSpell's time limits keep the index inside each table.
constexpr Offset kFourAllies[] = {{400, 320}, {-400, 320}, {800, -320}, {-800, -320}};
constexpr Offset kTwoAllies[] = {{1600, -320}, {800, -320}};

void Say(Character& c, int32_t group) { c.PlayVoice(c.voiceBank, group, -300, 0); }

void Sound(Character& c, int32_t slot, int32_t pitch) { chars::PlayNear(c, slot, pitch); }

// A slot can own several buffers, and more than one may be sounding, so all are stopped.
void StopSound(int32_t slot) {
  SoundList* list = chars::Sound(slot);
  if (!list || !list->buffers) return;
  for (int16_t i = 0; i < list->count; ++i)
    if (WaveSound* w = list->buffers[i]) w->Stop();
}

void SetFigureShown(Character& c, bool shown) {
  if (BossPart* figure = c.parts[0]) figure->SetDrawMode(shown ? 1 : 0, nullptr, 1);
}

// In these states Move eases her vertical speed to zero when no vertical command is given, instead
// of bobbing or falling.
bool Flying(int32_t state) {
  return state == Action::kWitchRise || state == Action::kWitchAdvance || state == Action::kWitchBombing ||
         state == Action::kWitchDashLeft || state == Action::kWitchDashRight;
}

// A character fading into being beside her: held, unseen and out of the fight until its glow is
// full, which brings it back.
void Summon(Character& c, chars::Kind kind, Offset o, int32_t cx, int32_t cy) {
  const int32_t ox = c.facing == 0 ? -o.x : o.x;
  // A free slot that no queued scene still refers to; none free: no ally this time.
  Character* ally = SpawnMinion(kind, 0, cx + ox, cy + o.y, c.facing, 0);
  if (!ally) return;
  ally->SetAction(Action::kHeld);
  ally->SpawnOwnedEffect(EffectKind::kShadowGlow, chars::CentreX(*ally), chars::CentreY(*ally), 0, 0, 0);
  ally->drawMode = ally->defaultDrawMode = 0;
  ally->blendTable = ally->defaultBlendTable = nullptr;
  ally->SetSide(0);
}

// Works hand in hand with Charge through chargePhase: this sets 1 to ask for the circle, waits
// until Charge reports 3, casts, then sets 4 to have the circle shrink. The cost is taken at the
// start, before the charge is complete.
void BigSpell(Character& c, int32_t cx, int32_t cy) {
  if (c.subState == 0) {
    Say(c, kWitchVoiceChargeCall);
    c.chargePhase = 1;
    c.magicReserve -= kSpellCost;
    c.subState = 1;
  }
  if (c.subState == 1) {
    if (c.chargePhase == 3) {
      c.subState = 2;
      c.stateTimer = 0;
      Say(c, c.state == Action::kWitchSpiral ? kWitchVoiceSpiralCall : kWitchVoiceSummonCall);
    }
    return;
  }
  if (c.subState == 2) {
    // Four allies appear at steps 0, 50, 100 and 150, two at 0 and 80.
    const int32_t t = c.stateTimer;
    if (c.state == Action::kWitchSummonFour && t < 200 && t % 50 == 0)
      Summon(c, chars::Kind::kImp, kFourAllies[t / 50], cx, cy);
    if (c.state == Action::kWitchSummonTwo && t < 160 && t % 80 == 0)
      Summon(c, chars::Kind::kGhost, kTwoAllies[t / 80], cx, cy);
    // Four volleys of four shots, each turned 30 degrees from the last: at step 80 the headings
    // are 6000, 15000, 24000 and 33000.
    if (c.state == Action::kWitchSpiral && t < 160 && t % 40 == 0) {
      for (int32_t d : {0, 9000, 18000, 27000})
        SpawnShot(ShotKind::kSpiral, c.facing, 3000 * (t / 40) + d, cx, cy, 0, 1, c.side);
      Sound(c, kSoundSpellBurst, 0);
    }
    if (++c.stateTimer > 250) c.subState = 3;
    return;
  }
  // Replaces the cooldown of 1 given when the spell was chosen. The circle goes on shrinking after
  // she is back in kNormal.
  c.cooldown = 100;
  c.chargePhase = 4;
  c.SetAction(Action::kNormal);
}

// Runs until she passes the mark, then drops the command and waits for Move to brake her. The
// state must last until vx is 0, or she would take up a new action while still sliding.
void Dash(Character& c) {
  const bool left = c.state == Action::kWitchDashLeft;
  if (c.subState == 0) {
    Sound(c, kSoundDash, 0);
    c.subState = 1;
  }
  if (c.subState == 1) {
    c.commands.move = left ? cmd::kRunLeft : cmd::kRunRight;
    if (left ? c.x < kDashLeftEnd : c.x > kDashRightEnd) c.subState = 2;
    return;
  }
  c.commands.move = cmd::kNone;
  if (c.vx == 0) c.SetAction(Action::kNormal);
}

// Walks the way she faces for 81 steps, then brakes to a stop before giving up the state.
void Advance(Character& c) {
  if (c.subState == 0) {
    c.commands.move = c.facing == 0 ? cmd::kLeft : cmd::kRight;
    if (++c.stateTimer > 80) c.subState = 1;
    return;
  }
  c.commands.move = cmd::kNone;
  if (c.vx == 0) c.SetAction(Action::kNormal);
}

void Bombing(Character& c) {
  if (c.subState == 0) {
    c.subState = 1;
    c.stateTimer = 0;
    Say(c, kWitchVoiceBombingCall);
    // Substate 1 flies left and 2 flies right, so this begins the run in the direction she already
    // faces.
    c.subState = c.facing == 1 ? 2 : 1;
    return;
  }
  if (c.subState == 1 || c.subState == 2) {
    if (c.subState == 1) {
      c.commands.move = cmd::kLeft;
      if (c.x < kBombLeftTurn) c.subState = 2;
    } else {
      c.commands.move = cmd::kRight;
      if (c.x > kBombRightTurn) c.subState = 1;
    }
    // The timer keeps counting through the turns at either mark. One bombing lasts 401 steps and
    // drops at steps 0, 60 and so on to 360, seven times.
    if (c.stateTimer % 60 == 0) {
      if (Shot* bomb = SpawnShot(ShotKind::kBomb, c.facing, 0, c.x + c.width / 2, c.y, 0, 1, c.side)) bomb->vx = -50;
      Sound(c, kSoundOrbLaunch, 0);
    }
    if (++c.stateTimer > 400) c.subState = 3;
    return;
  }
  c.commands.move = cmd::kNone;
  if (c.vx == 0) {
    // The cooldown starts once she has stopped, since DecideWitch sets none for this action.
    c.cooldown = 200;
    c.SetAction(Action::kNormal);
  }
}

// The first step does nothing but let Animate choose the sequence; animFrame is read from the next
// step on. Shots wait for entry 2, which both kCast on the ground and kFly in the air contain.
void Shots(Character& c, int32_t cx, int32_t cy) {
  if (c.subState == 0) {
    c.subState = 1;
    return;
  }
  if (c.subState == 1) {
    if (c.animFrame == 2) {
      c.subState = 2;
      c.stateTimer = 0;
      Say(c, c.state == Action::kWitchHoming ? kWitchVoiceHomingTaunt : kWitchVoiceFanTaunt);
    }
    return;
  }
  const int32_t t = c.stateTimer;
  if (c.state == Action::kWitchHoming) {
    if (t == 0) {
      // The two headings mirror each other about the vertical: 6000 and 12000 to one side become
      // 30000 and 24000 to the other.
      const int32_t h[2] = {c.facing == 1 ? 6000 : 24000, c.facing == 1 ? 12000 : 30000};
      Shot* second = nullptr;
      for (int i = 0; i < 2; ++i) {
        Shot* s = SpawnShot(ShotKind::kWitchHoming, 0, h[i], cx, cy, 0, 1, c.side);
        if (s) s->target = c.target;
        if (i == 1) second = s;
      }
      if (second) Sound(c, kSoundSpellBurst, 2000);
    }
    if (++c.stateTimer > 80) c.SetAction(Action::kNormal);
    return;
  }
  auto fan = [&](std::initializer_list<int32_t> offsets) {
    Shot* last = nullptr;
    for (int32_t d : offsets) last = SpawnShot(ShotKind::kShadowShot, 0, c.value + d, cx, cy, 0, 1, c.side);
    if (last) Sound(c, kSoundMagicBolt, -2000);
  };
  if (t == 0) {
    // The aim is taken once and kept in value, so the second fan ignores where the heroine has
    // gone since. An aim of 9000 gives 6000, 9000 and 12000, then 4500, 7500, 10500 and 13500.
    // Without a target the aim is 0.
    c.value = c.target ? MathHelper::ToHundredths(MathHelper::AngleRadians(c.target->x - cx, c.target->y - cy)) : 0;
    fan({-3000, 0, 3000});
  } else if (t == 80) {
    fan({-4500, -1500, 1500, 4500});  // the gaps of the first fan, along the same aim
  }
  if (++c.stateTimer > 200) c.SetAction(Action::kNormal);
}

// UpdateWitch skips Move in this state, so the fall is worked out here. Once she rides on
// something she just stands; nothing here ends the state.
void DropIn(Character& c) {
  c.vx = 0;
  chars::SetAnim(c, chars::Anim::kWitchDown);
  c.vy = c.vy + 5 > kMaxFallSpeed ? kMaxFallSpeed : c.vy + 5;
  if (c.ridingOn) {
    c.airborne = 0;
    return;
  }
  int32_t allowed = 0;
  Entity* platform = nullptr;
  const int32_t free = c.ProbeMoveY(0, c.vy / 10, &allowed, &platform);
  if (platform) c.ridingOn = platform;
  c.y += allowed;
  if (c.carriesRiders) c.MoveRidersY(allowed);
  c.airborne = free ? 1 : 0;
}

// Pushes her backwards by up to 10 a step for 41 steps, 410 at most, less where the probe finds
// the way blocked. Whoever rides on her is shifted by the same allowed distance.
void Flinch(Character& c) {
  if (c.subState == 0) {
    Say(c, kWitchVoiceFlinch);
    c.SetAnim(&kFlinch);
    c.subState = 1;
  }
  ++c.stateTimer;
  int32_t allowed = 0;
  c.ProbeMoveX(c.facing == 1 ? -10 : 10, 0, &allowed);
  if (gg.g_Riders)
    for (Entity* r : *gg.g_Riders)
      if (r && r != &c && r->ridingOn == &c) r->MoveX(allowed);
  c.x += allowed;
  if (c.stateTimer > 40) c.SetAction(Action::kNormal);
}

// Each line is spoken once, in order, as spiritLines goes from 0 to 2. With 200 hit points at most
// they come below 190 and below 40. A single hit past both marks plays them on successive steps,
// and without a spirit they stay pending.
void DarkSpiritLines(Character& c) {
  Entity* e = bosses::FirstOfKind(core::kDarkSpirit);
  if (!e || !e->isActor) return;
  Actor& spirit = static_cast<Actor&>(*e);
  const int32_t hp = *c.hp, hpMax = *c.hpMax;
  if (c.spiritLines == 0 && hp < hpMax * 95 / 100) {
    spirit.PlayVoice(spirit.voiceBank, kDarkSpiritVoiceFirstLine, -300, 0);
    c.spiritLines = 1;
  } else if (c.spiritLines == 1 && hp < hpMax * 20 / 100) {
    spirit.PlayVoice(spirit.voiceBank, kDarkSpiritVoiceLastLine, -300, 0);
    c.spiritLines = 2;
  }
}

// Phase 1 runs straight on into 2. The circle grows by 50 a step and is full after 200, while the
// charge lasts 301, so it stands at full size for about 100 steps. Phase 3 holds it until BigSpell
// sets 4.
void Charge(Character& c) {
  if (c.chargePhase == 1) {
    Sound(c, kSoundDarkCharge, 0);
    c.chargeTimer = 0;
    c.circleSize = 0;
    c.chargePhase = 2;
  }
  if (c.chargePhase == 2) {
    if (c.circleSize < kFullCircle) c.circleSize += 50;
    if (++c.chargeTimer > 300) {
      StopSound(kSoundDarkCharge);
      c.chargePhase = 3;
    }
  } else if (c.chargePhase == 4) {
    // Testing against 50 first keeps the size from going below zero.
    if (c.circleSize > 50) {
      c.circleSize -= 50;
    } else {
      c.circleSize = 0;
      c.chargePhase = 0;
    }
  }
}

// Vertical movement has three cases: steered flight under a command or in a flying state, a
// bobbing hover when merely airborne, and Fall on the ground.
void Move(Character& c) {
  c.WalkRunByCommand(200, 10, 10, 800, 50, 100);
  const int32_t v = c.commands.vertical;
  if (v != cmd::kNone || Flying(c.state)) {
    if (v == cmd::kNone) ApproachSpeed(0, 300, 10, 10, &c.vy);
    if (v == cmd::kUp) ApproachSpeed(-1, 300, 10, 10, &c.vy);
    if (v == cmd::kDown) ApproachSpeed(1, 300, 10, 10, &c.vy);
    const int32_t free = c.MoveY(c.vy / 10);
    // Only being stopped on the way down counts as landing, not a bump against the ceiling.
    c.airborne = (!free && c.vy > 0) ? 0 : 1;
  } else if (c.airborne) {
    c.Bob(80);
    c.Fall(0, 0);
  } else {
    c.Fall(5, 1);
  }
  if (c.ticks % 4 == 0 && std::abs(c.vx) > 400) c.SpawnAfterimage(5, 10);
}

// The order of the tests is the priority: a grounded shot beats the charge, which beats the idle
// pose. The companion figure is shown only with the flying sequence and takes over her frame to
// stay in step with her.
void Animate(Character& c) {
  const AnimSeq* seq = nullptr;
  if ((c.state == Action::kWitchHoming || c.state == Action::kWitchFans) && !c.airborne)
    seq = &kCast;
  else if (c.chargePhase == 1 || c.chargePhase == 2)
    seq = &kCharge;
  else if (c.chargePhase == 3)
    seq = &kCast;
  else if (!c.airborne && c.vx == 0)
    seq = chars::Seq(chars::Anim::kTownIdle);
  if (seq) {
    c.SetAnim(seq);
    SetFigureShown(c, false);
    return;
  }
  c.SetAnim(&kFly);
  SetFigureShown(c, true);
  if (BossPart* figure = c.parts[0]) figure->animFrame = c.animFrame;
}

}  // namespace

void Character::UpdateWitch() {
  const int32_t cx = chars::CentreX(*this), cy = chars::CentreY(*this);
  // Uses the size from the step before, as Charge runs next; 0 to 10000 becomes 0 to 100.
  UpdateMagicCircle(magicCircle, circleSize > 0 ? 1 : 0, circleSize > 0 ? circleSize / 100 : 0, 0);
  Charge(*this);
  const Player* heroine = GetPlayer();
  // Waits for kNormal, so an action under way is finished before she gloats.
  if (heroine && heroine->hp && *heroine->hp <= 0 && state == Action::kNormal) SetAction(Action::kWitchGloat);
  if (magicReserve < kFullReserve) ++magicReserve;
  DarkSpiritLines(*this);

  // Kept because the switch may already have set kNormal by the time the check after it needs to
  // know which action ran.
  const int32_t acting = state;
  switch (chars::ActionOf(state)) {
    case Action::kWitchRise:
      // The loop sound belongs to substate 0. Past the height it takes two steps to reach substate
      // 2, where the climb command is no longer given and Move slows her until vy is 0.
      if (subState <= 1) {
        commands.vertical = cmd::kUp;
        if (subState == 0) UpdateLoopSound(0, 2000, -2000);
        if (y < kRiseTo) {
          StopLoopSound();
          ++subState;
        }
      } else if (vy == 0) {
        SetAction(Action::kNormal);
      }
      break;
    case Action::kWitchDescend:
      if (subState <= 1) {
        commands.vertical = cmd::kDown;
        // The flag comes from the last step's Move, which clears it when she lands.
        if (!airborne) ++subState;
      } else {
        SetAction(Action::kNormal);
      }
      break;
    case Action::kWitchSummonFour:
    case Action::kWitchSummonTwo:
    case Action::kWitchSpiral: BigSpell(*this, cx, cy); break;
    case Action::kWitchDashLeft:
    case Action::kWitchDashRight: Dash(*this); break;
    case Action::kWitchAdvance: Advance(*this); break;
    case Action::kWitchBombing: Bombing(*this); break;
    case Action::kWitchHoming:
    case Action::kWitchFans: Shots(*this, cx, cy); break;
    case Action::kWitchDropIn: DropIn(*this); break;
    case Action::kWitchGloat:
      if (subState == 0 && ++stateTimer > 50) {
        Say(*this, kWitchVoiceGloat);
        subState = 1;
      }
      break;
    case Action::kWitchFlinch: Flinch(*this); break;
    default: break;
  }
  // Dropping in and flinching she is carried, not flown, to the end of their last step.
  if (acting == Action::kWitchDropIn || acting == Action::kWitchFlinch) {
    SetFigureShown(*this, false);
    return;
  }
  // Animate comes second because it picks the pose from the speed and airborne flag that Move has
  // just set.
  Move(*this);
  Animate(*this);
}

namespace bosses {

bool StepRivalWitch(Character& c) {
  c.UpdateWitch();
  return true;
}

}  // namespace bosses
