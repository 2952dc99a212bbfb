/*
 * Holds the rows of a choice menu and turns one logic step of input into a cursor move or a
 * confirm. Init must come first, then AddItem for the rows, then Step once per logic step until it
 * returns true, after which GetSelectedValue gives the answer. Step ignores input until the
 * opening delay has run, then takes a row from Answers or reads the keyboard and, failing a
 * confirm there, the controller. Both readers move the shared cursor through MoveCursor, which
 * also feeds the linked window.
 */
#include "scene/windows/choice_menu.h"

#include <algorithm>
#include <cstring>

#include "platform/input_device.h"
#include "scene/events/event_runner.h"
#include "core/story_observer.h"
#include "core/game_globals.h"
#include "core/play_loop_hooks.h"
#include "core/step_input.h"
#include "core/sound_slots.h"

namespace {

constexpr uint32_t kAxisY = 4;

void PlaySound(int32_t slot) {
  Hooks().PlaySystemSound(slot);
}

// The unbound test comes before the cast, so the marker of an empty slot can't match an event
// code.
bool IsBound(int32_t code, uint32_t eventCode) {
  return code != input::kUnbound && eventCode == static_cast<uint32_t>(code);
}

bool IsBoundButton(int32_t button, uint32_t eventCode) {
  return button != input::kUnbound && eventCode == input::kButtonBase + static_cast<uint32_t>(button);
}

}  // namespace

// Old rows stay in the array but are out of reach with count at 0, and AddItem overwrites them.
// The link is dropped too, so a caller sets linkedWindow after Init.
void ChoiceMenu::Init(int32_t newTop) {
  count = 0;
  cursor = 0;
  blink = 0;
  widest = 0;
  top = newTop;
  shown = 0;
  openDelay.Start(kOpenFrames);
  rowHeight = kDefaultRowHeight;
  pulse = 0;
  pulseFalling = 0;
  linkedWindow = nullptr;
}

int32_t ChoiceMenu::AddItem(int32_t value, const char* text, const char* subText, int32_t enabled) {
  if (count >= kEntries) return -1;
  const int32_t index = count++;
  ChoiceMenuEntry& e = entries[index];
  e.value = value;
  e.text.Append(text, 0);
  e.enabled = enabled;
  // Cut before a character that would not fit whole.
  size_t n = 0;
  while (subText && subText[n]) {
    const size_t step = static_cast<uint8_t>(subText[n]) >= 0x80 && subText[n + 1] ? 2 : 1;
    // Keeps one byte for the zero: with 254 bytes held, a one-byte character still fits, a
    // two-byte one does not.
    if (n + step >= sizeof e.subText) break;
    n += step;
  }
  if (n > 0) std::memcpy(e.subText, subText, n);
  e.subText[n] = 0;
  widest = std::max(widest, e.text.byteLength);
  return index;
}

int32_t ChoiceMenu::GetSelectedValue() const {
  if (cursor < 0 || cursor >= count) return 0;
  return entries[cursor].value;
}

bool ChoiceMenu::SelectedEnabled() const { return cursor >= 0 && cursor < count && entries[cursor].enabled != 0; }

void ChoiceMenu::MoveCursor(int32_t direction) {
  PlaySound(kSoundMenuCursor);
  // With no rows, the description sent below would be a leftover from an earlier menu.
  if (count <= 0) return;
  // At most count moves, so the loop ends even when every row is disabled, with the cursor back
  // where it began. With three rows, down from row 2 wraps to 0, and on to 1 if 0 is disabled.
  for (int32_t i = 0; i < count; ++i) {
    if (direction > 0) cursor = static_cast<int16_t>(cursor + 1 >= count ? 0 : cursor + 1);
    else cursor = static_cast<int16_t>(cursor - 1 < 0 ? count - 1 : cursor - 1);
    if (entries[cursor].enabled) break;
  }
  if (linkedWindow) linkedWindow->AppendText(entries[cursor].subText, 1);
}

