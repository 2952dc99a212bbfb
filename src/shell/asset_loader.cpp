/*
 * Takes the game from a bare window to working devices, pictures, blend tables, sounds and tunes
 * in fourteen ordered steps, stopping at the first that reports a failure. RunLoadSteps drives
 * them, and they hand their results on through gg and a few globals: the display of step 2 serves
 * the pictures and surfaces, the sound system of step 11 the voices and the music. The loading
 * screen opens in step 4, once the font picture is there, and is closed by the last step. In
 * between, ShowLoadingProgress records each percent, draws it and lets window events be gathered.
 */
#include "shell/asset_loader.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "render/costume_colours.h"
#include "platform/display.h"
#include "platform/gdi.h"
#include "platform/image_data.h"
#include "platform/input_device.h"
#include "platform/input_system.h"
#include "platform/midi_track.h"
#include "platform/music_system.h"
#include "platform/sound_system.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "platform/sys/files.h"
#include "platform/sys/free_memory.h"
#include "platform/sys/parallel_chains.h"
#include "platform/sys/resources.h"
#include "core/frame_pump.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "core/key_colour.h"
#include "render/blend.h"
#include "render/blend_table_batch.h"
#include "render/blend_tables.h"
#include "render/loading_progress.h"
#include "render/palette_modes.h"
#include "render/screen_text_slot.h"
#include "core/music_slots.h"
#include "core/fixed_sheets.h"
#include "core/sheet_resources.h"
#include "core/sound_slots.h"
#include "core/voice_bank.h"
#include "core/voice_tables.h"

StartupSeams g_StartupSeams;
LoadingGdi g_LoadingGdi;

