// Binding files written by hand for the tests of the key configuration: a format word, a count,
// padding to byte 40, then 24-byte records of a key or button code and a binding id, closed by
// 24 bytes of zeros. Damaged and foreign files are made by passing other values.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/keys/key_config.h"

namespace keyfile {

struct Record {
  uint32_t code;
  BindingId id;  // an id no binding has too: BindingId{4242}
};

inline std::vector<uint8_t> BindingFile(uint32_t format, uint32_t count, const std::vector<Record>& records) {
  std::vector<uint8_t> b;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  u32(format);
  u32(count);
  b.resize(40, 0);
  for (const Record& r : records) {
    u32(r.code);
    u32(static_cast<uint32_t>(r.id));
    b.resize(b.size() + 16, 0);
  }
  b.resize(b.size() + 24, 0);
  return b;
}

inline uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

}  // namespace keyfile
