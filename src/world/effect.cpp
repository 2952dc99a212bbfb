// Setting effects up and the spawners: owned, free-standing, attached and afterimages.
#include "core/blend_storage.h"
#include "world/effect.h"

#include <cmath>

#include "core/game_globals.h"
#include "core/random.h"
#include "core/sheet_resources.h"
#include "core/sound_slots.h"
#include "core/sound_list.h"
#include "world/anim_sequence.h"
#include "world/camera.h"
#include "world/effect_kinds.h"
#include "world/entity_pools.h"

namespace {

// SpawnAfterimage checks its frame index against this before it reads a sequence.
constexpr int32_t kSeqFrames = 32;  // the length of every sequence's frame list

}  // namespace

// Sine drives x and cosine is subtracted from y because y grows downward. Distance 300 at 30
// degrees from (0, 0) gives x 150 and y -260. Either out pointer may be null when one coordinate
// is enough.
void PolarOffset(int32_t distance, double angle, int32_t cx, int32_t cy, int32_t* outX, int32_t* outY) {
  if (outX) *outX = cx + RoundToInt(std::sin(angle) * distance);
  if (outY) *outY = cy - RoundToInt(std::cos(angle) * distance);
}

namespace fx {

SpriteSheet* SheetOf(Sheet sheet) {
  switch (sheet) {
    case Sheet::kNone: return nullptr;
    case Sheet::kShot: return gg.g_ShotSheet;
    case Sheet::kEffect: return gg.g_EffectSheet;
    case Sheet::kSmallEffect: return gg.g_SmallEffectSheet;
    case Sheet::kEffect64: return gg.g_EffectSheet64;
    case Sheet::kHud: return gg.g_HudSheet;
    case Sheet::kShot32: return gg.g_ShotSheet32;
    case Sheet::kLarge: return gg.g_LargeSheet;
    case Sheet::kParticle0: return gg.g_ParticleSheets[0];
    case Sheet::kParticle1: return gg.g_ParticleSheets[1];
    case Sheet::kParticle2: return gg.g_ParticleSheets[2];
    // The two actor sheets go through EnsureLoaded at each request, and a missing resource gives
    // null like kNone.
    case Sheet::kActor14:
      if (SpriteSheetResource* r = ActorSheetResource(14)) return r->EnsureLoaded();
      return nullptr;
    case Sheet::kActor43:
      if (SpriteSheetResource* r = ActorSheetResource(43)) return r->EnsureLoaded();
      return nullptr;
  }
  return nullptr;
}

const uint8_t* BlendOf(Blend blend) {
  switch (blend) {
    case Blend::kAdd: return g_BlendTables[0];
    case Blend::kShadow: return g_BlendTables[1];
    case Blend::kLight: return g_BlendTables[2];
    case Blend::kStrong: return g_BlendTables[3];
    case Blend::kFire: return g_FireTable;
    case Blend::kSmoke: return g_SmokeTable;
    // kPlain and kHidden end here: DrawModeOf gives them 1 and 0, the modes that use no table.
    default: return nullptr;
  }
}

}  // namespace fx

void Effect::Init(EffectKind newKind, int32_t px, int32_t py, int32_t newFacing, int32_t direction, Entity* newOwner,
                  int32_t newFollow) {
  const fx::EffectDef* k = fx::FindEffectDef(newKind);
  // Leaves before anything is written, so an unknown kind does not disturb the slot.
  if (!k) return;
  InitBase({.width = k->width, .height = k->height, .align = k->align, .sheet = fx::SheetOf(k->sheet),
            .drawMode = fx::DrawModeOf(k->blend), .blendTable = fx::BlendOf(k->blend), .baseFrame = k->baseFrame,
            .rightFrameOffset = k->rightFrameOffset});
  kind = static_cast<int32_t>(newKind);
  age = phase = timer = 0;
  owner = newOwner;
  follow = newFollow;
  if (k->anim) {
    anim = k->anim;
    animFrame = 0;
    animTicks = k->anim->ticksPerFrame;
    animDone = 0;
  }
  // The marker shift comes before the placement below, so a following mark carries it inside its
  // offset and has it mirrored with the owner.
  px += k->markerDx;
  py += k->markerDy;
  switch (newKind) {
    case EffectKind::kWaterBubble:
    case EffectKind::kOtherLiquidBubble: timer = 160; break;
    // With a zero centre the polar point serves as a velocity: direction 9000 is 90 degrees, so vx
    // 500 and vy 0.
    case EffectKind::kExplosion: PolarOffset(500, MathHelper::Radians(direction / 100.0), 0, 0, &vx, &vy); break;
    case EffectKind::kSparkle:
    case EffectKind::kCastParticle: vy = 100; break;
    case EffectKind::kDebris: {
      const double a = MathHelper::Radians(direction / 100.0);
      // The same polar rule at speed 300: direction 0 gives vx 0 and vy -300, straight up.
      vx = RoundToInt(std::sin(a) * 300);
      vy = -RoundToInt(std::cos(a) * 300);
      break;
    }
    case EffectKind::kCartSpark: vy = -100 - RandomBelow(100); break;
    case EffectKind::kShadowGlow:
    case EffectKind::kLightGlow:
      if (SoundList* glow = SoundSlot(gg.g_SoundSlots, kSoundGlowHum)) glow->EnsureLoaded();
      // A glow's point is its centre; half of its 960 box is taken off to get the top left corner.
      px -= width / 2;
      py -= height / 2;
      break;
    default: break;
  }
  if (newKind == EffectKind::kMeteorSparkle || newKind == EffectKind::kCartSpark) layer = 4;
  if (newKind == EffectKind::kMeteorSparkle) {
    // The meteor's sparkles keep their place on the screen, not in the world.
    offsetX = px;
    offsetY = py;
    // The world position follows from the view: viewX 2000 and px 300 give x 2300. It must be set
    // before the sleep flag is updated.
    x = ActiveCamera().viewX + offsetX;
    y = ActiveCamera().viewY + offsetY;
    timer = 20 + RandomBelow(20);
    UpdateSleepFlag();
    return;
  }
  motionA = direction;
  // Following needs an owner. Without one the flag is dropped and px, py count as a world point;
  // otherwise they are an offset from the owner.
  if (!follow || !owner) {
    follow = 0;
    SetPlacement(px, py, newFacing, 0);
  } else {
    followX = px;
    followY = py;
    FollowOwner();
  }
  UpdateSleepFlag();
}

