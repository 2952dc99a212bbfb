/*
 * Converts a demonstration between its resource bytes and a Demo. Reading proves the length
 * against the stored count before it allocates the records, and replaces the output only on
 * success. Writing emits the same fields in the same order.
 */
#include "platform/formats/demo_format.h"

#include <cstring>

#include "platform/formats/byte_io.h"

namespace fmt {

bool ReadDemo(std::span<const uint8_t> bytes, Demo& out, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (bytes.size() < kDemoHeaderSize)
    return fail("shorter than the progress record and the count (" +
                std::to_string(bytes.size()) + " bytes)");
  ByteReader r(bytes);
  Demo d;
  r.Read(d.progress.data(), kDemoProgressSize);
  const uint32_t count = r.U32();
  // 64-bit, so that a huge count cannot wrap around to the actual size.
  const uint64_t expected = kDemoHeaderSize + static_cast<uint64_t>(count) * kReplayRecordSize;
  // Three records need 1480 + 3 x 8 = 1504 bytes; 1503 or 1505 is refused.
  if (expected != bytes.size())
    return fail("count " + std::to_string(count) + " needs " + std::to_string(expected) +
                " bytes, the resource has " + std::to_string(bytes.size()));
  d.records.resize(count);
  // Copying raw memory works because the fields are single bytes, with no padding or byte order.
  for (ReplayRecord& rec : d.records) r.Read(&rec, kReplayRecordSize);
  out = std::move(d);
  return true;
}

std::vector<uint8_t> WriteDemo(const Demo& demo) {
  ByteWriter w;
  w.Bytes(demo.progress.data(), demo.progress.size());
  w.U32(static_cast<uint32_t>(demo.records.size()));
  for (const ReplayRecord& rec : demo.records) w.Bytes(&rec, kReplayRecordSize);
  return std::move(w.Data());
}

}  // namespace fmt
