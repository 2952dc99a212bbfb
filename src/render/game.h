// The game object: the play screen's own state (its text slots, the pending palette, the boss
// triggers, the hurry-up warning and the stage tally) and the panels drawn into its slots, read
// by the renderer, the director and the play loop. Made once by the program start, which runs it
// (shell/game.h).
#pragma once
#include <cstdint>

#include "platform/win_types.h"
#include "render/back_ring.h"
#include "render/screen_text_slot.h"
#include "core/save_kinds.h"

struct HurryUp {
  int32_t stage = 0;  // 0 nothing yet, 1 jingle, 2 first warning, 3 second warning
  int32_t x = 0, y = 0;  // tenths
  int32_t phase = 0;     // 0 sliding in, 1 moving down, 2 blinking
  int32_t blinkCounter = 0;
  int32_t visible = 0;
};

// An item that appears when the boss's hit points fall to a share of their maximum.
struct BossTrigger {
  int32_t armed = 0;
  int32_t x = 0, y = 0;  // tenths
  int32_t itemKind = 0;
  int32_t hpPercent = 0;
};

class Game {
 public:
  static constexpr int kBossTriggers = 16;

  // Arms the first free trigger; nothing when all sixteen are armed.
  void AddBossTrigger(int32_t itemKind, int32_t x, int32_t y, int32_t hpPercent);
  // The sixteen text slots idle, each stopping at idle again, the text panel off and the stage
  // tally no longer counting.
  void ResetScreenTexts();
  // The score panel under a title: five lines revealed one after another that stay shown until
  // the slots are reset.
  void ShowScorePanel(const char* title);
  // The card a timed stage opens with, over the first seconds of play: the stage's name (or
  // "DEMONSTRATION"), its coins and their worth, the time limit, the high score, the call to go.
  void ShowStageIntro();
  // Slot 12 the heroine's score, slot 14 the high score (never shown below 10000).
  void UpdateScoreTexts();

  HurryUp hurryUp;
  BossTrigger bossTriggers[kBossTriggers];
  SaveKind restartKind = SaveKind::kNone;  // the automatic save or a diary
  int32_t restartSlot = 0;
  int32_t textPanelShown = 0;
  int32_t tallyCounting = 0;
  int32_t tallyBonus = 0;
  int32_t paletteDirty = 0;
  PALETTEENTRY pendingPalette[256] = {};
  ScreenTextSlot textSlots[16];  // the play screen's captions and panels
  BackRing backRing;             // the back layer kept from the last picture
};
