/*
 * Builds a 16-bit PCM WAVE file in memory, and finds the format and the sample data in an existing
 * one by walking its chunks. The parser reports where the samples lie and does not copy them. It
 * keeps positions in 64 bits, so that a chunk size near the 32-bit limit cannot wrap past the
 * bounds checks.
 */
#include "platform/formats/wave_format.h"

#include <cstring>

#include "platform/formats/byte_io.h"

namespace fmt {

std::vector<uint8_t> WriteWavePcm16(std::span<const int16_t> samples, uint16_t channels,
                                    uint32_t sampleRate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  ByteWriter w;
  w.Bytes("RIFF", 4);
  // Counts everything after this field: 100 samples are 200 data bytes, giving 236 in a file of
  // 244. Two bytes a sample keep the data even, so the pad term is 0.
  w.U32(4 + 8 + 16 + 8 + dataBytes + (dataBytes & 1));
  w.Bytes("WAVE", 4);
  w.Bytes("fmt ", 4);
  w.U32(16);
  w.U16(1);
  w.U16(channels);
  w.U32(sampleRate);
  w.U32(sampleRate * channels * 2);
  w.U16(static_cast<uint16_t>(channels * 2));
  w.U16(16);
  w.Bytes("data", 4);
  w.U32(dataBytes);
  for (int16_t s : samples) w.U16(static_cast<uint16_t>(s));
  return std::move(w.Data());
}

namespace {
bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}
}  // namespace

bool ParseWave(std::span<const uint8_t> bytes, WaveInfo& out, std::string* error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return Fail(error, "not a RIFF WAVE file");
  ByteReader head(bytes.subspan(4, 4));
  const uint64_t riffEnd = 8 + static_cast<uint64_t>(head.U32());
  if (riffEnd > bytes.size()) return Fail(error, "RIFF chunk runs past the end of the data");

  WaveInfo info;
  bool haveFmt = false, haveData = false;
  uint64_t pos = 12;
  while (!(haveFmt && haveData) && pos + 8 <= riffEnd) {
    const uint8_t* id = bytes.data() + pos;
    ByteReader sizeReader(bytes.subspan(pos + 4, 4));
    const uint64_t size = sizeReader.U32();
    const uint64_t body = pos + 8;
    // The subspan taken for the format below relies on this check, as riffEnd lies within bytes.
    if (body + size > riffEnd) return Fail(error, "a chunk runs past the end of the RIFF chunk");
    if (!haveFmt && std::memcmp(id, "fmt ", 4) == 0) {
      if (size < 14) return Fail(error, "\"fmt \" chunk shorter than 14 bytes");
      ByteReader f(bytes.subspan(body, size));
      info.formatTag = f.U16();
      info.channels = f.U16();
      info.sampleRate = f.U32();
      f.U32();  // bytes per second
      f.U16();  // block align
      // A 14-byte format chunk ends just before this field.
      info.bitsPerSample = size >= 16 ? f.U16() : 0;
      info.fmtSize = static_cast<uint32_t>(size);
      haveFmt = true;
    } else if (!haveData && std::memcmp(id, "data", 4) == 0) {
      info.dataOffset = static_cast<uint32_t>(body);
      info.dataSize = static_cast<uint32_t>(size);
      haveData = true;
    }
    // A chunk of 5 bytes has a pad byte its size does not count, so pos moves on by 8 + 6.
    pos = body + size + (size & 1);
  }
  if (!haveFmt) return Fail(error, "no \"fmt \" chunk");
  if (!haveData) return Fail(error, "no \"data\" chunk");
  // Reached only on success; a failed parse leaves out as it was.
  out = info;
  return true;
}

}  // namespace fmt
