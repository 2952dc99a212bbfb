/*
 * Manages two tables of sheet descriptors that outlive the sheets they load. CreateSheetResources
 * fills the tables without reading a bitmap, and EnsureLoaded makes a sheet when one is first
 * asked for. FreeAreaAssets drops the sheets but keeps the descriptors, whereas FreeSheetResources
 * drops both.
 */
#include "core/sheet_resources.h"

#include "platform/display.h"
#include "platform/image_data.h"
#include "platform/sprite_sheet.h"
#include "core/game_globals.h"
#include "core/key_colour.h"
#include "core/sound_slots.h"

namespace {

template <size_t N>
void FreeTable(SpriteSheetResource* (&table)[N]) {
  for (SpriteSheetResource*& r : table) {
    // The descriptor has no destructor that frees its sheet, so Release has to come before the
    // delete.
    if (r) r->Release();
    delete r;
    r = nullptr;
  }
}

template <size_t N>
SpriteSheetResource* Slot(SpriteSheetResource* const (&table)[N], int32_t slot) {
  return slot >= 0 && static_cast<size_t>(slot) < N ? table[slot] : nullptr;
}

}  // namespace

void SpriteSheetResource::Init(int32_t width, int32_t height, int32_t scan) {
  cellWidth = width;
  cellHeight = height;
  keyScan = scan;
  loadedSheet = nullptr;
}

SpriteSheet* SpriteSheetResource::EnsureLoaded() {
  // A loaded sheet is returned as it is. Without a display the result is null and nothing is
  // recorded, so a later call tries again.
  if (loadedSheet || !gg.g_Display) return loadedSheet;
  ImageData image;
  if (!image.LoadBitmapResource(bitmapId)) return nullptr;
  SpriteSheet* sheet = nullptr;
  if (gg.g_Display->CreateSpriteSheet(&sheet, &image, cellWidth, cellHeight, 0, kKeyColour, 0, keyScan, 1))
    loadedSheet = sheet;
  return loadedSheet;
}

void SpriteSheetResource::Release() {
  if (!loadedSheet) return;
  // The sheet is a child of the display; dropping that child takes its cell surfaces with it.
  if (DxNode* owner = loadedSheet->parent)
    owner->DestroyChild(loadedSheet->indexInParent);
  else {
    // A sheet without a parent has no node to delete it, so it is taken down here.
    loadedSheet->DestroyTree();
    delete loadedSheet;
  }
  // EnsureLoaded tests this pointer, and would hand out the destroyed sheet if it stayed set.
  loadedSheet = nullptr;
}

void CreateSheetResources() {
  // Frees the descriptors of an earlier call, which the assignments below would otherwise
  // overwrite and leak.
  FreeSheetResources();
  for (const SheetResourceDef& d : kSheetResourceDefs) {
    auto* r = new SpriteSheetResource();
    r->bitmapId = d.bitmapId;
    r->Init(d.cellWidth, d.cellHeight, d.keyScan);
    (d.gimmick ? gg.g_GimmickSheetResources[d.slot] : gg.g_ActorSheetResources[d.slot]) = r;
  }
}

void FreeSheetResources() {
  FreeTable(gg.g_ActorSheetResources);
  FreeTable(gg.g_GimmickSheetResources);
}

SpriteSheetResource* ActorSheetResource(int32_t slot) { return Slot(gg.g_ActorSheetResources, slot); }
SpriteSheetResource* GimmickSheetResource(int32_t slot) { return Slot(gg.g_GimmickSheetResources, slot); }

void FreeAreaAssets() {
  for (SpriteSheetResource* r : gg.g_ActorSheetResources)
    if (r) r->Release();
  for (SpriteSheetResource* r : gg.g_GimmickSheetResources)
    if (r) r->Release();
  ReleaseFirstUseSounds(gg.g_SoundSlots);
}
