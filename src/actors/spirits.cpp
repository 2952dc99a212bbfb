// Spirit slots and the set-up of companions.
#include "actors/spirits.h"

#include "actors/companion.h"
#include "actors/player.h"
#include "actors/player_anims.h"
#include "core/game_globals.h"
#include "core/sheet_resources.h"
#include "core/voice_bank.h"
#include "core/voice_tables.h"
#include "texts/heroine.h"
#include "world/entity_pools.h"

namespace hero {

namespace {

// Null when the actor sheet slot has no resource. The first use of an actor sheet may load it
// here.
SpriteSheet* SheetOf(const SpiritDef& d) {
  if (d.sheet == kCompanionSheet) return gg.g_CompanionSheet;
  SpriteSheetResource* r = ActorSheetResource(d.sheet);
  return r ? r->EnsureLoaded() : nullptr;
}

const char* SpiritName(int32_t kind) {
  switch (kind) {
    case core::kWindSpirit: return texts::heroine::WIND_SPIRIT;
    case core::kFireSpirit: return texts::heroine::FIRE_SPIRIT;
    case core::kWaterSpirit: return texts::heroine::WATER_SPIRIT;
    case core::kEarthSpirit: return texts::heroine::EARTH_SPIRIT;
    default: return texts::heroine::DARK_SPIRIT;
  }
}

}  // namespace

// The result points into the constant table, so it stays valid and nobody frees it.
const SpiritDef* FindSpirit(int32_t kind) {
  for (const SpiritDef& d : kSpirits)
    if (d.kind == kind) return &d;
  return nullptr;
}

// -1 has two meanings: the kind is no spirit, or it is the dark spirit, which has no slot.
int32_t SlotOfSpirit(int32_t kind) {
  const SpiritDef* d = FindSpirit(kind);
  return d ? d->slot : -1;
}

bool SlotHoldsItsSpirit(int32_t slot) {
  // The range test has to come before the array is read. An unknown kind gives -1 below, which can
  // never equal a slot that passed this test.
  if (slot < 0 || slot >= core::kUsedSpiritSlots) return false;
  return SlotOfSpirit(gg.g_Progress.spirits[slot].kind) == slot;
}

// Looser than SlotHoldsItsSpirit: a dark spirit, or a fire spirit in slot 0, passes here and fails
// there.
bool SlotHoldsASpirit(int32_t slot) {
  if (slot < 0 || slot >= core::kUsedSpiritSlots) return false;
  return FindSpirit(gg.g_Progress.spirits[slot].kind) != nullptr;
}

Companion* SetUpCompanion(int32_t kind, int32_t x, int32_t y, int32_t facing, Player* owner) {
  // Tested before a record is looked for, so a kind that is no spirit never touches the pool.
  if (!FindSpirit(kind)) return nullptr;
  Companion* c = FirstFreeSlot(gg.g_CompanionPool);
  if (!c || !c->Init(kind, x, y, facing, owner)) return nullptr;
  return c;
}

}  // namespace hero

// Records are reused, so the fields a former companion may have changed are set again here. The
// kind is checked before anything is written: on false the record is as it was.
bool Companion::Init(int32_t spiritKind, int32_t px, int32_t py, int32_t newFacing, Entity* newOwner) {
  const hero::SpiritDef* d = hero::FindSpirit(spiritKind);
  if (!d) return false;
  owner = newOwner;
  animSlow = &hero::kSpiritSlow;
  animFast = &hero::kSpiritFast;
  InitBase({.id = spiritKind, .side = d->side, .width = 400, .height = 400, .align = 1, .sheet = hero::SheetOf(*d),
            .drawMode = 1, .baseFrame = d->baseFrame, .rightFrameOffset = d->rightFrameOffset});
  SetTalkInfo(hero::SpiritName(spiritKind), d->nameColour, d->voice, 0, 0);
  // A record used before by the dark spirit still holds its clips: no other spirit speaks with them.
  if (voiceBank) voiceBank = voiceBank->Destroy(1);
  if (spiritKind == core::kDarkSpirit) {
    // The dark spirit speaks with clips of its own.
    animFast = animSlow;
    // The former bank was destroyed above, so overwriting the pointer loses nothing.
    voiceBank = new VoiceBank();
    voiceBank->AddClip(gg.g_SoundSystem, kDarkSpiritVoiceFirstLine, 2551, 1000, 2, 0, 100);
    voiceBank->AddClip(gg.g_SoundSystem, kDarkSpiritVoiceLastLine, 2552, 1000, 2, 0, 100);
  }
  SetKind(spiritKind);
  lowered = 1;  // gusts do not push spirits
  hero::SetAnim(*this, *animSlow);
  Relocate(px, py, newFacing, 0);
  asleep = 0;
  alwaysAwake = 1;
  ProbeLiquid();
  hitsMap = canRide = hitsSolids = 0;
  fast = 0;
  flickerHidden = 0;
  flickerToggleTime = 0;
  mark = nullptr;
  lightMode = 0;
  return true;
}

