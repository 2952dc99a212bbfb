// Boss parts: sprites and platforms that hang on a character and follow a leader by an offset, a
// delayed copy of its path or a distance it may not exceed.
#include "actors/boss_part.h"

#include <algorithm>
#include <cmath>

#include "actors/character_internal.h"
#include "world/anim_sequence.h"
#include "core/blend_storage.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/math_helper.h"
#include "world/shot.h"

using chars::Action;
using chars::Kind;

namespace {

struct PartDef {
  Kind kind;
  uint16_t sheet;
  int32_t width, height;
  uint8_t align;
  int16_t rightOffset;
  int16_t fixedBase;  // -1: the variant is the base frame
};

constexpr PartDef kPartDefs[] = {
    {Kind::kCrabShell, 0, 240, 160, 1, 0, 0},
    {Kind::kGhostFishBody, 282, 480, 480, 1, 16, -1},
    {Kind::kGhostFishFin, 282, 480, 480, 1, 16, -1},
    {Kind::kSalamanderSegment, 284, 480, 480, 1, 1, -1},
    {Kind::kTankHull, 285, 960, 960, 2, 0, -1},
    {Kind::kTankTop, 285, 960, 960, 2, 0, -1},
    {Kind::kTankDeck, 0, 2880, 320, 2, 0, 0},
    {Kind::kTankWheel, 285, 640, 640, 1, 0, 12},
    {Kind::kTankCannon, 285, 640, 640, 2, 0, 10},
    {Kind::kWitchFigure, 286, 640, 560, 0, 4, 8},
};

// Null for a kind without a row; Init then falls back to a 320 x 320 box, base frame 0 and no
// sheet.
const PartDef* FindPart(Kind kind) {
  for (const PartDef& d : kPartDefs)
    if (d.kind == kind) return &d;
  return nullptr;
}


// The top-left corner that centres the part's box on the leader's.
void CentredOn(const Entity& part, const Entity& leader, int32_t* cx, int32_t* cy) {
  *cx = leader.x + leader.width / 2 - part.width / 2;
  *cy = leader.y + leader.height / 2 - part.height / 2;
}

// With anim null, the end of Update skips StepAnimation and the part holds a still picture.
void StopAnimation(Entity& e) {
  e.anim = nullptr;
  e.animFrame = e.animTicks = e.animDone = 0;
}

}  // namespace

// Filling all 32 entries with the start value makes Push return the starting place until real
// positions have worked their way through.
void DelayLine::Fill(int32_t newOffset, int32_t newLength, int32_t value) {
  offset = newOffset;
  length = std::clamp(newLength, 1, 32);
  for (int32_t& v : values) v = value;
}

// Returns the value pushed length - 1 calls ago, shifted by the offset; length 1 gives back the
// value just pushed. After Fill(5, 3, 0), pushing 10, 20 and 30 returns 5, 5 and 15. The copy runs
// from the top down so that no entry is overwritten before it has moved.
int32_t DelayLine::Push(int32_t value, int32_t negate) {
  const int32_t n = std::clamp(length, 1, 32);
  for (int i = 31; i > 0; --i) values[i] = values[i - 1];
  values[0] = value;
  return negate ? values[n - 1] - offset : values[n - 1] + offset;
}

// Returns null for a slot out of range or when the pool has no free record; in the second case the
// slot is set to null as well. The caller must still link the part, as Init only puts it at its
// owner's corner.
BossPart* Character::AttachPart(int16_t partSlot, Kind partKind, Character* owner, int32_t variant) {
  hasParts = 1;
  if (partSlot < 0 || partSlot >= kPartSlots) return nullptr;
  BossPart* part = FirstFreeSlot(gg.g_BossPartPool);
  parts[partSlot] = part;
  if (!part) return nullptr;
  part->Init(partKind, owner, variant);
  return part;
}

