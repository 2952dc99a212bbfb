// The heroine's set-up on entering an area, and putting her back at a point.
#include "actors/companion.h"
#include "actors/heroine_sheet.h"
#include "world/magic_circle.h"
#include "actors/player.h"
#include "actors/player_anims.h"
#include "actors/player_internal.h"
#include "actors/player_setup.h"
#include "actors/spirits.h"
#include "core/game_globals.h"
#include "texts/heroine.h"
#include "world/area.h"
#include "world/character_kind.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"

SpriteSheet* g_PlayerSheet = nullptr;
int32_t g_PlayerSheetCostume = 0;

namespace {

bool Overlaps(const Entity& a, const Entity& b) {
  return a.x <= b.x + b.width - 1 && b.x <= a.x + a.width - 1 && a.y <= b.y + b.height - 1 &&
         b.y <= a.y + a.height - 1;
}

}  // namespace

void CreatePlayerInArea(Area& area, int32_t entrance) {
  Player* p = GetPlayer();
  if (!p) return;
  // A warp without an unload finds her still active: take her out of the lists first, or she
  // would be registered twice.
  if (p->active) p->Deactivate();

  p->FreeAuxRecord();
  p->magicCircle = new MagicCircle();
  p->progress = &gg.g_Progress;
  p->hp = &gg.g_Progress.hp;
  p->hpMax = &gg.g_Progress.hpMax;
  p->charge = 0;
  p->magicLocked = 0;
  p->bossFraming = 0;
  p->InitBase({.side = 1, .width = 280, .height = 560, .sheet = g_PlayerSheet, .drawMode = 1, .rightFrameOffset = 160});
  p->SetKind(chars::Id(chars::Kind::kHeroine));  // blink, ride and damage flags, and her place in the lists
  p->ResetMotion();
  p->SetTalkInfo(texts::heroine::HEROINE, 0xc080ff, 5000, 0, 0);
  for (Companion*& c : p->companions) c = nullptr;
  if (gg.g_Combatants) gg.g_Combatants->Add(p);

  ArrivalPoint arrival;
  if (entrance != 0 && FindArrivalPoint(area, entrance, arrival)) {
    p->respawnX = arrival.x;
    p->respawnY = arrival.y;
    p->respawnFacing = 1;
  } else {
    p->respawnX = area.startX;
    p->respawnY = area.startY;
    p->respawnFacing = area.startFacing;
  }
  p->posingCompanion = nullptr;
  p->Respawn(p->respawnX, p->respawnY, p->respawnFacing);
}

bool FindArrivalPoint(const Area& area, int32_t entrance, ArrivalPoint& out) {
  for (int i = 0; i < area.itemCount && i < Area::kMaxItems; ++i) {
    const ItemPlacement& it = area.items[i];
    if (it.id != entrance) continue;
    out = {it.x, it.y - 32};
    return true;
  }
  return false;
}

void Player::ResetMotion() {
  ClearCommandWords();
  animFrame = animTicks = 0;
  state = 0;
  subState = stateTimer = 0;
  vx = vy = 0;
  motion = motionTimer = 0;
  turnTimer = 0;
  airborne = 0;
  hurtTimer[0] = hurtTimer[1] = 0;
}

void Player::Respawn(int32_t px, int32_t py, int32_t newFacing) {
  ClearCommandWords();
  ClearMotion();
  hurtTimer[0] = hurtTimer[1] = 0;
  x = px - hotspotX * 10;
  y = py - hotspotY * 10;
  facing = newFacing;

  if (int32_t l = hero::LiquidAt(x + width / 2, y); l == 1 || l == 2) {
    liquidKind = l;
    immersion = 2;
  } else if (l = hero::LiquidAt(x + width / 2, y + height - 1); l == 1 || l == 2) {
    liquidKind = l;
    immersion = 1;
  } else {
    liquidKind = 0;
    immersion = 0;
  }

  bubbleTimer = 0;
  asleep = 0;
  vy = 10;
  dashKey = 0;
  dashKeyTime = 0;
  motion = motionTimer = turnTimer = skidding = idleTimer = slideTimer = runMeter = shownMp = 0;
  magicState = chargeStage = 0;
  charge = 0;
  if (magicCircle) {
    magicCircle->owner = this;
    magicCircle->visible = magicCircle->size = magicCircle->counter = magicCircle->sparkle = magicCircle->style = 0;
  }
  lookFacing = newFacing;
  windBoost = airJumps = jumpHold = lookRamp = lookOffset = 0;

  for (Companion*& c : companions) {
    if (c && c->active && c->owner == this) c->Deactivate();
    c = nullptr;
  }
  // Each slot's spirit comes out as the kind it holds, its own or another's; a kind that is no
  // spirit sets up nothing, and a full pool leaves that spirit in and its flag as it is, so that
  // the next entry brings it out again.
  for (int slot = 0; slot < core::kUsedSpiritSlots && progress; ++slot) {
    if (!progress->spirits[slot].companionOut) continue;
    companions[slot] = hero::SetUpCompanion(progress->spirits[slot].kind, x, y - 480, facing, this);
  }
  hero::SetAnim(*this, hero::kStand);

  if (gg.g_TouchItems) {
    for (Entity* e : *gg.g_TouchItems) {
      if (!e || e == this || !Overlaps(*this, *e)) continue;
      touchedItem = e;
      break;
    }
  }
}