// With no owner, the companion never passes the owner test in GetCompanion, so the heroine's
// dismissal leaves it alone.
void SpawnCompanion(int32_t kind, int32_t x, int32_t y, int32_t facing, Companion** outCompanion) {
  Companion* c = hero::SetUpCompanion(kind, x, y, facing, nullptr);
  if (outCompanion) *outCompanion = c;
}

// Writes to the global progress record. The gauge is set to where LightStep expects each state to
// begin: state 1 climbs from 0, state 3 falls from 1000.
void SetSpiritState(int32_t slot, int32_t state) {
  if (slot < 0 || slot >= core::kUsedSpiritSlots) return;
  core::SpiritSlot& s = gg.g_Progress.spirits[slot];
  s.state = state;
  if (state == 0 || state == 1) s.gauge = 0;
  else if (state == 2 || state == 3) s.gauge = 1000;
}

// Searches by content instead of using the fixed slot, since a slot may hold another slot's
// spirit. With duplicates the lowest slot wins; without a progress record the answer is -1.
int16_t Player::FindSpiritSlot(int32_t spiritKind) const {
  for (int16_t i = 0; i < core::kUsedSpiritSlots; ++i)
    if (progress && progress->spirits[i].kind == spiritKind) return i;
  return -1;
}

Companion* Player::GetCompanion(int32_t slot) const {
  if (slot < 0 || slot >= core::kUsedSpiritSlots) return nullptr;
  Companion* c = companions[slot];
  // A record reused by another set-up, or freed by an unload, is no longer hers.
  return c && c->active && c->owner == this ? c : nullptr;
}

// Returns 1 only when a companion was newly made. If the slot is already marked as out, the
// existing one is handed over with a return of 0, and it may be null when its record is no longer
// hers. This function itself writes neither companions[slot] nor companionOut.
int32_t Player::SummonCompanion(int32_t spiritKind, Companion** outCompanion, int32_t px, int32_t py,
                                int32_t newFacing) {
  Companion* result = nullptr;
  int32_t made = 0;
  const int16_t slot = FindSpiritSlot(spiritKind);
  if (slot >= 0 && progress) {
    if (progress->spirits[slot].companionOut == 0) {
      result = hero::SetUpCompanion(spiritKind, px, py, newFacing, this);
      made = result ? 1 : 0;
    } else {
      result = GetCompanion(slot);
    }
  }
  if (outCompanion) *outCompanion = result;
  return made;
}

void Player::DismissCompanions() {
  for (int slot = 0; slot < core::kUsedSpiritSlots; ++slot) {
    if (!companions[slot]) continue;
    // Cleared even when the record has passed to someone else; only a companion that is still hers
    // is deactivated. For slot 1 this also lets LightStep go from state 2 to fading.
    if (progress) progress->spirits[slot].companionOut = 0;
    // GetCompanion reads companions[slot], so the pointer may be cleared only afterwards.
    if (Companion* c = GetCompanion(slot)) c->Deactivate();
    companions[slot] = nullptr;
  }
}

void Player::StandFacing(int32_t newFacing) {
  facing = newFacing;
  hero::SetAnim(*this, hero::kStand);
  state = 0;
  subState = 0;
  stateTimer = 0;
}

void Player::AddSpirit(int32_t spiritKind) {
  const int32_t slot = hero::SlotOfSpirit(spiritKind);
  if (slot < 0 || !progress) return;
  core::SpiritSlot& s = progress->spirits[slot];
  if (s.kind == spiritKind) return;
  s.kind = spiritKind;
  s.companionOut = 0;
  const int16_t sel = progress->selectedSpirit;
  // The new kind is already stored, so a selection on this very slot stays. Otherwise the
  // selection moves only when it is out of range or on an empty slot.
  if (sel < 0 || sel >= core::kUsedSpiritSlots || progress->spirits[sel].kind == 0)
    progress->selectedSpirit = static_cast<int16_t>(slot);
}

// Slot 1 drives LightStep and the liquid protection, so this puts the light out at once, without
// the fade of state 3.
void Player::ResetWaterSpiritState() {
  if (!progress) return;
  progress->spirits[1].state = 0;
  progress->spirits[1].gauge = 0;
}
