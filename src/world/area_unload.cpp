// Leaving an area: every pooled entity, the first-use assets, the object sheets, the lists and
// the background go; the area-generation count moves on.
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "platform/wave_sound.h"
#include "core/game_globals.h"
#include "core/map_cell.h"
#include "core/sheet_resources.h"
#include "core/sound_list.h"
#include "core/sound_slots.h"
#include "core/voice_bank.h"
#include "world/area.h"
#include "world/effect.h"
#include "world/entity_list.h"
#include "world/gimmick.h"
#include "world/item.h"
#include "world/map_grid.h"
#include "world/movement_sound.h"
#include "world/shot.h"
#include "world/world_actors.h"

namespace {

template <class T, size_t N>
void DeactivateAll(T* (&pool)[N]) {
  for (T* e : pool)
    if (e && e->active) e->Deactivate();
}

// Destroys a platform node through its parent, so the parent's slot does not dangle.
template <class T>
void DestroyNode(T*& node) {
  if (!node) return;
  if (DxNode* owner = node->parent) {
    owner->DestroyChild(node->indexInParent);
  } else {
    node->DestroyTree();
    delete node;
  }
  node = nullptr;
}

// The positional rule from a cell's corner; the list turns even when it is too far to hear.
void PlayCellSound(SoundList* list, int32_t px, int32_t py) {
  WaveSound* sound = list ? list->Next() : nullptr;
  const HeardSound heard = HearAt(px, py, 0, 2000);
  if (!heard.heard || !sound) return;
  sound->Stop();
  sound->SetPitch(0);
  sound->SetVolume(heard.volume);
  sound->SetPan(heard.pan);
  sound->Play();
}

}  // namespace

void ReleaseAreaPictures() {
  for (int i = 7; i >= 0; --i) DestroyNode(gg.g_AreaObjectSheets[i]);
  DestroyNode(gg.g_AreaBackground);
}

void Area::Unload() {
  ++gg.g_AreaGeneration;
  // A quake is the area's own: left unfinished, its looping rumble would follow the heroine into
  // the next area or over the title.
  if (quakeActive) EndQuake();
  Actors().DeactivateCharacters();
  DeactivateAll(gg.g_ItemPool);
  for (Shot* s : gg.g_ShotPool) {
    if (!s || !s->active) continue;
    if (s->Kind() == ShotKind::kRock) s->PlaySoundNear(SoundSlot(gg.g_SoundSlots, kSoundBreak), 0, 2000, 0);
    s->Deactivate();
  }
  DeactivateAll(gg.g_GimmickPool);
  Actors().DeactivateCompanions();
  DeactivateAll(gg.g_EffectPool);
  Actors().DeactivateHeroine();
  gg.g_Boss = nullptr;
  FreeAreaAssets();
  for (int i = 7; i >= 0; --i) DestroyNode(gg.g_AreaObjectSheets[i]);
  for (EntityList* list : {gg.g_EntitiesById, gg.g_SolidEntities, gg.g_Combatants, gg.g_Riders, gg.g_TouchItems})
    if (list) list->Clear();
  DestroyNode(gg.g_AreaBackground);
  // The grid's cells point at the sheets just destroyed; nothing may draw them again.
  const int32_t usedCols = cols < kMapGridCols ? cols : kMapGridCols;
  const int32_t usedRows = rows < kMapGridRows ? rows : kMapGridRows;
  for (int32_t c = 0; c < usedCols; ++c)
    for (int32_t r = 0; r < usedRows; ++r)
      for (int32_t l = 0; l < kMapGridLayers; ++l) gg.g_MapGrid[c][r][l].sheet = nullptr;
}

void Area::BreakCell(int32_t column, int32_t row, int32_t layer) {
  // Only the two layers of the grid exist; anything else is outside the map.
  if (column < 0 || column >= cols || row < 0 || row >= rows || layer < 0 || layer > 1) return;
  if (column >= kMapGridCols || row >= kMapGridRows) return;
  MapCell& cell = gg.g_MapGrid[column][row][layer];
  InitMapCell(cell, 0, 0, nullptr, kNoFrame, 0, 0);
  cell.kind = 0;
  const int32_t cx = column * kCellSize, cy = row * kCellSize;
  for (int32_t degrees = -15; degrees <= 15; degrees += 5) SpawnEffect(EffectKind::kDebris, cx, cy, 0, degrees * 100);
  PlayCellSound(SoundSlot(gg.g_SoundSlots, kSoundBreak), cx, cy);
  if (layer > 0) {
    MapCell& below = gg.g_MapGrid[column][row][0];
    below.block = below.baseBlock;
  }
}
