/*
 * Moves integers and raw bytes in and out of buffers, lowest byte first whatever the host's byte
 * order. Failure in the reader is sticky: after one short read nothing more is consumed, so a
 * caller can decode a run of fields and check Ok once.
 */
#include "platform/formats/byte_io.h"

namespace fmt {

bool ByteReader::Read(void* out, size_t n) {
  // Compared with what remains, because pos_ + n could overflow.
  if (!ok_ || n > data_.size() - pos_) {
    ok_ = false;
    return false;
  }
  if (n) std::memcpy(out, data_.data() + pos_, n);
  pos_ += n;
  return true;
}

bool ByteReader::Skip(size_t n) {
  if (!ok_ || n > data_.size() - pos_) {
    ok_ = false;
    return false;
  }
  pos_ += n;
  return true;
}

uint16_t ByteReader::U16() {
  uint8_t b[2] = {0, 0};
  // A failed read leaves the zeros in b, so the result is 0.
  Read(b, 2);
  return static_cast<uint16_t>(b[0] | b[1] << 8);
}

uint32_t ByteReader::U32() {
  uint8_t b[4] = {0, 0, 0, 0};
  Read(b, 4);
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
         static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

void ByteWriter::Bytes(const void* p, size_t n) {
  auto* b = static_cast<const uint8_t*>(p);
  bytes_.insert(bytes_.end(), b, b + n);
}

void ByteWriter::U16(uint16_t v) {
  U8(static_cast<uint8_t>(v));
  U8(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::U32(uint32_t v) {
  for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace fmt
