/*
 * Turns WAVE bytes, from a resource or a file on disk, into a mixer sample and a voice that plays
 * it. Load picks the source, one of two parsers checks the bytes and points a WaveLayout into
 * them, and LoadFromMemory hands that layout to the mixer. Clones hold the same sample through a
 * shared pointer but get a voice of their own. Without a voice the playback calls do nothing, and
 * the mixer has to outlive the sounds that use it.
 */
#include "platform/wave_sound.h"

#include <algorithm>
#include <cstring>

#include "platform/formats/byte_io.h"
#include "platform/formats/wave_format.h"
#include "platform/sound_system.h"
#include "platform/sys/files.h"
#include "platform/sys/resources.h"

namespace {

using Mixer = sys::AudioMixer;

// The little-endian word at, which the caller knows to be inside the bytes.
uint32_t U32At(std::span<const uint8_t> bytes, uint64_t at) { return fmt::ByteReader(bytes.subspan(at, 4)).U32(); }

// Tag 1 is uncompressed PCM; the sample-bits field ends at byte 16 of the chunk, hence the minimum
// size.
bool Playable(uint16_t tag, uint16_t channels, uint16_t bits, uint32_t rate, uint32_t fmtSize) {
  return tag == 1 && (channels == 1 || channels == 2) && (bits == 8 || bits == 16) && rate > 0 && fmtSize >= 16;
}

// A sound file longer than this is refused unread: the game's own sounds are tens of kilobytes.
constexpr uint32_t kMaxSoundFileSize = 16u << 20;

}  // namespace

SharedSample::~SharedSample() {
  if (mixer && id >= 0) mixer->ReleaseSample(id);
}

bool ParseWaveResource(std::span<const uint8_t> bytes, WaveLayout& out) {
  fmt::WaveInfo info;
  if (!fmt::ParseWave(bytes, info)) return false;
  if (!Playable(info.formatTag, info.channels, info.bitsPerSample, info.sampleRate, info.fmtSize)) return false;
  // Comparing the size with what remains after the offset avoids a sum that could overflow: of 100
  // bytes with the data at 44, at most 56 pass.
  if (info.dataOffset > bytes.size() || info.dataSize > bytes.size() - info.dataOffset) return false;
  out.format = {info.channels, info.bitsPerSample, info.sampleRate};
  // Points into the caller's bytes, so the layout is valid only while they are.
  out.samples = bytes.data() + info.dataOffset;
  out.size = info.dataSize;
  return true;
}

bool ParseWaveFile(std::span<const uint8_t> bytes, WaveLayout& out) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return false;
  // The RIFF size counts from byte 8. A size field of 136 ends the walk at 144, and bytes after
  // that are ignored.
  const uint64_t end = std::min<uint64_t>(bytes.size(), 8ull + U32At(bytes, 4));
  bool haveFormat = false;
  uint64_t pos = 12;
  while (pos + 8 <= end) {
    const uint8_t* chunk = bytes.data() + pos;
    const uint64_t size = U32At(bytes, pos + 4);
    if (pos + 8 + size > end) return false;
    const std::span<const uint8_t> body = bytes.subspan(pos + 8, size);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size != 16 && size != 18) return false;
      // The tag, the channels, the rate, then the byte rate and block alignment, the sample bits.
      fmt::ByteReader f(body);
      const uint16_t tag = f.U16(), channels = f.U16();
      const uint32_t rate = f.U32();
      f.Skip(6);
      const uint16_t bits = f.U16();
      if (!Playable(tag, channels, bits, rate, static_cast<uint32_t>(size))) return false;
      out.format = {channels, bits, rate};
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The format must come before the samples, since the first data chunk ends the walk.
      if (!haveFormat || size == 0) return false;
      out.samples = body.data();
      out.size = static_cast<uint32_t>(size);
      return true;
    } else if (std::memcmp(chunk, "fact", 4) != 0) {
      return false;
    }
    // Chunks are padded to an even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
    pos += 8 + size + (size & 1);
  }
  return false;
}

WaveSound::~WaveSound() { Release(); }