namespace {

// Grows by one entry with each ShowLoadingProgress, repeated percents included, until it is
// cleared.
std::vector<int32_t> g_progressShown;

// The pictures loaded whole: the one that adds the colours the heroine's picture leaves free to
// the master palette, the letters and the head-up display's bar.
constexpr uint16_t kPaletteBitmap = 821;
constexpr uint16_t kFontBitmap = 831;
constexpr uint16_t kHudBitmap = 813;

// A sheet cut at start-up into the cells of its row in core/fixed_sheets.h (looked up as the
// tables below are built; a bitmap without a row has no cells, which stops the build).
struct StartUpSheet {
  constexpr StartUpSheet(SpriteSheet* GameGlobals::*sheet, uint16_t id, int32_t scan, int32_t inSystemMemory)
      : member(sheet), bitmap(id), cellWidth(FixedSheetOf(id).cellWidth), cellHeight(FixedSheetOf(id).cellHeight),
        keyScan(scan), systemMemory(inSystemMemory) {}
  // A pointer to member rather than an address, so that the tables can be constants while the
  // sheets are stored in gg at run time.
  SpriteSheet* GameGlobals::*member;
  uint16_t bitmap;
  int32_t cellWidth, cellHeight, keyScan, systemMemory;
};

// Made in step 6, before CreateSheetResources; kLaterSheets follows in step 8. The numbers in a
// row are the bitmap, keyScan and systemMemory.
constexpr StartUpSheet kFirstSheets[] = {
    {&GameGlobals::g_ShotSheet, 210, 1, 1},
    {&GameGlobals::g_CompanionSheet, 212, 1, 1},
};
constexpr StartUpSheet kLaterSheets[] = {
    {&GameGlobals::g_EffectSheet, 801, 1, 1}, {&GameGlobals::g_SmallEffectSheet, 802, 1, 1},
    {&GameGlobals::g_LargeSheet, 803, 0, 1},  {&GameGlobals::g_EffectSheet64, 804, 0, 1},
    {&GameGlobals::g_ItemSheet, 811, 1, 1},   {&GameGlobals::g_ShotSheet32, 814, 1, 1},
    {&GameGlobals::g_HudSheet, 812, 1, 0},
};
template <size_t N>
constexpr bool EveryOneHasCells(const StartUpSheet (&sheets)[N]) {
  for (const StartUpSheet& s : sheets)
    if (s.cellWidth <= 0 || s.cellHeight <= 0) return false;
  return true;
}
static_assert(EveryOneHasCells(kFirstSheets) && EveryOneHasCells(kLaterSheets));

struct Scratch {
  Surface* GameGlobals::*member;
  int32_t width, height;
  uint32_t key;
};
// The sprite surface alone has a colour key, 0; the other three are made without one.
constexpr Scratch kScratch[] = {
    {&GameGlobals::g_ScratchSquare, 144, 144, COLOUR_KEY_NONE},
    {&GameGlobals::g_ScratchColumn, 50, 480, COLOUR_KEY_NONE},
    {&GameGlobals::g_ScratchSprite, SCRATCH_SPRITE_SIZE, SCRATCH_SPRITE_SIZE, 0},  // the largest cell
    {&GameGlobals::g_ScratchBand, 128, 40, COLOUR_KEY_NONE},
};

// Indexed by the mode's own number, not by its place in kBlendModeOrder: the mode built first is
// 1, whose prefix is the second here.
constexpr const char* kModePrefix[7] = {"cdt_nml_", "cdt_yuh_", "cdt_bcav_", "cdt_gcav_",
                                        "cdt_rcav_", "cdt_ncav_", "cdt_dblue_"};
constexpr const char* kTableWord[7] = {"ad1", "sb1", "av1", "av2", "red", "fir", "smk"};

// The two lists together name each slot from 0 to 19 once. Their split matters: a tune of this
// list that fails ends the music step, one of the later list does not.
constexpr int kFirstTuneSlots[8] = {11, 12, 13, 14, 15, 16, 17, 2};
constexpr int kLaterTuneSlots[12] = {0, 1, 3, 4, 6, 7, 8, 9, 10, 5, 18, 19};

// A fixed sheet the game cannot do without: a picture that cannot be read or cut is a failed
// start, never a null member that its users would reach.
bool MakeSheet(const StartUpSheet& s) {
  ImageData image;
  if (!image.LoadBitmapResource(s.bitmap)) return false;
  // Starts as null because the result of the creation is read from the pointer alone: if the call
  // leaves it untouched, the member becomes null and the step fails.
  SpriteSheet* sheet = nullptr;
  gg.g_Display->CreateSpriteSheet(&sheet, &image, s.cellWidth, s.cellHeight, 0, kKeyColour, 0, s.keyScan,
                                  s.systemMemory);
  gg.*s.member = sheet;
  return sheet != nullptr;
}

// The same rule as MakeSheet for a picture kept in one piece: an unreadable bitmap returns before
// the member is touched, a failed surface leaves null in it.
bool MakePicture(Surface* GameGlobals::*member, uint16_t bitmap) {
  ImageData image;
  if (!image.LoadBitmapResource(bitmap)) return false;
  Surface* surface = nullptr;
  gg.g_Display->CreateSurfaceFromImage(&surface, &image, {.keyColour = kKeyColour});
  gg.*member = surface;
  return surface != nullptr;
}

// Copied field by field because RGBQUAD keeps blue first and PALETTEENTRY red first; a plain
// memory copy would swap the two. The flags are 0.
void ImagePaletteEntries(const ImageData& image, PALETTEENTRY out[256]) {
  for (int i = 0; i < 256; ++i) out[i] = {image.palette[i].rgbRed, image.palette[i].rgbGreen, image.palette[i].rgbBlue, 0};
}

// The keyboard must be created and acquired or the start fails.
int32_t StepInput() {
  if (!gg.g_DxRoot.CreateInput(&gg.g_Input, nullptr)) return 0;
  if (!gg.g_Input->CreateKeyboard(&gg.g_Keyboard, gg.g_hWnd, 32)) return 0;
  if (!gg.g_Keyboard->Acquire()) return 0;
  gg.g_JoyState = DIJOYSTATE{};
  gg.g_JoyState.pov[0] = gg.g_JoyState.pov[1] = gg.g_JoyState.pov[2] = gg.g_JoyState.pov[3] = 0;
  gg.g_Joystick = nullptr;
  // Nothing is checked after this call, so a missing joystick does not stop the start.
  gg.ReacquireJoystick();
  return 1;
}

int32_t StepDisplay() {
  const bool windowed = gg.g_WindowMode == 1;
  if (!gg.g_DxRoot.CreateDisplay(&gg.g_Display, {.window = gg.g_hWnd,
                                                 .exclusive = !windowed,
                                                 .presentMode = windowed ? 2 : 0,
                                                 .backBufferCount = windowed ? 0 : 1,
                                                 .systemMemory = windowed}))
    return 0;
  // ShowCursor counts its calls, so the cursor is lowered only when cursorShown says it is up;
  // hiding it twice would need two calls to bring it back.
  if (!windowed && gg.g_DxRoot.cursorShown) {
    ShowCursor(0);
    gg.g_DxRoot.cursorShown = 0;
  }
  return 1;
}

int32_t StepPalette(Game& game) {
  {
    ImageData image;
    // The master palette is the heroine's picture's.
    if (!image.LoadBitmapResource(PLAYER_BITMAP)) return 0;
    PALETTEENTRY entries[256];
    ImagePaletteEntries(image, entries);
    gg.g_Display->CreatePalette(entries);
  }
  // Read back so that the system's entries and the second picture's colours can be worked into a
  // copy before the display gets the final palette.
  gg.g_Display->GetPalette(g_MasterPalette);
  // Entries 0 and 246-255 are asked from the system before the merge. The merge does not overwrite
  // them but measures against them, so a colour close to one of them is not added again.
  GetSystemPaletteEntries(nullptr, 0, 1, &g_MasterPalette[0]);
  GetSystemPaletteEntries(nullptr, 246, 10, &g_MasterPalette[246]);
  // The second picture only adds colours; without it the palette is complete as it is.
  ImageData second;
  if (second.LoadBitmapResource(kPaletteBitmap)) MergeFreePaletteEntries(g_MasterPalette, second.palette);
  gg.g_Display->SetPalette(g_MasterPalette);
  // The display has just been given this palette, so no update is pending.
  game.paletteDirty = 0;
  return 1;
}

// Overwrites the three handles without deleting the old ones, so it may run only at the start or
// after FreeLoadingGdi.
void MakeLoadingGdi() {
  g_LoadingGdi.barBrush = Gdi::CreateBrush(0xC0C0FF);
  g_LoadingGdi.framePen = Gdi::CreatePen(1, 0xC0C0C0);
  g_LoadingGdi.barPen = Gdi::CreatePen(1, 0xC0C0FF);
}

// The screen gets copies of the handles, so this has to follow MakeLoadingGdi.
void PointLoadingScreenAtTheDisplay() {
  g_LoadingScreen = LoadingScreen{gg.g_Display, g_LoadingGdi.framePen, g_LoadingGdi.barPen, g_LoadingGdi.barBrush};
}

int32_t StepLoadingScreen() {
  MakeLoadingGdi();
  // The progress screen's letters come from this picture, so it is loaded before the first percent
  // is shown.
  if (!MakePicture(&GameGlobals::g_FontSurface, kFontBitmap)) return 0;
  PointLoadingScreenAtTheDisplay();
  ShowLoadingProgress(0);
  return 1;
}

int32_t StepSheets(const StartUpSheet* sheets, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (!MakeSheet(sheets[i])) return 0;
  return 1;
}

int32_t StepScratch() {
  for (const Scratch& s : kScratch)
    if (!gg.g_Display->CreateSurface(&(gg.*s.member), s.width, s.height, 0, s.key, 1)) return 0;
  return 1;
}

int32_t StepBlendTables() {
  // The working palette is about to pass through all seven modes; -1 matches none of 0 to 6, so no
  // mode counts as the current one.
  g_PaletteMode = -1;
  g_BlendCache = BlendCacheSettings{gg.g_UserDataPath, gg.g_WindowMode == 1 ? 1 : 0};
  const bool windowed = gg.g_WindowMode == 1;
  // The first function gives the cache path of a table, the second runs as a table comes in. In
  // the second, k is the place in the build order, not the mode, which is why it goes through
  // kBlendModeOrder.
  BuildBlendTablesOfModes(
      kBlendModeOrder, 7, [&](int32_t mode, int32_t t) { return gg.g_UserDataPath + BlendCacheName(mode, t, windowed); },
      [](int32_t k, int32_t t) {
        // The working palette is each mode's in turn, set as the mode's first table comes in.
        if (t == 0) ComputeModePalette(kBlendModeOrder[k], g_WorkPalette);
        ShowLoadingProgress(BlendProgressAfterTable(k, t));
        if (t == BLEND_TABLE_KINDS - 1) ShowLoadingProgress(BlendProgressAfterMode(k));
      },
      sys::ParallelChains::Cores());
  FlushBlendCaches();
  sys::ReturnFreeMemory();
  return 1;
}

int32_t StepSound() {
  if (!gg.g_DxRoot.CreateSoundSystem(&gg.g_SoundSystem, gg.g_hWnd)) return 0;
  return CreateSoundSlots(gg.g_SoundSystem, gg.g_SoundSlots);
}

int32_t StepVoices() {
  // The blend tables end at 80 percent, so the bar goes on from there.
  ShowLoadingProgress(90);
  // The system bank's clips go in first, then the heroine's.
  gg.g_SystemVoices = CreateSystemVoices(gg.g_SoundSystem);
  gg.g_PlayerVoices = CreatePlayerVoices(gg.g_SoundSystem);
  return 1;
}

int32_t StepFinish() {
  // Has to come before FreeLoadingGdi, which takes away the pens, the brush and the display the
  // screen is drawn with.
  ShowLoadingProgress(100);
  FreeLoadingGdi();
  sys::ReleaseResourcePages();
  sys::ReturnFreeMemory();
  return 1;
}

// A folder that starts with a slash is returned unchanged; any other is put behind the current
// folder with one slash between: "/game" and "data/" give "/game/data/". An empty folder gives the
// current one with its closing slash.
std::string AbsoluteFolder(const std::string& folder) {
  if (!folder.empty() && folder[0] == '/') return folder;
  std::string cwd = sys::fs::CurrentFolder();
  if (!cwd.empty() && cwd.back() != '/') cwd += '/';
  return cwd + folder;
}

}  // namespace

