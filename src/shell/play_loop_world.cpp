// One logic step of the world, shared by the play loop and the scenes.
#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "platform/midi_track.h"
#include "render/screen_text_slot.h"
#include "shell/game_globals.h"
#include "shell/play_loop.h"
#include "shell/play_loop_hooks.h"
#include "world/area.h"
#include "world/effect.h"
#include "world/gimmick.h"
#include "world/item.h"
#include "world/shot.h"

namespace play {

namespace {

bool Awake(const Entity* e) { return !Hooks().isAwake || Hooks().isAwake(e); }

template <class T, size_t N, class F>
void StepPool(T* (&pool)[N], F update, bool needsAwake) {
  if (!update) return;
  // Walked by index: a record spawned into a later slot in this step is updated in it too.
  for (size_t i = 0; i < N; ++i) {
    T* e = pool[i];
    if (e && e->active && (!needsAwake || Awake(e))) update(*e);
  }
}

}  // namespace

bool TuneStarted(const MidiTrack* track) { return track && (track->started || track->failed); }
bool TuneEnded(const MidiTrack* track) { return track && (track->ended || track->failed); }

void StepWorld() {
  WorldHooks& h = Hooks();
  if (gg.g_InputCooldown > 0) --gg.g_InputCooldown;
  if (h.stepBgm) h.stepBgm();
  if (gg.g_CurrentArea && h.updateArea) h.updateArea(*gg.g_CurrentArea);
  if (gg.g_Player && gg.g_Player->active && h.playerUpdate) h.playerUpdate(*gg.g_Player);
  StepPool(gg.g_ShotPool, h.shotUpdate, false);
  StepPool(gg.g_ItemPool, h.itemUpdate, true);
  StepPool(gg.g_CompanionPool, h.companionUpdate, true);
  StepPool(gg.g_EffectPool, h.effectUpdate, false);
  StepPool(gg.g_CharacterPool, h.characterUpdate, true);
  StepPool(gg.g_GimmickPool, h.gimmickUpdate, false);
}

void AnimateTexts() {
  ScreenTextSlot* slots = Hooks().textSlots;
  if (!slots) return;
  for (int i = 0; i < kPlayTextSlots; ++i) slots[i].Step();
}

}  // namespace play
