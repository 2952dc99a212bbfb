// The binding files "keyconf1.dat" and "keyconf2.dat": a format word, a record count, 32 zero
// bytes, then 24-byte records of a key code and a binding id, closed by a record of zeros that
// nothing reads. A file is taken as it stands or not at all: one cut short would otherwise leave
// some bindings on the file's keys and the rest on their defaults, a mix nobody chose.
#include "platform/sys/files.h"
#include "scene/keys/key_config.h"

namespace {

constexpr size_t kHeaderSize = 40;
constexpr size_t kRecordSize = 24;
static_assert(kKeyConfigFileMaxSize == kHeaderSize + kRecordSize * (kMaxKeyConfigItems + 1));

uint32_t ReadU32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
         static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

}  // namespace

int32_t ApplyKeyConfigFile(KeyConfigScreen& screen, std::span<const uint8_t> bytes) {
  if (bytes.size() < 8 || ReadU32(bytes, 0) != screen.formatId) return 0;
  // More records than a screen has items is no count the game writes, and it would reach past
  // the largest file the reader reads.
  const uint32_t count = ReadU32(bytes, 4);
  if (count > kMaxKeyConfigItems || bytes.size() < kHeaderSize + kRecordSize * count) return 0;
  for (uint32_t r = 0; r < count; ++r) {
    const size_t at = kHeaderSize + r * kRecordSize;
    const uint32_t code = ReadU32(bytes, at);
    const int32_t id = static_cast<int32_t>(ReadU32(bytes, at + 4));
    for (int32_t i = 0; i < screen.itemCount; ++i)
      if (screen.items[i].kind == 0 && screen.items[i].bindingId == id) screen.items[i].keyCode = code;
  }
  return 1;
}

std::vector<uint8_t> KeyConfigFileBytes(const KeyConfigScreen& screen) {
  int32_t bindings = 0;
  for (int32_t i = 0; i < screen.itemCount; ++i) bindings += screen.items[i].kind == 0;
  std::vector<uint8_t> b(kHeaderSize + kRecordSize * (static_cast<size_t>(bindings) + 1), 0);
  auto put = [&](size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<uint8_t>(v >> (8 * k));
  };
  put(0, screen.formatId);
  put(4, static_cast<uint32_t>(bindings));
  size_t at = kHeaderSize;
  for (int32_t i = 0; i < screen.itemCount; ++i) {
    const KeyConfigItem& item = screen.items[i];
    if (item.kind != 0) continue;
    put(at, item.keyCode);
    put(at + 4, static_cast<uint32_t>(item.bindingId));
    at += kRecordSize;
  }
  return b;  // the closing record stays zero
}

int32_t KeyConfigScreen::Save(std::string* error) const {
  const std::vector<uint8_t> bytes = KeyConfigFileBytes(*this);
  return sys::fs::WriteAllAtomic(path, bytes.data(), bytes.size(), error) ? 1 : 0;
}
