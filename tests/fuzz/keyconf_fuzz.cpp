// "keyconf1.dat" (keyboard) and "keyconf2.dat" (controller): the same bytes for both screens.
// A file is taken exactly when it is well formed (its format and all n of its records there,
// whatever n is; the closing record not needed), and as it stands or not at all: refused, every
// binding keeps its default; taken, every binding has the key of the last of the n records with
// its id, two bindings on one key included, and a binding of id 0 the key of the last of them
// with id 0 (a record of zeros among them). The key slots filled from the screen stay in their
// range, and what the screen saves loads back as the same bindings.
#include <vector>

#include "fuzz_support.h"
#include "scene/keys/key_config.h"
#include "core/game_globals.h"

namespace {

constexpr size_t kHeaderSize = 40, kRecordSize = 24;

using Builder = void (*)(KeyConfigScreen&, const GameGlobals&);

uint32_t U32(std::span<const uint8_t> b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

std::vector<uint32_t> Bindings(const KeyConfigScreen& s) {
  std::vector<uint32_t> codes;
  for (int32_t i = 0; i < s.itemCount; ++i)
    if (s.items[i].kind == 0) codes.push_back(s.items[i].keyCode);
  return codes;
}

// The screen built and given the bytes; whether it took them.
int32_t Apply(KeyConfigScreen& screen, Builder build, std::span<const uint8_t> bytes) {
  build(screen, gg);
  return ApplyKeyConfigFile(screen, bytes);
}

void Check(Builder build, std::span<const uint8_t> bytes) {
  KeyConfigScreen defaults;
  build(defaults, gg);
  KeyConfigScreen screen;
  const int32_t taken = Apply(screen, build, bytes);
  const uint32_t n = bytes.size() >= 8 ? U32(bytes, 4) : 0;
  const bool wellFormed =
      bytes.size() >= 8 && U32(bytes, 0) == kKeyConfigFormat && bytes.size() >= kHeaderSize + uint64_t{kRecordSize} * n;
  fuzz::Expect(taken == (wellFormed ? 1 : 0), wellFormed ? "a well-formed file was refused"
                                                         : "a file cut short or of another format was taken");
  if (!taken) {
    fuzz::Expect(Bindings(screen) == Bindings(defaults), "a refused file changed a binding");
  } else {
    for (int32_t i = 0; i < screen.itemCount; ++i) {
      const KeyConfigItem& item = screen.items[i];
      if (item.kind != 0) continue;
      uint32_t expected = item.defaultKey;
      for (uint32_t r = 0; r < n; ++r)
        if (BindingId{static_cast<int32_t>(U32(bytes, kHeaderSize + kRecordSize * r + 4))} == item.bindingId)
          expected = U32(bytes, kHeaderSize + kRecordSize * r);
      fuzz::Expect(item.keyCode == expected, "a binding is not the key its last record gives");
    }
  }

  // Whatever the file held, no key slot leaves its range: a keyboard key code, a button number of
  // the table, or 255.
  if (screen.device == 1) {
    ApplyControllerBindings(gg, screen);
    for (int i = 0; i < 7; ++i)
      fuzz::Expect(gg.g_KeySlots[i] == 255 || (gg.g_KeySlots[i] >= 0 && gg.g_KeySlots[i] <= 11),
                   "a controller slot outside the buttons of the table");
  } else {
    ApplyKeyboardBindings(gg, screen);
    for (int i = 7; i < 13; ++i)
      fuzz::Expect(gg.g_KeySlots[i] >= 0 && gg.g_KeySlots[i] <= 255, "a keyboard slot outside the key states");
  }

  fuzz::Expect(screen.Save() == 1, "a binding file cannot be written");
  KeyConfigScreen back;
  build(back, gg);
  fuzz::Expect(back.Load() == 1, "a written binding file does not load");
  fuzz::Expect(Bindings(back) == Bindings(screen), "saved bindings load back otherwise");
}

// The keyboard's screen with its skip binding given id 0, which no screen of the game has: the
// binding records of zeros (a sparse file's holes, which the reader passes over) give key code 0.
void BuildScreenWithIdZero(KeyConfigScreen& s, const GameGlobals& g) {
  BuildKeyboardScreen(s, g);
  for (int32_t i = 0; i < s.itemCount; ++i)
    if (s.items[i].kind == 0 && s.items[i].bindingId == BindingId::kSkipMessage) s.items[i].bindingId = BindingId{0};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::UserFolder();
  Check(BuildKeyboardScreen, fuzz::Bytes(data, size));
  Check(BuildControllerScreen, fuzz::Bytes(data, size));
  Check(BuildScreenWithIdZero, fuzz::Bytes(data, size));
  return 0;
}