void BossPart::Init(Kind partKind, Character* owner, int32_t variant) {
  leader = nullptr;
  linkOffsetX = linkOffsetY = 0;
  swing = swingFalling = 0;
  followFacing = 1;
  const PartDef* def = FindPart(partKind);
  // A tank wheel gets frame 12 whatever its variant, while a ghost fish body of variant 4 gets
  // frame 4.
  const int16_t base = def ? (def->fixedBase < 0 ? static_cast<int16_t>(variant) : def->fixedBase) : 0;
  Reset();
  // The crab's shell goes by an id, its kind's number, and is not drawn.
  const bool shell = partKind == Kind::kCrabShell;
  InitBase({.id = shell ? chars::Id(Kind::kCrabShell) : 0, .width = def ? def->width : 320,
            .height = def ? def->height : 320, .align = def ? def->align : 1,
            .sheet = def ? chars::ActorSheet(def->sheet) : nullptr, .drawMode = shell ? 0 : 1, .baseFrame = base,
            .rightFrameOffset = def ? def->rightOffset : int16_t{0}});
  // The cannon alone is given side 2 and its owner as parent here. The side matters in WakeParts,
  // which enters a part among the combatants only if its side is not 0.
  if (partKind == Kind::kTankCannon) {
    SetKind(chars::Id(partKind), 0, 8000);
    SetSide(2);
    side = defaultSide = 2;
    alwaysAwake = 1;
    parent = owner;
  } else {
    SetKind(chars::Id(partKind), 0, 0);
  }
  switch (partKind) {
    case Kind::kCrabShell:
    case Kind::kSalamanderSegment:
      carriesRiders = 1;
      break;
    case Kind::kGhostFishBody:
      // AttachKindParts gives the three body pieces variants 3, 4 and 5, so only the last one is
      // animated.
      if (variant >= 5) chars::SetAnim(*this, chars::Anim::kPartIdle);
      carriesRiders = 1;
      break;
    case Kind::kGhostFishFin: chars::SetAnim(*this, chars::Anim::kPartIdle); break;
    case Kind::kTankHull: layer = 3; break;
    case Kind::kTankDeck:
      carriesRiders = 1;
      carryPercent = 100;
      break;
    case Kind::kTankWheel:
      layer = 3;
      chars::SetAnim(*this, chars::Anim::kWheelForward);
      break;
    case Kind::kWitchFigure: chars::SetAnim(*this, chars::Anim::kFigureIdle); break;
    default: break;
  }
  // Must follow the switch above, which decides carriesRiders for the kind.
  if (carriesRiders && gg.g_SolidEntities) gg.g_SolidEntities->Add(this);
  if (owner) {
    // Parts start where their owner is; the link set-up or the first update places them.
    x = owner->x;
    y = owner->y;
    facing = owner->facing;
  }
  hitsMap = canRide = hitsSolids = 0;
  ProbeLiquid();
}

// Only stores the link; the part moves into place at its next Update.
void BossPart::LinkOffset(Actor* newLeader, int32_t newOffsetX, int32_t newOffsetY, int32_t newFollowFacing) {
  leader = newLeader;
  linkOffsetX = newOffsetX;
  linkOffsetY = newOffsetY;
  followFacing = newFollowFacing;
  linkMode = 0;
}

// Places the part at once and fills both queues with the leader's centred position, so the first
// updates do not pull it elsewhere. The offset is mirrored by facing: with 560, the part sits at
// cx + 560 when the leader's facing is 0 and at cx - 560 when it is 1.
void BossPart::LinkDelayed(Actor* newLeader, int32_t xOffset, int32_t yOffset, int32_t xLength, int32_t yLength) {
  linkMode = 1;
  leader = newLeader;
  if (!leader) return;
  int32_t cx = 0, cy = 0;
  CentredOn(*this, *leader, &cx, &cy);
  xDelay.Fill(xOffset, xLength, cx);
  yDelay.Fill(yOffset, yLength, cy);
  x = leader->facing == 1 ? cx - xOffset : cx + xOffset;
  y = cy + yOffset;
}

