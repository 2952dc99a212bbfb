// One logic step of the world, shared by the play loop and the scenes.
#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "platform/midi_track.h"
#include "render/screen_text_slot.h"
#include "render/game.h"
#include "core/game_globals.h"
#include "core/play_loop_hooks.h"
#include "world/area.h"
#include "world/effect.h"
#include "world/entity_pools.h"
#include "world/gimmick.h"
#include "world/item.h"
#include "scene/events/world_step.h"
#include "world/shot.h"

namespace world_step {

namespace {

// The area's wake-and-sleep pass decides; a sleeping record is left as it is.
bool Awake(const Entity& e) { return e.asleep == 0; }

template <class T, size_t N>
void StepPool(T* (&pool)[N], bool needsAwake) {
  // Walked by index: a record spawned into a later slot in this step is updated in it too.
  for (size_t i = 0; i < N; ++i) {
    T* e = pool[i];
    if (e && e->active && (!needsAwake || Awake(*e))) e->Update();
  }
}

}  // namespace

bool TuneStarted(const MidiTrack* track) { return track && (track->started || track->failed); }
bool TuneEnded(const MidiTrack* track) { return track && (track->ended || track->failed); }
bool PictureWanted() { return Hooks().PictureWanted(); }

void SteerCompanions() {
  for (Companion* c : gg.g_CompanionPool)
    if (c && c->active) c->SteerToLeader();
}

void DecideCharacters() {
  for (Character* c : gg.g_CharacterPool)
    if (c && c->active && Awake(*c)) c->UpdateAi();
}

void StepWorld() {
  PlayLoopHooks& h = Hooks();
  if (gg.g_InputCooldown > 0) --gg.g_InputCooldown;
  h.StepBgm();
  if (gg.g_CurrentArea) h.UpdateArea(*gg.g_CurrentArea);
  if (Player* heroine = GetPlayer(); heroine && heroine->active) heroine->Update();
  StepPool(gg.g_ShotPool, false);
  StepPool(gg.g_ItemPool, true);
  StepPool(gg.g_CompanionPool, true);
  StepPool(gg.g_EffectPool, false);
  StepPool(gg.g_CharacterPool, true);
  StepPool(gg.g_GimmickPool, false);
}

void AnimateTexts() {
  if (!gg.g_Game) return;
  for (ScreenTextSlot& slot : gg.g_Game->textSlots) slot.Step();
}

}  // namespace world_step
