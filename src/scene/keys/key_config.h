// The key configuration screen: the commands that can be bound with their defaults and current
// keys, the device's binding file, the rebinding screen the settings menu opens (stepped by the
// frame runner while the runner waits on it, drawn over the world), and the key slots the game
// compares input with. The start-up builds one screen per device only to load the bindings.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi_api.h"
#include "scene/events/scene_screen.h"
#include "scene/keys/key_config_names.h"

class GameGlobals;
class Display;
class KeyboardDevice;
class JoystickDevice;

// What a binding is for, by the id its record in the binding files carries.
enum class BindingId : int32_t {
  kJump = 1002,          // jump
  kMagicExamine = 1001,  // magic; examine and talk in front of someone
  kSpirit = 1003,        // select and release a spirit
  kSkipMessage = 1004,   // skip messages
  kLookUp = 1005,        // look up
  kLookDown = 1006,      // look down
  kPause = 1007,         // pause and resume (the controller's screen only)
};

inline constexpr uint32_t kNoKey = 255;
inline constexpr uint32_t kKeyConfigFormat = 1000;
inline constexpr int32_t kMaxKeyConfigItems = 32;

// What a screen is set up with: its device's key names and binding file, its texts, and the keys
// that confirm, cancel and clear on it.
struct KeyConfigSetup {
  std::span<const KeyNameEntry> keyNames = {};
  int32_t device = 0;  // 0 keyboard, 1 controller
  std::string path = {};  // the binding file
  uint32_t formatId = kKeyConfigFormat;
  const char* title = "";
  const char* promptChoose = "";
  const char* promptWait = "";
  const char* helpWait = "";
  uint32_t confirmKey = 0, confirmButton = 0, cancelKey = 0, clearKey = 0;
};

// What a long read of a binding file tells as it goes on (every call does nothing): the
// start-up's shows the loading screen again, so that a file of millions of records does not leave
// the player before a still, silent window.
class KeyFileProgress {
 public:
  virtual ~KeyFileProgress() = default;
  // done of the total bytes of the records gone through, a hole's included; told after every
  // kKeyFileProgressBytes of records read, so never for a file of a few records.
  virtual void Advanced(uint64_t /*done*/, uint64_t /*total*/) {}
};
inline constexpr uint64_t kKeyFileProgressBytes = uint64_t{16} << 20;

struct KeyConfigItem {
  int32_t kind = 0;  // 0 binding, 1 command
  char label[40] = {};
  char question[60] = {};
  char errorText[60] = {};
  uint32_t keyCode = kNoKey;  // binding: the current key; command: the result code
  uint32_t defaultKey = kNoKey;
  BindingId bindingId{};  // a binding's: what it is for
};

class KeyConfigScreen : public SceneScreen {
 public:
  KeyConfigScreen() = default;
  ~KeyConfigScreen() override { FreeGdiIfCreated(); }
  KeyConfigScreen(const KeyConfigScreen&) = delete;
  KeyConfigScreen& operator=(const KeyConfigScreen&) = delete;

  void Setup(const KeyConfigSetup& setup);
  // Ignored once the screen holds 32 items.
  void AddBinding(BindingId bindingId, const char* label, uint32_t defaultKey);
  void AddCommand(const char* label, uint32_t resultCode, const char* question, const char* errorText);
  // 1 when the file was read and taken as it stands, two bindings on one key included (the
  // screen shows them in red and saves them only once changed); 0 when it is missing, of another
  // format or cut short of the records it announces (the defaults stay), and when a stop signal
  // came before its last record was read (the program is on its way out).
  int32_t Load();
  int32_t Load(KeyFileProgress& progress);
  // The key-name row's value for the binding's key; 255 when unbound or not in the table.
  uint32_t GetBindingKey(BindingId bindingId) const;
  // The binding's key code itself; 255 when no binding has that id.
  uint32_t GetBindingCode(BindingId bindingId) const;
  // The row of that code, -1 when none.
  int32_t FindKeyRow(uint32_t code) const;
  // Index of another binding with the same key as item itemIndex, -1 when none; on the
  // controller screen an unassigned binding is never a duplicate.
  int32_t FindDuplicate(int32_t itemIndex) const;
  // Writes the binding file whole (a temporary file renamed over the old one); 0 when it could
  // not be written, the old file then stays as it was.
  int32_t Save(std::string* error = nullptr) const;
  // This pass's buffered events of both devices move the cursor over count entries laid out in
  // columns of rowsPerColumn; 1 when the entry under the cursor was confirmed.
  int32_t ReadMenuInput(const KeyboardDevice* keyboard, const JoystickDevice* controller, int32_t count,
                        int32_t rows, int32_t& cursor);
  // One logic step of the open screen; true once it closed (saved or not).
  bool Step() override;
  // The screen over the back buffer; nothing before the drawing objects exist.
  void Draw(Display* display) const override;
  // Makes the fonts, pens and brushes of the drawing (once); false when a font is missing.
  bool CreateGdi();
  void FreeGdi();
  void FreeGdiIfCreated();

  struct DialogOption {
    char label[16] = {};
    int32_t value = 0;
  };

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
  int32_t blinkTimer = 0;
  int32_t blinkOn = 1;
  int32_t dialogCount = 0;
  int32_t dialogCursor = 0;
  DialogOption dialogOptions[2];
  char dialogText[60] = {};
  int32_t closedWith = 0;  // 1 saved, 2 left without saving
  uint32_t formatId = kKeyConfigFormat;
  // The screen's own drawing objects; made only when the screen is shown.
  bool gdiCreated = false;
  HFONT titleFont = nullptr, textFont = nullptr;
  HPEN pens[10] = {};
  HBRUSH brushes[10] = {};

 private:
  // A command's or dialog option's result: 1 save and close, 2 close, 3 the defaults back.
  bool Act(uint32_t result);
};

// Copies a Shift-JIS text into a zero-filled buffer, cut before a character that would not fit.
void CopySjisText(char* dst, size_t size, const char* src);

// Gives each of the file's n records' key code to every binding with the record's id (other ids
// are ignored), whatever the codes are and however many records there are: a code without a key
// name shows no name. 0, with the bindings as they were, when the bytes are not a binding file of
// the screen's format or end before the header and the n records (the closing record is not
// needed). Load reads the screen's file the same way, a few thousand records at a time, and
// passes over the holes of a sparse file without reading them.
int32_t ApplyKeyConfigFile(KeyConfigScreen& screen, std::span<const uint8_t> bytes);
// The binding file of the screen's bindings as Save writes it.
std::vector<uint8_t> KeyConfigFileBytes(const KeyConfigScreen& screen);

// Key slots 7-12 from the keyboard screen (key codes; 255 for a code above 255) and 0-6 from the
// controller screen (button numbers; 255 for a code without a key name); 255 in a slot is unbound.
void ApplyKeyboardBindings(GameGlobals& g, const KeyConfigScreen& screen);
void ApplyControllerBindings(GameGlobals& g, const KeyConfigScreen& screen);

// The start-up's part: both screens built as the settings menu builds them, loaded from the
// user-data folder and copied into the key slots, controller first.
void LoadKeyBindings(GameGlobals& g);
void LoadKeyBindings(GameGlobals& g, KeyFileProgress& progress);
// The two screens as the settings menu opens them (and the start-up loads them): table, file,
// texts, bindings with their defaults, the three commands and the rows per column.
void BuildControllerScreen(KeyConfigScreen& screen, const GameGlobals& g);
void BuildKeyboardScreen(KeyConfigScreen& screen, const GameGlobals& g);