// dx and dy give only the starting place; afterwards the part stays put until its leader is more
// than newKeepDistance away.
void BossPart::LinkDistance(Actor* newLeader, int32_t dx, int32_t dy, int32_t newKeepDistance) {
  linkMode = 2;
  leader = newLeader;
  keepDistance = newKeepDistance;
  if (!leader) return;
  int32_t cx = 0, cy = 0;
  CentredOn(*this, *leader, &cx, &cy);
  x = cx + dx;
  y = cy + dy;
  facing = leader->facing;
}

// Runs in a fixed order: hurt blink, liquid, the kind's own step, the link to the leader, then the
// animation. The own step comes before the link because it changes swing, which the offset link
// adds to the height. A part without a leader does all but the link.
void BossPart::Update() {
  // Hurt timers and blink.
  for (int32_t& t : hurtTimer)
    if (t > 0) --t;
  blinkMode = (hurtTimer[0] == 0 && hurtTimer[1] == 0) ? 0 : 2;
  // A part whose default draw mode is 0 is left out, so blinking cannot make it visible.
  if (defaultDrawMode != 0) {
    if (blinkMode == 0) {
      drawMode = defaultDrawMode;
      blendTable = defaultBlendTable;
    } else {
      // The phase flips at once when blinkTime is 0, and after that only when more than 10 units
      // of g_FrameTime have passed.
      if (blinkTime == 0 || gg.g_FrameTime - blinkTime > 10) {
        blinkTime = gg.g_FrameTime;
        blinkPhase ^= 1;
      }
      if (blinkPhase == 0) {
        drawMode = defaultDrawMode;
        blendTable = defaultBlendTable;
      } else if (blinkMode == 1) {
        drawMode = 0;
      } else {
        drawMode = 2;
        blendTable = g_BlendTables[BLEND_RED];
      }
    }
  }

  // Liquid, quietly: parts make no splashes or bubbles.
  auto liquid = [](int32_t px, int32_t py) {
    const int32_t t = gg.g_CurrentArea ? gg.g_CurrentArea->LiquidTypeAt(px, py) : 0;
    return (t == 1 || t == 2) ? t : 0;
  };
  // Immersion is 0 when out of the liquid, 1 when the bottom edge is in and 2 when the top edge is
  // in too. It changes by one level an update, so a part lifted clear from 2 passes through 1
  // first.
  if (immersion == 0) {
    if (const int32_t t = liquid(x, y + height - 1)) {
      immersion = 1;
      liquidKind = t;
    }
  } else if (immersion == 1) {
    if (const int32_t t = liquid(x, y)) {
      immersion = 2;
      liquidKind = t;
    } else if (!liquid(x, y + height - 1)) {
      immersion = liquidKind = 0;
    }
  } else {
    ++bubbleTimer;
    if (!liquid(x, y)) immersion = 1;
  }

  // The kind's own step.
  switch (chars::KindOf(kind)) {
    case Kind::kTankDeck:
      // Only the speed is copied; the deck's position still comes from its link below.
      if (leader) vx = leader->vx;
      break;
    case Kind::kTankWheel:
      if (!leader || leader->vx == 0)
        StopAnimation(*this);
      else
        chars::SetAnim(*this, leader->vx < 0 ? chars::Anim::kWheelBack : chars::Anim::kWheelForward);
      DamageArea(1, 0, 0, 2);
      break;
    case Kind::kTankCannon:
      // In kMain the cannon charges for 101 updates and glows for 101, then fires 32 bolts, one
      // every 11 updates, in sub-states 2 to 33. The bolt's third argument rises by 2500 each
      // time, from 0 to 77500. After 202 + 352 = 554 updates the next one returns it to kNormal.
      if (state == Action::kMain) {
        if (subState == 0 || subState == 1) {
          chars::SetAnim(*this, subState == 0 ? chars::Anim::kCannonCharge : chars::Anim::kCannonGlow);
          if (++stateTimer >= 101) {
            ++subState;
            stateTimer = 0;
          }
        } else if (subState <= 33) {
          if (stateTimer == 0)
            SpawnShot(ShotKind::kBolt, 0, 2500 * (subState - 2), chars::CentreX(*this), chars::CentreY(*this) - 640, 0,
                      1, 2);
          if (++stateTimer >= 11) {
            ++subState;
            stateTimer = 0;
          }
        } else {
          SetAction(Action::kNormal);
        }
      } else {
        StopAnimation(*this);
      }
      break;
    default: break;
  }
  if (kind == Kind::kTankHull || kind == Kind::kTankTop || kind == Kind::kTankCannon) {
    // Swing goes up and down between 160 and -160 in steps of 40, 16 updates for a full cycle. The
    // offset link divides it by 10, so the part bobs 16 units either way.
    if (swingFalling == 0) {
      swing += 40;
      if (swing >= 160) swingFalling = 1;
    } else {
      swing -= 40;
      if (swing <= -160) swingFalling = 0;
    }
  }

  // The link.
  if (leader) {
    int32_t cx = 0, cy = 0;
    if (linkMode == 0) {
      // Without followFacing the part keeps its own facing, so its offset does not change sides
      // when the leader turns.
      if (followFacing == 1) facing = leader->facing;
      CentredOn(*this, *leader, &cx, &cy);
      // Facing 0 is left, so a positive offset lies behind the leader whichever way the part
      // faces.
      const int32_t tx = facing == 0 ? cx + linkOffsetX : cx - linkOffsetX;
      const int32_t ty = cy + linkOffsetY + swing / 10;
      MoveX(tx - x);
      MoveY(ty - y);
    } else if (linkMode == 1) {
      facing = leader->facing;
      CentredOn(*this, *leader, &cx, &cy);
      // The x offset is mirrored by the leader's facing now, even though the position it is added
      // to may be an older one.
      const int32_t tx = xDelay.Push(cx, leader->facing);
      const int32_t ty = yDelay.Push(cy, 0);
      MoveX(tx - x);
      MoveY(ty - y);
    } else if (linkMode == 2) {
      CentredOn(*this, *leader, &cx, &cy);
      int32_t d = 0;
      double a = 0;
      MathHelper::VectorToPolar(cx - x, cy - y, &d, &a);
      // The part moves by the excess alone: at distance 460 with 400 to keep, it goes 60 units
      // towards the leader. The angle is measured from straight up, hence sine for x and minus
      // cosine for y.
      if (d > keepDistance) {
        const int32_t e = d - keepDistance;
        const int32_t sx = MathHelper::RoundToInt(std::sin(a) * e);
        const int32_t sy = -MathHelper::RoundToInt(std::cos(a) * e);
        int32_t allowed = 0;
        // The probe tells how far the part may go; riders are shifted by that same amount before
        // the part itself, so they keep their place on it.
        ProbeMoveX(sx, 0, &allowed);
        if (gg.g_Riders)
          for (Entity* r : *gg.g_Riders)
            if (r && r != this && r->ridingOn == this) r->MoveX(allowed);
        x += allowed;
        allowed = 0;
        // Probed after x has changed, so the vertical move is tested from the new column.
        ProbeMoveY(0, sy, &allowed, &ridingOn);
        y += allowed;
        if (carriesRiders) MoveRidersY(allowed);
        facing = sx < 0 ? 0 : 1;
      }
    }
  }

  if (anim) StepAnimation();
}

