// Entering an area: music, background and object sheets, the map grid and the entities of the
// placement tables (its palette mode is put in place first by render/area_palette.h).
#include <array>
#include <cstring>

#include "platform/display.h"
#include "platform/image_data.h"
#include "platform/midi_track.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "core/scene_requests.h"
#include "core/stage_flags.h"
#include "core/game_globals.h"
#include "core/key_colour.h"
#include "core/map_cell.h"
#include "core/sound_list.h"
#include "core/sound_slots.h"
#include "texts/fatal.h"
#include "world/area.h"
#include "world/background_sheets.h"
#include "platform/sys/resources.h"
#include "world/camera.h"
#include "world/entity_pools.h"
#include "world/gimmick.h"
#include "world/item.h"
#include "world/map_grid.h"
#include "world/stage_record.h"
#include "world/world_actors.h"

namespace {

using area_sheets::BackgroundDef;
using area_sheets::BackgroundOf;
using area_sheets::SheetDef;

constexpr int32_t kHomeStage = 99;

// The object-sheet recolouring of a background kind (the 640 x 480 pictures are not recoloured).
std::array<uint8_t, 256> RemapOf(int32_t kind) {
  std::array<uint8_t, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<uint8_t>(i);
  if (kind == 1) {
    t[164] = 146, t[165] = 148, t[166] = 149, t[167] = 150;
  } else if (kind == 7) {
    for (int i = 144; i <= 151; ++i) t[i] = static_cast<uint8_t>(i + 24);
  } else if (kind == area_sheets::kRockRecoloured) {
    t[88] = 92, t[71] = 42;
    for (int i = 104; i <= 107; ++i) t[i] = static_cast<uint8_t>(i - 44);
  }
  return t;
}

SpriteSheet* LoadObjectSheet(const SheetDef& d, const std::array<uint8_t, 256>& remap) {
  if (d.bitmap == 0 || !gg.g_Display) return nullptr;
  ImageData image;
  if (!image.LoadBitmapResource(d.bitmap)) return nullptr;
  if (image.header.biBitCount == 8 && image.pixels) {
    const size_t n = static_cast<size_t>(image.stride) * static_cast<size_t>(image.header.biHeight < 0
                                                                                 ? -image.header.biHeight
                                                                                 : image.header.biHeight);
    for (size_t i = 0; i < n; ++i) image.pixels[i] = remap[image.pixels[i]];
  }
  SpriteSheet* sheet = nullptr;
  gg.g_Display->CreateSpriteSheet(&sheet, &image, d.w, d.h, 0, d.keyed ? kKeyColour : COLOUR_KEY_NONE, 0, 0, 1);
  return sheet;
}

Surface* LoadPicture(uint16_t bitmap) {
  if (!gg.g_Display) return nullptr;
  ImageData image;
  if (!image.LoadBitmapResource(bitmap)) return nullptr;
  Surface* s = nullptr;
  const int32_t height = image.header.biHeight < 0 ? -image.header.biHeight : image.header.biHeight;
  gg.g_Display->CreateSurfaceFromImage(&s, &image,
                                       {.width = image.header.biWidth, .height = height, .systemMemory = true});
  return s;
}

// A surface of w x h covered with one cell of a sheet; the renderer repeats it over the view.
Surface* TilePicture(SpriteSheet* sheet, int32_t cell, int32_t w, int32_t h, int32_t tile) {
  if (!gg.g_Display) return nullptr;
  Surface* s = nullptr;
  if (!gg.g_Display->CreateSurface(&s, w, h, 0, COLOUR_KEY_NONE, 1) || !s) return nullptr;
  s->Clear();
  if (Surface* source = sheet ? sheet->Cell(cell) : nullptr)
    for (int32_t y = 0; y < h; y += tile)
      for (int32_t x = 0; x < w; x += tile) source->BltTo(s, x, y);
  return s;
}

uint32_t* StateWord(int32_t& state) { return reinterpret_cast<uint32_t*>(&state); }

}  // namespace

bool IsDifficultyAllowed(int32_t filter) { return DifficultyAdmits(filter, gg.g_Progress.difficulty); }

