#include "platform/sys/midi_fluid.h"

#include <dlfcn.h>
#include <fluidsynth.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/sys/process_room.h"

namespace sys {
namespace {

constexpr const char* kDebianSoundFonts[] = {"/usr/share/sounds/sf2/default-GM.sf2",
                                             "/usr/share/sounds/sf2/TimGM6mb.sf2"};
constexpr double kSynthGain = 0.3;  // leaves room for the sound effects in the same mix

void QuietLog(int, const char*, void*) {}

// FluidSynth chats about soundfont details on its warning and information levels; only real
// errors reach standard error.
void QuietenFluidSynth() {
  static const bool done = [] {
    fluid_set_log_function(FLUID_WARN, QuietLog, nullptr);
    fluid_set_log_function(FLUID_INFO, QuietLog, nullptr);
    fluid_set_log_function(FLUID_DBG, QuietLog, nullptr);
    return true;
  }();
  (void)done;
}

// Threads beside a sound font's loaders: the sound's, the loading's helpers, a spare.
constexpr uint64_t kThreadsBesideTheLoaders = 4;

// FluidSynth loads a sound font's samples with an OpenMP team of one thread per core, and the
// OpenMP library ends the program ("Thread creation failed") when it cannot start one. Where the
// limits on processes or address space leave less than such a team takes, the loading thread
// loads them alone. (OpenMP is FluidSynth's, so it is asked for by name.)
void KeepSampleLoadersWithinTheLimits() {
  using SetThreads = void (*)(int);
  const auto setThreads = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
  if (!setThreads) return;
  const ProcessRoom room = MeasureProcessRoom();
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  const uint64_t cores = online > 0 ? static_cast<uint64_t>(online) : 1;
  // Half the address space left, at most, goes to the team's stacks.
  const bool tight = (room.threads && *room.threads < cores + kThreadsBesideTheLoaders) ||
                     (room.addressSpace && *room.addressSpace / 2 < cores * room.threadStack);
  if (tight) setThreads(1);
}

bool Readable(const std::string& path) { return !path.empty() && access(path.c_str(), R_OK) == 0; }

std::vector<std::string> Candidates(fluid_settings_t* settings, const std::string& requested) {
  if (!requested.empty()) return {requested};
  std::vector<std::string> out;
  char* fromSettings = nullptr;
  if (fluid_settings_dupstr(settings, "synth.default-soundfont", &fromSettings) == FLUID_OK &&
      fromSettings) {
    out.emplace_back(fromSettings);
    fluid_free(fromSettings);
  }
  for (const char* path : kDebianSoundFonts) out.emplace_back(path);
  return out;
}

}  // namespace

FluidMidiSynth* FluidMidiSynth::Shared(const std::string& soundFontPath) {
  // Kept for the whole process on purpose: a mixer may still hold it as its music source, and
  // the audio thread must never see it go.
  static std::map<std::string, FluidMidiSynth*>* made = new std::map<std::string, FluidMidiSynth*>();
  if (auto it = made->find(soundFontPath); it != made->end()) return it->second;
  FluidMidiSynth*& slot = (*made)[soundFontPath];

  QuietenFluidSynth();
  fluid_settings_t* settings = new_fluid_settings();
  if (!settings) {
    std::fputs("music: FluidSynth settings could not be made; music is silent\n", stderr);
    return nullptr;
  }
  fluid_settings_setnum(settings, "synth.sample-rate", AudioMixer::kRate);
  fluid_settings_setnum(settings, "synth.gain", kSynthGain);
  std::string tried;
  for (const std::string& path : Candidates(settings, soundFontPath)) {
    if (!Readable(path)) {
      tried += (tried.empty() ? "" : ", ") + path;
      continue;
    }
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (!synth) break;
    KeepSampleLoadersWithinTheLimits();
    if (fluid_synth_sfload(synth, path.c_str(), 1) != FLUID_FAILED) {
      slot = new FluidMidiSynth(synth);  // settings stay with the synth for good
      return slot;
    }
    delete_fluid_synth(synth);
    tried += (tried.empty() ? "" : ", ") + path;
  }
  std::fprintf(stderr, "music: no soundfont could be loaded (%s); music is silent\n", tried.c_str());
  delete_fluid_settings(settings);
  return nullptr;
}

void FluidMidiSynth::Send(uint8_t status, uint8_t data1, uint8_t data2) {
  const int ch = status & 0x0F;
  switch (status & 0xF0) {
    case 0x80: fluid_synth_noteoff(synth_, ch, data1); break;
    case 0x90: fluid_synth_noteon(synth_, ch, data1, data2); break;  // velocity 0 is a note off
    case 0xA0: fluid_synth_key_pressure(synth_, ch, data1, data2); break;
    case 0xB0: fluid_synth_cc(synth_, ch, data1, data2); break;
    case 0xC0: fluid_synth_program_change(synth_, ch, data1); break;
    case 0xD0: fluid_synth_channel_pressure(synth_, ch, data1); break;
    case 0xE0: fluid_synth_pitch_bend(synth_, ch, data1 | (data2 << 7)); break;
    default: break;
  }
}

void FluidMidiSynth::AllNotesOff(bool immediate) {
  if (immediate) {
    fluid_synth_all_sounds_off(synth_, -1);
  } else {
    fluid_synth_all_notes_off(synth_, -1);
  }
}

void FluidMidiSynth::Reset() { fluid_synth_system_reset(synth_); }

void FluidMidiSynth::MixInto(float* out, uint32_t frames) {
  while (frames > 0) {
    const uint32_t n = std::min(frames, kChunk);
    fluid_synth_write_float(synth_, static_cast<int>(n), left_, 0, 1, right_, 0, 1);
    for (uint32_t i = 0; i < n; ++i) {
      out[i * 2] += left_[i];
      out[i * 2 + 1] += right_[i];
    }
    out += n * 2;
    frames -= n;
  }
}

}  // namespace sys
