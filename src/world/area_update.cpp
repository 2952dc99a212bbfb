// One step of the current area: the quake of the earth spell, the wind gusts, the liquid wave
// and the periodic wake-and-sleep pass; and the gimmicks' return to their start.
#include <cstdlib>

#include "platform/wave_sound.h"
#include "core/game_globals.h"
#include "core/random.h"
#include "core/sound_list.h"
#include "core/sound_slots.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/effect.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/gimmick.h"
#include "world/item.h"
#include "world/shot.h"
#include "world/world_actors.h"

namespace {


// Moves a rider of the gust by the map and the solids, carrying what stands on it.
void Push(Entity& e, int32_t p) {
  int32_t d = -p;
  e.ProbeMoveX(-p, 0, &d);
  if (d == 0) return;
  if (e.carriesRiders && gg.g_Riders)
    for (Entity* rider : *gg.g_Riders)
      if (rider && rider != &e && rider->ridingOn == &e) rider->MoveX(d);
  e.x += d;
}

}  // namespace

int32_t GustPush(int32_t timer, int32_t strength) { return (30 - std::abs(30 - timer)) * strength / 30 + 2; }

void Area::SetGustMode(int32_t mode) { gustMode = mode; }

void Area::Update() {
  if (quakeActive) StepQuake();
  if (gustMode != 0) StepGust();
  wave = static_cast<int16_t>(wave + 2);
  if (wave >= 320) wave = 0;
  if (frameCounter % 16 == 0) WakeAndSleepPass();
  frameCounter = frameCounter > 0 ? static_cast<int16_t>(frameCounter - 1) : static_cast<int16_t>(255);
}

void Area::StepQuake() {
  if (gg.g_Camera) gg.g_Camera->StepShake();
  if (quakeCellCount > 0 && frameCounter % 4 == 0) {
    const int32_t i = RandomBelow(quakeCellCount);
    if (Shot* rock = FirstFreeSlot(gg.g_ShotPool))
      rock->Init(ShotKind::kRock, 1, 0, 0, quakeCells[i].column * kCellSize, quakeCells[i].row * kCellSize, 0, 0);
    // The cell is used up whether or not a rock could fall from it.
    quakeCells[i] = quakeCells[quakeCellCount - 1];
    --quakeCellCount;
  }
  --quakeTimer;
  // "0 or less": a timer that starts at 0 or is pushed below it still ends the quake.
  if (quakeTimer <= 0 && quakeCellCount == 0) EndQuake();
}

void Area::EndQuake() {
  StopList(SoundSlot(gg.g_SoundSlots, kSoundQuake));
  if (gg.g_Camera) gg.g_Camera->SetShake(0, 0, 0, 0, 0, 0, 0);
  quakeActive = 0;
}

void Area::StepGust() {
  int32_t p = 2;
  if (gustPhase == 0) {
    // Mode 1 plays the gust; a list released with the last area loads again on demand, and a
    // sound that cannot be made plays nothing.
    if (gustMode == 1) PlayFromList(SoundSlot(gg.g_SoundSlots, kSoundGust), 0, 0, 0);
    gustTimer = 0;
    gustStrength = 20;
    gustPhase = 1;
  }
  if (gustPhase == 1) {
    if (gustTimer % 4 == 0 && gg.g_Camera) {
      const Camera& c = *gg.g_Camera;
      const int32_t lx = c.viewX + c.viewWidth + 320 + RandomBelow(2560);
      const int32_t ly = c.viewY + RandomBelow(c.viewHeight);
      SpawnEffect(EffectKind::kGustLeaf, lx, ly, 0, 0);
    }
    ++gustTimer;
    p = GustPush(gustTimer, gustStrength);
    if (gustTimer > 60) {
      gustTimer = 200;
      gustPhase = 2;
    }
  } else if (gustPhase == 2) {
    if (--gustTimer <= 0) gustPhase = 0;
  }
  if (!gg.g_Riders) return;
  for (Entity* e : *gg.g_Riders) {
    if (!e || e->asleep || e->immersion != 0) continue;
    if (e->isActor) {
      const Actor* a = static_cast<const Actor*>(e);
      if (a->noDamage != 0 || a->lowered != 0) continue;
    }
    Push(*e, p);
  }
}

void Area::WakeAndSleepPass() {
  // A boss's parts sleep and wake on their own: a part that can be hit (the tank's cannon) only
  // joins the combatants here.
  Actors().WakeAndSleepCharacters();
  for (Item* it : gg.g_ItemPool)
    if (it && it->active) it->UpdateSleepFlag();
  for (Gimmick* g : gg.g_GimmickPool)
    if (g && g->active) g->UpdateSleep();
}

void Area::ResetGimmicks() {
  frameCounter = 0;
  wave = 0;
  for (Gimmick* g : gg.g_GimmickPool)
    if (g && g->active) g->ResetToStart();
}
