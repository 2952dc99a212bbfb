#include "render/world_renderer.h"

#include <algorithm>

#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "platform/display.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "world/magic_circle.h"
#include "render/family_draw.h"
#include "render/light_and_circles.h"
#include "render/blend.h"
#include "render/screen_text_slot.h"
#include "render/stage_tally.h"
#include "render/tile_layer.h"
#include "render/game.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/effect.h"
#include "world/entity_pools.h"
#include "world/gimmick.h"
#include "world/item.h"
#include "world/shot.h"

namespace {

bool IsShown(const Entity* e) { return e && e->active && !e->asleep; }

// Companions asleep or not: a spirit is drawn wherever its owner is.
void DrawCompanions(Surface* dest, const View& view) {
  for (Companion* c : gg.g_CompanionPool)
    if (c && c->active) DrawCompanion(*c, dest, view);
}

// The pools' entities this picture shows, each pool looked through once: the passes below visit
// them several times over, and each look at a pooled entity reads memory far from the last.
// Drawing changes none of them, so the lists hold for the whole picture.
template <typename T, size_t N>
struct Shown {
  T* items[N];
  size_t count = 0;
  T* const* begin() const { return items; }
  T* const* end() const { return items + count; }
};

struct ShownEntities {
  Shown<Gimmick, kGimmickPoolSize> gimmicks;
  Shown<Character, kCharacterPoolSize> characters;
  Shown<Effect, kEffectPoolSize> effects;  // active ones, asleep or not
  Shown<Shot, kShotPoolSize> shots;        // likewise

  ShownEntities() {
    for (Gimmick* g : gg.g_GimmickPool)
      if (IsShown(g)) gimmicks.items[gimmicks.count++] = g;
    for (Character* c : gg.g_CharacterPool)
      if (IsShown(c)) characters.items[characters.count++] = c;
    for (Effect* e : gg.g_EffectPool)
      if (e && e->active) effects.items[effects.count++] = e;
    for (Shot* s : gg.g_ShotPool)
      if (s && s->active) shots.items[shots.count++] = s;
  }
};

void DrawMainPassGimmicks(const ShownEntities& shown, Surface* dest, const View& view) {
  for (Gimmick* g : shown.gimmicks) {
    if (g->kind == kBarGimmick) {
      DrawGimmickBar(*g, dest, view);
      continue;
    }
    DrawGimmickChain(*g, dest, view);
    // One in liquid is drawn behind the front tiles only, as a character in liquid is.
    if (!(g->immersion != 0 && g->drawMode == 1 && g->liquidProbe == 1)) DrawEntityInLayer(*g, dest, view, kMainPass);
  }
}

// The translucent pictures of the main pass; dest locked by the caller.
void BlendMainPass(const ShownEntities& shown, Player* player, Surface* dest, const View& view) {
  for (Gimmick* g : shown.gimmicks) BlendEntityInLayer(*g, dest, view, kMainPass);
  for (Character* c : shown.characters) BlendEntityInLayer(*c, dest, view, kMainPass);
  if (IsShown(player)) BlendEntityInLayer(*player, dest, view, kMainPass);
  for (Effect* e : shown.effects) BlendEntityInLayer(*e, dest, view, kMainPass);
  for (Shot* s : shown.shots) BlendShotInPass(*s, dest, view, kMainPass);
}

// The stage tally counts once a world pass, after the text panel was drawn (so the picture shows
// the figures from before this pass's count).
void StepPanelTally(Game& game, ScreenTextSlot* slots, Player* player) {
  if (game.textPanelShown && slots && player && TallyStageBonus(game, slots, *player)) game.textPanelShown = 0;
}

}  // namespace

void ApplyPendingPalette(Game& game) {
  if (!game.paletteDirty) return;
  if (gg.g_Display) gg.g_Display->SetPalette(game.pendingPalette);
  game.paletteDirty = 0;
}

View CurrentView() {
  View view;
  if (const Camera* camera = gg.g_Camera) {
    view.x = camera->viewX + camera->shakeOffsetX;
    view.y = camera->viewY + camera->shakeOffsetY;
    view.w = camera->viewWidth;
    view.h = camera->viewHeight;
  }
  return view;
}

int32_t RenderWorld(Game& game, ScreenTextSlot* slots) {
  Player* player = GetPlayer();
  const bool casting = IsShown(player) && player->magicCircle && player->magicCircle->visible;
  ApplyPendingPalette(game);
  Surface* back = gg.g_Display ? gg.g_Display->backBuffer : nullptr;
  const Area* area = gg.g_CurrentArea;
  if (!back || !area) return 1;
  const View view = CurrentView();

  TilePass tiles(*area, view, game.backRing);
  const ShownEntities shown;
  tiles.DrawBack(gg.g_AreaBackground, back);
  DrawMainPassGimmicks(shown, back, view);
  for (Item* item : gg.g_ItemPool)
    if (IsShown(item) && !(item->stateRef && *item->stateRef == 1)) DrawEntityInLayer(*item, back, view, kMainPass);
  for (Character* c : shown.characters) DrawCharacterInPass(*c, back, view, kMainPass);
  if (!casting) {
    DrawCompanions(back, view);
    if (IsShown(player)) {
      DrawHeroineInPass(*player, back, view, kMainPass);
      DrawHeroineLight(*player, back, view);
    }
  }
  for (Effect* e : shown.effects) DrawEffectInPass(*e, back, view, kMainPass);
  for (Shot* s : shown.shots) DrawEntityInLayer(*s, back, view, kMainPass);

  // One lock for every translucent picture of the main pass; a failed lock skips them all.
  if (back->Lock() == DX_OK) {
    BlendMainPass(shown, player, back, view);
    back->Unlock();
  }

  // Behind the front tiles: characters and gimmicks standing in liquid are drawn here, over all the
  // main pass drew, and not in it.
  for (Character* c : shown.characters) DrawCharacterInPass(*c, back, view, kBehindFrontPass);
  for (Gimmick* g : shown.gimmicks) DrawGimmickInPass(*g, back, view, kBehindFrontPass);
  tiles.DrawFront(back);

  // While she casts, the heroine, her circle, her light and the spirits stand in front of it all.
  if (casting) {
    DrawMagicCircle(*player->magicCircle, back, view);
    DrawCompanions(back, view);
    DrawHeroineInPass(*player, back, view, kMainPass);
    DrawHeroineLight(*player, back, view);
  }
  for (Effect* e : shown.effects) DrawEffectInPass(*e, back, view, kFrontPass);
  for (Shot* s : shown.shots) DrawEntityInLayer(*s, back, view, kFrontPass);
  if (back->Lock() == DX_OK) {
    for (Effect* e : shown.effects) BlendEntityInLayer(*e, back, view, kFrontPass);
    for (Shot* s : shown.shots) BlendShotInPass(*s, back, view, kFrontPass);
    back->Unlock();
  }

  if (game.textPanelShown && slots)
    for (int32_t i = 0; i < 16; ++i) slots[i].Draw(back);
  StepPanelTally(game, slots, player);
  return 1;
}

int32_t RenderWorld(Game& game) { return RenderWorld(game, game.textSlots); }

void AdvanceWorldPass(Game& game) {
  ApplyPendingPalette(game);
  if (!gg.g_Display || !gg.g_Display->backBuffer || !gg.g_CurrentArea) return;
  StepPanelTally(game, game.textSlots, GetPlayer());
}
