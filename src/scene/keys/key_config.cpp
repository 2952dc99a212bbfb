/*
 * Fills a screen with its texts and entries and turns its bindings into the key slots. Setup
 * empties the item list, so it has to run before AddBinding and AddCommand, which append to it.
 * The lookups search that list by binding id and the key-name table by code, and the two Apply
 * functions use them to write separate ranges of g_KeySlots.
 */
#include "scene/keys/key_config.h"

#include <algorithm>
#include <cstring>

#include "core/game_globals.h"

void CopySjisText(char* dst, size_t size, const char* src) {
  std::memset(dst, 0, size);
  if (!src || size == 0) return;
  // Cut on a whole character: a lead byte of 0x80 or above starts a two-byte one.
  size_t i = 0;
  while (src[i] != '\0') {
    // A lead byte just before the terminator counts as one byte, so that the loop cannot step over
    // the terminator.
    const size_t len = static_cast<unsigned char>(src[i]) >= 0x80 && src[i + 1] != '\0' ? 2 : 1;
    // The last byte stays zero to end the text: with size 40 and i at 38, a two-byte character
    // would need 40 of the 39 usable bytes and is dropped.
    if (i + len > size - 1) break;
    std::memcpy(dst + i, src + i, len);
    i += len;
  }
}

void KeyConfigScreen::Setup(const KeyConfigSetup& setup) {
  keyNames = setup.keyNames;
  device = setup.device;
  path = setup.path;
  formatId = setup.formatId;
  CopySjisText(title, sizeof title, setup.title);
  CopySjisText(promptChoose, sizeof promptChoose, setup.promptChoose);
  CopySjisText(promptWait, sizeof promptWait, setup.promptWait);
  CopySjisText(helpWait, sizeof helpWait, setup.helpWait);
  confirmKey = setup.confirmKey;
  confirmButton = setup.confirmButton;
  cancelKey = setup.cancelKey;
  clearKey = setup.clearKey;
  itemCount = 0;
  bindingCount = 0;
  selected = 0;
  mode = 0;
  rowsPerColumn = 10;
  blinkTimer = 0;
  blinkOn = 1;
  dialogCount = dialogCursor = 0;
  closedWith = 0;
}

void KeyConfigScreen::AddBinding(BindingId bindingId, const char* label, uint32_t defaultKey) {
  if (itemCount >= kMaxKeyConfigItems) return;
  KeyConfigItem& item = items[itemCount++];
  item = KeyConfigItem{};
  item.kind = 0;
  CopySjisText(item.label, sizeof item.label, label);
  // Loading a file changes keyCode alone, so defaultKey still holds the built-in key afterwards.
  item.keyCode = item.defaultKey = defaultKey;
  item.bindingId = bindingId;
}

void KeyConfigScreen::AddCommand(const char* label, uint32_t resultCode, const char* question,
                                 const char* errorText) {
  if (itemCount >= kMaxKeyConfigItems) return;
  KeyConfigItem& item = items[itemCount++];
  item = KeyConfigItem{};
  item.kind = 1;
  CopySjisText(item.label, sizeof item.label, label);
  CopySjisText(item.question, sizeof item.question, question);
  CopySjisText(item.errorText, sizeof item.errorText, errorText);
  item.keyCode = resultCode;
}

int32_t KeyConfigScreen::FindKeyRow(uint32_t code) const {
  for (size_t i = 0; i < keyNames.size() && keyNames[i].end == 0; ++i)
    if (keyNames[i].code == code) return static_cast<int32_t>(i);
  return -1;
}

// The kind test matters because a command's keyCode is a result code, not a key.
uint32_t KeyConfigScreen::GetBindingCode(BindingId bindingId) const {
  for (int32_t i = 0; i < itemCount; ++i)
    if (items[i].kind == 0 && items[i].bindingId == bindingId) return items[i].keyCode;
  return kNoKey;
}

uint32_t KeyConfigScreen::GetBindingKey(BindingId bindingId) const {
  for (int32_t i = 0; i < itemCount; ++i) {
    if (items[i].kind != 0 || items[i].bindingId != bindingId) continue;
    const int32_t row = FindKeyRow(items[i].keyCode);
    return row < 0 ? kNoKey : keyNames[row].value;
  }
  return kNoKey;
}

void KeyConfigScreen::FreeGdiIfCreated() {
  if (gdiCreated) FreeGdi();
}

void ApplyKeyboardBindings(GameGlobals& g, const KeyConfigScreen& screen) {
  using enum BindingId;
  // The order is the slot order: kJump goes to slot 7 and kSkipMessage to slot 12. Pause has no
  // keyboard slot.
  constexpr BindingId ids[] = {kJump, kMagicExamine, kSpirit, kLookUp, kLookDown, kSkipMessage};
  // A keyboard slot indexes the 256 key states; a binding file may hold any word, and one that is
  // no key code leaves its command without a key. (A controller slot is the key-name row's value,
  // a button number, whatever the file held.)
  for (int i = 0; i < 6; ++i) {
    const uint32_t code = screen.GetBindingCode(ids[i]);
    g.g_KeySlots[7 + i] = static_cast<int32_t>(code < kNoKey ? code : kNoKey);
  }
}

void ApplyControllerBindings(GameGlobals& g, const KeyConfigScreen& screen) {
  using enum BindingId;
  // kPause sits at slot 3 here, so the later commands are one place further on than in the
  // keyboard's list.
  constexpr BindingId ids[] = {kJump, kMagicExamine, kSpirit, kPause, kLookUp, kLookDown, kSkipMessage};
  for (int i = 0; i < 7; ++i) g.g_KeySlots[i] = static_cast<int32_t>(screen.GetBindingKey(ids[i]));
}
