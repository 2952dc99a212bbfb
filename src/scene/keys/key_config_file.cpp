// The binding files "keyconf1.dat" and "keyconf2.dat": a format word, a record count, 32 zero
// bytes, then 24-byte records of a key code and a binding id, closed by a record of zeros that
// nothing reads. A file is taken as it stands or not at all: one cut short would otherwise leave
// some bindings on the file's keys and the rest on their defaults, a mix nobody chose. Its count
// is whatever the file says, records of ids no binding has included, so the records are read a
// few thousand at a time and the memory used is the same for any count.
//
// A count of two thousand million fits in a sparse file of a few kilobytes on the disk, whose
// holes read as zeros: gigabytes of records of key code 0 and binding id 0. Each such record does
// what the first does (code 0 to a binding of id 0, which no screen of the game has), so a run of
// them is taken as one, without reading it.
#include <algorithm>
#include <vector>

#include "platform/formats/byte_io.h"
#include "platform/sys/files.h"
#include "platform/sys/stop_signals.h"
#include "scene/keys/key_config.h"

namespace {

constexpr size_t kHeaderSize = 40;
constexpr size_t kRecordSize = 24;
constexpr uint32_t kRecordsPerRead = 2730;  // 65,520 bytes, the most whole records in 64 KiB

// The bytes of a binding file in memory.
class SpanSource {
 public:
  explicit SpanSource(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  // The next count bytes; false when they are not there.
  bool Read(uint8_t* out, size_t count) {
    if (bytes_.size() - at_ < count) return false;
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), count, out);
    at_ += count;
    return true;
  }
  // Where the run of zero bytes from the read position on ends, up to end at most.
  uint64_t ZerosEnd(uint64_t end) const {
    uint64_t z = at_;
    while (z < end && z < bytes_.size() && bytes_[z] == 0) ++z;
    return z;
  }
  // Moves on to to, past bytes known to be there.
  bool Skip(uint64_t to) {
    at_ = to;
    return true;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

// A binding file on the disk, its holes known from the file system.
class FileSource {
 public:
  explicit FileSource(sys::fs::File& file) : file_(file) {}
  bool Read(uint8_t* out, size_t count) {
    if (!file_.Read(out, static_cast<uint32_t>(count))) return false;
    at_ += count;
    return true;
  }
  uint64_t ZerosEnd(uint64_t end) const { return std::min(end, file_.HoleEnd(at_)); }
  // A file cut meanwhile would have failed the read of the bytes passed over: so does this.
  bool Skip(uint64_t to) {
    at_ = to;
    return file_.Seek(to) && file_.Size() >= to;
  }

 private:
  sys::fs::File& file_;
  uint64_t at_ = 0;
};

// A binding file of `size` bytes from source. The screen changes only once all n records have
// been gone through; a stop signal ends the read with the bindings as they were.
template <class Source>
int32_t ReadKeyConfig(KeyConfigScreen& screen, uint64_t size, Source& source, KeyFileProgress& progress) {
  uint8_t header[kHeaderSize];
  if (size < 8 || !source.Read(header, 8)) return 0;
  fmt::ByteReader head({header, 8});
  const uint32_t format = head.U32(), count = head.U32();
  const uint64_t end = kHeaderSize + uint64_t{kRecordSize} * count;
  if (format != screen.formatId || size < end) return 0;
  if (!source.Read(header + 8, kHeaderSize - 8)) return 0;

  uint32_t keys[kMaxKeyConfigItems];
  int32_t bindings[kMaxKeyConfigItems];
  int32_t bindingCount = 0;
  const int32_t items = std::clamp(screen.itemCount, 0, kMaxKeyConfigItems);
  for (int32_t i = 0; i < items; ++i) {
    keys[i] = screen.items[i].keyCode;
    if (screen.items[i].kind == 0) bindings[bindingCount++] = i;
  }
  const auto take = [&](uint32_t code, BindingId id) {
    for (int32_t b = 0; b < bindingCount; ++b)
      if (screen.items[bindings[b]].bindingId == id) keys[bindings[b]] = code;
  };

  std::vector<uint8_t> records(kRecordSize * std::min(count, kRecordsPerRead));
  uint64_t at = kHeaderSize, readSinceTold = 0;
  while (at < end) {
    if (sys::StopSignalReceived()) return 0;
    if (const uint64_t zeroRecords = (source.ZerosEnd(end) - at) / kRecordSize; zeroRecords > 0) {
      take(0, BindingId{0});  // what each record of zeros does, so what all of them do
      at += zeroRecords * kRecordSize;
      if (!source.Skip(at)) return 0;
      continue;
    }
    const auto n = static_cast<uint32_t>(std::min<uint64_t>((end - at) / kRecordSize, kRecordsPerRead));
    if (!source.Read(records.data(), n * kRecordSize)) return 0;
    for (uint32_t r = 0; r < n; ++r) {
      fmt::ByteReader record({records.data() + r * kRecordSize, 8});
      const uint32_t code = record.U32();
      take(code, BindingId{record.I32()});
    }
    at += n * kRecordSize;
    readSinceTold += n * kRecordSize;
    if (readSinceTold >= kKeyFileProgressBytes) {
      readSinceTold = 0;
      progress.Advanced(at - kHeaderSize, end - kHeaderSize);
    }
  }
  for (int32_t i = 0; i < items; ++i) screen.items[i].keyCode = keys[i];
  return 1;
}

}  // namespace

int32_t ApplyKeyConfigFile(KeyConfigScreen& screen, std::span<const uint8_t> bytes) {
  SpanSource source(bytes);
  KeyFileProgress untold;
  return ReadKeyConfig(screen, bytes.size(), source, untold);
}

int32_t KeyConfigScreen::Load() {
  KeyFileProgress untold;
  return Load(untold);
}

int32_t KeyConfigScreen::Load(KeyFileProgress& progress) {
  sys::fs::File file;
  if (!file.OpenRead(path)) return 0;
  FileSource source(file);
  return ReadKeyConfig(*this, file.Size(), source, progress);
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
