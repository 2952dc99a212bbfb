// Both key configuration screens built exactly as the settings menu builds them, so that the
// start-up reads the same files with the same defaults.
#include "scene/keys/key_config.h"
#include "core/game_globals.h"
#include "platform/sys/keycodes.h"
#include "texts/key_config.h"

namespace {

namespace t = texts::key_config;

// One bindable action with its default on each device. Controller defaults are 0x30 plus the
// button number, so 0x31 is button 1; keyboard defaults are codes from the key name table, so 0x2E
// is C.
struct BindingDef {
  BindingId id;
  const char* label;
  uint32_t padDefault;
  uint32_t keyDefault;  // 255: not on the keyboard screen
};

// The order here is the order in which the bindings are added to both screens. A change in the
// number of rows must be matched in the counts set by the two build functions.
constexpr BindingDef kBindings[] = {
    {BindingId::kJump, t::LABEL_JUMP, 0x31, 0x2E},          {BindingId::kMagicExamine, t::LABEL_MAGIC, 0x32, 0x2D},
    {BindingId::kSpirit, t::LABEL_SPIRIT, 0x30, 0x2C},      {BindingId::kLookUp, t::LABEL_LOOK_UP, 0x35, 0xC9},
    {BindingId::kLookDown, t::LABEL_LOOK_DOWN, 0x34, 0xD1}, {BindingId::kSkipMessage, t::LABEL_SKIP, 0x33, 0x0F},
    {BindingId::kPause, t::LABEL_PAUSE, 0x39, kNoKey},
};

// The numbers 1, 3 and 2 are the results KeyConfigScreen::Act understands: save, restore and
// leave. Only the first command has an error text, so a duplicate key blocks saving but not
// restoring or leaving.
void AddCommands(KeyConfigScreen& s) {
  s.AddCommand(t::COMMAND_DONE, 1, t::QUESTION_DONE, t::ERROR_DUPLICATE);
  s.AddCommand(t::COMMAND_RESTORE, 3, t::QUESTION_RESTORE, "");
  s.AddCommand(t::COMMAND_CANCEL, 2, t::QUESTION_CANCEL, "");
}

// The magic/examine button confirms on both screens; unbound, no button does.
uint32_t ConfirmButton(const GameGlobals& g) {
  // Slot 2, for example, gives code 0x32; a slot outside 0 to 31 gives a code beyond those of the
  // 32 buttons.
  const int32_t slot = g.g_KeySlots[1];
  return slot < 0 || slot >= 32 ? 0x30 + kNoKey : 0x30 + static_cast<uint32_t>(slot);
}

}  // namespace

void BuildControllerScreen(KeyConfigScreen& pad, const GameGlobals& g) {
  pad.Setup({.keyNames = g_ControllerKeyNames, .device = 1, .path = g.g_UserDataPath + "keyconf2.dat",
             .title = t::PAD_TITLE, .promptChoose = t::PAD_PROMPT, .promptWait = t::PAD_WAIT, .helpWait = t::PAD_HELP,
             .confirmKey = sys::key::kReturn, .confirmButton = ConfirmButton(g), .cancelKey = sys::key::kReturn,
             .clearKey = sys::key::kDelete});
  for (const BindingDef& b : kBindings) pad.AddBinding(b.id, b.label, b.padDefault);
  AddCommands(pad);
  // All seven bindings fill the first column, so the commands start the second.
  pad.bindingCount = 7;
  pad.rowsPerColumn = 7;
}

void BuildKeyboardScreen(KeyConfigScreen& keys, const GameGlobals& g) {
  keys.Setup({.keyNames = g_KeyboardKeyNames, .device = 0, .path = g.g_UserDataPath + "keyconf1.dat",
              .title = t::KEY_TITLE, .promptChoose = t::KEY_PROMPT, .promptWait = t::KEY_WAIT, .helpWait = t::KEY_HELP,
              .confirmKey = sys::key::kReturn, .confirmButton = ConfirmButton(g), .cancelKey = sys::key::kReturn, .clearKey = 0});
  // Pause has no keyboard default and is left out, which makes six bindings here against seven on
  // the controller.
  for (const BindingDef& b : kBindings)
    if (b.keyDefault != kNoKey) keys.AddBinding(b.id, b.label, b.keyDefault);
  AddCommands(keys);
  keys.bindingCount = 6;
  keys.rowsPerColumn = 6;
}

// For callers that have no use for the progress record.
void LoadKeyBindings(GameGlobals& g) {
  KeyFileProgress untold;
  LoadKeyBindings(g, untold);
}

void LoadKeyBindings(GameGlobals& g, KeyFileProgress& progress) {
  {
    // Built before slot 1 holds the file's magic button: that button confirms on no screen yet.
    auto* pad = new KeyConfigScreen();
    BuildControllerScreen(*pad, g);
    pad->Load(progress);
    ApplyControllerBindings(g, *pad);
    pad->FreeGdiIfCreated();
    delete pad;
  }
  // Built after the controller's bindings are applied, because its confirm button is read from the
  // key slots at that moment. The bindings must be taken over before the screen is deleted.
  auto* keys = new KeyConfigScreen();
  BuildKeyboardScreen(*keys, g);
  keys->Load(progress);
  ApplyKeyboardBindings(g, *keys);
  keys->FreeGdiIfCreated();
  delete keys;
}