MidiTrack* Area::MusicTrack() const {
  const bool lateHome = GetEventFlag(flags::kTeacherAway) >= flags::kFriendTaken && group &&
                        group->stage && group->stage->number == kHomeStage;
  return lateHome ? gg.g_MusicSlots[kTuneDanger] : music;
}

void Area::Load() {
  ++gg.g_AreaLoads;
  frameCounter = 0;
  wave = 0;

  if (gustMode != 0)
    if (SoundList* gust = SoundSlot(gg.g_SoundSlots, kSoundGust)) gust->EnsureLoaded();

  // The tune is made ready here; starting it is the caller's (after its fade).
  MidiTrack* track = MusicTrack();
  if (track != gg.g_RequestedBgm) {
    if (gg.g_RequestedBgm) gg.g_RequestedBgm->Unload();
    gg.g_RequestedBgm = track;
    if (track && !track->loaded) track->EnsureLoaded();
  }

  gg.g_CurrentArea = this;
  // Normally Unload has let them go already; an area entered without leaving the last one must
  // not keep the old pictures alive unseen.
  ReleaseAreaPictures();
  backgroundStyle = 0;
  gg.g_Boss = nullptr;
  LoadBackgroundAndSheets();

  fmt::MapResource map;
  std::string why;
  if (!ReadMapResource(map, true, &why)) {
    gg.SetFatal(texts::fatal::MISSING_FILE);
    return;
  }
  BuildGrid(map);
  SpawnPlacements();
  if (gg.g_Camera) gg.g_Camera->SetScrollLimits(width, height);
  sys::ReleaseResourcePages();  // the map, the sheets and the tune are read: their pages may go
}

void Area::LoadBackgroundAndSheets() {
  const BackgroundDef& def = BackgroundOf(backgroundKind);
  const auto remap = RemapOf(backgroundKind);
  for (int i = 0; i < 8; ++i) gg.g_AreaObjectSheets[i] = LoadObjectSheet(def.sheets[i], remap);
  switch (def.background) {
    case 0: break;
    case 1:
      gg.g_AreaBackground = TilePicture(gg.g_AreaObjectSheets[0], 10, 352, 288, 32);
      backgroundStyle = 1;
      break;
    case 2:
      gg.g_AreaBackground = TilePicture(gg.g_AreaObjectSheets[1], 0, 384, 320, 64);
      backgroundStyle = 2;
      break;
    default: gg.g_AreaBackground = LoadPicture(static_cast<uint16_t>(def.background)); break;
  }
}

int32_t Area::ComputeAutotileShape(int32_t column, int32_t row, int32_t layer) const {
  if (column < 0 || column >= cols || row < 0 || row >= rows || layer < 0 || layer >= kMapGridLayers) return 0;
  return ::ComputeAutotileShape(cols, rows, column, row, layer);
}

void Area::BuildGrid(const fmt::MapResource& map) {
  // The grid follows the map actually read, so nothing reads cells it did not fill.
  cols = static_cast<int32_t>(map.cols);
  rows = static_cast<int32_t>(map.rows);
  width = cols * kCellSize;
  height = rows * kCellSize;
  BuildMapGrid(map, gg.g_AreaObjectSheets);
}

void Area::SpawnPlacements() {
  for (int i = 0; i < gimmickCount; ++i) {
    GimmickPlacement& p = gimmicks[i];
    if (p.state == 1 || !IsDifficultyAllowed(p.difficulty)) continue;
    Gimmick* g = FirstFreeSlot(gg.g_GimmickPool);
    if (!g) break;
    g->Init(p, StateWord(p.state));
  }
  for (int i = 0; i < itemCount; ++i) {
    ItemPlacement& p = items[i];
    if (!IsDifficultyAllowed(p.difficulty)) continue;
    Item* it = FirstFreeSlot(gg.g_ItemPool);
    if (!it) break;
    it->Init(p.id, p.kind, p.exitEntrance, p.exitArea, p.exitExtra, p.exitKind, StateWord(p.state));
    it->Relocate(p.x, p.y, 0, 1);
  }
  for (int i = 0; i < characterCount; ++i) {
    CharacterPlacement& p = characters[i];
    if (!IsDifficultyAllowed(p.difficulty)) continue;
    if (!Actors().PlaceCharacter(p)) break;
  }
}