// The first mode has its own row, 6 to 18, as it starts lower and covers more of the bar. Later
// modes add to a base: k = 2, t = 3 gives 10 * 2 + 10 + 5 = 35. Both arguments index or scale
// without a check, so they must stay within 0-6.
int32_t BlendProgressAfterTable(int32_t k, int32_t t) {
  constexpr int32_t first[7] = {6, 10, 11, 13, 15, 16, 18};
  constexpr int32_t later[7] = {1, 3, 4, 5, 6, 7, 8};
  return k == 0 ? first[t] : 10 * k + 10 + later[t];
}

// Closes each mode on a round ten, from 20 for k = 0 to 80 for k = 6, above the mode's last table.
int32_t BlendProgressAfterMode(int32_t k) { return 10 * k + 20; }

// Mode 1, table 0 in a window gives "w_cdt_yuh_ad1.tmp". The prefix keeps the windowed caches
// apart from the full-screen ones.
std::string BlendCacheName(int32_t mode, int32_t table, bool windowed) {
  return std::string(windowed ? "w_" : "") + kModePrefix[mode] + kTableWord[table] + ".tmp";
}

void MergeFreePaletteEntries(PALETTEENTRY palette[256], const RGBQUAD colours[256]) {
  // The distance is the sum of the three channel differences: (100, 100, 100) and (105, 105, 105)
  // are 15 apart and close, while (105, 105, 106) is 16 away and counts as a new colour.
  auto close = [&](const PALETTEENTRY& e, int c) {
    return std::abs(e.red - colours[c].rgbRed) + std::abs(e.green - colours[c].rgbGreen) +
               std::abs(e.blue - colours[c].rgbBlue) <
           16;
  };
  // How many palette entries are closer than 16 to each colour, kept up to date as entries fill,
  // so that each entry finds its colour without measuring it against the whole palette again.
  int nearCount[256] = {};
  // All 256 entries are counted, also the free ones not filled yet, so their old contents can keep
  // a colour out until they are overwritten.
  for (int c = 1; c < 256; ++c)
    for (int i = 0; i < 256; ++i) nearCount[c] += close(palette[i], c) ? 1 : 0;
  auto fill = [&](int entry) {
    // The search starts from 1 for each entry, because overwriting an entry can bring the count of
    // an earlier colour back to 0. When no colour is left the entry keeps its value.
    for (int c = 1; c < 256; ++c) {
      if (nearCount[c] != 0) continue;
      // Kept for the update below: a count loses one if the old colour was close and gains one if
      // the new one is. The colour just placed is close to itself, so its count is no longer 0 and
      // the next entry passes over it.
      const PALETTEENTRY before = palette[entry];
      palette[entry].red = colours[c].rgbRed;
      palette[entry].green = colours[c].rgbGreen;
      palette[entry].blue = colours[c].rgbBlue;
      for (int k = 1; k < 256; ++k) nearCount[k] += (close(palette[entry], k) ? 1 : 0) - (close(before, k) ? 1 : 0);
      return;
    }
  };
  for (int e = 1; e <= 23; ++e) fill(e);
  for (int e = 176; e <= 223; ++e) fill(e);
}