// Goes in slot order, so a part whose leader sits in a lower slot follows a position already
// updated in this pass. The ghost fish and salamander chains rely on this by attaching their
// pieces in rising slots.
void Character::UpdateParts() {
  for (BossPart* p : parts)
    if (p && p->active) p->Update();
}

void Character::WakeParts() {
  for (BossPart* p : parts) {
    if (!p || !p->active) continue;
    const int32_t was = p->asleep;
    p->asleep = p->InAwakeRange() ? 0 : 1;
    // The combatants list and command words are touched only when the state changes. Contains
    // guards against a second entry for a part that is already listed.
    if (p->asleep != was) {
      if (!p->asleep) {
        if (p->side != 0 && gg.g_Combatants && !gg.g_Combatants->Contains(p)) gg.g_Combatants->Add(p);
      } else {
        p->ClearCommandWords();
        if (p->side != 0 && gg.g_Combatants) gg.g_Combatants->Remove(p);
      }
    }
    if (p->hasParts) p->WakeParts();
  }
}

void Character::ReleaseParts() {
  // The records belong to the pool, so they are deactivated and not deleted. Clearing the slots
  // keeps this character from reaching a record later handed to another.
  for (BossPart*& p : parts) {
    if (p) p->Deactivate();
    p = nullptr;
  }
}

