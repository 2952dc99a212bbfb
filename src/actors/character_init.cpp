// Setting a character up from its placement, a script's spawn or another character's call.
#include <cstring>

#include "actors/boss_part.h"
#include "actors/character.h"
#include "actors/character_internal.h"
#include "actors/character_kinds.h"
#include "world/magic_circle.h"
#include "actors/player.h"
#include "platform/win_types.h"
#include "world/anim_sequence.h"
#include "core/scene_requests.h"
#include "core/game_globals.h"
#include "core/sheet_resources.h"
#include "core/sound_list.h"
#include "core/sound_slots.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"

namespace chars {

// The number is looked up among the actor rows only, as gimmick rows are passed over. The result
// is null for number 0, for a number without a row and for a slot without a resource, so a kind
// such as the goblin tank, whose body has sheet 0, is set up with no sheet.
SpriteSheet* ActorSheet(uint16_t bitmapId) {
  if (bitmapId == 0) return nullptr;
  for (const SheetResourceDef& d : kSheetResourceDefs) {
    if (d.gimmick || d.bitmapId != bitmapId) continue;
    SpriteSheetResource* r = ActorSheetResource(d.slot);
    return r ? r->EnsureLoaded() : nullptr;
  }
  return nullptr;
}

SoundList* Sound(int32_t slot) { return slot < 0 ? nullptr : SoundSlot(gg.g_SoundSlots, slot); }

void PlayNear(Character& c, int32_t slot, int32_t pitch) {
  if (SoundList* list = Sound(slot)) c.PlaySoundNear(list, 0, 2000, pitch);
}

void SetAnim(Character& c, Anim a) { c.SetAnim(Seq(a)); }

}  // namespace chars

namespace {

using chars::KindDef;

// A name of up to 31 bytes that never ends in the first half of a two-byte character.
void CopyNameCut(char (&to)[Entity::kNameSize], const char* from) {
  // n grows by whole characters and stops before one that would pass kNameSize - 1, which leaves
  // room for the closing zero. With 30 bytes taken, a two-byte character would make 32 and is
  // dropped whole, while a single byte still fits.
  size_t n = 0;
  while (from[n] != '\0') {
    const size_t len = static_cast<uint8_t>(from[n]) >= 0x80 ? 2 : 1;
    if (len == 2 && from[n + 1] == '\0') break;  // a lead byte with nothing after it
    if (n + len > Entity::kNameSize - 1) break;
    n += len;
  }
  std::memcpy(to, from, n);
  to[n] = '\0';
}

}  // namespace

// The part pointers are dropped here, not released, so a character that still has parts must go
// through ReleaseParts first. hp and hpMax are pointed back at the character's own values, because
// a slot used before may have had them set elsewhere.
void Character::SetKind(int32_t newKind, int32_t hitPoints, int32_t points) {
  for (BossPart*& p : parts) p = nullptr;
  hasParts = 0;
  score = points;
  aiPhase = cooldown = aiCounter = 0;
  Actor::SetKind(newKind);  // blink, riding, lists, commands, motion, hurt timers
  bobPhase = stompProof = defeatState = 0;
  parent = nullptr;
  landSound = hurtSound = actionSound = shotSound = crySound = nullptr;
  hurtPitch = actionPitch = cryPitch = 0;
  hp = &hpValue;
  hpMax = &hpMaxValue;
  hpValue = hpMaxValue = hitPoints;
}

