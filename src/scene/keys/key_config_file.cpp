// The binding files "keyconf1.dat" and "keyconf2.dat": a format word, a record count, 32 zero
// bytes, then 24-byte records of a key code and a binding id. The files come from outside the
// game's control, so every code is checked against the device before it becomes a key slot that
// indexes a state array.
#include <algorithm>

#include "platform/formats/byte_io.h"
#include "platform/sys/files.h"
#include "scene/keys/key_config.h"

namespace {

constexpr size_t kHeaderSize = 40;
constexpr size_t kRecordSize = 24;
static_assert(kKeyConfigFileMaxSize == kHeaderSize + kRecordSize * (kMaxKeyConfigItems + 1));

}  // namespace

int32_t ApplyKeyConfigFile(KeyConfigScreen& screen, std::span<const uint8_t> bytes) {
  fmt::ByteReader file(bytes);
  const uint32_t format = file.U32(), stated = file.U32();
  if (!file.Ok() || format != screen.formatId) return 0;
  uint32_t before[kMaxKeyConfigItems];
  for (int32_t i = 0; i < screen.itemCount; ++i) before[i] = screen.items[i].keyCode;
  const uint32_t count = std::min<uint32_t>(stated, kMaxKeyConfigItems);
  for (uint32_t r = 0; r < count; ++r) {
    const size_t at = kHeaderSize + r * kRecordSize;
    if (at + 8 > bytes.size()) break;  // a cut file keeps what it had
    fmt::ByteReader record(bytes.subspan(at, 8));
    const uint32_t code = record.U32();
    const BindingId id{record.I32()};
    if (!screen.AcceptsCode(code)) continue;
    for (int32_t i = 0; i < screen.itemCount; ++i)
      if (screen.items[i].kind == 0 && screen.items[i].bindingId == id) screen.items[i].keyCode = code;
  }
  // The screen never saves two bindings on one key: a file that gives them (cut short, so that
  // a default meets a moved binding, or written by hand) is not taken, and the bindings stay.
  for (int32_t i = 0; i < screen.itemCount; ++i)
    if (screen.FindDuplicate(i) >= 0) {
      for (int32_t k = 0; k < screen.itemCount; ++k) screen.items[k].keyCode = before[k];
      return 0;
    }
  return 1;
}

std::vector<uint8_t> KeyConfigFileBytes(const KeyConfigScreen& screen) {
  int32_t bindings = 0;
  for (int32_t i = 0; i < screen.itemCount; ++i) bindings += screen.items[i].kind == 0;
  fmt::ByteWriter w;
  w.U32(screen.formatId);
  w.U32(static_cast<uint32_t>(bindings));
  w.Zeros(kHeaderSize - w.Size());
  for (int32_t i = 0; i < screen.itemCount; ++i) {
    const KeyConfigItem& item = screen.items[i];
    if (item.kind != 0) continue;
    w.U32(item.keyCode);
    w.I32(static_cast<int32_t>(item.bindingId));
    w.Zeros(kRecordSize - 8);
  }
  w.Zeros(kRecordSize);  // the closing record
  return std::move(w.Data());
}

int32_t KeyConfigScreen::Save(std::string* error) const {
  const std::vector<uint8_t> bytes = KeyConfigFileBytes(*this);
  return sys::fs::WriteAllAtomic(path, bytes.data(), bytes.size(), error) ? 1 : 0;
}
