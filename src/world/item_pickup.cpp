// The heroine taking an item: coins, hearts, refills, the time bonus, key tokens and doors.
#include <algorithm>

#include "core/scene_requests.h"
#include "core/game_globals.h"
#include "core/sound_slots.h"
#include "core/voice_bank.h"
#include "world/area.h"
#include "world/effect_kinds.h"
#include "world/item.h"
#include "world/item_kinds.h"
#include "world/stage_record.h"
#include "world/world_actors.h"

namespace {

SoundList* Slot(int32_t n) { return SoundSlot(gg.g_SoundSlots, n); }

}  // namespace

int32_t AddMagic(core::ProgressRecord& p, int32_t amount) {
  bool spirit = false;
  for (int i = 0; i < core::kUsedSpiritSlots; ++i) spirit |= p.spirits[i].kind != 0;
  if (!spirit || p.mp >= p.mpMax) return 0;
  p.mp = static_cast<int32_t>(std::min<int64_t>(int64_t{p.mp} + amount, p.mpMax));
  return 1;
}

int32_t Item::OnPickup() {
  const bool voicesOn = gg.g_Boss == nullptr;
  if (!stateRef || *stateRef == 1) return 0;
  Entity* heroine = Actors().Heroine();
  core::ProgressRecord* own = Actors().HeroineProgress();
  core::ProgressRecord& progress = own ? *own : gg.g_Progress;

  if (const items::CoinKind* coin = items::FindCoin(kind)) {
    SpawnOwnedEffect(EffectKind::kCoinSparkle, x, y, 0, 0, 0);
    if (!Actors().GiveCoins(coin->value)) {  // with her own record: the value, 100 points and some magic
      progress.money += coin->value;
      AddMagic(progress, items::kCoinMagic);
    }
    PlaySoundNear(Slot(kSoundCoin), 0, 2000, 0);
    *stateRef = 1;
    Deactivate();
    return 1;
  }

  const items::PickupKind* pickup = items::FindPickup(kind);
  if (!pickup) {
    if (kind != items::kDoor && kind != items::kDoorToo) return 1;  // the examined exit: nothing on touch
    if (heroine && heroine->airborne) return 0;
    // A door stays: each new touch asks for the exit again.
    gg.RequestTransition(exitEntrance, exitArea, exitExtra, exitKind);
    return 1;
  }

  bool speaks = false;
  switch (kind) {
    case items::kHeart: speaks = heroine && heroine->Heal(1); break;
    case items::kMagicRefill: speaks = AddMagic(progress, items::kRefillMagic) != 0; break;
    case items::kTimeBonus:
      gg.g_StageTimer.stepsLeft = std::min(gg.g_StageTimer.stepsLeft + items::kTimeBonusSteps, gg.g_StageTimer.limit);
      speaks = true;
      break;
    case items::kKeyToken:
      if (gg.g_CurrentArea && gg.g_CurrentArea->group) gg.g_CurrentArea->group->counter += 1;
      speaks = true;
      break;
    default: break;
  }
  if (speaks && voicesOn) PlaySystemVoice(pickup->systemVoice);
  PlaySoundNear(Slot(kSoundPickup), 0, 2000, 0);
  *stateRef = 1;  // taken before its scene, so the scene sees the placement as taken
  if (id != 0) {
    const uint32_t generation = gg.g_AreaGeneration;
    PlayTouchScene(this);
    // The scene may have left the area (every record freed and perhaps reused) or removed the
    // item itself: nothing of the old world may be touched then.
    if (generation != gg.g_AreaGeneration || !active) return 1;
  }
  Deactivate();
  return 1;
}