void Character::Init(const Setup& setup) {
  const chars::Kind newKind = setup.kind;
  const KindDef* def = chars::FindKind(chars::Id(newKind));
  if (!def) return;  // not a character: the slot stays free
  const chars::Body& body = *chars::FindBody(chars::Id(newKind));
  const uint16_t variant = setup.variant;

  param1 = setup.param1;
  param2 = setup.param2;
  passive = setup.passive ? 1 : 0;
  aiCounter = 0;
  defeatState = 0;
  touchMarginX = touchMarginY = -20;
  zoneLeft = setup.zone.left;
  zoneTop = setup.zone.top;
  zoneRight = setup.zone.right;
  zoneBottom = setup.zone.bottom;
  // A zone whose four edges are all 0 counts as no zone; one edge other than 0 is enough to make
  // it one.
  hasZone = (zoneLeft | zoneTop | zoneRight | zoneBottom) != 0 ? 1 : 0;
  lastHitKind = -1;
  wanders = 0;
  heldAloft = 0;
  minionTimer = minionCount = hpMark = 0;
  spiritLines = chargePhase = chargeTimer = circleSize = magicReserve = 0;

  const bool town = (def->flags & chars::kTownsfolk) != 0;
  const chars::TownVariant* tv = town ? chars::FindTownVariant(chars::Id(newKind), variant) : nullptr;
  // Side 2 is what UpdateDying looks for when a dying boss takes the others with it, so passive
  // and neutral characters, on side 0, are left standing.
  const int32_t newSide = (passive || (def->flags & chars::kNeutral)) ? 0 : 2;
  int16_t base = def->baseFrame;
  int16_t rightOffset = def->rightOffset;
  if (town) {
    // A townsperson's variant is its base frame. A child of variant 16 starts at cell 16 and takes
    // the right offset 8 from its row, while variant 32 has 0 there and keeps the kind's 4.
    base = static_cast<int16_t>(variant);
    if (tv && tv->rightOffset) rightOffset = tv->rightOffset;
  }

  Reset();
  InitBase({.id = setup.id, .side = newSide, .width = body.width, .height = body.height, .align = body.align,
            .sheet = chars::ActorSheet(body.sheet), .drawMode = 1, .baseFrame = base, .rightFrameOffset = rightOffset});
  // The raise corrects the hot spot InitBase has just set, so it must follow that call and come
  // before any SetPlacement by hot spot. The salamander's 16 is the one raise in the table.
  hotspotY -= body.raise;
  SetKind(chars::Id(newKind), gg.PickByDifficulty(def->hp[0], def->hp[1], def->hp[2]),
          gg.PickByDifficulty(def->score[0], def->score[1], def->score[2]));

  mapClass = def->mapClass;
  SetAnim(chars::Seq(def->anim));
  landSound = chars::Sound(def->landSlot);
  hurtSound = chars::Sound(def->hurtSlot);
  hurtPitch = def->hurtPitch;
  actionSound = chars::Sound(def->actionSlot);
  actionPitch = def->actionPitch;
  shotSound = chars::Sound(def->shotSlot);
  crySound = chars::Sound(def->crySlot);
  cryPitch = def->cryPitch;
  for (SoundList* list : {shotSound, crySound})
    if (list) list->EnsureLoaded();
  for (int8_t slot : def->loads)
    if (SoundList* list = chars::Sound(slot)) list->EnsureLoaded();
  if (SoundList* loop = chars::Sound(def->loopSlot))
    if (loop->EnsureLoaded()) loopSound = loop->buffers[0];

  // The flags wait until after SetKind, which clears stompProof and defeatState; set any earlier,
  // both would be lost.
  alwaysAwake = (def->flags & chars::kAlwaysAwake) ? 1 : 0;
  if (def->flags & chars::kNoRide) canRide = 0;
  if (def->flags & chars::kNoSolids) hitsSolids = 0;
  carriesRiders = (def->flags & chars::kCarries) ? 1 : 0;
  stompProof = (def->flags & chars::kStompProof) ? 1 : 0;
  touchMarginX = def->touchMarginX;
  linkFrameBase = def->linkFrameBase;
  if (def->flags & chars::kBoss) defeatState = 30;
  if (def->flags & chars::kTravelParam) {
    // A negative speed would carry the piston or lift away for ever: only its size counts.
    if (param1 < 0) param1 = -param1;
    if (param1 == 0) param1 = 10;
  }

  if (tv) {
    SetTalkInfo(chars::NameText(tv->name), RGB(tv->r, tv->g, tv->b), tv->voice, 0, 0);
    wanders = tv->wanders;
    if (newKind == chars::Kind::kGnome) markerX = -80;
  } else if (def->name != chars::Name::kNone) {
    SetTalkInfo(chars::NameText(def->name), RGB(def->r, def->g, def->b), def->voice, def->markerX, 0);
  }

  if (newKind == chars::Kind::kGoblinTank) {
    motionA = 18000;
    hpMark = hpMaxValue;
    cooldown = 120;
  } else if (newKind == chars::Kind::kRivalWitch) {
    // These values too must follow SetKind, which clears the counters and sets up hpMaxValue.
    magicReserve = 10000;
    magicCircle = new MagicCircle();
    magicCircle->Init(this, 1);
    InitWitchVoices();
  }

  // Bosses stand where they belong before their parts are attached, so the parts start there.
  const int32_t py = setup.yIsBottom ? setup.y - height : setup.y;
  if ((def->flags & chars::kBoss) && newKind != chars::Kind::kGoblinTank)
    SetPlacement(setup.x, py, setup.facing, setup.byHotspot);
  if (newKind == chars::Kind::kHermitCrab || (def->flags & chars::kBoss)) {
    // The tank's parts are placed by their first update; the others by their link set-up.
    if (newKind == chars::Kind::kHermitCrab) SetPlacement(setup.x, py, setup.facing, setup.byHotspot);
    chars::AttachKindParts(*this);
  }

  // An empty name leaves the one already there, so a placement without a name does not wipe it.
  if (setup.name && setup.name[0] != '\0') CopyNameCut(name, setup.name);
  // Every kind is placed here, bosses and the crab for the second time. py relies on the height
  // InitBase gave: an adult, 800 high, with its bottom at 3200 has its top at 2400.
  SetPlacement(setup.x, py, setup.facing, setup.byHotspot);
  ProbeLiquid();
  UpdateSleepCombatant();
  group = setup.group;
  target = GetPlayer();
  ProbeMoveY(0, 10, nullptr, &ridingOn);
  if (carriesRiders && gg.g_SolidEntities) gg.g_SolidEntities->Add(this);
  linkFrame = linkFrameBase;
  // Home is taken after the last placement and the probe downward, so it is the spot where the
  // character really starts.
  homeX = x;
  homeY = y;
}

