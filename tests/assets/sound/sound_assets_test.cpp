// Every sound and tune the game reads is embedded, and is data the mixer and the sequencer take.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/sound_slots.h"
#include "platform/formats/wave_format.h"
#include "platform/sys/audio.h"
#include "platform/sys/midi.h"
#include "platform/sys/midi_sequence.h"
#include "platform/sys/resources.h"
#include "tools/sfx/sound_recipes.h"
#include "tools/sfx/voice_recipes.h"

namespace {

std::vector<uint32_t> SoundIds() {
  std::vector<uint32_t> ids;
  for (const sfx::SoundRecipe& r : sfx::kSounds) ids.push_back(r.id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<uint32_t> VoiceIds() {
  std::vector<uint32_t> ids;
  for (const sfx::VoiceRecipe& r : sfx::kVoices) ids.push_back(r.id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Every WAVE the game reads is one the recipes make: the sound effects, then the voice clips.
std::vector<uint32_t> WaveIds() {
  std::vector<uint32_t> ids = SoundIds();
  for (uint32_t id : VoiceIds()) ids.push_back(id);
  return ids;
}

constexpr uint32_t kMidiIds[] = {3001, 3002, 3902, 3011, 3012, 3901, 3021, 3022, 3023, 3024,
                                 3031, 3401, 3402, 3403, 3404, 3405, 3406, 3501, 3903, 3904};

TEST(SoundAssets, EveryWaveIsPcmTheMixerPlays) {
  const std::vector<uint32_t> ids = WaveIds();
  sys::AudioMixer mixer;
  for (uint32_t id : ids) {
    SCOPED_TRACE("WAVE " + std::to_string(id));
    sys::ResourceView view;
    ASSERT_TRUE(sys::FindResource("WAVE", id, view));
    fmt::WaveInfo info;
    std::string error;
    ASSERT_TRUE(fmt::ParseWave({view.data, view.size}, info, &error)) << error;
    EXPECT_GE(info.fmtSize, 16u);
    EXPECT_EQ(info.formatTag, 1);
    EXPECT_TRUE(info.channels == 1 || info.channels == 2);
    EXPECT_TRUE(info.bitsPerSample == 8 || info.bitsPerSample == 16);
    EXPECT_GT(info.sampleRate, 0u);
    ASSERT_GT(info.dataSize, 0u);
    EXPECT_LE(uint64_t{info.dataOffset} + info.dataSize, view.size);
    const double seconds =
        double(info.dataSize) / (info.sampleRate * info.channels * info.bitsPerSample / 8);
    // Short clips keep the executable small; the longest are the rumble and the gust.
    EXPECT_GE(seconds, 0.02);
    EXPECT_LE(seconds, 1.0);
    sys::PcmFormat format{info.channels, info.bitsPerSample, info.sampleRate};
    const sys::SampleId sample = mixer.AddSample(format, view.data + info.dataOffset, info.dataSize);
    EXPECT_GE(sample, 0);
    mixer.ReleaseSample(sample);
  }
}

// The build embeds what the recipes make and nothing else: a recipe the asset list leaves out
// (assets/sound/sound.cmake) is missing here, as an id listed without a recipe stops the build.
TEST(SoundAssets, TheEmbeddedWavesAreTheRecipes) {
  std::vector<uint32_t> embedded;
  for (const sys::ResourceEntry& r : sys::AllResources())
    if (std::string(r.type) == "WAVE") embedded.push_back(r.id);
  std::vector<uint32_t> made = WaveIds();
  std::sort(made.begin(), made.end());
  EXPECT_EQ(embedded, made);
}

// Each sound list plays a sound effect, and each sound effect is played by one list.
TEST(SoundAssets, EverySoundSlotHasARecipeAndEveryRecipeASlot) {
  std::vector<uint32_t> slots;
  for (const SoundSlotDef& d : kSoundSlotDefs) slots.push_back(d.waveId);
  std::sort(slots.begin(), slots.end());
  EXPECT_EQ(slots, SoundIds());
}

// The ids a row of the sounds' table in docs/assets.md gives in brackets after its name, as
// "1001-1008, 1010": each single id or range of ids in turn. Empty when the row is missing.
std::vector<uint32_t> IdsInAssetsTable(const std::string& what) {
  std::ifstream in(std::string(TESARI_SOURCE_ROOT) + "/docs/assets.md");
  const std::string start = "| " + what + " (";
  std::vector<uint32_t> ids;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(start, 0) != 0) continue;
    const std::string list = line.substr(start.size(), line.find(')') - start.size());
    size_t at = 0;
    while (at < list.size()) {
      size_t used = 0;
      const uint32_t first = static_cast<uint32_t>(std::stoul(list.substr(at), &used));
      at += used;
      uint32_t last = first;
      if (at < list.size() && list[at] == '-') {
        last = static_cast<uint32_t>(std::stoul(list.substr(at + 1), &used));
        at += 1 + used;
      }
      for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
      if (list.compare(at, 2, ", ") == 0) at += 2;
      else if (at < list.size()) ADD_FAILURE() << "unreadable ids in: " << line;
      else break;
    }
  }
  return ids;
}

// The notes name the ids that there are, no more and no fewer, so that a new sound finds a
// free id there.
TEST(SoundAssets, TheNotesTableNamesTheRecipesIds) {
  EXPECT_EQ(IdsInAssetsTable("sound effects"), SoundIds());
  EXPECT_EQ(IdsInAssetsTable("voice clips"), VoiceIds());
}

// Sounds that share a recipe by mistake would play the same; every clip must differ.
TEST(SoundAssets, NoTwoWavesAreTheSame) {
  const std::vector<uint32_t> ids = WaveIds();
  for (size_t i = 0; i < ids.size(); ++i) {
    sys::ResourceView a;
    ASSERT_TRUE(sys::FindResource("WAVE", ids[i], a));
    for (size_t j = i + 1; j < ids.size(); ++j) {
      sys::ResourceView b;
      ASSERT_TRUE(sys::FindResource("WAVE", ids[j], b));
      EXPECT_FALSE(a.size == b.size && std::equal(a.data, a.data + a.size, b.data))
          << "WAVE " << ids[i] << " and " << ids[j] << " are identical";
    }
  }
}

struct TuneFacts {
  std::unique_ptr<sys::MidiSequence> sequence;
  int32_t lastNoteOn = -1;
};

TuneFacts Parse(uint32_t id) {
  TuneFacts facts;
  sys::ResourceView view;
  if (!sys::FindResource("MIDI", id, view)) return facts;
  std::string error;
  facts.sequence = sys::MidiSequence::Parse(view.data, view.size, &error);
  if (!facts.sequence) {
    ADD_FAILURE() << "MIDI " << id << ": " << error;
    return facts;
  }
  for (const sys::MidiEvent& e : facts.sequence->Events())
    if ((e.status & 0xF0) == 0x90 && e.data2 > 0) facts.lastNoteOn = e.musicTime;
  return facts;
}

TEST(SoundAssets, EveryTuneIsASequenceThePlayerLoads) {
  sys::MidiPlayer player(nullptr);
  for (uint32_t id : kMidiIds) {
    SCOPED_TRACE("MIDI " + std::to_string(id));
    sys::ResourceView view;
    ASSERT_TRUE(sys::FindResource("MIDI", id, view));
    ASSERT_TRUE(player.Load(view.data, view.size));
    TuneFacts t = Parse(id);
    ASSERT_TRUE(t.sequence);
    EXPECT_EQ(player.Length(), t.sequence->Length());
    EXPECT_GE(t.lastNoteOn, 0) << "a tune without notes";
  }
}

TEST(SoundAssets, TuneLengthsTheScenesRelyOn) {
  // The boss tune holds the defeat fanfare from music time 218000 on.
  TuneFacts boss = Parse(3031);
  ASSERT_TRUE(boss.sequence);
  EXPECT_GT(boss.sequence->Length(), 218000);
  EXPECT_GT(boss.lastNoteOn, 218000);
  bool noteAtStartPoint = false;
  for (const sys::MidiEvent& e : boss.sequence->Events())
    if ((e.status & 0xF0) == 0x90 && e.data2 > 0 && e.musicTime >= 218000 && e.musicTime < 218000 + 768)
      noteAtStartPoint = true;
  EXPECT_TRUE(noteAtStartPoint) << "the fanfare should start right at its start point";
  // The fanfare must be over within a few seconds of its start.
  EXPECT_LT(boss.sequence->LengthUs() - boss.sequence->MusicTimeToUs(218000), 8'000'000);

  // The title walk runs at 28000-52000 and 76000-100000: the title tune goes past both.
  TuneFacts title = Parse(3901);
  ASSERT_TRUE(title.sequence);
  EXPECT_GT(title.sequence->Length(), 100000);

  // The one-shot jingles end within a few seconds, well before any looping tune would.
  for (uint32_t id : {3501u, 3902u}) {
    SCOPED_TRACE("MIDI " + std::to_string(id));
    TuneFacts jingle = Parse(id);
    ASSERT_TRUE(jingle.sequence);
    EXPECT_GE(jingle.sequence->LengthUs(), 2'000'000);
    EXPECT_LE(jingle.sequence->LengthUs(), 8'000'000);
    for (uint32_t loop : {3001u, 3011u, 3021u}) {
      TuneFacts other = Parse(loop);
      ASSERT_TRUE(other.sequence);
      EXPECT_LT(jingle.sequence->LengthUs(), other.sequence->LengthUs());
    }
  }
}

// The title walk's lively stretches: the drums play throughout both, and not in the opening.
TEST(SoundAssets, TitleTuneIsLivelyWhereTheWalkRuns) {
  TuneFacts title = Parse(3901);
  ASSERT_TRUE(title.sequence);
  auto drumsBetween = [&](int32_t from, int32_t to) {
    int beats = 0;
    for (const sys::MidiEvent& e : title.sequence->Events())
      if (e.status == 0x99 && e.data2 > 0 && e.musicTime >= from && e.musicTime < to) ++beats;
    return beats;
  };
  EXPECT_EQ(drumsBetween(0, 27000), 0);
  for (int32_t at = 28000; at < 52000; at += 3072) EXPECT_GT(drumsBetween(at, at + 3072), 0) << at;
  for (int32_t at = 76000; at < 100000; at += 3072) EXPECT_GT(drumsBetween(at, at + 3072), 0) << at;
}

}  // namespace
