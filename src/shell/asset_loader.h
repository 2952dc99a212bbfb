// Start-up asset loading behind the "NOW LOADING ..." screen, and the start-up's seams: the scene
// director made and freed, and the title loop run after the opening logo. The play seams install
// the game's own (shell/play_seams.h); the runner and the tests put a title loop of their own in
// its place. A seam left empty is skipped.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi_api.h"
#include "platform/win_types.h"

class Game;

struct StartupSeams {
  // The scene director's object (gg.g_EventRunner) with its message window, choice menu and
  // text slots, and freeing it at shutdown.
  void (*createEventRunner)() = nullptr;
  void (*freeEventRunner)() = nullptr;
  // The title loop; empty: the run routine ends after the opening logo.
  void (*runTitleLoop)(Game& game) = nullptr;
};
extern StartupSeams g_StartupSeams;

// The loading screen's pen, frame pen and brush, made before the first progress screen.
struct LoadingGdi {
  HBRUSH barBrush = nullptr;
  HPEN framePen = nullptr;
  HPEN barPen = nullptr;
};
extern LoadingGdi g_LoadingGdi;
// Deletes them: at the end of loading, or at shutdown after a start that failed on the way.
void FreeLoadingGdi();

inline constexpr int32_t kLoadSteps = 14;

// The loader's steps 1..lastStep in order; 1 when all of them went through, 0 at the first
// failure (what was made stays for the shutdown to free).
int32_t RunLoadSteps(Game& game, int32_t lastStep);

// The percent shown after blend table t (0-6) of the k-th mode built (0-6), and after the mode.
int32_t BlendProgressAfterTable(int32_t k, int32_t t);
int32_t BlendProgressAfterMode(int32_t k);
// The order the seven palette modes' tables are built in.
inline constexpr int32_t kBlendModeOrder[7] = {1, 0, 2, 3, 4, 5, 6};
// The cache file of a table of a mode: ("w_" in a window) + the mode's prefix + word + ".tmp".
std::string BlendCacheName(int32_t mode, int32_t table, bool windowed);

// Merges the colours of a second picture into the free entries 1-23 and 176-223: each takes the
// picture's first colour (indices 1-255) that is 16 or more away from every palette entry.
void MergeFreePaletteEntries(PALETTEENTRY palette[256], const RGBQUAD colours[256]);

// The music step: back end by setting (1 sequencer, 2 file, 3 silent; any other value the
// sequencer, as the default setting),
// the temporary-file prefix, then the twenty tunes; 0 when one of the first eight fails.
int32_t SetUpMusic(int32_t musicSetting);


// The progress screen.
void ShowLoadingProgress(int32_t percent);
// The progress screen made again after the loading (its letters are the game's, kept): for a read
// at start-up that takes long. FreeLoadingGdi ends it.
void ReopenLoadingScreen();
// Every percent shown since the last ClearLoadingProgressHistory, in order.
const std::vector<int32_t>& LoadingProgressHistory();
void ClearLoadingProgressHistory();