namespace {

// The first free slot that no queued scene still refers to.
Character* FreeSlot() {
  // A slot can be inactive and still be wanted by a queued scene; using it again would put another
  // character into that scene.
  for (Character* c : gg.g_CharacterPool)
    if (c && !c->active && !IsReservedForScene(c)) return c;
  return nullptr;
}

}  // namespace

Character* SpawnCharacter(int32_t id, chars::Kind kind, uint16_t variant, int32_t x, int32_t y, int32_t facing,
                          const char* name, bool yIsBottom) {
  Character* c = FreeSlot();
  if (!c) return nullptr;
  c->Init({.id = id, .kind = kind, .variant = variant, .x = x, .y = y, .facing = facing, .name = name,
           .yIsBottom = yIsBottom});
  // Init leaves the slot inactive for a kind without a row, and the caller then gets null, just as
  // when the pool is full.
  return c->active ? c : nullptr;
}

Character* SpawnMinion(chars::Kind kind, int32_t variant, int32_t x, int32_t y, int32_t facing, int32_t motion) {
  Character* c = FreeSlot();
  if (!c) return nullptr;
  c->Init({.kind = kind, .variant = static_cast<uint16_t>(variant), .x = x, .y = y, .facing = facing});
  if (!c->active) return nullptr;
  // The motion is written after Init, whose SetKind resets it.
  c->motionA = motion;
  return c;
}
