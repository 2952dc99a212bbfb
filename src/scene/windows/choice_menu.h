// The framed list of answers that scripts, shops, inns and the menus offer: centred across the
// screen at a top chosen by the caller, opening with the growing frame of the message window,
// a blinking star and a pulsing glow on the selected row, disabled rows in light grey, and the
// description of the selected row fed into a linked message window. The event runner owns one
// (EventRunner::Windows().menu); a script fills it, shows it (EventRunner::ShowChoiceMenu) and runs
// frames until a row is confirmed, then reads GetSelectedValue.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/win_types.h"
#include "scene/windows/glyph_text.h"
#include "scene/windows/message_window.h"

class Display;
class EventRunner;

struct ChoiceMenuEntry {
  static constexpr uint32_t kCells = 128;
  static constexpr size_t kSubTextBytes = 256;

  ChoiceMenuEntry() : text(cells_, kCells) {}
  ChoiceMenuEntry(const ChoiceMenuEntry&) = delete;
  ChoiceMenuEntry& operator=(const ChoiceMenuEntry&) = delete;

  int32_t value = 0;  // what GetSelectedValue returns for this row
  GlyphText text;     // the row's text cut into cells (readings are not drawn in menus)
  int32_t enabled = 1;
  char subText[kSubTextBytes] = {};  // the description for the linked window; empty for none

 private:
  GlyphCell cells_[kCells] = {};
};

class ChoiceMenu {
 public:
  static constexpr int kEntries = 16;
  static constexpr int32_t kOpenFrames = 20;
  static constexpr int32_t kDefaultRowHeight = 32;
  // Rows are dark grey on the light window; the selected row's glow runs from that grey to white.
  static constexpr COLORREF kTextColour = 0x606060, kGlowColour = 0xFFFFFF, kDisabledColour = 0xB0B0B0;

  ChoiceMenu() = default;
  ChoiceMenu(const ChoiceMenu&) = delete;
  ChoiceMenu& operator=(const ChoiceMenu&) = delete;

  // Empties the menu for a new question with its window's top edge at top (pixels).
  void Init(int32_t top);
  // Adds a row and returns its index; past sixteen rows nothing is added and -1 comes back.
  // subText may be null (no description); it is cut to 255 bytes, never inside a character.
  int32_t AddItem(int32_t value, const char* text, const char* subText, int32_t enabled);
  int32_t AddChoice(int32_t value, const char* text) { return AddItem(value, text, nullptr, 1); }
  // The value of the row under the cursor (0 for an empty menu).
  int32_t GetSelectedValue() const;
  // +1 down, -1 up, wrapping and skipping disabled rows; plays the cursor sound even when the
  // cursor cannot move; the linked window then types the new row's description.
  void MoveCursor(int32_t direction);
  void ShowDescription();
  // One logic step of the active menu with this step's input; true when a row was confirmed
  // (the confirm sound has played). In a demonstration the row under the cursor (or the next
  // enabled one) is confirmed as soon as the menu has opened, so that a recording never stops
  // on a question.
  bool Step(const EventRunner& runner);
  // Draws the menu onto the display's back buffer.
  void Draw(Display* display) const;

  // The window's full size in pixels.
  int32_t FullWidth() const { return static_cast<int32_t>(widest) * 8 + 96; }
  int32_t FullHeight() const { return count * rowHeight + 48; }
  int32_t Left() const { return 320 - FullWidth() / 2; }

  ChoiceMenuEntry entries[kEntries];
  int16_t count = 0;
  int16_t cursor = 0;
  int16_t blink = 0;        // star animation 0..39
  int32_t pulse = 0;        // glow 0..1000
  int32_t pulseFalling = 0;
  uint32_t widest = 0;      // byte length of the longest row text
  int32_t top = 240;
  int32_t shown = 0;        // 1 once opened and the first description shown
  DelayCounter openDelay{0, kOpenFrames};
  MessageWindow* linkedWindow = nullptr;
  int32_t rowHeight = kDefaultRowHeight;

 private:
  // Reads this step's key and button events; true on a confirm of an enabled row.
  bool ReadKeys();
  bool ReadController();
  bool SelectedEnabled() const;
};
