// The binding files "keyconf1.dat" and "keyconf2.dat": a format word, a record count, 32 zero
// bytes, then 24-byte records of a key code and a binding id, closed by a record of zeros that
// nothing reads. A file is taken as it stands or not at all: one cut short would otherwise leave
// some bindings on the file's keys and the rest on their defaults, a mix nobody chose. Its count
// is whatever the file says, records of ids no binding has included, so the records are read a
// few at a time and the memory used is the same for any count.
#include <algorithm>

#include "platform/formats/byte_io.h"
#include "platform/sys/files.h"
#include "scene/keys/key_config.h"

namespace {

constexpr size_t kHeaderSize = 40;
constexpr size_t kRecordSize = 24;
constexpr uint32_t kRecordsPerRead = 256;

// A binding file of `size` bytes, its bytes taken in order by read(buffer, count), which is
// false when they are not there. The screen changes only once all n records have been read.
template <class Read>
int32_t ReadKeyConfig(KeyConfigScreen& screen, uint64_t size, Read&& read) {
  uint8_t header[kHeaderSize];
  if (size < 8 || !read(header, 8)) return 0;
  fmt::ByteReader head({header, 8});
  const uint32_t format = head.U32(), count = head.U32();
  if (format != screen.formatId || size < kHeaderSize + uint64_t{kRecordSize} * count) return 0;
  if (!read(header + 8, kHeaderSize - 8)) return 0;
  uint32_t keys[kMaxKeyConfigItems];
  const int32_t items = std::clamp(screen.itemCount, 0, kMaxKeyConfigItems);
  for (int32_t i = 0; i < items; ++i) keys[i] = screen.items[i].keyCode;
  uint8_t records[kRecordSize * kRecordsPerRead];
  for (uint32_t done = 0; done < count;) {
    const uint32_t n = std::min(count - done, kRecordsPerRead);
    if (!read(records, n * kRecordSize)) return 0;
    for (uint32_t r = 0; r < n; ++r) {
      fmt::ByteReader record({records + r * kRecordSize, 8});
      const uint32_t code = record.U32();
      const BindingId id{record.I32()};
      for (int32_t i = 0; i < items; ++i)
        if (screen.items[i].kind == 0 && screen.items[i].bindingId == id) keys[i] = code;
    }
    done += n;
  }
  for (int32_t i = 0; i < items; ++i) screen.items[i].keyCode = keys[i];
  return 1;
}

}  // namespace

int32_t ApplyKeyConfigFile(KeyConfigScreen& screen, std::span<const uint8_t> bytes) {
  size_t at = 0;
  return ReadKeyConfig(screen, bytes.size(), [&](uint8_t* out, size_t count) {
    if (bytes.size() - at < count) return false;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), count, out);
    at += count;
    return true;
  });
}

int32_t KeyConfigScreen::Load() {
  sys::fs::File file;
  if (!file.OpenRead(path)) return 0;
  return ReadKeyConfig(*this, file.Size(),
                       [&](uint8_t* out, size_t count) { return file.Read(out, static_cast<uint32_t>(count)); });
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