int32_t WaveSound::Load(SoundSystem* soundOwner, sys::AudioMixer* mixer, const char* fileName, uint16_t resourceId,
                        int32_t fromResource) {
  if (fromResource) {
    sys::ResourceView view;
    if (!sys::FindResource("WAVE", resourceId, view)) return 0;
    return LoadFromMemory(soundOwner, mixer, {view.data, view.size}, false);
  }
  if (!fileName) return 0;
  // The cap is one byte above the limit, so a file of exactly 16 MiB still passes.
  auto bytes = sys::fs::ReadAll(fileName, kMaxSoundFileSize + 1);
  if (!bytes || bytes->size() > kMaxSoundFileSize) return 0;
  return LoadFromMemory(soundOwner, mixer, *bytes, true);
}

int32_t WaveSound::LoadFromMemory(SoundSystem* soundOwner, sys::AudioMixer* mixer, std::span<const uint8_t> bytes,
                                  bool asFile) {
  WaveLayout layout;
  if (!mixer || !(asFile ? ParseWaveFile(bytes, layout) : ParseWaveResource(bytes, layout))) return 0;
  const sys::SampleId id = mixer->AddSample(layout.format, layout.samples, layout.size);
  if (id < 0) return 0;
  // Done only once the new sample exists, so a failed load leaves the earlier sound intact; it
  // must precede the assignments below because it clears the same fields.
  Release();
  owner = soundOwner;
  mixer_ = mixer;
  sample_ = std::make_shared<SharedSample>(mixer, id);
  buffer = mixer->CreateVoice(id);
  baseFrequency = frequency_ = layout.format.sampleRate;
  // Zero is the top of the clamped range, so a new sound starts at its loudest.
  SetVolume(0);
  return 1;
}

int32_t WaveSound::Clone(WaveSound** out) {
  auto* clone = new WaveSound();
  clone->owner = owner;
  clone->mixer_ = mixer_;
  clone->sample_ = sample_;
  // The clone starts at the unpitched rate, even if this sound has been pitched.
  clone->baseFrequency = clone->frequency_ = baseFrequency;
  if (mixer_ && sample_) clone->buffer = mixer_->CreateVoice(sample_->id);
  // With neither an owner nor a parent, the pointer handed back is the only one to the clone.
  if (owner)
    owner->AddChild(clone);
  else if (parent)
    parent->AddChild(clone);
  *out = clone;
  return 1;
}

void WaveSound::SetVolume(int32_t volume) {
  if (mixer_ && buffer >= 0) mixer_->SetVolume(buffer, std::clamp(volume, Mixer::kMinVolume, 0));
}

void WaveSound::SetPan(int32_t pan) {
  if (mixer_ && buffer >= 0) mixer_->SetPan(buffer, std::clamp(pan, -Mixer::kMaxPan, Mixer::kMaxPan));
}

// The pitch is in ten-thousandths of the base rate, so repeated calls do not add up: at 22050 Hz,
// 5000 gives 33075 and -5000 gives 11025. At -10000 or below the result is zero or negative, and
// the clamp raises it to the mixer's minimum.
void WaveSound::SetPitch(int32_t pitch) {
  // 64 bits: a large pitch on a 44.1 kHz clip overflowed 32 bits and wrapped to a low note.
  const int64_t hz = static_cast<int64_t>(baseFrequency) * (10000 + static_cast<int64_t>(pitch)) / 10000;
  frequency_ = static_cast<uint32_t>(std::clamp<int64_t>(hz, Mixer::kMinFrequency, Mixer::kMaxFrequency));
  if (mixer_ && buffer >= 0) mixer_->SetFrequency(buffer, frequency_);
}

int32_t WaveSound::Play() {
  if (mixer_ && buffer >= 0) mixer_->Play(buffer, false);
  return 0;
}

int32_t WaveSound::PlayLoop() {
  if (mixer_ && buffer >= 0) mixer_->Play(buffer, true);
  return 0;
}

void WaveSound::Stop() {
  if (mixer_ && buffer >= 0) mixer_->Stop(buffer);
}

bool WaveSound::IsLooping() const { return mixer_ && buffer >= 0 && mixer_->IsLooping(buffer); }

void WaveSound::Release() {
  // The voice goes before this sound's share of the sample, which may be the last one and free it.
  // The cleared fields make a second call, such as the destructor's, harmless.
  if (mixer_ && buffer >= 0) mixer_->DestroyVoice(buffer);
  buffer = -1;
  sample_.reset();
  mixer_ = nullptr;
  owner = nullptr;
}
