#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sys/audio.h"
#include "platform/sys/midi.h"
#include "platform/sys/sdl/sdl_audio.h"
#include "platform/sys/audio/smf_builder.h"

namespace {

using sys::AudioMixer;
using sys::MidiPlayer;

void Load(MidiPlayer& p, const std::vector<uint8_t>& file) {
  ASSERT_TRUE(p.Load(file.data(), static_cast<uint32_t>(file.size())));
}

// Without a device, a mixer or a soundfont the tune keeps its timing, silently.
TEST(MidiPlayer, SilentPlayersKeepTheirTiming) {
  AudioMixer mixer;  // nobody opened a device for it
  AudioMixer heard;
  sys::SdlAudioOutput device;  // the dummy driver in tests
  device.Open(heard);
  MidiPlayer noMixer(nullptr);
  MidiPlayer noDevice(&mixer);
  MidiPlayer noSoundFont(&heard, "/nonexistent/none.sf2");
  for (MidiPlayer* p : {&noMixer, &noDevice, &noSoundFont}) {
    EXPECT_FALSE(p->HasSound());
    Load(*p, smf::KnownTune());
    EXPECT_EQ(p->Length(), 2304);
    p->Play(1000);
    EXPECT_TRUE(p->IsPlaying());
    p->Poll(1000);
    EXPECT_TRUE(p->HasStarted());
    p->Poll(1500);
    EXPECT_EQ(p->Position(), 768);
    EXPECT_FALSE(p->HasEnded());
    p->Poll(2250);
    EXPECT_TRUE(p->HasEnded());
    EXPECT_FALSE(p->IsPlaying());
  }
}

TEST(MidiPlayer, RefusedOrUnloadedTuneEndsAtTheFirstPoll) {
  MidiPlayer p(nullptr);
  const uint8_t garbage[] = {'M', 'T', 'h', 'd', 0, 0};
  EXPECT_FALSE(p.Load(garbage, sizeof garbage));
  EXPECT_FALSE(p.IsLoaded());
  p.Play(10);
  p.Poll(10);
  EXPECT_TRUE(p.HasStarted());
  EXPECT_TRUE(p.HasEnded());
  Load(p, smf::KnownTune());
  EXPECT_TRUE(p.IsLoaded());
  EXPECT_FALSE(p.HasEnded());  // a load clears the status
  p.Unload();
  EXPECT_FALSE(p.IsLoaded());
  EXPECT_EQ(p.Length(), 0);
}

// A tune that should be heard: a piano chord held for a second.
std::vector<uint8_t> Chord() {
  smf::Track t;
  t.At(0, {0xC0, 0}).At(0, {0x90, 60, 110}).At(0, {64, 110}).At(0, {67, 110});
  t.At(960, {0x80, 60, 0}).At(0, {0x80, 64, 0}).At(0, {0x80, 67, 0}).End(0);
  return smf::File(0, 480, {t});
}

TEST(MidiPlayer, RendersAudibleMusicThroughTheMixer) {
  AudioMixer mixer;
  sys::SdlAudioOutput device;  // the dummy driver in tests
  if (!device.Open(mixer)) GTEST_SKIP() << "no audio device, not even the dummy one";
  MidiPlayer player(&mixer);
  if (!player.HasSound()) GTEST_SKIP() << "no soundfont installed";
  Load(player, Chord());
  // A second player sharing the synth must not disturb the one that plays.
  MidiPlayer other(&mixer);
  Load(other, smf::KnownTune());
  other.Play(0);
  player.Play(0);
  EXPECT_FALSE(other.IsPlaying());  // taking the synth stopped it

  std::vector<int16_t> out(441 * 2);
  int peak = 0;
  for (uint32_t t = 0; t < 1000; t += 10) {
    player.Poll(t);
    mixer.Render(out.data(), 441);
    for (int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
  }
  EXPECT_GT(peak, 1000);
  player.Stop();
  device.Close();
  EXPECT_FALSE(mixer.HasDevice());
  EXPECT_FALSE(player.HasSound());
}

TEST(SdlAudioOutput, CloseWithoutOpenIsHarmless) {
  sys::SdlAudioOutput device;
  device.Close();
  EXPECT_FALSE(device.IsOpen());
}

}  // namespace
