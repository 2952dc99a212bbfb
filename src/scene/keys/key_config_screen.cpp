// The rebinding screen's logic step: choosing an entry, waiting for the key or button of a
// binding, and the question and error dialogs of its commands.
#include <algorithm>

#include "platform/input_device.h"
#include "scene/keys/key_config.h"
#include "core/fatal.h"
#include "core/game_globals.h"
#include "core/play_loop_hooks.h"
#include "core/step_input.h"
#include "core/sound_slots.h"
#include "texts/scenes.h"
#include "texts/score.h"

namespace {

// Event codes of the two stick axes, as offsets in the controller state.
constexpr uint32_t kAxisX = 0, kAxisY = 4;
// Each step adds 100, so the blink flag flips on every 20th step.
constexpr int32_t kBlinkStep = 100, kBlinkPeriod = 2000;

// What the screen's commands and their questions' rows answer: save and leave, leave, restore.
constexpr uint32_t kResultSave = 1, kResultLeave = 2, kResultRestore = 3;

void PlaySound(int32_t slot) {
  Hooks().PlaySystemSound(slot);
}

// A missing device counts as no events, and the count is held to the size of the event array, so
// the loops below can index it without a check of their own.
template <typename Device>
uint32_t EventCount(const Device* d) {
  return d ? std::min<uint32_t>(d->eventCount, static_cast<uint32_t>(d->events.size())) : 0;
}

}  // namespace

// Gives the index of another binding with the same key, or -1. Commands take no part. Two bindings
// that clash each report the other, so asking about every entry finds any pair.
int32_t KeyConfigScreen::FindDuplicate(int32_t itemIndex) const {
  if (itemIndex < 0 || itemIndex >= itemCount || items[itemIndex].kind != 0) return -1;
  const uint32_t key = items[itemIndex].keyCode;
  // Several controller bindings may be left unbound at once, so kNoKey is not a shared key there.
  if (device == 1 && key == kNoKey) return -1;
  for (int32_t i = 0; i < itemCount; ++i)
    if (i != itemIndex && items[i].kind == 0 && items[i].keyCode == key) return i;
  return -1;
}

// Gathers the whole batch of events into flags and then applies each direction once, so two
// presses of Down in one step move the cursor by one. Returns 1 on a confirm, which applies to the
// entry the cursor has just moved to.
int32_t KeyConfigScreen::ReadMenuInput(const KeyboardDevice* keyboard, const JoystickDevice* controller,
                                       int32_t count, int32_t rows, int32_t& cursor) {
  bool up = false, down = false, left = false, right = false, confirm = false;
  for (uint32_t i = 0; i < EventCount(keyboard); ++i) {
    const DIDEVICEOBJECTDATA& ev = keyboard->events[i];
    // Bit 0x80 marks a press; releases are skipped. In the keyboard screen's list any bindable key
    // confirms as well, while a dialog takes only confirmKey.
    if (!(ev.data & 0x80)) continue;
    if (ev.code == input::kKeyUp) up = true;
    else if (ev.code == input::kKeyDown) down = true;
    else if (ev.code == input::kKeyLeft) left = true;
    else if (ev.code == input::kKeyRight) right = true;
    else if (ev.code == confirmKey) confirm = true;
    else if (device == 0 && mode == 0 && FindKeyRow(ev.code) >= 0) confirm = true;
  }
  for (uint32_t i = 0; i < EventCount(controller); ++i) {
    const DIDEVICEOBJECTDATA& ev = controller->events[i];
    const int32_t position = static_cast<int32_t>(ev.data);
    if (ev.code == kAxisX) {
      left = left || position <= -input::kAxisPressed;
      right = right || position >= input::kAxisPressed;
    } else if (ev.code == kAxisY) {
      up = up || position <= -input::kAxisPressed;
      down = down || position >= input::kAxisPressed;
    } else if (ev.code >= input::kButtonBase && (ev.data & 0x80)) {
      if (ev.code == confirmButton) confirm = true;
      else if (device == 1 && mode == 0 && FindKeyRow(ev.code) >= 0) confirm = true;
    }
  }
  if (count <= 0) return 0;
  if (rows < 1) rows = 1;
  if (up) cursor = cursor <= 0 ? count - 1 : cursor - 1;
  if (down) cursor = cursor >= count - 1 ? 0 : cursor + 1;
  // Up and Down wrap, sideways moves do not: with 10 entries in columns of 7, Right goes from
  // entry 2 to 9 but leaves the cursor on 3, since 3 + 7 is past the end.
  if (left && cursor - rows >= 0) cursor -= rows;
  if (right && cursor + rows < count) cursor += rows;
  for (bool moved : {up, down, left, right})
    if (moved) PlaySound(kSoundMenuCursor);
  if (!confirm) return 0;
  PlaySound(kSoundConfirm);
  return 1;
}

