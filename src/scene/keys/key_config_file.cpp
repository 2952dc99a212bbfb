// The binding files "keyconf1.dat" and "keyconf2.dat": a format word, a record count, 32 zero
// bytes, then 24-byte records of a key code and a binding id, closed by a record of zeros that
// nothing reads. A file is taken as it stands or not at all: one cut short would otherwise leave
// some bindings on the file's keys and the rest on their defaults, a mix nobody chose.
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
  const uint32_t format = file.U32(), count = file.U32();
  if (!file.Ok() || format != screen.formatId) return 0;
  // More records than a screen has items is no count the game writes, and it would reach past
  // the largest file the reader reads.
  if (count > kMaxKeyConfigItems || bytes.size() < kHeaderSize + kRecordSize * count) return 0;
  for (uint32_t r = 0; r < count; ++r) {
    fmt::ByteReader record(bytes.subspan(kHeaderSize + r * kRecordSize, 8));
    const uint32_t code = record.U32();
    const BindingId id{record.I32()};
    for (int32_t i = 0; i < screen.itemCount; ++i)
      if (screen.items[i].kind == 0 && screen.items[i].bindingId == id) screen.items[i].keyCode = code;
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