namespace chars {

void AttachKindParts(Character& c) {
  // The owner is always c, but the leader may be another part, as with the fins that hang on the
  // first body piece.
  auto offset = [&](int16_t slot, Kind kind, int32_t variant, Actor* leader, int32_t ox, int32_t oy,
                    int32_t follow) -> BossPart* {
    BossPart* p = c.AttachPart(slot, kind, &c, variant);
    if (p) p->LinkOffset(leader, ox, oy, follow);
    return p;
  };
  switch (KindOf(c.kind)) {
    case Kind::kHermitCrab: offset(0, Kind::kCrabShell, 0, &c, 160, -160, 1); break;
    case Kind::kGhostFish: {
      static constexpr int32_t kBodyOffsets[3] = {560, 320, 480};
      Actor* leader = &c;
      for (int i = 0; i < 3; ++i) {
        BossPart* p = c.AttachPart(static_cast<int16_t>(1 + i), Kind::kGhostFishBody, &c, 3 + i);
        if (p && leader) p->LinkDelayed(leader, kBodyOffsets[i], 0, 1, 10);
        // Each piece leads the next. If no record was free, leader is null and the test above
        // keeps the next piece from linking to it.
        leader = p;
      }
      if (BossPart* body = c.parts[1]) {
        offset(4, Kind::kGhostFishFin, 11, body, 0, -560, 1);
        offset(0, Kind::kGhostFishFin, 8, body, 80, 400, 1);
      }
      break;
    }
    case Kind::kSalamander: {
      Actor* leader = &c;
      for (int16_t slot = 1; slot <= 15; ++slot) {
        BossPart* p = c.AttachPart(slot, Kind::kSalamanderSegment, &c, 0);
        // Each segment starts 400 to the right of the one before, exactly the distance it keeps,
        // so the chain is stretched out and at rest until the head pulls away. With all 15
        // attached, the last is 6000 from the head.
        if (p && leader) p->LinkDistance(leader, 400, 0, 400);
        leader = p;
      }
      break;
    }
    case Kind::kGoblinTank: {
      offset(1, Kind::kTankDeck, 0, &c, 160, -440, 0);
      offset(2, Kind::kTankTop, 8, &c, -480, -1120, 0);
      offset(3, Kind::kTankTop, 9, &c, 480, -1120, 0);
      offset(7, Kind::kTankWheel, 0, &c, -800, 120, 0);
      offset(8, Kind::kTankWheel, 0, &c, 720, 120, 0);
      static constexpr int32_t kTileX[4] = {-1440, -480, 480, 1440};
      // The eight hull tiles form two rows of four, 960 apart and 960 wide, so they meet edge to
      // edge. Tile 5 takes kTileX[1] = -480 in the lower row, at height offset 0.
      for (int i = 0; i < 8; ++i)
        offset(static_cast<int16_t>(9 + i), Kind::kTankHull, i, &c, kTileX[i % 4], i < 4 ? -960 : 0, 0);
      offset(17, Kind::kTankCannon, 10, &c, 760, -640, 0);
      break;
    }
    case Kind::kRivalWitch:
      if (BossPart* p = offset(0, Kind::kWitchFigure, 0, &c, 640, 0, 1)) p->SetDrawMode(0, nullptr, 1);
      break;
    default: break;
  }
}

}  // namespace chars
