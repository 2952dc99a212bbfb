// RIFF WAVE: writing 16-bit PCM and reading the chunk layout the sound system accepts.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fmt {

struct WaveInfo {
  uint16_t formatTag = 0;     // 1: PCM
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint16_t bitsPerSample = 0;
  uint32_t fmtSize = 0;       // bytes of the "fmt " chunk
  uint32_t dataOffset = 0;    // offset of the first sample byte in the file
  uint32_t dataSize = 0;      // bytes of the "data" chunk
};

// A RIFF file of form "WAVE" with a 16-byte PCM "fmt " chunk and one "data" chunk.
std::vector<uint8_t> WriteWavePcm16(std::span<const int16_t> samples, uint16_t channels,
                                    uint32_t sampleRate);

// Walks the sub-chunks from offset 12 to the end of the RIFF chunk, taking the first "fmt "
// and the first "data" chunk and skipping others (odd sizes padded to even). Fails when the
// header is not RIFF/WAVE, a chunk runs past the RIFF chunk or the bytes given, the format is
// shorter than 14 bytes, or either chunk is missing. error (when given) says why.
bool ParseWave(std::span<const uint8_t> bytes, WaveInfo& out, std::string* error = nullptr);

}  // namespace fmt
