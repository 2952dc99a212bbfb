// The key configuration screen's bindings: the commands that can be bound with their defaults,
// reading the device's binding file, and the key slots the game compares input with. The start-up
// builds one screen per device only to load the bindings; the screen's steps and drawing belong
// to the settings menu.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/gdi_api.h"
#include "scene/key_config_names.h"

class GameGlobals;

enum BindingId : int32_t {
  JUMP = 1002,
  MAGIC_EXAMINE = 1001,
  SPIRIT = 1003,
  SKIP_MESSAGE = 1004,
  LOOK_UP = 1005,
  LOOK_DOWN = 1006,
  PAUSE = 1007,
};

inline constexpr uint32_t kNoKey = 255;
inline constexpr uint32_t kKeyConfigFormat = 1000;
inline constexpr int32_t kMaxKeyConfigItems = 32;

struct KeyConfigItem {
  int32_t kind = 0;  // 0 binding, 1 command
  char label[40] = {};
  char question[60] = {};
  char errorText[60] = {};
  uint32_t keyCode = kNoKey;  // binding: the current key; command: the result code
  uint32_t defaultKey = kNoKey;
  int32_t bindingId = 0;
};

class KeyConfigScreen {
 public:
  KeyConfigScreen() = default;
  ~KeyConfigScreen() { FreeGdiIfCreated(); }
  KeyConfigScreen(const KeyConfigScreen&) = delete;
  KeyConfigScreen& operator=(const KeyConfigScreen&) = delete;

  void Setup(std::span<const KeyNameEntry> keyNames, int32_t device, const std::string& path, uint32_t formatId,
             const char* title, const char* promptChoose, const char* promptWait, const char* helpWait,
             uint32_t confirmKey, uint32_t confirmButton, uint32_t cancelKey, uint32_t clearKey);
  // Ignored once the screen holds 32 items.
  void AddBinding(int32_t bindingId, const char* label, uint32_t defaultKey);
  void AddCommand(const char* label, uint32_t resultCode, const char* question, const char* errorText);
  // 1 when the file was read; 0 when it is missing or of another format (the defaults stay).
  int32_t Load();
  // The key-name row's value for the binding's key; 255 when unbound or not in the table.
  uint32_t GetBindingKey(int32_t bindingId) const;
  // The binding's key code itself; 255 when no binding has that id.
  uint32_t GetBindingCode(int32_t bindingId) const;
  // The row of that code, -1 when none.
  int32_t FindKeyRow(uint32_t code) const;
  // Whether a code from a file may become a binding of this screen's device.
  bool AcceptsCode(uint32_t code) const;
  void FreeGdiIfCreated();

  int32_t mode = 0;
  KeyConfigItem items[kMaxKeyConfigItems];
  int32_t itemCount = 0;
  int32_t bindingCount = 0;
  int32_t selected = 0;
  int32_t rowsPerColumn = 10;
  int32_t device = 0;  // 0 keyboard, 1 controller
  char title[80] = {}, promptChoose[80] = {}, promptWait[80] = {}, helpWait[80] = {};
  std::string path;
  uint32_t confirmKey = 0, confirmButton = 0, cancelKey = 0, clearKey = 0;
  std::span<const KeyNameEntry> keyNames;
  uint32_t formatId = kKeyConfigFormat;
  // The screen's own drawing objects; made only when the screen is shown.
  bool gdiCreated = false;
  HFONT titleFont = nullptr, textFont = nullptr;
  HPEN pens[10] = {};
  HBRUSH brushes[10] = {};
};

// Applies the binding file's records to the screen's bindings: at most 32 records are read and a
// short file stops the reading; a code the device cannot have keeps the default. 0 when the bytes
// are not a binding file of the screen's format.
int32_t ApplyKeyConfigFile(KeyConfigScreen& screen, std::span<const uint8_t> bytes);

// Key slots 7-12 from the keyboard screen (key codes) and 0-6 from the controller screen (button
// numbers); 255 in a slot is unbound.
void ApplyKeyboardBindings(GameGlobals& g, const KeyConfigScreen& screen);
void ApplyControllerBindings(GameGlobals& g, const KeyConfigScreen& screen);

// The start-up's part: both screens built as the settings menu builds them, loaded from the
// user-data folder and copied into the key slots, controller first.
void LoadKeyBindings(GameGlobals& g);
