// "keyconf1.dat" (keyboard) and "keyconf2.dat" (controller): the same bytes for both screens.
// Only the first 32 records count, every binding ends on a code its device can have, no two on
// one key, and what the screen saves loads back as the same bindings.
#include <algorithm>
#include <vector>

#include "fuzz_support.h"
#include "scene/keys/key_config.h"
#include "core/game_globals.h"

namespace {

constexpr size_t kHeaderSize = 40, kRecordSize = 24, kMaxRecords = 32;

using Builder = void (*)(KeyConfigScreen&, const GameGlobals&);

std::vector<uint32_t> Bindings(const KeyConfigScreen& s) {
  std::vector<uint32_t> codes;
  for (int32_t i = 0; i < s.itemCount; ++i)
    if (s.items[i].kind == 0) codes.push_back(s.items[i].keyCode);
  return codes;
}

void Check(Builder build, std::span<const uint8_t> bytes) {
  KeyConfigScreen screen;
  build(screen, gg);
  ApplyKeyConfigFile(screen, bytes);
  for (int32_t i = 0; i < screen.itemCount; ++i) {
    const KeyConfigItem& item = screen.items[i];
    if (item.kind != 0) continue;
    if (screen.device == 1)
      fuzz::Expect(item.keyCode == 255 || (item.keyCode >= 0x30 && item.keyCode <= 0x3B),
                   "a controller binding outside 0x30-0x3B and 255");
    else
      fuzz::Expect(screen.FindKeyRow(item.keyCode) >= 0, "a keyboard binding not in the key-name table");
    fuzz::Expect(screen.FindDuplicate(i) < 0, "two bindings on one key, which the screen would not save");
  }

  // Records after the 32nd change nothing.
  if (bytes.size() > kHeaderSize + kMaxRecords * kRecordSize) {
    KeyConfigScreen cut;
    build(cut, gg);
    ApplyKeyConfigFile(cut, bytes.first(kHeaderSize + kMaxRecords * kRecordSize));
    fuzz::Expect(Bindings(cut) == Bindings(screen), "a record after the 32nd was used");
  }

  fuzz::Expect(screen.Save() == 1, "a binding file cannot be written");
  KeyConfigScreen back;
  build(back, gg);
  fuzz::Expect(back.Load() == 1, "a written binding file does not load");
  fuzz::Expect(Bindings(back) == Bindings(screen), "saved bindings load back otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::UserFolder();
  Check(BuildKeyboardScreen, fuzz::Bytes(data, size));
  Check(BuildControllerScreen, fuzz::Bytes(data, size));
  return 0;
}