void Effect::FollowOwner() {
  if (!owner) return;
  // The boxes are centred across, then shifted. Owner x 1000 and width 400, effect width 320 and
  // followX 80 give 1120 when facing is 1, else 960. Down the screen, followY counts from the
  // owner's top.
  x = owner->x + owner->width / 2 - width / 2 + (owner->facing == 1 ? followX : -followX);
  y = owner->y + followY;
  facing = owner->facing;
}

Effect* SpawnEffect(EffectKind kind, int32_t x, int32_t y, int32_t facing, int32_t direction) {
  // kAfterimage has no row in the table, so it gives null here too; SpawnAfterimage makes that
  // kind.
  if (!fx::FindEffectDef(kind)) return nullptr;
  Effect* e = FirstFreeSlot(gg.g_EffectPool);
  if (e) e->Init(kind, x, y, facing, direction, nullptr, 0);
  return e;
}

Effect* Entity::SpawnOwnedEffect(EffectKind effect, int32_t px, int32_t py, int32_t newFacing, int32_t direction,
                                 int32_t follow) {
  // An unknown kind must not hand out a slot that stays free: the caller would write into it.
  if (!fx::FindEffectDef(effect)) return nullptr;
  Effect* e = FirstFreeSlot(gg.g_EffectPool);
  if (!e) return nullptr;
  e->Init(effect, px, py, newFacing, direction, this, follow);
  return e;
}

Effect* Entity::AttachEffect(EffectKind effect) {
  // The marker point is passed as a follow offset. The old pointer is simply replaced, so an
  // effect already attached has to be detached first; with a full pool attached becomes null.
  attached = SpawnOwnedEffect(effect, markerX, markerY, facing, 0, 1);
  return static_cast<Effect*>(attached);
}

void Entity::DetachEffect() {
  if (!attached) return;
  Entity* e = attached;
  attached = nullptr;
  e->Deactivate();
}

// Builds the copy by hand from the source's present look, with the frame worked out once. Base
// frame 72, sequence frame 2 and right offset 3 give 77 when facing is 1.
Effect* Entity::SpawnAfterimage(int32_t fadeAfter, int32_t lifetime) {
  Effect* e = FirstFreeSlot(gg.g_EffectPool);
  if (!e) return nullptr;
  int32_t frame = baseFrame;
  if (anim) {
    const int32_t i = animFrame;
    const int16_t f = i >= 0 && i < kSeqFrames ? anim->frames[i] : 0;
    // A negative sequence frame leaves no picture to copy. The slot has not been written to yet,
    // so it can still be handed out.
    if (f < 0) return nullptr;
    frame = baseFrame + f;
  }
  if (facing == 1) frame += rightFrameOffset;
  // Mode 2 draws through the table, here the one Blend::kStrong names. The right offset is already
  // part of the frame and is not passed on, so it is not counted twice.
  e->InitBase({.width = width, .height = height, .align = 1, .sheet = sheet, .drawMode = 2,
               .blendTable = g_BlendTables[3], .baseFrame = static_cast<int16_t>(frame)});
  e->kind = static_cast<int32_t>(EffectKind::kAfterimage);
  e->age = e->phase = e->timer = 0;
  e->owner = this;
  // The source is noted as owner, but the copy stays where the source stood.
  e->follow = 0;
  e->x = x;
  e->y = y;
  e->facing = facing;
  e->UpdateSleepFlag();
  e->fadeAfter = static_cast<int16_t>(fadeAfter);
  e->lifetime = static_cast<int16_t>(lifetime);
  return e;
}