// Handles one mode per step: 0 is the list, 1 waits for a key, anything else is a dialog. True
// means the screen has closed. Changing the mode ends the step, so the press that picked a binding
// is not also taken as its new key.
bool KeyConfigScreen::Step() {
  blinkTimer += kBlinkStep;
  if (blinkTimer >= kBlinkPeriod) {
    blinkTimer = 0;
    blinkOn = !blinkOn;
  }
  const KeyboardDevice* keyboard = gg.g_Keyboard;
  const JoystickDevice* controller = gg.g_Joystick;
  if (selected < 0 || selected >= itemCount) selected = 0;

  if (mode == 0) {
    if (!ReadMenuInput(keyboard, controller, itemCount, rowsPerColumn, selected)) return false;
    const KeyConfigItem& item = items[selected];
    if (item.kind == 0) {
      mode = 1;
      return false;
    }
    // A command with an error text is refused while any two bindings share a key. The dialog's
    // only answer has the value 0, which leads back to the list.
    if (item.errorText[0] != '\0') {
      for (int32_t i = 0; i < itemCount; ++i) {
        if (FindDuplicate(i) < 0) continue;
        mode = 2;
        CopySjisText(dialogText, sizeof dialogText, item.errorText);
        dialogCount = 1;
        dialogCursor = 0;
        CopySjisText(dialogOptions[0].label, sizeof dialogOptions[0].label, "OK");
        dialogOptions[0].value = 0;
        return false;
      }
    }
    if (item.question[0] != '\0') {
      mode = 2;
      CopySjisText(dialogText, sizeof dialogText, item.question);
      dialogCount = 2;
      dialogCursor = 0;
      CopySjisText(dialogOptions[0].label, sizeof dialogOptions[0].label, texts::scenes::YES);
      // Yes hands the command's own result number, kept in keyCode, to Act; No hands over 0, which
      // does nothing.
      dialogOptions[0].value = static_cast<int32_t>(item.keyCode);
      CopySjisText(dialogOptions[1].label, sizeof dialogOptions[1].label, texts::scenes::NO);
      dialogOptions[1].value = 0;
      return false;
    }
    return Act(item.keyCode);
  }

  if (mode == 1) {
    KeyConfigItem& item = items[selected];
    if (device == 1) {
      for (uint32_t i = 0; i < EventCount(controller) && mode == 1; ++i) {
        const DIDEVICEOBJECTDATA& ev = controller->events[i];
        // Axis movements have codes below the button base, and a button without a row in the name
        // table cannot be bound.
        if (ev.code < input::kButtonBase || !(ev.data & 0x80) || FindKeyRow(ev.code) < 0) continue;
        item.keyCode = ev.code;
        mode = 0;
        PlaySound(kSoundConfirm);
      }
    }
    // The controller screen reads the keyboard too, for its cancel and clear keys. If a button was
    // bound just above, mode is already 0 and this loop does not run.
    for (uint32_t i = 0; i < EventCount(keyboard) && mode == 1; ++i) {
      const DIDEVICEOBJECTDATA& ev = keyboard->events[i];
      if (!(ev.data & 0x80)) continue;
      if (ev.code == cancelKey) {
        mode = 0;
      } else if (device == 1) {
        if (clearKey != 0 && ev.code == clearKey) {
          item.keyCode = kNoKey;
          mode = 0;
        }
      } else if (FindKeyRow(ev.code) >= 0) {
        item.keyCode = ev.code;
        mode = 0;
        PlaySound(kSoundConfirm);
      }
    }
    return false;
  }

  if (!ReadMenuInput(keyboard, controller, dialogCount, 1, dialogCursor)) return false;
  // The list is restored before the answer is carried out, so an answer that does not close the
  // screen lands there.
  mode = 0;
  const int32_t chosen = dialogCursor >= 0 && dialogCursor < dialogCount ? dialogOptions[dialogCursor].value : 0;
  return Act(static_cast<uint32_t>(chosen));
}

bool KeyConfigScreen::Act(uint32_t result) {
  switch (result) {
    case kResultSave:
      // Bindings the player chose and saw saved must not be lost without a word at the next start.
      if (std::string error; !Save(&error)) ExitWithFatal(texts::score::CANNOT_WRITE, error);
      // The values 1 and 2 are what RebindingScreen::Run returns as kSaved and kLeftUnsaved.
      closedWith = 1;
      return true;
    case kResultLeave: closedWith = 2; return true;
    // Changes only the entries in memory and keeps the screen open; the file is untouched until
    // the player saves.
    case kResultRestore:
      for (int32_t i = 0; i < itemCount; ++i)
        if (items[i].kind == 0) items[i].keyCode = items[i].defaultKey;
      return false;
    default: return false;
  }
}