int32_t SetUpMusic(int32_t musicSetting) {
  const int32_t backEnd = musicSetting == 2 ? 1 : musicSetting == 3 ? 2 : 0;
  if (!gg.g_DxRoot.CreateMusicSystem(&gg.g_MusicSystem, gg.g_hWnd, gg.g_SoundSystem, backEnd)) return 0;
  // Set before the first track is made, so that tunes loaded at once already have it. The path is
  // made absolute, so it does not depend on a later change of the current folder.
  gg.g_MusicSystem->SetTempPrefix(AbsoluteFolder(gg.g_UserDataPath) + "tsm");
  for (int slot : kFirstTuneSlots) {
    // Three of the twenty tunes are loaded during the start; the others are created with loadNow
    // at 0.
    const int32_t loadNow = slot == 11 || slot == 17 || slot == 2;
    if (!gg.g_MusicSystem->CreateTrack(&gg.g_MusicSlots[slot], core::kMusicSlotMidi[slot], loadNow)) return 0;
  }
  // The results are left unread on purpose of the split above: a tune failing here still lets the
  // step return 1.
  for (int slot : kLaterTuneSlots) gg.g_MusicSystem->CreateTrack(&gg.g_MusicSlots[slot], core::kMusicSlotMidi[slot], 0);
  return 1;
}