void ChoiceMenu::ShowDescription() {
  if (linkedWindow && cursor >= 0 && cursor < count) linkedWindow->AppendText(entries[cursor].subText, 1);
}

bool ChoiceMenu::ReadKeys() {
  const KeyboardDevice* kb = gg.g_Keyboard;
  if (!kb) return false;
  const int32_t* slots = gg.g_KeySlots;
  const uint32_t n = std::min<uint32_t>(kb->eventCount, static_cast<uint32_t>(kb->events.size()));
  for (uint32_t i = 0; i < n; ++i) {
    const DIDEVICEOBJECTDATA& ev = kb->events[i];
    // The high bit marks a press; releases are skipped.
    if (!(ev.data & 0x80)) continue;
    if (ev.code == input::kKeyUp) {
      MoveCursor(-1);
    } else if (ev.code == input::kKeyDown || IsBound(slots[input::kKeySpirit], ev.code)) {
      MoveCursor(1);
    } else if (ev.code == input::kKeyEnter || ev.code == input::kKeySpace ||
               IsBound(slots[input::kKeyMagic], ev.code)) {
      // A confirm on a disabled row is dropped with the rest of this step's keys.
      return SelectedEnabled();
    }
  }
  return false;
}

bool ChoiceMenu::ReadController() {
  const JoystickDevice* pad = gg.g_Joystick;
  if (!pad) return false;
  const int32_t* slots = gg.g_KeySlots;
  const uint32_t n = std::min<uint32_t>(pad->eventCount, static_cast<uint32_t>(pad->events.size()));
  for (uint32_t i = 0; i < n; ++i) {
    const DIDEVICEOBJECTDATA& ev = pad->events[i];
    if (ev.code == kAxisY) {
      const int32_t position = static_cast<int32_t>(ev.data);
      // One stick movement a step; the stick coming back to the middle moves nothing.
      if (position <= -input::kAxisPressed) {
        MoveCursor(-1);
        return false;
      }
      if (position >= input::kAxisPressed) {
        MoveCursor(1);
        return false;
      }
      continue;
    }
    if (ev.code < input::kButtonBase || !(ev.data & 0x80)) continue;
    if (IsBoundButton(slots[input::kPadMagic], ev.code)) {
      // Unlike on the keyboard, a confirm on a disabled row doesn't end the reading; later events
      // still count.
      if (SelectedEnabled()) return true;
    } else if (IsBoundButton(slots[input::kPadSpirit], ev.code)) {
      MoveCursor(1);
    }
  }
  return false;
}

bool ChoiceMenu::Step(const EventRunner&) {
  if (openDelay.elapsed < openDelay.length) {
    ++openDelay.elapsed;
    return false;
  }
  // Runs once, on the first step after opening, so the window must be linked by then.
  if (!shown) {
    ShowDescription();
    shown = 1;
  }
  blink = static_cast<int16_t>(blink >= 39 ? 0 : blink + 1);
  // The glow takes 50 steps up to 1000 and 50 back to 0.
  if (pulseFalling) {
    pulse -= 20;
    if (pulse <= 0) pulseFalling = 0;
  } else {
    pulse += 20;
    if (pulse >= 1000) pulseFalling = 1;
  }
  if (gg.g_GameMode != kGameModePlay) {
    // Nobody answers in a demonstration: the row under the cursor, or the next one that can be
    // chosen, is taken at once.
    for (int32_t i = 0; i < count && !SelectedEnabled(); ++i) cursor = static_cast<int16_t>((cursor + 1) % count);
    return count > 0;
  }
  // A valid row from Answers skips both readers.
  if (const int32_t row = Answers().PickRow(*this); row >= 0 && row < count) cursor = static_cast<int16_t>(row);
  else if (!ReadKeys() && !ReadController()) return false;
  PlaySound(kSoundConfirm);
  Story().OnMenu(*this, GetSelectedValue());
  return true;
}