void FreeLoadingGdi() {
  DeleteObject(g_LoadingGdi.barBrush);
  DeleteObject(g_LoadingGdi.framePen);
  DeleteObject(g_LoadingGdi.barPen);
  // Both are emptied so that no deleted handle is kept, and so that ReopenLoadingScreen can tell
  // from the null display that the screen is closed.
  g_LoadingGdi = LoadingGdi{};
  g_LoadingScreen = LoadingScreen{};
}

void ReopenLoadingScreen() {
  // A display here means the screen is still open; making the objects again would lose the handles
  // in use.
  if (g_LoadingScreen.display) return;
  MakeLoadingGdi();
  PointLoadingScreenAtTheDisplay();
}

void ShowLoadingProgress(int32_t percent) {
  g_progressShown.push_back(percent);
  DrawLoadingProgress(percent);
  // Messages wait until loading is over, but the back end gathers its events now, so the window
  // stays responsive (and the headless clock, which only moves here, shows every screen).
  GatherEventsWhileBusy();
}

const std::vector<int32_t>& LoadingProgressHistory() { return g_progressShown; }
void ClearLoadingProgressHistory() { g_progressShown.clear(); }

// A lastStep above 14 stops at 14, and one below 1 runs nothing and returns 1.
int32_t RunLoadSteps(Game& game, int32_t lastStep) {
  for (int32_t step = 1; step <= lastStep && step <= kLoadSteps; ++step) {
    // Steps without a result, 5 and 7, leave this at 1 and so count as done.
    int32_t ok = 1;
    switch (step) {
      case 1: ok = StepInput(); break;
      case 2: ok = StepDisplay(); break;
      case 3: ok = StepPalette(game); break;
      case 4: ok = StepLoadingScreen(); break;
      // Just marks the heroine's sheet as not loaded, with costume 0.
      case 5: g_PlayerSheet = nullptr, g_PlayerSheetCostume = 0; break;
      case 6: ok = StepSheets(kFirstSheets, std::size(kFirstSheets)); break;
      case 7: CreateSheetResources(); break;
      case 8:
        // The bar's picture is tried only after all the sheets went through.
        ok = StepSheets(kLaterSheets, std::size(kLaterSheets)) && MakePicture(&GameGlobals::g_HudPicture, kHudBitmap);
        break;
      case 9: ok = StepScratch(); break;
      case 10: ok = StepBlendTables(); break;
      case 11: ok = StepSound(); break;
      case 12: ok = StepVoices(); break;
      case 13: ok = SetUpMusic(gg.g_SystemSettings[core::SystemSettings::kMusic]); break;
      case 14: ok = StepFinish(); break;
    }
    if (!ok) return 0;
  }
  return 1;
}

int32_t LoadAllAssets(Game& game, HINSTANCE) { return RunLoadSteps(game, kLoadSteps); }
